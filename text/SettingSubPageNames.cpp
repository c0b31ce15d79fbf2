// The names of the setting sub-pages in every UI language.
#include "text/SettingSubPageNames.h"

#include "model/SettingSubPageKind.h"
#include "text/TextArrays.h"
#include "text/UiLanguage.h"

// Empties out first, then, only for a language inside 0..UI_LANG_COUNT-1, copies the caption
// chosen by kind; SUBPAGE_SECOND takes the FM radio caption, and any unmatched kind leaves out
// empty.
CString& GetSettingSubPageName(CString& out, int kind, int language)
{
    out.Empty();
    if (language < 0 || language >= UI_LANG_COUNT)
        return out;
    switch (static_cast<SettingSubPageKind>(kind))
    {
    case SUBPAGE_BASIC:
        out = g_textBasicCaption[language];
        break;
    case SUBPAGE_SPEED_DIAL:
        out = g_textSpeedDialCaption[language];
        break;
    case SUBPAGE_SECOND:
        out = g_textFmRadioCaption[language];
        break;
    }
    return out;
}
