// The user-interface languages: the order of every text choice and of every
// per-language array (13 entries per item, language-major).
#pragma once

enum UiLanguage : int
{
    UI_LANG_ENGLISH = 0,
    UI_LANG_FRENCH = 1,
    UI_LANG_GERMAN = 2,
    UI_LANG_ITALIAN = 3,
    UI_LANG_JAPANESE = 4,
    UI_LANG_KOREAN = 5,
    UI_LANG_SPANISH = 6,
    UI_LANG_DUTCH = 7,
    UI_LANG_RUSSIAN = 8,
    UI_LANG_CHINESE = 9,
    UI_LANG_FINNISH = 10,
    UI_LANG_CZECH = 11,
    UI_LANG_POLISH = 12,
};

constexpr int UI_LANG_COUNT = 13;

// A text function's language choice: 1..12 select that language, anything else English.
constexpr int SelectTextLanguage(int language)
{
    return static_cast<unsigned>(language) - 1u > 11u ? UI_LANG_ENGLISH : language;
}
