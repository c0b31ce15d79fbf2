// The short messages of recognition, USB, flashing, download and restore.
// Texts that are inserted into other formats hold no percent sign.
#include "model/ProductTables.h"
#include "text/TextFunctions.h"
#include "text/TextFunctionsTable.h"

// clang-format off
CString GetTextCannotOpenUsb(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Cannot open USB",
        /* fr */ "Impossible d'ouvrir l'USB",
        /* de */ "USB kann nicht geöffnet werden",
        /* it */ "Impossibile aprire USB",
        /* ja */ "USBを開けません",
        /* ko */ "USB를 열 수 없습니다",
        /* es */ "No se puede abrir el USB",
        /* nl */ "Kan USB niet openen",
        /* ru */ "Не удается открыть USB",
        /* zh */ "无法打开USB",
        /* fi */ "USB:tä ei voi avata",
        /* cs */ "Nelze otevřít USB",
        /* pl */ "Nie można otworzyć USB",
    };
    return SelectText(texts, language);
}

CString GetTextFirmwareManagementMode(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Firmware management mode",
        /* fr */ "Mode de gestion du micrologiciel",
        /* de */ "Firmware-Verwaltungsmodus",
        /* it */ "Modalità gestione firmware",
        /* ja */ "ファームウェア管理モード",
        /* ko */ "펌웨어 관리 모드",
        /* es */ "Modo de gestión del firmware",
        /* nl */ "Firmwarebeheermodus",
        /* ru */ "Режим управления прошивкой",
        /* zh */ "固件管理模式",
        /* fi */ "Laiteohjelmiston hallintatila",
        /* cs */ "Režim správy firmwaru",
        /* pl */ "Tryb zarządzania oprogramowaniem układowym",
    };
    return SelectText(texts, language);
}

CString GetTextCheckYourSdCard(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Check your SD Card.",
        /* fr */ "Vérifiez votre carte microSD.",
        /* de */ "Überprüfen Sie Ihre microSD-Karte.",
        /* it */ "Controllare la scheda microSD.",
        /* ja */ "microSDカードを確認してください。",
        /* ko */ "microSD 카드를 확인하십시오.",
        /* es */ "Compruebe su tarjeta microSD.",
        /* nl */ "Controleer uw microSD-kaart.",
        /* ru */ "Проверьте карту microSD.",
        /* zh */ "请检查您的microSD卡。",
        /* fi */ "Tarkista microSD-kortti.",
        /* cs */ "Zkontrolujte kartu microSD.",
        /* pl */ "Sprawdź kartę SD.",
    };
    return SelectText(texts, language);
}

CString GetTextTryAgain(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Try again",
        /* fr */ "Réessayez",
        /* de */ "Erneut versuchen",
        /* it */ "Riprovare",
        /* ja */ "再試行してください",
        /* ko */ "다시 시도하십시오",
        /* es */ "Inténtelo de nuevo",
        /* nl */ "Probeer het opnieuw",
        /* ru */ "Повторите попытку",
        /* zh */ "请重试",
        /* fi */ "Yritä uudelleen",
        /* cs */ "Zkuste to znovu",
        /* pl */ "Spróbuj ponownie",
    };
    return SelectText(texts, language);
}

CString GetTextCameraFirmwareUpdateFailed(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Camera firmware update failed",
        /* fr */ "Échec de la mise à jour du micrologiciel de la caméra",
        /* de */ "Aktualisierung der Kamera-Firmware fehlgeschlagen",
        /* it */ "Aggiornamento del firmware della videocamera non riuscito",
        /* ja */ "カメラのファームウェアアップデートに失敗しました",
        /* ko */ "카메라 펌웨어 업데이트 실패",
        /* es */ "Error al actualizar el firmware de la cámara",
        /* nl */ "Bijwerken van camerafirmware mislukt",
        /* ru */ "Не удалось обновить прошивку камеры",
        /* zh */ "相机固件更新失败",
        /* fi */ "Kameran laiteohjelmiston päivitys epäonnistui",
        /* cs */ "Aktualizace firmwaru kamery se nezdařila",
        /* pl */ "Aktualizacja oprogramowania układowego kamery nie powiodła się",
    };
    return SelectText(texts, language);
}

