// The recognition page's texts. Fill-ins that other texts insert hold no
// percent sign; the brand word stays the same in every language.
#include "text/RecognitionPageTexts.h"

#include "text/HelpTexts.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"
#include "text/TextFunctionsTable.h"

#include <utility>

namespace
{
constexpr const char* kBrand = "Tarvo";

// Result codes 5 and 7 count too few interfaces; every other code too many.
bool CountsFewer(int resultCode)
{
    return resultCode == 5 || resultCode == 7;
}

// clang-format off
constexpr LanguageTexts kDeviceActivated = {
    /* en */ "Device activated",
    /* fr */ "Appareil activé",
    /* de */ "Gerät aktiviert",
    /* it */ "Dispositivo attivato",
    /* ja */ "デバイスが有効になりました",
    /* ko */ "장치가 활성화되었습니다",
    /* es */ "Dispositivo activado",
    /* nl */ "Apparaat geactiveerd",
    /* ru */ "Устройство активировано",
    /* zh */ "设备已激活",
    /* fi */ "Laite aktivoitu",
    /* cs */ "Zařízení aktivováno",
    /* pl */ "Urządzenie aktywowane",
};

constexpr LanguageTexts kUsbInterfacesFormat = { // "less" or "more"
    /* en */ "%s USB interface(s)",
    /* fr */ "%s d'interfaces USB",
    /* de */ "%s USB-Schnittstellen",
    /* it */ "%s interfacce USB",
    /* ja */ "USBインターフェースが%s",
    /* ko */ "USB 인터페이스 %s",
    /* es */ "%s interfaces USB",
    /* nl */ "%s USB-interfaces",
    /* ru */ "%s интерфейсов USB",
    /* zh */ "USB接口%s",
    /* fi */ "%s USB-liitäntöjä",
    /* cs */ "%s rozhraní USB",
    /* pl */ "%s interfejsów USB",
};
constexpr LanguageTexts kLessWord = {
    /* en */ "less",
    /* fr */ "moins",
    /* de */ "weniger",
    /* it */ "meno",
    /* ja */ "少ない",
    /* ko */ "부족",
    /* es */ "menos",
    /* nl */ "minder",
    /* ru */ "меньше",
    /* zh */ "较少",
    /* fi */ "vähemmän",
    /* cs */ "méně",
    /* pl */ "mniej",
};
constexpr LanguageTexts kMoreWord = {
    /* en */ "more",
    /* fr */ "plus",
    /* de */ "mehr",
    /* it */ "più",
    /* ja */ "多い",
    /* ko */ "초과",
    /* es */ "más",
    /* nl */ "meer",
    /* ru */ "больше",
    /* zh */ "较多",
    /* fi */ "enemmän",
    /* cs */ "více",
    /* pl */ "więcej",
};

constexpr LanguageTexts kOddUsbInterfaces = {
    /* en */ "odd USB interface(s)",
    /* fr */ "interfaces USB incohérentes",
    /* de */ "unstimmige USB-Schnittstellen",
    /* it */ "interfacce USB anomale",
    /* ja */ "異常なUSBインターフェース",
    /* ko */ "비정상적인 USB 인터페이스",
    /* es */ "interfaces USB irregulares",
    /* nl */ "afwijkende USB-interfaces",
    /* ru */ "несогласованные интерфейсы USB",
    /* zh */ "USB接口异常",
    /* fi */ "poikkeavia USB-liitäntöjä",
    /* cs */ "neobvyklá rozhraní USB",
    /* pl */ "nietypowe interfejsy USB",
};

constexpr LanguageTexts kPressNextStepFormat = { // step number, NEXT caption
    /* en */ "%d. Press the [%s >] button.\r\n",
    /* fr */ "%d. Appuyez sur le bouton [%s >].\r\n",
    /* de */ "%d. Klicken Sie auf die Schaltfläche [%s >].\r\n",
    /* it */ "%d. Premere il pulsante [%s >].\r\n",
    /* ja */ "%d. [%s >] ボタンを押してください。\r\n",
    /* ko */ "%d. [%s >] 버튼을 누르십시오.\r\n",
    /* es */ "%d. Pulse el botón [%s >].\r\n",
    /* nl */ "%d. Klik op de knop [%s >].\r\n",
    /* ru */ "%d. Нажмите кнопку [%s >].\r\n",
    /* zh */ "%d. 请按 [%s >] 按钮。\r\n",
    /* fi */ "%d. Paina [%s >] -painiketta.\r\n",
    /* cs */ "%d. Stiskněte tlačítko [%s >].\r\n",
    /* pl */ "%d. Naciśnij przycisk [%s >].\r\n",
};

constexpr LanguageTexts kConnectStep = {
    /* en */ "1. Power off your product and connect it to your PC using the supplied USB cable.\n\n",
    /* fr */ "1. Éteignez votre produit et connectez-le à votre PC à l'aide du câble USB fourni.\n\n",
    /* de */ "1. Schalten Sie Ihr Produkt aus und verbinden Sie es mit dem mitgelieferten USB-Kabel mit Ihrem PC.\n\n",
    /* it */ "1. Spegnere il prodotto e collegarlo al PC con il cavo USB in dotazione.\n\n",
    /* ja */ "1. 製品の電源を切り、付属のUSBケーブルでPCに接続してください。\n\n",
    /* ko */ "1. 제품의 전원을 끄고 제공된 USB 케이블로 PC에 연결하십시오.\n\n",
    /* es */ "1. Apague el producto y conéctelo al PC con el cable USB suministrado.\n\n",
    /* nl */ "1. Schakel uw product uit en sluit het met de meegeleverde USB-kabel aan op uw pc.\n\n",
    /* ru */ "1. Выключите устройство и подключите его к компьютеру с помощью прилагаемого USB-кабеля.\n\n",
    /* zh */ "1. 关闭产品电源，并使用随附的USB数据线将其连接到电脑。\n\n",
    /* fi */ "1. Sammuta tuote ja liitä se tietokoneeseen mukana toimitetulla USB-kaapelilla.\n\n",
    /* cs */ "1. Vypněte výrobek a připojte jej k počítači pomocí dodaného kabelu USB.\n\n",
    /* pl */ "1. Wyłącz produkt i podłącz go do komputera za pomocą dołączonego kabla USB.\n\n",
};

constexpr LanguageTexts kUnplugStep = {
    /* en */ "1. Unplug the USB cable from PC.\n\n",
    /* fr */ "1. Débranchez le câble USB du PC.\n\n",
    /* de */ "1. Ziehen Sie das USB-Kabel vom PC ab.\n\n",
    /* it */ "1. Scollegare il cavo USB dal PC.\n\n",
    /* ja */ "1. PCからUSBケーブルを抜いてください。\n\n",
    /* ko */ "1. PC에서 USB 케이블을 분리하십시오.\n\n",
    /* es */ "1. Desconecte el cable USB del PC.\n\n",
    /* nl */ "1. Koppel de USB-kabel los van de pc.\n\n",
    /* ru */ "1. Отсоедините USB-кабель от компьютера.\n\n",
    /* zh */ "1. 从电脑上拔下USB数据线。\n\n",
    /* fi */ "1. Irrota USB-kaapeli tietokoneesta.\n\n",
    /* cs */ "1. Odpojte kabel USB od počítače.\n\n",
    /* pl */ "1. Odłącz kabel USB od komputera.\n\n",
};

constexpr LanguageTexts kDisconnectBluetoothStep = {
    /* en */ "1. Disconnect all Bluetooth devices from PC.\n\n",
    /* fr */ "1. Déconnectez tous les appareils Bluetooth du PC.\n\n",
    /* de */ "1. Trennen Sie alle Bluetooth-Geräte vom PC.\n\n",
    /* it */ "1. Scollegare tutti i dispositivi Bluetooth dal PC.\n\n",
    /* ja */ "1. PCからすべてのBluetoothデバイスの接続を解除してください。\n\n",
    /* ko */ "1. PC에서 모든 Bluetooth 장치의 연결을 해제하십시오.\n\n",
    /* es */ "1. Desconecte todos los dispositivos Bluetooth del PC.\n\n",
    /* nl */ "1. Verbreek de verbinding van alle Bluetooth-apparaten met de pc.\n\n",
    /* ru */ "1. Отключите все Bluetooth-устройства от компьютера.\n\n",
    /* zh */ "1. 断开电脑上所有蓝牙设备的连接。\n\n",
    /* fi */ "1. Katkaise kaikkien Bluetooth-laitteiden yhteys tietokoneeseen.\n\n",
    /* cs */ "1. Odpojte od počítače všechna zařízení Bluetooth.\n\n",
    /* pl */ "1. Odłącz wszystkie urządzenia Bluetooth od komputera.\n\n",
};

constexpr LanguageTexts kReconnectStepFormat = { // brand word
    /* en */ "2. Power off your %s product and connect it with PC \n    by the USB cable.\n\n",
    /* fr */ "2. Éteignez votre produit %s et connectez-le au PC \n    avec le câble USB.\n\n",
    /* de */ "2. Schalten Sie Ihr %s-Produkt aus und verbinden Sie es \n    über das USB-Kabel mit dem PC.\n\n",
    /* it */ "2. Spegnere il prodotto %s e collegarlo al PC \n    con il cavo USB.\n\n",
    /* ja */ "2. %s製品の電源を切り、USBケーブルで \n    PCに接続してください。\n\n",
    /* ko */ "2. %s 제품의 전원을 끄고 USB 케이블로 \n    PC에 연결하십시오.\n\n",
    /* es */ "2. Apague su producto %s y conéctelo al PC \n    con el cable USB.\n\n",
    /* nl */ "2. Schakel uw %s-product uit en sluit het \n    met de USB-kabel aan op de pc.\n\n",
    /* ru */ "2. Выключите устройство %s и подключите его к компьютеру \n    с помощью USB-кабеля.\n\n",
    /* zh */ "2. 关闭%s产品电源，并使用USB数据线 \n    将其连接到电脑。\n\n",
    /* fi */ "2. Sammuta %s-tuote ja liitä se tietokoneeseen \n    USB-kaapelilla.\n\n",
    /* cs */ "2. Vypněte výrobek %s a připojte jej k počítači \n    kabelem USB.\n\n",
    /* pl */ "2. Wyłącz produkt %s i podłącz go do komputera \n    kablem USB.\n\n",
};

constexpr LanguageTexts kPowerOnStepFormat = { // brand word
    /* en */ "3. Power on your %s product.\n\n\n",
    /* fr */ "3. Allumez votre produit %s.\n\n\n",
    /* de */ "3. Schalten Sie Ihr %s-Produkt ein.\n\n\n",
    /* it */ "3. Accendere il prodotto %s.\n\n\n",
    /* ja */ "3. %s製品の電源を入れてください。\n\n\n",
    /* ko */ "3. %s 제품의 전원을 켜십시오.\n\n\n",
    /* es */ "3. Encienda su producto %s.\n\n\n",
    /* nl */ "3. Schakel uw %s-product in.\n\n\n",
    /* ru */ "3. Включите устройство %s.\n\n\n",
    /* zh */ "3. 打开%s产品电源。\n\n\n",
    /* fi */ "3. Käynnistä %s-tuote.\n\n\n",
    /* cs */ "3. Zapněte výrobek %s.\n\n\n",
    /* pl */ "3. Włącz produkt %s.\n\n\n",
};

constexpr LanguageTexts kActivatedRecognizeAgainFormat = { // reconnect instructions
    /* en */ "Device has successfully been activated upon recognition.\nFollow the instructions to recognize the device again.\n\n%s",
    /* fr */ "L'appareil a été activé lors de la reconnaissance.\nSuivez les instructions pour reconnaître à nouveau l'appareil.\n\n%s",
    /* de */ "Das Gerät wurde bei der Erkennung erfolgreich aktiviert.\nFolgen Sie den Anweisungen, um das Gerät erneut zu erkennen.\n\n%s",
    /* it */ "Il dispositivo è stato attivato correttamente durante il riconoscimento.\nSeguire le istruzioni per riconoscere di nuovo il dispositivo.\n\n%s",
    /* ja */ "認識時にデバイスが正常に有効化されました。\n手順に従って、もう一度デバイスを認識させてください。\n\n%s",
    /* ko */ "인식 과정에서 장치가 활성화되었습니다.\n안내에 따라 장치를 다시 인식하십시오.\n\n%s",
    /* es */ "El dispositivo se ha activado correctamente durante el reconocimiento.\nSiga las instrucciones para reconocer el dispositivo de nuevo.\n\n%s",
    /* nl */ "Het apparaat is bij de herkenning geactiveerd.\nVolg de instructies om het apparaat opnieuw te laten herkennen.\n\n%s",
    /* ru */ "Устройство успешно активировано при распознавании.\nСледуйте инструкциям, чтобы распознать устройство снова.\n\n%s",
    /* zh */ "识别时设备已成功激活。\n请按照说明重新识别设备。\n\n%s",
    /* fi */ "Laite aktivoitiin onnistuneesti tunnistuksen yhteydessä.\nTunnista laite uudelleen ohjeiden mukaisesti.\n\n%s",
    /* cs */ "Zařízení bylo při rozpoznávání úspěšně aktivováno.\nPodle pokynů zařízení rozpoznejte znovu.\n\n%s",
    /* pl */ "Urządzenie zostało aktywowane podczas rozpoznawania.\nPostępuj zgodnie z instrukcjami, aby ponownie rozpoznać urządzenie.\n\n%s",
};

constexpr LanguageTexts kSendDiagnosticLogFormat = { // support address, menu entry
    /* en */ "Send email to Technical Support (%s) with diagnostic log which can be created by pressing the right mouse button and selecting [%s] menu.\n",
    /* fr */ "Envoyez un e-mail au support technique (%s) avec le journal de diagnostic, que vous pouvez créer en cliquant avec le bouton droit de la souris et en choisissant le menu [%s].\n",
    /* de */ "Senden Sie eine E-Mail mit dem Diagnoseprotokoll an den technischen Support (%s). Das Protokoll erstellen Sie mit der rechten Maustaste über das Menü [%s].\n",
    /* it */ "Inviare un'e-mail all'assistenza tecnica (%s) con il registro diagnostico, che si crea premendo il tasto destro del mouse e scegliendo il menu [%s].\n",
    /* ja */ "診断ログを添付してテクニカルサポート (%s) にメールでお問い合わせください。診断ログは、マウスの右ボタンを押して [%s] メニューを選択すると作成できます。\n",
    /* ko */ "진단 로그를 첨부하여 기술 지원(%s)으로 이메일을 보내 주십시오. 진단 로그는 마우스 오른쪽 버튼을 누르고 [%s] 메뉴를 선택하면 만들 수 있습니다.\n",
    /* es */ "Envíe un correo electrónico al servicio técnico (%s) con el registro de diagnóstico, que puede crear pulsando el botón derecho del ratón y seleccionando el menú [%s].\n",
    /* nl */ "Stuur een e-mail naar de technische ondersteuning (%s) met het diagnoselogboek, dat u maakt door op de rechtermuisknop te drukken en het menu [%s] te kiezen.\n",
    /* ru */ "Отправьте письмо в службу технической поддержки (%s) с журналом диагностики, который можно создать, нажав правую кнопку мыши и выбрав меню [%s].\n",
    /* zh */ "请将诊断日志通过电子邮件发送给技术支持 (%s)。按鼠标右键并选择 [%s] 菜单即可创建诊断日志。\n",
    /* fi */ "Lähetä sähköpostia tekniseen tukeen (%s) ja liitä mukaan diagnostiikkaloki, jonka voit luoda painamalla hiiren oikeaa painiketta ja valitsemalla valikon [%s].\n",
    /* cs */ "Pošlete e-mail technické podpoře (%s) s diagnostickým protokolem, který vytvoříte stisknutím pravého tlačítka myši a výběrem nabídky [%s].\n",
    /* pl */ "Wyślij wiadomość e-mail do pomocy technicznej (%s) z dziennikiem diagnostycznym, który można utworzyć, naciskając prawy przycisk myszy i wybierając menu [%s].\n",
};

// Russian and Chinese take "obtained" or "found" first, then "less" or "more".
constexpr LanguageTexts kCountMismatchFormat = { // less or more, obtained or found, support request
    /* en */ "USB interface(s) %s than expected is(are) %s.\n%s",
    /* fr */ "Interfaces USB : %s que prévu (%s).\n%s",
    /* de */ "USB-Schnittstellen: %s als erwartet (%s).\n%s",
    /* it */ "Interfacce USB: %s del previsto (%s).\n%s",
    /* ja */ "USBインターフェースが想定より%s（%s）。\n%s",
    /* ko */ "USB 인터페이스가 예상보다 %s (%s).\n%s",
    /* es */ "Interfaces USB: %s de las esperadas (%s).\n%s",
    /* nl */ "USB-interfaces: %s dan verwacht (%s).\n%s",
    /* ru */ "%s интерфейсов USB %s, чем ожидалось.\n%s",
    /* zh */ "%s的USB接口比预期%s。\n%s",
    /* fi */ "USB-liitäntöjä: %s kuin odotettiin (%s).\n%s",
    /* cs */ "Rozhraní USB: %s, než se očekávalo (%s).\n%s",
    /* pl */ "Interfejsy USB: %s niż oczekiwano (%s).\n%s",
};
constexpr LanguageTexts kFewerWord = {
    /* en */ "less",
    /* fr */ "moins",
    /* de */ "weniger",
    /* it */ "meno",
    /* ja */ "少ない",
    /* ko */ "적습니다",
    /* es */ "menos",
    /* nl */ "minder",
    /* ru */ "меньше",
    /* zh */ "少",
    /* fi */ "vähemmän",
    /* cs */ "méně",
    /* pl */ "mniej",
};
constexpr LanguageTexts kMoreThanWord = {
    /* en */ "more",
    /* fr */ "plus",
    /* de */ "mehr",
    /* it */ "più",
    /* ja */ "多い",
    /* ko */ "많습니다",
    /* es */ "más",
    /* nl */ "meer",
    /* ru */ "больше",
    /* zh */ "多",
    /* fi */ "enemmän",
    /* cs */ "více",
    /* pl */ "więcej",
};
constexpr LanguageTexts kObtainedWord = {
    /* en */ "obtained",
    /* fr */ "obtenues",
    /* de */ "erhalten",
    /* it */ "ottenute",
    /* ja */ "取得",
    /* ko */ "획득",
    /* es */ "obtenidas",
    /* nl */ "verkregen",
    /* ru */ "Получено",
    /* zh */ "获取",
    /* fi */ "saatu",
    /* cs */ "získáno",
    /* pl */ "uzyskano",
};
constexpr LanguageTexts kFoundWord = {
    /* en */ "found",
    /* fr */ "trouvées",
    /* de */ "gefunden",
    /* it */ "trovate",
    /* ja */ "検出",
    /* ko */ "발견",
    /* es */ "encontradas",
    /* nl */ "gevonden",
    /* ru */ "Найдено",
    /* zh */ "找到",
    /* fi */ "löydetty",
    /* cs */ "nalezeno",
    /* pl */ "znaleziono",
};

constexpr LanguageTexts kUsbInterfaceProblemFormat = { // support request
    /* en */ "There is problem in the USB interface.\n%s",
    /* fr */ "Un problème est survenu dans l'interface USB.\n%s",
    /* de */ "Es gibt ein Problem mit der USB-Schnittstelle.\n%s",
    /* it */ "Si è verificato un problema nell'interfaccia USB.\n%s",
    /* ja */ "USBインターフェースに問題があります。\n%s",
    /* ko */ "USB 인터페이스에 문제가 있습니다.\n%s",
    /* es */ "Hay un problema en la interfaz USB.\n%s",
    /* nl */ "Er is een probleem met de USB-interface.\n%s",
    /* ru */ "Возникла проблема с интерфейсом USB.\n%s",
    /* zh */ "USB接口出现问题。\n%s",
    /* fi */ "USB-liitännässä on ongelma.\n%s",
    /* cs */ "V rozhraní USB došlo k problému.\n%s",
    /* pl */ "Wystąpił problem z interfejsem USB.\n%s",
};

constexpr LanguageTexts kOtherDeviceRecognizedFormat = { // product display name
    /* en */ "A device other than the %s is recognized. Select the appropriate device.\n",
    /* fr */ "Un appareil autre que le %s a été reconnu. Sélectionnez l'appareil approprié.\n",
    /* de */ "Es wurde ein anderes Gerät als %s erkannt. Wählen Sie das passende Gerät aus.\n",
    /* it */ "È stato riconosciuto un dispositivo diverso da %s. Selezionare il dispositivo corretto.\n",
    /* ja */ "%s以外のデバイスが認識されました。正しいデバイスを選択してください。\n",
    /* ko */ "%s 이외의 장치가 인식되었습니다. 올바른 장치를 선택하십시오.\n",
    /* es */ "Se ha reconocido un dispositivo distinto de %s. Seleccione el dispositivo adecuado.\n",
    /* nl */ "Er is een ander apparaat dan de %s herkend. Selecteer het juiste apparaat.\n",
    /* ru */ "Распознано устройство, отличное от %s. Выберите подходящее устройство.\n",
    /* zh */ "识别到的设备不是%s。请选择正确的设备。\n",
    /* fi */ "Tunnistettiin muu laite kuin %s. Valitse oikea laite.\n",
    /* cs */ "Bylo rozpoznáno jiné zařízení než %s. Vyberte správné zařízení.\n",
    /* pl */ "Rozpoznano urządzenie inne niż %s. Wybierz właściwe urządzenie.\n",
};
// clang-format on
} // namespace

