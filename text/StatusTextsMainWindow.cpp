// The main window's own texts: the SAVE caption and its question, the menu
// items, the press-and-hold notices of the DFU procedure and the message that
// no backup file could be made.
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"
#include "text/TextFunctionsTable.h"

#include <algorithm>
#include <span>

namespace
{

using ButtonName = CString (*)(int language);

// The button (or the two buttons) a product needs held down to enter its
// firmware download mode.
struct HoldButtons
{
    std::span<const ProductId> productIds;
    ButtonName one;
    ButtonName first;
    ButtonName second;
};

// clang-format off
// Held at their [-] button, or at [+] and [-] together.
constexpr ProductId kMinusPlusMinusIds[] = {
    0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x3030, 0x3032, 0x3040, 0x3050, 0x4010, 0x4020, 0x4021,
    0x4030, 0x5522, 0x5524, 0x5536, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x6210};
// [-] alone, or the jog dial with the phone button.
constexpr ProductId kMinusJogPhoneIds[] = {0x3300, 0x5520, 0x5560, 0x5562};
// [-] alone, or the center and [+] buttons.
constexpr ProductId kMinusCenterPlusIds[] = {0x5526, 0x5720, 0x5910, 0x5920, 0x6112, 0x6114};
// The center button, or the center and [+] buttons.
constexpr ProductId kCenterCenterPlusIds[] = {
    0x2020, 0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4D20, 0x4D21, 0x4D50, 0x6000, 0x6110, 0x6111, 0x6120, 0x6121};
// Left and right buttons.
constexpr ProductId kLeftRightIds[] = {0x4040};
// Pairing and PTT buttons.
constexpr ProductId kPairingPttIds[] = {0x5210};

// Searched first match wins; an id no group lists takes the jog dial and the
// phone button (this build's target family among them).
constexpr HoldButtons kHoldButtons[] = {
    {kMinusPlusMinusIds,   GetTextMinusButton,   GetTextPlusButton,   GetTextMinusButton},
    {kMinusJogPhoneIds,    GetTextMinusButton,   GetTextJogDial,      GetTextPhoneButton},
    {kMinusCenterPlusIds,  GetTextMinusButton,   GetTextCenterButton, GetTextPlusButton},
    {kCenterCenterPlusIds, GetTextCenterButton,  GetTextCenterButton, GetTextPlusButton},
    {kLeftRightIds,        GetTextLButton,       GetTextLButton,      GetTextRButton},
    {kPairingPttIds,       GetTextPairingButton, GetTextPttButton,    GetTextPairingButton},
};
constexpr HoldButtons kDefaultHoldButtons = {{}, GetTextPhoneButton, GetTextJogDial, GetTextPhoneButton};
// clang-format on

const HoldButtons& FindHoldButtons(ProductId productId)
{
    for (const HoldButtons& group : kHoldButtons)
        if (std::find(group.productIds.begin(), group.productIds.end(), productId) != group.productIds.end())
            return group;
    return kDefaultHoldButtons;
}

} // namespace

// clang-format off
CString GetTextSave(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "SAVE",
        /* fr */ "ENREGISTRER",
        /* de */ "SPEICHERN",
        /* it */ "SALVA",
        /* ja */ "保存",
        /* ko */ "저장",
        /* es */ "GUARDAR",
        /* nl */ "OPSLAAN",
        /* ru */ "СОХРАНИТЬ",
        /* zh */ "保存",
        /* fi */ "TALLENNA",
        /* cs */ "ULOŽIT",
        /* pl */ "ZAPISZ",
    };
    return SelectText(texts, language);
}