CString GetTextNotTheRecognizedDevice(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Not the recognized device",
        /* fr */ "Ce n'est pas l'appareil reconnu",
        /* de */ "Nicht das erkannte Gerät",
        /* it */ "Non è il dispositivo riconosciuto",
        /* ja */ "認識されたデバイスではありません",
        /* ko */ "인식된 장치가 아닙니다",
        /* es */ "No es el dispositivo reconocido",
        /* nl */ "Niet het herkende apparaat",
        /* ru */ "Это не распознанное устройство",
        /* zh */ "不是已识别的设备",
        /* fi */ "Tämä ei ole tunnistettu laite",
        /* cs */ "Nejde o rozpoznané zařízení",
        /* pl */ "To nie jest rozpoznane urządzenie",
    };
    return SelectText(texts, language);
}

CString GetTextRecognizedDeviceNotConnected(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Recognized device is not connected or is not the same as the connected device.\nSelect appropriate device.\n",
        /* fr */ "L'appareil reconnu n'est pas connecté ou n'est pas le même que l'appareil connecté.\nSélectionnez l'appareil approprié.\n",
        /* de */ "Das erkannte Gerät ist nicht angeschlossen oder nicht dasselbe wie das angeschlossene Gerät.\nWählen Sie das richtige Gerät aus.\n",
        /* it */ "Il dispositivo riconosciuto non è collegato o non è lo stesso del dispositivo collegato.\nSelezionare il dispositivo appropriato.\n",
        /* ja */ "認識されたデバイスが接続されていないか、接続されているデバイスと異なります。\n適切なデバイスを選択してください。\n",
        /* ko */ "인식된 장치가 연결되어 있지 않거나 연결된 장치와 다릅니다.\n알맞은 장치를 선택하십시오.\n",
        /* es */ "El dispositivo reconocido no está conectado o no es el mismo que el dispositivo conectado.\nSeleccione el dispositivo adecuado.\n",
        /* nl */ "Het herkende apparaat is niet aangesloten of is niet hetzelfde als het aangesloten apparaat.\nSelecteer het juiste apparaat.\n",
        /* ru */ "Распознанное устройство не подключено или не совпадает с подключенным устройством.\nВыберите нужное устройство.\n",
        /* zh */ "已识别的设备未连接，或与所连接的设备不同。\n请选择正确的设备。\n",
        /* fi */ "Tunnistettu laite ei ole liitettynä tai se ei ole sama kuin liitetty laite.\nValitse oikea laite.\n",
        /* cs */ "Rozpoznané zařízení není připojeno nebo se liší od připojeného zařízení.\nVyberte správné zařízení.\n",
        /* pl */ "Rozpoznane urządzenie nie jest podłączone lub nie jest tym samym urządzeniem co podłączone.\nWybierz właściwe urządzenie.\n",
    };
    return SelectText(texts, language);
}

CString GetTextUsbNotMatch(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "USB not match",
        /* fr */ "L'USB ne correspond pas",
        /* de */ "USB stimmt nicht überein",
        /* it */ "USB non corrispondente",
        /* ja */ "USBが一致しません",
        /* ko */ "USB가 일치하지 않습니다",
        /* es */ "El USB no coincide",
        /* nl */ "USB komt niet overeen",
        /* ru */ "USB не совпадает",
        /* zh */ "USB不匹配",
        /* fi */ "USB ei täsmää",
        /* cs */ "USB neodpovídá",
        /* pl */ "USB nie pasuje",
    };
    return SelectText(texts, language);
}

CString GetTextCannotGetDevice(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Cannot get device",
        /* fr */ "Impossible d'obtenir l'appareil",
        /* de */ "Gerät kann nicht abgerufen werden",
        /* it */ "Impossibile ottenere il dispositivo",
        /* ja */ "デバイスを取得できません",
        /* ko */ "장치를 가져올 수 없습니다",
        /* es */ "No se puede obtener el dispositivo",
        /* nl */ "Kan apparaat niet ophalen",
        /* ru */ "Не удается получить устройство",
        /* zh */ "无法获取设备",
        /* fi */ "Laitetta ei saada",
        /* cs */ "Nelze získat zařízení",
        /* pl */ "Nie można uzyskać urządzenia",
    };
    return SelectText(texts, language);
}