CString GetTextDeviceActivated(int language)
{
    return SelectText(kDeviceActivated, language);
}

CString GetTextUsbInterfacesLessOrMore(int resultCode, int language)
{
    const char* word = SelectText(CountsFewer(resultCode) ? kLessWord : kMoreWord, language);
    return CString::Formatted(SelectText(kUsbInterfacesFormat, language), word);
}

CString GetTextOddUsbInterfaces(int language)
{
    return SelectText(kOddUsbInterfaces, language);
}

CString GetTextPressNextStep(int step, int language)
{
    return CString::Formatted(SelectText(kPressNextStepFormat, language), step,
                              GetTextNext(language).GetString());
}

CString GetTextConnectInstructions(int language)
{
    CString text = SelectText(kConnectStep, language);
    return text + GetTextPressNextStep(2, language);
}

CString GetTextReconnectInstructions(int pageMode, int language)
{
    CString first = SelectText(pageMode ? kUnplugStep : kDisconnectBluetoothStep, language);
    CString second = CString::Formatted(SelectText(kReconnectStepFormat, language), kBrand);
    CString third = CString::Formatted(SelectText(kPowerOnStepFormat, language), kBrand);
    CString fourth = GetTextPressNextStep(4, language);
    return CString::Formatted("%s%s%s%s", first.GetString(), second.GetString(), third.GetString(),
                              fourth.GetString());
}

