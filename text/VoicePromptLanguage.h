// The order of the headsets' voice-prompt languages: the item index of
// g_textVoicePromptLanguageNames. A different order from LanguageNameId.
#pragma once

enum VoicePromptLanguage : int
{
    VP_LANG_ENGLISH = 0,
    VP_LANG_FRENCH = 1,
    VP_LANG_SPANISH = 2,
    VP_LANG_ITALIAN = 3,
    VP_LANG_GERMAN = 4,
    VP_LANG_DUTCH = 5,
    VP_LANG_RUSSIAN = 6,
    VP_LANG_CHINESE = 7,
    VP_LANG_KOREAN = 8,
    VP_LANG_JAPANESE = 9,
    VP_LANG_FINNISH = 10,
    VP_LANG_CZECH = 11,
    VP_LANG_BRAZILIAN_PORTUGUESE = 12,
    VP_LANG_DANISH = 13,
    VP_LANG_NORWEGIAN = 14,
    VP_LANG_SWEDISH = 15,
    VP_LANG_POLISH = 16,
    VP_LANG_TURKISH = 17,
    VP_LANG_HUNGARIAN = 18,
    VP_LANG_EUROPEAN_PORTUGUESE = 19,
    VP_LANG_HEBREW = 20,
    VP_LANG_GREEK = 21,
    VP_LANG_SLOVENE = 22,
    VP_LANG_HINDI = 23,
};

constexpr int VP_LANG_COUNT = 24;