LanguageTexts g_formatSaveChangesQuestion = {
    /* en */ "Would you like to save %s changes?",
    /* fr */ "Voulez-vous enregistrer les modifications de %s ?",
    /* de */ "Möchten Sie die Änderungen in %s speichern?",
    /* it */ "Salvare le modifiche a %s?",
    /* ja */ "%sの変更を保存しますか？",
    /* ko */ "%s 변경 사항을 저장하시겠습니까?",
    /* es */ "¿Desea guardar los cambios de %s?",
    /* nl */ "Wilt u de wijzigingen in %s opslaan?",
    /* ru */ "Сохранить изменения в разделе %s?",
    /* zh */ "是否保存%s的更改？",
    /* fi */ "Haluatko tallentaa kohdan %s muutokset?",
    /* cs */ "Chcete uložit změny v části %s?",
    /* pl */ "Czy zapisać zmiany w sekcji %s?",
};
// clang-format on

CString GetTextSaveChangesQuestion(int language)
{
    return CString::Formatted(SelectText(g_formatSaveChangesQuestion, language),
                              GetTextPageTitle(5, language));
}

// clang-format off
CString GetTextAboutMenu(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "About...",
        /* fr */ "À propos...",
        /* de */ "Info...",
        /* it */ "Informazioni...",
        /* ja */ "バージョン情報...",
        /* ko */ "정보...",
        /* es */ "Acerca de...",
        /* nl */ "Over...",
        /* ru */ "О программе...",
        /* zh */ "关于...",
        /* fi */ "Tietoja...",
        /* cs */ "O aplikaci...",
        /* pl */ "Informacje...",
    };
    return SelectText(texts, language);
}

CString GetTextOnlineHelp(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Online Help",
        /* fr */ "Aide en ligne",
        /* de */ "Online-Hilfe",
        /* it */ "Guida online",
        /* ja */ "オンラインヘルプ",
        /* ko */ "온라인 도움말",
        /* es */ "Ayuda en línea",
        /* nl */ "Online Help",
        /* ru */ "Справка в Интернете",
        /* zh */ "在线帮助",
        /* fi */ "Verkko-ohje",
        /* cs */ "Nápověda online",
        /* pl */ "Pomoc online",
    };
    return SelectText(texts, language);
}

CString GetTextDiagnosticLog(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Diagnostic Log",
        /* fr */ "Journal de diagnostic",
        /* de */ "Diagnoseprotokoll",
        /* it */ "Registro diagnostico",
        /* ja */ "診断ログ",
        /* ko */ "진단 로그",
        /* es */ "Registro de diagnóstico",
        /* nl */ "Diagnoselogboek",
        /* ru */ "Журнал диагностики",
        /* zh */ "诊断日志",
        /* fi */ "Diagnostiikkaloki",
        /* cs */ "Diagnostický protokol",
        /* pl */ "Dziennik diagnostyczny",
    };
    return SelectText(texts, language);
}

CString GetTextClose(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Close",
        /* fr */ "Fermer",
        /* de */ "Schließen",
        /* it */ "Chiudi",
        /* ja */ "閉じる",
        /* ko */ "닫기",
        /* es */ "Cerrar",
        /* nl */ "Sluiten",
        /* ru */ "Закрыть",
        /* zh */ "关闭",
        /* fi */ "Sulje",
        /* cs */ "Zavřít",
        /* pl */ "Zamknij",
    };
    return SelectText(texts, language);
}

CString GetTextHeadsetFinishingUpdate(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "The headset is finishing its firmware update. The program closes as soon as it is done.",
        /* fr */ "Le casque termine la mise à jour de son micrologiciel. Le programme se fermera dès qu'elle sera terminée.",
        /* de */ "Das Headset schließt die Aktualisierung seiner Firmware ab. Das Programm wird geschlossen, sobald sie beendet ist.",
        /* it */ "L'auricolare sta completando l'aggiornamento del firmware. Il programma si chiuderà non appena sarà terminato.",
        /* ja */ "ヘッドセットがファームウェアのアップデートを完了しています。完了するとすぐにプログラムは終了します。",
        /* ko */ "헤드셋이 펌웨어 업데이트를 마무리하고 있습니다. 완료되는 즉시 프로그램이 종료됩니다.",
        /* es */ "El auricular está terminando la actualización de su firmware. El programa se cerrará en cuanto termine.",
        /* nl */ "De headset rondt de update van zijn firmware af. Het programma wordt gesloten zodra dit klaar is.",
        /* ru */ "Гарнитура завершает обновление прошивки. Программа закроется, как только обновление будет завершено.",
        /* zh */ "耳机正在完成固件更新。完成后程序将立即关闭。",
        /* fi */ "Kuuloke viimeistelee laiteohjelmistonsa päivitystä. Ohjelma sulkeutuu heti, kun päivitys on valmis.",
        /* cs */ "Náhlavní souprava dokončuje aktualizaci firmwaru. Program se zavře, jakmile bude aktualizace hotová.",
        /* pl */ "Zestaw słuchawkowy kończy aktualizację oprogramowania układowego. Program zamknie się, gdy tylko aktualizacja się zakończy.",
    };
    return SelectText(texts, language);
}

