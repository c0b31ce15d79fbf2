// The texts of the WELCOME page's check for a newer manager and of the
// download of its installer.
#include "text/TextFunctions.h"
#include "text/TextFunctionsTable.h"

// clang-format off
CString GetTextUpdateFileDownloaded(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Successfully downloaded the update file.",
        /* fr */ "Le fichier de mise à jour a été téléchargé.",
        /* de */ "Die Updatedatei wurde erfolgreich heruntergeladen.",
        /* it */ "Il file di aggiornamento è stato scaricato correttamente.",
        /* ja */ "アップデートファイルのダウンロードに成功しました。",
        /* ko */ "업데이트 파일을 다운로드했습니다.",
        /* es */ "El archivo de actualización se ha descargado correctamente.",
        /* nl */ "Het updatebestand is gedownload.",
        /* ru */ "Файл обновления успешно загружен.",
        /* zh */ "更新文件下载成功。",
        /* fi */ "Päivitystiedosto ladattiin onnistuneesti.",
        /* cs */ "Soubor aktualizace byl úspěšně stažen.",
        /* pl */ "Plik aktualizacji został pobrany.",
    };
    // SelectTextLanguage subtracts 1 as unsigned, so 0 and negative values wrap to a huge number
    // and fall to English, as does anything above 12. For example, 5 gives 4, which is not above
    // 11, so the ko entry is returned; 13 gives 12, which is above 11, so English is returned.
    return SelectText(texts, language);
}

// Uses the same lookup as GetTextUpdateFileDownloaded; only the sentences in the table differ.
CString GetTextDownloadingUpdateFile(int language)
{
    // Every language here has its own text, and the entries follow the same UiLanguage order as
    // the table above.
    static constexpr LanguageTexts texts = {
        /* en */ "Downloading the update file.",
        /* fr */ "Téléchargement du fichier de mise à jour.",
        /* de */ "Die Updatedatei wird heruntergeladen.",
        /* it */ "Download del file di aggiornamento in corso.",
        /* ja */ "アップデートファイルをダウンロードしています。",
        /* ko */ "업데이트 파일을 다운로드하는 중입니다.",
        /* es */ "Descargando el archivo de actualización.",
        /* nl */ "Het updatebestand wordt gedownload.",
        /* ru */ "Загрузка файла обновления.",
        /* zh */ "正在下载更新文件。",
        /* fi */ "Ladataan päivitystiedostoa.",
        /* cs */ "Stahování souboru aktualizace.",
        /* pl */ "Pobieranie pliku aktualizacji.",
    };
    return SelectText(texts, language);
}