CString GetTextActivatedRecognizeAgain(int language)
{
    return SelectText(kActivatedRecognizeAgainFormat, language);
}

CString GetTextSendDiagnosticLog(int language)
{
    return CString::Formatted(SelectText(kSendDiagnosticLogFormat, language),
                              GetTechnicalSupportEmailAddress().GetString(),
                              GetTextDiagnosticLog(language).GetString());
}

CString GetTextUsbInterfaceCountMismatch(BOOL obtained, int resultCode, int language)
{
    const char* amount = SelectText(CountsFewer(resultCode) ? kFewerWord : kMoreThanWord, language);
    const char* how = SelectText(obtained ? kObtainedWord : kFoundWord, language);
    int chosen = SelectTextLanguage(language);
    if (chosen == UI_LANG_RUSSIAN || chosen == UI_LANG_CHINESE)
        std::swap(amount, how);
    return CString::Formatted(SelectText(kCountMismatchFormat, language), amount, how,
                              GetTextSendDiagnosticLog(language).GetString());
}

CString GetTextUsbInterfaceProblem(int language)
{
    return CString::Formatted(SelectText(kUsbInterfaceProblemFormat, language),
                              GetTextSendDiagnosticLog(language).GetString());
}

CString GetTextOtherDeviceRecognized(int language)
{
    return SelectText(kOtherDeviceRecognizedFormat, language);
}
