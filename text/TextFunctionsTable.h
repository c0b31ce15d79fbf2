// How the text functions hold their texts: one constant table per text, one
// entry per UI language in UiLanguage order (tagged en, fr, de, it, ja, ko, es,
// nl, ru, zh, fi, cs, pl in the tables). Where a language shows the English
// text, its entry repeats it on purpose. The tables are constant-initialised,
// so they are ready before any code runs and any thread may read them.
//
// The formats that the text functions fill are declared here as well, so that
// the tests can hold every language's placeholders against the English ones.
#pragma once

#include "platform/core/CString.h"
#include "text/UiLanguage.h"

using LanguageTexts = const char* const[UI_LANG_COUNT];

// The entry of `language`, English for any language outside 1..12.
inline const char* SelectText(const LanguageTexts& texts, int language)
{
    return texts[SelectTextLanguage(language)];
}

// Formats filled by the text functions.
extern LanguageTexts g_formatFirmwareNotForModel;       // product display name
extern LanguageTexts g_formatPressButton;               // button caption, in square brackets
extern LanguageTexts g_formatAfterSelectingVoicePrompt; // the press-restore hint
extern LanguageTexts g_formatNewerManagerAvailable;     // see GetTextNewerManagerAvailable
extern LanguageTexts g_formatProceed;                   // NEXT caption
extern LanguageTexts g_formatReadyFor;                  // page title
extern LanguageTexts g_formatReadyForWithoutBackup;     // "%%s" page title, then the backup notice
extern LanguageTexts g_formatSaveChangesQuestion;       // page title
extern LanguageTexts g_formatPressAndHoldButton;        // one button name
extern LanguageTexts g_formatPressAndHoldTwoButtons;    // two button names
extern LanguageTexts g_formatBackupFileFailed;          // five texts, see GetTextBackupFileFailed