CString GetTextDidNotEnterFirmwareManagementMode(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "The device did not enter firmware management mode",
        /* fr */ "L'appareil n'est pas passé en mode de gestion du micrologiciel",
        /* de */ "Das Gerät ist nicht in den Firmware-Verwaltungsmodus gewechselt",
        /* it */ "Il dispositivo non è entrato in modalità gestione firmware",
        /* ja */ "デバイスがファームウェア管理モードに切り替わりませんでした",
        /* ko */ "장치가 펌웨어 관리 모드로 전환되지 않았습니다",
        /* es */ "El dispositivo no entró en el modo de gestión del firmware",
        /* nl */ "Het apparaat is niet naar de firmwarebeheermodus overgeschakeld",
        /* ru */ "Устройство не перешло в режим управления прошивкой",
        /* zh */ "设备未进入固件管理模式",
        /* fi */ "Laite ei siirtynyt laiteohjelmiston hallintatilaan",
        /* cs */ "Zařízení nepřešlo do režimu správy firmwaru",
        /* pl */ "Urządzenie nie przeszło w tryb zarządzania oprogramowaniem układowym",
    };
    return SelectText(texts, language);
}

CString GetTextDeviceStoppedAnswering(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "The device stopped answering",
        /* fr */ "L'appareil ne répond plus",
        /* de */ "Das Gerät antwortet nicht mehr",
        /* it */ "Il dispositivo non risponde più",
        /* ja */ "デバイスが応答しなくなりました",
        /* ko */ "장치가 응답하지 않습니다",
        /* es */ "El dispositivo dejó de responder",
        /* nl */ "Het apparaat reageert niet meer",
        /* ru */ "Устройство перестало отвечать",
        /* zh */ "设备停止响应",
        /* fi */ "Laite lakkasi vastaamasta",
        /* cs */ "Zařízení přestalo odpovídat",
        /* pl */ "Urządzenie przestało odpowiadać",
    };
    return SelectText(texts, language);
}

CString GetTextCannotGetStatus(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Cannot get status",
        /* fr */ "Impossible d'obtenir l'état",
        /* de */ "Status kann nicht abgerufen werden",
        /* it */ "Impossibile ottenere lo stato",
        /* ja */ "ステータスを取得できません",
        /* ko */ "상태를 가져올 수 없습니다",
        /* es */ "No se puede obtener el estado",
        /* nl */ "Kan status niet ophalen",
        /* ru */ "Не удается получить состояние",
        /* zh */ "无法获取状态",
        /* fi */ "Tilaa ei saada",
        /* cs */ "Nelze získat stav",
        /* pl */ "Nie można uzyskać stanu",
    };
    return SelectText(texts, language);
}

CString GetTextCannotMakeBackupFirmware(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Cannot make backup firmware",
        /* fr */ "Impossible de créer le micrologiciel de sauvegarde",
        /* de */ "Sicherungs-Firmware kann nicht erstellt werden",
        /* it */ "Impossibile creare il firmware di backup",
        /* ja */ "バックアップファームウェアを作成できません",
        /* ko */ "백업 펌웨어를 만들 수 없습니다",
        /* es */ "No se puede crear el firmware de copia de seguridad",
        /* nl */ "Kan geen back-upfirmware maken",
        /* ru */ "Не удается создать резервную копию прошивки",
        /* zh */ "无法创建备份固件",
        /* fi */ "Laiteohjelmistosta ei voi tehdä varmuuskopiota",
        /* cs */ "Nelze vytvořit záložní firmware",
        /* pl */ "Nie można utworzyć kopii zapasowej oprogramowania układowego",
    };
    return SelectText(texts, language);
}

