// The index of the language-name functions: 0..12 are the UiLanguage values,
// 13..21 the further languages of the headsets' voice prompts.
#pragma once

#include "text/UiLanguage.h"

enum LanguageNameId : int
{
    LANG_NAME_DANISH = 13,
    LANG_NAME_NORWEGIAN = 14,
    LANG_NAME_SWEDISH = 15,
    LANG_NAME_TURKISH = 16,
    LANG_NAME_HUNGARIAN = 17,
    LANG_NAME_PORTUGUESE = 18,
    LANG_NAME_HEBREW = 19,
    LANG_NAME_GREEK = 20,
    LANG_NAME_SLOVENE = 21,
};
