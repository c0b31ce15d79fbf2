// Language names in the 13 UI languages, and the look-up of a language by its
// English name (configuration file, firmware pages). Stateless; any thread.
#pragma once

#include "platform/core/CString.h"
#include "text/LanguageNameId.h"

// The name of language id (a LanguageNameId, 0..21) written in UI language
// `language`. A language outside 1..12 gives the English names; an id without
// a name in that language (Slovene outside English, anything outside 0..21)
// gives that language's word for English.
CString GetLanguageName(int id, int language);

// GetLanguageName(id, UI_LANG_ENGLISH).
CString GetEnglishLanguageName(int id);

// The first id whose English name equals `name`, ignoring case (no trimming).
// Without a match: 0 when defaultToEnglish is non-zero, else -1.
int FindLanguageNameId(const CString& name, BOOL defaultToEnglish);

// An English language name shown in UI language `language`; a name that is
// not an English language name comes back unchanged.
CString TranslateLanguageName(const CString& englishName, int language);