CString GetTextNoBackupFirmware(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "NO backup firmware",
        /* fr */ "AUCUN micrologiciel de sauvegarde",
        /* de */ "KEINE Sicherungs-Firmware",
        /* it */ "NESSUN firmware di backup",
        /* ja */ "バックアップファームウェアがありません",
        /* ko */ "백업 펌웨어 없음",
        /* es */ "NO hay firmware de copia de seguridad",
        /* nl */ "GEEN back-upfirmware",
        /* ru */ "НЕТ резервной прошивки",
        /* zh */ "没有备份固件",
        /* fi */ "EI varmuuskopioitua laiteohjelmistoa",
        /* cs */ "ŽÁDNÝ záložní firmware",
        /* pl */ "BRAK kopii zapasowej oprogramowania układowego",
    };
    return SelectText(texts, language);
}

CString GetTextNoBackupFirmwareOnServer(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "No backup firmware on the server",
        /* fr */ "Aucun micrologiciel de sauvegarde sur le serveur",
        /* de */ "Keine Sicherungs-Firmware auf dem Server",
        /* it */ "Nessun firmware di backup sul server",
        /* ja */ "サーバーにバックアップファームウェアがありません",
        /* ko */ "서버에 백업 펌웨어가 없습니다",
        /* es */ "No hay firmware de copia de seguridad en el servidor",
        /* nl */ "Geen back-upfirmware op de server",
        /* ru */ "На сервере нет резервной прошивки",
        /* zh */ "服务器上没有备份固件",
        /* fi */ "Palvelimella ei ole varmuuskopioitua laiteohjelmistoa",
        /* cs */ "Na serveru není žádný záložní firmware",
        /* pl */ "Brak kopii zapasowej oprogramowania układowego na serwerze",
    };
    return SelectText(texts, language);
}

CString GetTextCheckingFirmware(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Checking firmware",
        /* fr */ "Vérification du micrologiciel",
        /* de */ "Firmware wird geprüft",
        /* it */ "Verifica del firmware",
        /* ja */ "ファームウェアを確認中",
        /* ko */ "펌웨어 확인 중",
        /* es */ "Comprobando el firmware",
        /* nl */ "Firmware controleren",
        /* ru */ "Проверка прошивки",
        /* zh */ "正在检查固件",
        /* fi */ "Tarkistetaan laiteohjelmistoa",
        /* cs */ "Kontrola firmwaru",
        /* pl */ "Sprawdzanie oprogramowania układowego",
    };
    return SelectText(texts, language);
}

CString GetTextCheckingBackupFirmware(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Checking backup firmware",
        /* fr */ "Vérification du micrologiciel de sauvegarde",
        /* de */ "Sicherungs-Firmware wird geprüft",
        /* it */ "Verifica del firmware di backup",
        /* ja */ "バックアップファームウェアを確認中",
        /* ko */ "백업 펌웨어 확인 중",
        /* es */ "Comprobando el firmware de copia de seguridad",
        /* nl */ "Back-upfirmware controleren",
        /* ru */ "Проверка резервной прошивки",
        /* zh */ "正在检查备份固件",
        /* fi */ "Tarkistetaan varmuuskopioitua laiteohjelmistoa",
        /* cs */ "Kontrola záložního firmwaru",
        /* pl */ "Sprawdzanie kopii zapasowej oprogramowania układowego",
    };
    return SelectText(texts, language);
}

CString GetTextFirmwareCorrupted(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Firmware corrupted",
        /* fr */ "Micrologiciel corrompu",
        /* de */ "Firmware beschädigt",
        /* it */ "Firmware danneggiato",
        /* ja */ "ファームウェアが破損しています",
        /* ko */ "펌웨어가 손상되었습니다",
        /* es */ "Firmware dañado",
        /* nl */ "Firmware beschadigd",
        /* ru */ "Прошивка повреждена",
        /* zh */ "固件已损坏",
        /* fi */ "Laiteohjelmisto on vioittunut",
        /* cs */ "Firmware je poškozený",
        /* pl */ "Oprogramowanie układowe jest uszkodzone",
    };
    return SelectText(texts, language);
}

