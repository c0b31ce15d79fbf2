// The table form shared by the help-text files: one literal per UI language,
// in `UiLanguage` order. A language without a text of its own holds
// SHOWS_ENGLISH and shows the English entry instead.
#pragma once

#include "platform/core/CString.h"
#include "text/UiLanguage.h"

#include <array>

using HelpTextTable = std::array<const char*, UI_LANG_COUNT>;

inline constexpr const char* SHOWS_ENGLISH = nullptr;

// The entry of the language (English for 0, for an index outside 1..12 and for a gap).
inline CString PickHelpText(const HelpTextTable& texts, int language)
{
    const char* text = texts[SelectTextLanguage(language)];
    return CString(text != SHOWS_ENGLISH ? text : texts[UI_LANG_ENGLISH]);
}