// The French sentences insert the button names without an article, as the
// names carry their own.
LanguageTexts g_formatPressAndHoldButton = {
    /* en */ "Press and hold the %s until this message disappears.",
    /* fr */ "Maintenez enfoncé %s jusqu'à ce que ce message disparaisse.",
    /* de */ "Halten Sie %s gedrückt, bis diese Meldung verschwindet.",
    /* it */ "Tenere premuto %s finché questo messaggio non scompare.",
    /* ja */ "このメッセージが消えるまで%sを長押ししてください。",
    /* ko */ "이 메시지가 사라질 때까지 %s을 길게 누르십시오.",
    /* es */ "Mantenga pulsado %s hasta que desaparezca este mensaje.",
    /* nl */ "Houd %s ingedrukt totdat dit bericht verdwijnt.",
    /* ru */ "Нажмите и удерживайте %s, пока это сообщение не исчезнет.",
    /* zh */ "请按住%s，直到此消息消失。",
    /* fi */ "Pidä %s painettuna, kunnes tämä viesti katoaa.",
    /* cs */ "Stiskněte a podržte %s, dokud tato zpráva nezmizí.",
    /* pl */ "Naciśnij i przytrzymaj %s, aż ten komunikat zniknie.",
};

LanguageTexts g_formatPressAndHoldTwoButtons = {
    /* en */ "Press and hold the %s and %s until this message disappears.",
    /* fr */ "Maintenez enfoncés %s et %s jusqu'à ce que ce message disparaisse.",
    /* de */ "Halten Sie %s und %s gedrückt, bis diese Meldung verschwindet.",
    /* it */ "Tenere premuti %s e %s finché questo messaggio non scompare.",
    /* ja */ "このメッセージが消えるまで%sと%sを長押ししてください。",
    /* ko */ "이 메시지가 사라질 때까지 %s과 %s을 길게 누르십시오.",
    /* es */ "Mantenga pulsados %s y %s hasta que desaparezca este mensaje.",
    /* nl */ "Houd %s en %s ingedrukt totdat dit bericht verdwijnt.",
    /* ru */ "Нажмите и удерживайте %s и %s, пока это сообщение не исчезнет.",
    /* zh */ "请同时按住%s和%s，直到此消息消失。",
    /* fi */ "Pidä %s ja %s painettuina, kunnes tämä viesti katoaa.",
    /* cs */ "Stiskněte a podržte %s a %s, dokud tato zpráva nezmizí.",
    /* pl */ "Naciśnij i przytrzymaj %s oraz %s, aż ten komunikat zniknie.",
};
// clang-format on

CString GetTextPressAndHoldButton(ProductId productId, int language)
{
    const HoldButtons& buttons = FindHoldButtons(productId);
    return CString::Formatted(SelectText(g_formatPressAndHoldButton, language), buttons.one(language));
}

CString GetTextPressAndHoldTwoButtons(ProductId productId, int language)
{
    const HoldButtons& buttons = FindHoldButtons(productId);
    return CString::Formatted(SelectText(g_formatPressAndHoldTwoButtons, language), buttons.first(language),
                              buttons.second(language));
}