// The product's display name: last in most languages, first in Korean,
// inside the sentence in German and Japanese.
LanguageTexts g_formatFirmwareNotForModel = {
    /* en */ "Firmware not for %s",
    /* fr */ "Micrologiciel non destiné à %s",
    /* de */ "Keine %s Firmware",
    /* it */ "Firmware non per %s",
    /* ja */ "このファームウェアは%s用ではありません",
    /* ko */ "%s용 펌웨어가 아닙니다",
    /* es */ "Firmware no destinado a %s",
    /* nl */ "Firmware niet voor %s",
    /* ru */ "Прошивка не для %s",
    /* zh */ "固件不适用于%s",
    /* fi */ "Laiteohjelmisto ei ole tarkoitettu laitteelle %s",
    /* cs */ "Firmware není určen pro %s",
    /* pl */ "Oprogramowanie układowe nie jest przeznaczone dla %s",
};

CString GetTextFirmwareNotForModel(ProductId productId, int language)
{
    CString name;
    GetProductName(name, productId, FALSE);
    return CString::Formatted(SelectText(g_formatFirmwareNotForModel, language), name);
}

CString GetTextWithoutBackupFirmware(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "without backup firmware",
        /* fr */ "sans micrologiciel de sauvegarde",
        /* de */ "ohne Sicherungs-Firmware",
        /* it */ "senza firmware di backup",
        /* ja */ "バックアップファームウェアなし",
        /* ko */ "백업 펌웨어 없이",
        /* es */ "sin firmware de copia de seguridad",
        /* nl */ "zonder back-upfirmware",
        /* ru */ "без резервной прошивки",
        /* zh */ "不含备份固件",
        /* fi */ "ilman varmuuskopioitua laiteohjelmistoa",
        /* cs */ "bez záložního firmwaru",
        /* pl */ "bez kopii zapasowej oprogramowania układowego",
    };
    return SelectText(texts, language);
}

CString GetTextAboutToMakeBackupFirmware(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "about to make backup firmware",
        /* fr */ "sur le point de créer le micrologiciel de sauvegarde",
        /* de */ "Sicherungs-Firmware wird gleich erstellt",
        /* it */ "sta per creare il firmware di backup",
        /* ja */ "バックアップファームウェアを作成しようとしています",
        /* ko */ "백업 펌웨어를 만들려고 합니다",
        /* es */ "a punto de crear el firmware de copia de seguridad",
        /* nl */ "back-upfirmware wordt zo gemaakt",
        /* ru */ "сейчас будет создана резервная копия прошивки",
        /* zh */ "即将创建备份固件",
        /* fi */ "varmuuskopio laiteohjelmistosta luodaan pian",
        /* cs */ "chystá se vytvoření záložního firmwaru",
        /* pl */ "za chwilę zostanie utworzona kopia zapasowa oprogramowania układowego",
    };
    return SelectText(texts, language);
}

CString GetTextCannotConnectToServer(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Cannot connect to the server",
        /* fr */ "Impossible de se connecter au serveur",
        /* de */ "Keine Verbindung zum Server möglich",
        /* it */ "Impossibile connettersi al server",
        /* ja */ "サーバーに接続できません",
        /* ko */ "서버에 연결할 수 없습니다",
        /* es */ "No se puede conectar con el servidor",
        /* nl */ "Kan geen verbinding maken met de server",
        /* ru */ "Не удается подключиться к серверу",
        /* zh */ "无法连接到服务器",
        /* fi */ "Palvelimeen ei saada yhteyttä",
        /* cs */ "Nelze se připojit k serveru",
        /* pl */ "Nie można połączyć się z serwerem",
    };
    return SelectText(texts, language);
}

// Every language keeps the square brackets around the caption.
LanguageTexts g_formatPressButton = {
    /* en */ "Press the [%s] button",
    /* fr */ "Appuyez sur le bouton [%s]",
    /* de */ "Klicken Sie auf die Schaltfläche [%s]",
    /* it */ "Premere il pulsante [%s]",
    /* ja */ "[%s]ボタンを押してください",
    /* ko */ "[%s] 버튼을 누르십시오",
    /* es */ "Pulse el botón [%s]",
    /* nl */ "Klik op de knop [%s]",
    /* ru */ "Нажмите кнопку [%s]",
    /* zh */ "请按[%s]按钮",
    /* fi */ "Paina [%s]-painiketta",
    /* cs */ "Stiskněte tlačítko [%s]",
    /* pl */ "Naciśnij przycisk [%s]",
};

