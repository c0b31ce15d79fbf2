// Value words and units of the setting pages and the archived-settings views,
// and the date and time patterns.
#include "text/TextFunctions.h"
#include "text/TextFunctionsTable.h"

// clang-format off
CString GetTextEnable(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Enable",
        /* fr */ "Activer",
        /* de */ "Ein",
        /* it */ "Attiva",
        /* ja */ "有効にする",
        /* ko */ "활성화",
        /* es */ "Activar",
        /* nl */ "Aan",
        /* ru */ "Включить",
        /* zh */ "启用",
        /* fi */ "Päälle",
        /* cs */ "Zapnout",
        /* pl */ "Włącz",
    };
    return SelectText(texts, language);
}

CString GetTextDisable(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Disable",
        /* fr */ "Désactiver",
        /* de */ "Aus",
        /* it */ "Disattiva",
        /* ja */ "無効にする",
        /* ko */ "비활성화",
        /* es */ "Desactivar",
        /* nl */ "Uit",
        /* ru */ "Отключить",
        /* zh */ "禁用",
        /* fi */ "Pois päältä",
        /* cs */ "Vypnout",
        /* pl */ "Wyłącz",
    };
    return SelectText(texts, language);
}

// The state words differ from the imperative words above in every language.
CString GetTextEnabled(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Enabled",
        /* fr */ "Activé",
        /* de */ "Aktiviert",
        /* it */ "Attivato",
        /* ja */ "有効",
        /* ko */ "활성화됨",
        /* es */ "Activado",
        /* nl */ "Ingeschakeld",
        /* ru */ "Включено",
        /* zh */ "已启用",
        /* fi */ "Käytössä",
        /* cs */ "Zapnuto",
        /* pl */ "Włączone",
    };
    return SelectText(texts, language);
}

CString GetTextDisabled(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Disabled",
        /* fr */ "Désactivé",
        /* de */ "Deaktiviert",
        /* it */ "Disattivato",
        /* ja */ "無効",
        /* ko */ "비활성화됨",
        /* es */ "Desactivado",
        /* nl */ "Uitgeschakeld",
        /* ru */ "Отключено",
        /* zh */ "已禁用",
        /* fi */ "Ei käytössä",
        /* cs */ "Vypnuto",
        /* pl */ "Wyłączone",
    };
    return SelectText(texts, language);
}

CString GetTextSeconds(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "seconds",
        /* fr */ "secondes",
        /* de */ "Sekunden",
        /* it */ "secondi",
        /* ja */ "秒",
        /* ko */ "초",
        /* es */ "segundos",
        /* nl */ "seconden",
        /* ru */ "секунд",
        /* zh */ "秒",
        /* fi */ "sekuntia",
        /* cs */ "sekund",
        /* pl */ "sekund",
    };
    return SelectText(texts, language);
}

// Only inserted into the backup-failed message ("the previous firmware file"),
// so each entry has the case that sentence needs.
CString GetTextFirmware(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "firmware",
        /* fr */ "du micrologiciel",
        /* de */ "firmware",
        /* it */ "firmware",
        /* ja */ "ファームウェア",
        /* ko */ "펌웨어",
        /* es */ "firmware",
        /* nl */ "firmware",
        /* ru */ "прошивки",
        /* zh */ "固件",
        /* fi */ "laiteohjelmiston",
        /* cs */ "firmwaru",
        /* pl */ "oprogramowania układowego",
    };
    return SelectText(texts, language);
}

CString GetTextVersion(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Version",
        /* fr */ "Version",
        /* de */ "Version",
        /* it */ "Versione",
        /* ja */ "バージョン",
        /* ko */ "버전",
        /* es */ "Versión",
        /* nl */ "Versie",
        /* ru */ "Версия",
        /* zh */ "版本",
        /* fi */ "Versio",
        /* cs */ "Verze",
        /* pl */ "Wersja",
    };
    return SelectText(texts, language);
}

CString GetTextDateTimeFormat(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "%m/%d/%Y %H:%M:%S",
        /* fr */ "%d/%m/%Y %H:%M:%S",
        /* de */ "%d.%m.%Y %H:%M:%S",
        /* it */ "%d/%m/%Y %H:%M:%S",
        /* ja */ "%Y/%m/%d %H:%M:%S",
        /* ko */ "%Y.%m.%d %H:%M:%S",
        /* es */ "%d/%m/%Y %H:%M:%S",
        /* nl */ "%m/%d/%Y %H:%M:%S",
        /* ru */ "%m/%d/%Y %H:%M:%S",
        /* zh */ "%m/%d/%Y %H:%M:%S",
        /* fi */ "%m/%d/%Y %H:%M:%S",
        /* cs */ "%d/%m/%Y %H:%M:%S",
        /* pl */ "%d/%m/%Y %H:%M:%S",
    };
    return SelectText(texts, language);
}
// clang-format on