// Placeholders, the same in every language: product title, product title,
// new major, new minor, new build suffix, YES caption, NO caption, product
// title, own major, own minor, own build suffix.
LanguageTexts g_formatNewerManagerAvailable = {
    /* en */ "Newer version of %s is available. Would you like to update %s to v%d.%d%s?\n\nPressing the [%s] button will close this program, start downloading the update and guide to installation.\nPressing the [%s] button will start %s v%d.%d%s without updating.",
    /* fr */ "Une nouvelle version de %s est disponible. Voulez-vous mettre à jour %s vers la v%d.%d%s ?\n\nUn clic sur le bouton [%s] fermera ce programme, lancera le téléchargement de la mise à jour et vous guidera dans l'installation.\nUn clic sur le bouton [%s] démarrera %s v%d.%d%s sans mise à jour.",
    /* de */ "Eine neuere Version von %s ist verfügbar. Möchten Sie %s auf v%d.%d%s aktualisieren?\n\nMit der Schaltfläche [%s] wird dieses Programm geschlossen, das Update heruntergeladen und die Installation begleitet.\nMit der Schaltfläche [%s] wird %s v%d.%d%s ohne Update gestartet.",
    /* it */ "È disponibile una versione più recente di %s. Aggiornare %s alla v%d.%d%s?\n\nPremendo il pulsante [%s] questo programma verrà chiuso, verrà avviato il download dell'aggiornamento e si verrà guidati nell'installazione.\nPremendo il pulsante [%s] verrà avviato %s v%d.%d%s senza aggiornamento.",
    /* ja */ "%sの新しいバージョンがあります。%sをv%d.%d%sにアップデートしますか？\n\n[%s]ボタンを押すと、このプログラムを終了してアップデートのダウンロードを開始し、インストールを案内します。\n[%s]ボタンを押すと、アップデートせずに%s v%d.%d%sを起動します。",
    /* ko */ "%s의 새 버전이 있습니다. %s를 v%d.%d%s 버전으로 업데이트하시겠습니까?\n\n[%s] 버튼을 누르면 이 프로그램이 종료되고 업데이트 다운로드가 시작되며 설치 안내가 표시됩니다.\n[%s] 버튼을 누르면 업데이트하지 않고 %s v%d.%d%s 버전을 시작합니다.",
    /* es */ "Hay una nueva versión de %s disponible. ¿Desea actualizar %s a la v%d.%d%s?\n\nSi pulsa el botón [%s], se cerrará este programa, se iniciará la descarga de la actualización y se le guiará en la instalación.\nSi pulsa el botón [%s], se iniciará %s v%d.%d%s sin actualizar.",
    /* nl */ "Er is een nieuwere versie van %s beschikbaar. Wilt u %s bijwerken naar v%d.%d%s?\n\nMet de knop [%s] wordt dit programma gesloten, wordt de update gedownload en wordt u door de installatie geleid.\nMet de knop [%s] wordt %s v%d.%d%s gestart zonder bij te werken.",
    /* ru */ "Доступна новая версия %s. Обновить %s до v%d.%d%s?\n\nПри нажатии кнопки [%s] эта программа закроется, начнется загрузка обновления и будет показана инструкция по установке.\nПри нажатии кнопки [%s] будет запущена %s v%d.%d%s без обновления.",
    /* zh */ "%s 有新版本可用。是否将 %s 更新到 v%d.%d%s？\n\n按 [%s] 按钮将关闭本程序，开始下载更新并引导安装。\n按 [%s] 按钮将不更新，直接启动 %s v%d.%d%s。",
    /* fi */ "Ohjelmasta %s on saatavilla uudempi versio. Haluatko päivittää ohjelman %s versioon v%d.%d%s?\n\n[%s]-painike sulkee tämän ohjelman, aloittaa päivityksen latauksen ja opastaa asennuksessa.\n[%s]-painike käynnistää ohjelman %s v%d.%d%s päivittämättä.",
    /* cs */ "Je k dispozici novější verze %s. Chcete aktualizovat %s na v%d.%d%s?\n\nStisknutím tlačítka [%s] se tento program zavře, začne stahování aktualizace a zobrazí se průvodce instalací.\nStisknutím tlačítka [%s] se spustí %s v%d.%d%s bez aktualizace.",
    /* pl */ "Dostępna jest nowsza wersja %s. Czy zaktualizować %s do v%d.%d%s?\n\nNaciśnięcie przycisku [%s] zamknie ten program, rozpocznie pobieranie aktualizacji i przeprowadzi przez instalację.\nNaciśnięcie przycisku [%s] uruchomi %s v%d.%d%s bez aktualizacji.",
};
// clang-format on

CString GetTextManagerUpdateFilter(int /*language*/)
{
    // The filter text is the same for every language, so the language parameter is left unnamed
    // and never read.
    return "Manager Update Files(*.exe)|";
}

// Fills the eleven placeholders of g_formatNewerManagerAvailable, in the order given in its
// comment. For example, major 2, minor 5 and build 3 show "v2.5.3" as the new version, and build 0
// shows "v2.5".
CString GetTextNewerManagerAvailable(int major, int minor, int build, int language)
{
    // This manager's own version, shown as the version that starts without updating.
    constexpr int ownMajor = 1;
    // With an empty own build suffix passed last, the version that starts without updating always
    // reads "v1.2".
    constexpr int ownMinor = 2;
    // The title is fetched once and passed to all three product-title placeholders.
    const CString title = GetTextProductTitle(language);
    // Only a build above zero adds ".build"; zero or a negative build leaves the suffix empty, so
    // no trailing ".0" appears.
    const CString buildSuffix = build > 0 ? CString::Formatted(".%d", build) : CString();
    // The arguments are positional and shared by every language, so each language's format must
    // keep the same placeholders in the same order: %s, %s, %d, %d, %s, %s, %s, %s, %d, %d, %s.
    // Reordering them in one translation would feed integers to %s or strings to %d.
    return CString::Formatted(SelectText(g_formatNewerManagerAvailable, language), title, title, major, minor,
                              buildSuffix, GetTextYes(language), GetTextNo(language), title, ownMajor,
                              ownMinor, "");
}