// The press-restore hint: first in most languages, last in Japanese, Korean
// and Chinese.
LanguageTexts g_formatAfterSelectingVoicePrompt = {
    /* en */ "%s after selecting voice prompt language",
    /* fr */ "%s après avoir sélectionné la langue des messages vocaux",
    /* de */ "%s, nachdem Sie die Sprache der Sprachansagen gewählt haben",
    /* it */ "%s dopo aver selezionato la lingua dei messaggi vocali",
    /* ja */ "音声ガイダンスの言語を選択した後、%s",
    /* ko */ "음성 안내 언어를 선택한 후 %s",
    /* es */ "%s después de seleccionar el idioma de los avisos de voz",
    /* nl */ "%s na het selecteren van de taal van de gesproken meldingen",
    /* ru */ "%s после выбора языка голосовых подсказок",
    /* zh */ "选择语音提示语言后，%s",
    /* fi */ "%s, kun olet valinnut ääniopasteiden kielen",
    /* cs */ "%s po výběru jazyka hlasových výzev",
    /* pl */ "Wybierz %s po wybraniu języka komend głosowych",
};
// clang-format on

CString GetTextPressButtonFormat(int language)
{
    return SelectText(g_formatPressButton, language);
}

CString GetTextPressRestoreButton(int language)
{
    return CString::Formatted(GetTextPressButtonFormat(language), GetTextRestore(language));
}

CString GetTextPressUpdateButton(int language)
{
    return CString::Formatted(GetTextPressButtonFormat(language), GetTextUpdate(language));
}

CString GetTextPressRestoreAfterSelectingVoicePromptLanguage(int language)
{
    return CString::Formatted(SelectText(g_formatAfterSelectingVoicePrompt, language),
                              GetTextPressRestoreButton(language));
}

// clang-format off
CString GetTextFailedToDownloadLatestFirmware(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Failed to download latest firmware",
        /* fr */ "Échec du téléchargement du dernier micrologiciel",
        /* de */ "Download der neuesten Firmware fehlgeschlagen",
        /* it */ "Download del firmware più recente non riuscito",
        /* ja */ "最新ファームウェアのダウンロードに失敗しました",
        /* ko */ "최신 펌웨어 다운로드 실패",
        /* es */ "Error al descargar el firmware más reciente",
        /* nl */ "Downloaden van de nieuwste firmware mislukt",
        /* ru */ "Не удалось загрузить последнюю прошивку",
        /* zh */ "下载最新固件失败",
        /* fi */ "Uusimman laiteohjelmiston lataus epäonnistui",
        /* cs */ "Stažení nejnovějšího firmwaru se nezdařilo",
        /* pl */ "Nie udało się pobrać najnowszego oprogramowania układowego",
    };
    return SelectText(texts, language);
}

CString GetTextCannotOpenFile(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Cannot open file",
        /* fr */ "Impossible d'ouvrir le fichier",
        /* de */ "Datei kann nicht geöffnet werden",
        /* it */ "Impossibile aprire il file",
        /* ja */ "ファイルを開けません",
        /* ko */ "파일을 열 수 없습니다",
        /* es */ "No se puede abrir el archivo",
        /* nl */ "Kan bestand niet openen",
        /* ru */ "Не удается открыть файл",
        /* zh */ "无法打开文件",
        /* fi */ "Tiedostoa ei voi avata",
        /* cs */ "Soubor nelze otevřít",
        /* pl */ "Nie można otworzyć pliku",
    };
    return SelectText(texts, language);
}

CString GetTextAboutToDownloadLatestFirmware(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "about to download latest firmware",
        /* fr */ "sur le point de télécharger le dernier micrologiciel",
        /* de */ "neueste Firmware wird gleich heruntergeladen",
        /* it */ "sta per scaricare il firmware più recente",
        /* ja */ "最新ファームウェアをダウンロードしようとしています",
        /* ko */ "최신 펌웨어를 다운로드하려고 합니다",
        /* es */ "a punto de descargar el firmware más reciente",
        /* nl */ "nieuwste firmware wordt zo gedownload",
        /* ru */ "сейчас будет загружена последняя прошивка",
        /* zh */ "即将下载最新固件",
        /* fi */ "uusin laiteohjelmisto ladataan pian",
        /* cs */ "chystá se stažení nejnovějšího firmwaru",
        /* pl */ "za chwilę zostanie pobrane najnowsze oprogramowanie układowe",
    };
    return SelectText(texts, language);
}