// clang-format off
// Placeholders, the same in every language: the restore page's title twice,
// the word firmware, the update page's title, the OK caption. French, German
// and Spanish name the maker's site with their language path.
LanguageTexts g_formatBackupFileFailed = {
    /* en */ "Creating a backup file for %s has failed. For %s, download the previous %s file from www.example.com, and update the file manually using the Device Manager's %s. To continue, click the [%s] button below.",
    /* fr */ "La création d'un fichier de sauvegarde pour %s a échoué. Pour %s, téléchargez le fichier précédent %s sur www.example.com/fr, puis mettez à jour le fichier manuellement avec la fonction %s du Device Manager. Pour continuer, cliquez sur le bouton [%s] ci-dessous.",
    /* de */ "Das Erstellen einer Sicherungsdatei für %s ist fehlgeschlagen. Laden Sie für %s die vorherige %s-Datei von www.example.com/de herunter und aktualisieren Sie die Datei manuell mit der Funktion %s des Device Managers. Klicken Sie zum Fortfahren unten auf die Schaltfläche [%s].",
    /* it */ "La creazione di un file di backup per %s non è riuscita. Per %s, scaricare il file %s precedente da www.example.com e aggiornare il file manualmente con la funzione %s del Device Manager. Per continuare, fare clic sul pulsante [%s] qui sotto.",
    /* ja */ "%sのバックアップファイルの作成に失敗しました。%sを行うには、www.example.com から以前の%sファイルをダウンロードし、Device Managerの%sで手動でアップデートしてください。続行するには、下の[%s]ボタンをクリックしてください。",
    /* ko */ "%s용 백업 파일을 만들지 못했습니다. %s 작업을 하려면 www.example.com에서 이전 %s 파일을 다운로드한 후 Device Manager의 %s 기능으로 직접 업데이트하십시오. 계속하려면 아래의 [%s] 버튼을 클릭하십시오.",
    /* es */ "No se ha podido crear un archivo de copia de seguridad para %s. Para %s, descargue el archivo de %s anterior de www.example.com/es y actualice el archivo manualmente con la función %s del Device Manager. Para continuar, haga clic en el botón [%s] de abajo.",
    /* nl */ "Het maken van een back-upbestand voor %s is mislukt. Download voor %s het vorige %s-bestand van www.example.com en werk het bestand handmatig bij met de functie %s van de Device Manager. Klik op de knop [%s] hieronder om door te gaan.",
    /* ru */ "Не удалось создать файл резервной копии для функции %s. Для функции %s загрузите предыдущий файл %s с сайта www.example.com и обновите файл вручную с помощью функции %s программы Device Manager. Чтобы продолжить, нажмите кнопку [%s] ниже.",
    /* zh */ "为%s创建备份文件失败。如需%s，请从 www.example.com 下载以前的%s文件，并使用 Device Manager 的%s功能手动更新该文件。要继续，请单击下方的[%s]按钮。",
    /* fi */ "Varmuuskopiotiedoston luominen toiminnolle %s epäonnistui. Toimintoa %s varten lataa edellisen %s tiedosto osoitteesta www.example.com ja päivitä tiedosto käsin Device Managerin toiminnolla %s. Jatka napsauttamalla alla olevaa [%s]-painiketta.",
    /* cs */ "Vytvoření záložního souboru pro %s se nezdařilo. Pro %s stáhněte předchozí soubor %s z www.example.com a aktualizujte soubor ručně pomocí funkce %s programu Device Manager. Chcete-li pokračovat, klikněte na tlačítko [%s] níže.",
    /* pl */ "Nie udało się utworzyć pliku kopii zapasowej dla %s. Aby wykonać %s, pobierz poprzedni plik %s ze strony www.example.com i zaktualizuj plik ręcznie za pomocą funkcji %s programu Device Manager. Aby kontynuować, kliknij przycisk [%s] poniżej.",
};
// clang-format on

CString GetTextBackupFileFailed(int language)
{
    const CString restoreTitle = GetTextPageTitle(4, language);
    return CString::Formatted(SelectText(g_formatBackupFileFailed, language), restoreTitle, restoreTitle,
                              GetTextFirmware(language), GetTextPageTitle(3, language), GetTextOk(language));
}
