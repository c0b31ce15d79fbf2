// The update page's own texts in the 13 UI languages. The button names in
// square brackets are the captions of the main window's buttons in that language.
#include "firmware/CDialogFirmwareUpdate.h"

#include "firmware/FirmwarePageHost.h"
#include "text/TextFunctionsTable.h"

namespace
{
// clang-format off
LanguageTexts g_textBrowse = {
    /* en */ "Browse...",
    /* fr */ "Parcourir...",
    /* de */ "Durchsuchen...",
    /* it */ "Sfoglia...",
    /* ja */ "参照...",
    /* ko */ "찾아보기...",
    /* es */ "Examinar...",
    /* nl */ "Bladeren...",
    /* ru */ "Обзор...",
    /* zh */ "浏览...",
    /* fi */ "Selaa...",
    /* cs */ "Procházet...",
    /* pl */ "Przeglądaj...",
};

// Italian shows the English text.
LanguageTexts g_textDownload = {
    /* en */ "Download...",
    /* fr */ "Télécharger...",
    /* de */ "Herunterladen...",
    /* it */ "Download...",
    /* ja */ "ダウンロード...",
    /* ko */ "다운로드...",
    /* es */ "Descargar...",
    /* nl */ "Downloaden...",
    /* ru */ "Загрузить...",
    /* zh */ "下载...",
    /* fi */ "Lataa...",
    /* cs */ "Stáhnout...",
    /* pl */ "Pobierz...",
};

// One paragraph per language with no line breaks of its own, so any wrapping is left to whatever
// shows the text. As in every table of this file, the thirteen entries follow the en, fr, de ...
// pl order their comments mark, and SelectText picks an entry by that position; an entry added,
// dropped or moved shifts every language after it.
LanguageTexts g_textPairingAdvice = {
    /* en */ "It is strongly recommended to clear the existing pairing information from the phone and to perform a Bluetooth pairing again. You need to reconfigure the device setting again according to your original setting.",
    /* fr */ "Il est vivement recommandé d'effacer les informations de couplage existantes du téléphone et d'effectuer à nouveau un couplage Bluetooth. Vous devez configurer à nouveau les paramètres de l'appareil selon vos réglages d'origine.",
    /* de */ "Es wird dringend empfohlen, die vorhandenen Kopplungsinformationen im Telefon zu löschen und die Bluetooth-Kopplung erneut durchzuführen. Die Geräteeinstellungen müssen gemäß Ihren ursprünglichen Einstellungen neu vorgenommen werden.",
    /* it */ "Si consiglia vivamente di cancellare le informazioni di associazione esistenti dal telefono e di eseguire di nuovo l'associazione Bluetooth. È necessario configurare di nuovo le impostazioni del dispositivo secondo le impostazioni originali.",
    /* ja */ "電話機から既存のペアリング情報を削除し、もう一度Bluetoothペアリングを行うことを強くお勧めします。デバイスの設定は元の設定に合わせて再度行ってください。",
    /* ko */ "전화기에서 기존 페어링 정보를 삭제하고 블루투스 페어링을 다시 하실 것을 강력히 권장합니다. 장치 설정은 원래 설정에 맞게 다시 구성해야 합니다.",
    /* es */ "Se recomienda encarecidamente borrar la información de emparejamiento existente del teléfono y volver a realizar el emparejamiento Bluetooth. Debe volver a configurar los ajustes del dispositivo según su configuración original.",
    /* nl */ "Het wordt sterk aanbevolen de bestaande koppelingsgegevens van de telefoon te wissen en opnieuw een Bluetooth-koppeling uit te voeren. U moet de apparaatinstellingen opnieuw instellen volgens uw oorspronkelijke instellingen.",
    /* ru */ "Настоятельно рекомендуется удалить существующие данные сопряжения из телефона и заново выполнить сопряжение по Bluetooth. Настройки устройства нужно снова задать в соответствии с исходными.",
    /* zh */ "强烈建议清除手机中现有的配对信息并重新进行蓝牙配对。您需要按照原来的设置重新配置设备设置。",
    /* fi */ "On erittäin suositeltavaa poistaa puhelimesta nykyiset laitepariliitostiedot ja muodostaa Bluetooth-pariliitos uudelleen. Laitteen asetukset on määritettävä uudelleen alkuperäisten asetustesi mukaisesti.",
    /* cs */ "Důrazně doporučujeme vymazat z telefonu stávající informace o párování a znovu provést párování Bluetooth. Nastavení zařízení je třeba znovu nakonfigurovat podle původního nastavení.",
    /* pl */ "Zdecydowanie zaleca się usunięcie z telefonu istniejących informacji o parowaniu i ponowne sparowanie przez Bluetooth. Ustawienia urządzenia należy ponownie skonfigurować zgodnie z pierwotnymi ustawieniami.",
};

// Four numbered steps, each ending in a newline including the last, so the text itself ends in a
// line break. The bracketed caption is translated only where the window's own button is: the
// Korean entry reads [확인] while the other twelve keep [OK], so a change to that button's caption
// in any language has to be made here as well.
LanguageTexts g_textCableInstructions = {
    /* en */ "1. Disconnect the USB cable from the TOLVA.\n2. Wait until the TOLVA completes update and powers off.\n3. Connect USB cable to the TOLVA and then power on it.\n4. Press [OK] button.\n",
    /* fr */ "1. Débranchez le câble USB du TOLVA.\n2. Attendez que le TOLVA termine la mise à jour et s'éteigne.\n3. Branchez le câble USB au TOLVA, puis allumez-le.\n4. Appuyez sur le bouton [OK].\n",
    /* de */ "1. Trennen Sie das USB-Kabel vom TOLVA.\n2. Warten Sie, bis der TOLVA das Update abgeschlossen hat und sich ausschaltet.\n3. Schließen Sie das USB-Kabel an den TOLVA an und schalten Sie ihn ein.\n4. Drücken Sie die Taste [OK].\n",
    /* it */ "1. Scollegare il cavo USB dal TOLVA.\n2. Attendere che il TOLVA completi l'aggiornamento e si spenga.\n3. Collegare il cavo USB al TOLVA e accenderlo.\n4. Premere il pulsante [OK].\n",
    /* ja */ "1. TOLVAからUSBケーブルを外してください。\n2. TOLVAのアップデートが完了し、電源が切れるまでお待ちください。\n3. USBケーブルをTOLVAに接続し、電源を入れてください。\n4. [OK]ボタンを押してください。\n",
    /* ko */ "1. TOLVA에서 USB 케이블을 분리하십시오.\n2. TOLVA의 업데이트가 끝나고 전원이 꺼질 때까지 기다리십시오.\n3. USB 케이블을 TOLVA에 연결한 다음 전원을 켜십시오.\n4. [확인] 버튼을 누르십시오.\n",
    /* es */ "1. Desconecte el cable USB del TOLVA.\n2. Espere a que el TOLVA complete la actualización y se apague.\n3. Conecte el cable USB al TOLVA y luego enciéndalo.\n4. Pulse el botón [OK].\n",
    /* nl */ "1. Koppel de USB-kabel los van de TOLVA.\n2. Wacht tot de TOLVA de update heeft voltooid en uitschakelt.\n3. Sluit de USB-kabel aan op de TOLVA en schakel deze in.\n4. Druk op de knop [OK].\n",
    /* ru */ "1. Отсоедините USB-кабель от TOLVA.\n2. Дождитесь, пока TOLVA завершит обновление и выключится.\n3. Подключите USB-кабель к TOLVA и включите его.\n4. Нажмите кнопку [OK].\n",
    /* zh */ "1. 从TOLVA上拔下USB电缆。\n2. 等待TOLVA完成更新并关机。\n3. 将USB电缆连接到TOLVA，然后开机。\n4. 按[OK]按钮。\n",
    /* fi */ "1. Irrota USB-kaapeli TOLVA-laitteesta.\n2. Odota, kunnes TOLVA on suorittanut päivityksen ja sammuu.\n3. Liitä USB-kaapeli TOLVA-laitteeseen ja kytke siihen virta.\n4. Paina [OK]-painiketta.\n",
    /* cs */ "1. Odpojte kabel USB od zařízení TOLVA.\n2. Počkejte, až zařízení TOLVA dokončí aktualizaci a vypne se.\n3. Připojte kabel USB k zařízení TOLVA a zapněte je.\n4. Stiskněte tlačítko [OK].\n",
    /* pl */ "1. Odłącz kabel USB od urządzenia TOLVA.\n2. Poczekaj, aż TOLVA zakończy aktualizację i wyłączy się.\n3. Podłącz kabel USB do urządzenia TOLVA, a następnie je włącz.\n4. Naciśnij przycisk [OK].\n",
};

// Filled with the job's message.
LanguageTexts g_formatPowerCycleAdvice = {
    /* en */ "%s.\nPower off and power on LIMBRA to apply new firmware.",
    /* fr */ "%s.\nÉteignez puis rallumez le LIMBRA pour appliquer le nouveau micrologiciel.",
    /* de */ "%s.\nSchalten Sie den LIMBRA aus und wieder ein, um die neue Firmware anzuwenden.",
    /* it */ "%s.\nSpegnere e riaccendere il LIMBRA per applicare il nuovo firmware.",
    /* ja */ "%s。\n新しいファームウェアを適用するには、LIMBRAの電源を切ってから入れ直してください。",
    /* ko */ "%s.\n새 펌웨어를 적용하려면 LIMBRA의 전원을 껐다가 다시 켜십시오.",
    /* es */ "%s.\nApague y vuelva a encender el LIMBRA para aplicar el nuevo firmware.",
    /* nl */ "%s.\nSchakel de LIMBRA uit en weer in om de nieuwe firmware toe te passen.",
    /* ru */ "%s.\nВыключите и снова включите LIMBRA, чтобы применить новую прошивку.",
    /* zh */ "%s。\n请关闭LIMBRA电源后再重新开机，以应用新固件。",
    /* fi */ "%s.\nSammuta LIMBRA ja käynnistä se uudelleen, jotta uusi laiteohjelmisto otetaan käyttöön.",
    /* cs */ "%s.\nVypněte a znovu zapněte zařízení LIMBRA, aby se použil nový firmware.",
    /* pl */ "%s.\nWyłącz i ponownie włącz urządzenie LIMBRA, aby zastosować nowe oprogramowanie układowe.",
};

// A bare label: one short phrase per language with no closing punctuation or line break, unlike
// the sentence texts below it.
LanguageTexts g_textLatestVersion = {
    /* en */ "Latest Version",
    /* fr */ "Dernière version",
    /* de */ "Neueste Version",
    /* it */ "Ultima versione",
    /* ja */ "最新バージョン",
    /* ko */ "최신 버전",
    /* es */ "Última versión",
    /* nl */ "Nieuwste versie",
    /* ru */ "Последняя версия",
    /* zh */ "最新版本",
    /* fi */ "Uusin versio",
    /* cs */ "Nejnovější verze",
    /* pl */ "Najnowsza wersja",
};

// Another bare label with no punctuation; the Polish entry is by far the longest, which matters
// for any fixed-width place the label is shown.
LanguageTexts g_textFirmwareToUpdate = {
    /* en */ "Firmware To Update",
    /* fr */ "Micrologiciel à mettre à jour",
    /* de */ "Zu aktualisierende Firmware",
    /* it */ "Firmware da aggiornare",
    /* ja */ "更新するファームウェア",
    /* ko */ "업데이트할 펌웨어",
    /* es */ "Firmware para actualizar",
    /* nl */ "Bij te werken firmware",
    /* ru */ "Прошивка для обновления",
    /* zh */ "要更新的固件",
    /* fi */ "Päivitettävä laiteohjelmisto",
    /* cs */ "Firmware k aktualizaci",
    /* pl */ "Oprogramowanie układowe do aktualizacji",
};

// The same sentence, in every language, as the third step of g_textLanguageSteps below, with the
// same bracketed caption; editing one without the other makes the two texts disagree.
LanguageTexts g_textPressUpdate = {
    /* en */ "Press [UPDATE] to proceed with the firmware update.",
    /* fr */ "Appuyez sur [METTRE À JOUR] pour lancer la mise à jour du micrologiciel.",
    /* de */ "Drücken Sie [AKTUALISIEREN], um das Firmware-Update zu starten.",
    /* it */ "Premere [AGGIORNA] per procedere con l'aggiornamento del firmware.",
    /* ja */ "[アップデート]を押して、ファームウェアの更新を開始してください。",
    /* ko */ "펌웨어 업데이트를 진행하려면 [업데이트]를 누르십시오.",
    /* es */ "Pulse [ACTUALIZAR] para continuar con la actualización del firmware.",
    /* nl */ "Druk op [BIJWERKEN] om de firmware bij te werken.",
    /* ru */ "Нажмите [ОБНОВИТЬ], чтобы начать обновление прошивки.",
    /* zh */ "按[更新]继续更新固件。",
    /* fi */ "Jatka laiteohjelmiston päivitystä painamalla [PÄIVITÄ].",
    /* cs */ "Stisknutím [AKTUALIZOVAT] spustíte aktualizaci firmwaru.",
    /* pl */ "Naciśnij [AKTUALIZUJ], aby kontynuować aktualizację oprogramowania układowego.",
};

// Three numbered steps wrapped by hand: each continuation starts with a newline and four spaces so
// it lines up under the text after "1. ". The breaks fall at different words in each language, so
// a changed translation has to be rewrapped the same way; most entries take five lines, while the
// French and Polish ones need a sixth for step 3.
LanguageTexts g_textLanguageSteps = {
    /* en */ "1. To change the language of the voice prompt, click on the drop down\n    menu to select your desired voice prompt language.\n2. Press [DOWNLOAD] to download the firmware for your desired voice\n    prompt language to your computer.\n3. Press [UPDATE] to proceed with the firmware update.",
    /* fr */ "1. Pour changer la langue des messages vocaux, cliquez sur le menu\n    déroulant et choisissez la langue souhaitée.\n2. Appuyez sur [TÉLÉCHARGER] pour télécharger sur votre ordinateur le\n    micrologiciel de la langue choisie.\n3. Appuyez sur [METTRE À JOUR] pour lancer la mise à jour du\n    micrologiciel.",
    /* de */ "1. Um die Sprache der Sprachansagen zu ändern, wählen Sie im\n    Auswahlmenü die gewünschte Sprache.\n2. Drücken Sie [HERUNTERLADEN], um die Firmware für die gewünschte\n    Sprache auf Ihren Computer herunterzuladen.\n3. Drücken Sie [AKTUALISIEREN], um das Firmware-Update zu starten.",
    /* it */ "1. Per cambiare la lingua dei messaggi vocali, fare clic sul menu\n    a discesa e selezionare la lingua desiderata.\n2. Premere [DOWNLOAD] per scaricare sul computer il firmware della\n    lingua desiderata.\n3. Premere [AGGIORNA] per procedere con l'aggiornamento del firmware.",
    /* ja */ "1. 音声ガイダンスの言語を変更するには、ドロップダウンメニューで\n    希望の言語を選択してください。\n2. [ダウンロード]を押して、選択した言語のファームウェアを\n    コンピュータにダウンロードしてください。\n3. [アップデート]を押して、ファームウェアの更新を開始してください。",
    /* ko */ "1. 음성 안내 언어를 변경하려면 드롭다운 메뉴를 클릭하여\n    원하는 음성 안내 언어를 선택하십시오.\n2. [다운로드]를 눌러 원하는 음성 안내 언어의 펌웨어를\n    컴퓨터에 다운로드하십시오.\n3. 펌웨어 업데이트를 진행하려면 [업데이트]를 누르십시오.",
    /* es */ "1. Para cambiar el idioma de los avisos de voz, haga clic en el menú\n    desplegable y seleccione el idioma deseado.\n2. Pulse [DESCARGAR] para descargar en su ordenador el firmware del\n    idioma deseado.\n3. Pulse [ACTUALIZAR] para continuar con la actualización del firmware.",
    /* nl */ "1. Klik op het vervolgkeuzemenu om de gewenste taal van de\n    gesproken meldingen te kiezen.\n2. Druk op [DOWNLOADEN] om de firmware voor de gekozen taal naar\n    uw computer te downloaden.\n3. Druk op [BIJWERKEN] om de firmware bij te werken.",
    /* ru */ "1. Чтобы изменить язык голосовых подсказок, откройте\n    раскрывающееся меню и выберите нужный язык.\n2. Нажмите [ЗАГРУЗИТЬ], чтобы загрузить на компьютер прошивку\n    с выбранным языком.\n3. Нажмите [ОБНОВИТЬ], чтобы начать обновление прошивки.",
    /* zh */ "1. 要更改语音提示的语言，请单击下拉菜单\n    选择所需的语音提示语言。\n2. 按[下载]将所选语言的固件\n    下载到您的计算机。\n3. 按[更新]继续更新固件。",
    /* fi */ "1. Vaihda ääniopasteiden kieli valitsemalla haluamasi kieli\n    pudotusvalikosta.\n2. Lataa valitun kielen laiteohjelmisto tietokoneellesi\n    painamalla [LATAA].\n3. Jatka laiteohjelmiston päivitystä painamalla [PÄIVITÄ].",
    /* cs */ "1. Chcete-li změnit jazyk hlasových výzev, klikněte na rozbalovací\n    nabídku a vyberte požadovaný jazyk.\n2. Stisknutím [STÁHNOUT] stáhnete do počítače firmware\n    pro vybraný jazyk.\n3. Stisknutím [AKTUALIZOVAT] spustíte aktualizaci firmwaru.",
    /* pl */ "1. Aby zmienić język komunikatów głosowych, kliknij menu rozwijane\n    i wybierz żądany język.\n2. Naciśnij [POBIERZ], aby pobrać na komputer oprogramowanie układowe\n    dla wybranego języka.\n3. Naciśnij [AKTUALIZUJ], aby kontynuować aktualizację\n    oprogramowania układowego.",
};
// clang-format on

// The save dialog's filter; the same in every language.
constexpr const char* kFirmwareFilter = "Firmware Files(*.img)|";
} // namespace