CString GetTextAboutToDownloadBackupFirmware(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "about to download backup firmware",
        /* fr */ "sur le point de télécharger le micrologiciel de sauvegarde",
        /* de */ "Sicherungs-Firmware wird gleich heruntergeladen",
        /* it */ "sta per scaricare il firmware di backup",
        /* ja */ "バックアップファームウェアをダウンロードしようとしています",
        /* ko */ "백업 펌웨어를 다운로드하려고 합니다",
        /* es */ "a punto de descargar el firmware de copia de seguridad",
        /* nl */ "back-upfirmware wordt zo gedownload",
        /* ru */ "сейчас будет загружена резервная прошивка",
        /* zh */ "即将下载备份固件",
        /* fi */ "varmuuskopioitu laiteohjelmisto ladataan pian",
        /* cs */ "chystá se stažení záložního firmwaru",
        /* pl */ "za chwilę zostanie pobrana kopia zapasowa oprogramowania układowego",
    };
    return SelectText(texts, language);
}

CString GetTextCannotUpdateFirmware(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Cannot update firmware",
        /* fr */ "Impossible de mettre à jour le micrologiciel",
        /* de */ "Firmware kann nicht aktualisiert werden",
        /* it */ "Impossibile aggiornare il firmware",
        /* ja */ "ファームウェアをアップデートできません",
        /* ko */ "펌웨어를 업데이트할 수 없습니다",
        /* es */ "No se puede actualizar el firmware",
        /* nl */ "Kan firmware niet bijwerken",
        /* ru */ "Не удается обновить прошивку",
        /* zh */ "无法更新固件",
        /* fi */ "Laiteohjelmistoa ei voi päivittää",
        /* cs */ "Firmware nelze aktualizovat",
        /* pl */ "Nie można zaktualizować oprogramowania układowego",
    };
    return SelectText(texts, language);
}

CString GetTextNowRunsFirmware(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "The device now runs firmware %s",
        /* fr */ "L'appareil fonctionne maintenant avec le micrologiciel %s",
        /* de */ "Das Gerät läuft jetzt mit der Firmware %s",
        /* it */ "Il dispositivo ora funziona con il firmware %s",
        /* ja */ "デバイスは現在ファームウェア %s で動作しています",
        /* ko */ "장치가 현재 작동 중인 펌웨어: %s",
        /* es */ "El dispositivo funciona ahora con el firmware %s",
        /* nl */ "Het apparaat draait nu op firmware %s",
        /* ru */ "Устройство теперь работает на прошивке %s",
        /* zh */ "设备现在运行的固件为 %s",
        /* fi */ "Laite käyttää nyt laiteohjelmistoa %s",
        /* cs */ "Zařízení nyní běží na firmwaru %s",
        /* pl */ "Urządzenie działa teraz na oprogramowaniu układowym %s",
    };
    return SelectText(texts, language);
}

CString GetTextStillRunsEarlierFirmware(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "The device still runs its earlier firmware",
        /* fr */ "L'appareil fonctionne toujours avec son micrologiciel précédent",
        /* de */ "Das Gerät läuft noch mit seiner bisherigen Firmware",
        /* it */ "Il dispositivo funziona ancora con il firmware precedente",
        /* ja */ "デバイスは以前のファームウェアのまま動作しています",
        /* ko */ "장치가 아직 이전 펌웨어로 작동하고 있습니다",
        /* es */ "El dispositivo sigue funcionando con su firmware anterior",
        /* nl */ "Het apparaat draait nog op de vorige firmware",
        /* ru */ "Устройство по-прежнему работает на прежней прошивке",
        /* zh */ "设备仍在运行之前的固件",
        /* fi */ "Laite käyttää yhä aiempaa laiteohjelmistoaan",
        /* cs */ "Zařízení stále běží na předchozím firmwaru",
        /* pl */ "Urządzenie nadal działa na poprzednim oprogramowaniu układowym",
    };
    return SelectText(texts, language);
}
// clang-format on
