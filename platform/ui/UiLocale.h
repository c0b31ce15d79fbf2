// The user-interface language as the window layer needs it: Qt's own
// translations of its dialogs and standard buttons, and the fonts tried for
// Chinese, Japanese and Korean glyphs that a window's font lacks.
#pragma once

#include "platform/core/CString.h"
#include "platform/ui/WinGdi.h"

// languageTag names the language ("en", "de", "ja", "ko", "zh_CN", ...).
// Loads Qt's translations for it (none for English or when none are
// installed) and gives every window's font the glyph fonts of the language:
// a Japanese font for Japanese, a Korean one for Korean, the Chinese font
// after those and for every other language.
void SetUiLocale(const char* languageTag);
// The family of the font that draws the first character of the text in the font.
CString FontFamilyOfGlyph(HFONT font, const CString& text);