// Every language getter reads the UI language from Main() at each call and keeps nothing, so a
// text fetched again after the UI language has changed comes back in the new language.
CString CDialogFirmwareUpdate::GetTextBrowse() const
{
    // SelectText gets the whole table and the language, and picks the entry at that language's
    // place in the en-to-pl order.
    return SelectText(g_textBrowse, Main().UiLanguage());
}

// Works like GetTextBrowse, but for Italian the entry is the English word, so both languages show
// the same caption.
CString CDialogFirmwareUpdate::GetTextDownload() const
{
    return SelectText(g_textDownload, Main().UiLanguage());
}

// Returns the single-paragraph advice; unlike GetTextPowerCycleAdvice it takes no argument and
// fills nothing in.
CString CDialogFirmwareUpdate::GetTextPairingAdvice() const
{
    return SelectText(g_textPairingAdvice, Main().UiLanguage());
}

// The text returned ends with a newline after step 4, so anything appended to it starts on a line
// of its own.
CString CDialogFirmwareUpdate::GetTextCableInstructions() const
{
    return SelectText(g_textCableInstructions, Main().UiLanguage());
}

// Builds the text from the format of the current language with the job's message put in place of
// its one %s. For example, with English and the message "Update completed", the result is "Update
// completed.\nPower off and power on ... to apply new firmware."
CString CDialogFirmwareUpdate::GetTextPowerCycleAdvice(const CString& message) const
{
    // The format adds its own full stop right after %s, a full-width one in the Japanese and
    // Chinese entries, so a message that already ends in a period shows two. Each translation must
    // keep exactly one %s, as a single string is the only argument passed.
    return CString::Formatted(SelectText(g_formatPowerCycleAdvice, Main().UiLanguage()), message);
}

// Returns the bare label from g_textLatestVersion for the current UI language.
CString CDialogFirmwareUpdate::GetTextLatestVersion() const
{
    return SelectText(g_textLatestVersion, Main().UiLanguage());
}

// Returns the bare label from g_textFirmwareToUpdate for the current UI language.
CString CDialogFirmwareUpdate::GetTextFirmwareToUpdate() const
{
    return SelectText(g_textFirmwareToUpdate, Main().UiLanguage());
}

// The only getter here that does not read the UI language: it returns kFirmwareFilter, turned into
// a CString, whatever language is set.
CString CDialogFirmwareUpdate::GetTextFirmwareFilter() const
{
    return kFirmwareFilter;
}

// Returns the one-sentence prompt; its wording matches the last step of GetTextLanguageSteps in
// the same language.
CString CDialogFirmwareUpdate::GetTextPressUpdate() const
{
    return SelectText(g_textPressUpdate, Main().UiLanguage());
}

// Returns the hand-wrapped multi-line text as it stands; the line breaks and four-space indents
// come from the table, not from this getter.
CString CDialogFirmwareUpdate::GetTextLanguageSteps() const
{
    return SelectText(g_textLanguageSteps, Main().UiLanguage());
}
