/*
 * Checks the language-name look-ups: GetLanguageName maps a name id and a UI language to that
 * language's word, GetEnglishLanguageName gives the English word, FindLanguageNameId goes from an
 * English word back to its id, and TranslateLanguageName chains that search with GetLanguageName.
 * The rows pin the fallbacks. A UI language outside the translated range answers in English. An id
 * past Greek answers with the language's word for English, except Slovene in English.
 */
#include "text/LanguageNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

// Indexed by name id, so the order must follow the ids from 0 up to LANG_NAME_SLOVENE. The rows
// below also pass UI_LANG values as ids, as the two numberings share their first entries.
const char* const kEnglishNames[] = {"English",    "French", "German",    "Italian", "Japanese", "Korean",
                                     "Spanish",    "Dutch",  "Russian",   "Chinese", "Finnish",  "Czech",
                                     "Polish",     "Danish", "Norwegian", "Swedish", "Turkish",  "Hungarian",
                                     "Portuguese", "Hebrew", "Greek",     "Slovene"};

} // namespace

TEST(LanguageNames, NamesChosenByIdAndLanguage)
{
    struct Row
    {
        int id;
        int language;
        const char* expected;
    };
    // Ids 22 and -1 lie outside the table and, like Slovene outside English, give the language's
    // own word for English, so a bad id still yields a readable name.
    const Row rows[] = {
        {LANG_NAME_SLOVENE, UI_LANG_ENGLISH, "Slovene"},
        {LANG_NAME_SLOVENE, UI_LANG_FRENCH, "Anglais"},
        {LANG_NAME_SLOVENE, UI_LANG_GERMAN, "Englisch"},
        {22, UI_LANG_ENGLISH, "English"},
        {-1, UI_LANG_ENGLISH, "English"},
        {-1, UI_LANG_FRENCH, "Anglais"},
        {UI_LANG_FINNISH, UI_LANG_FINNISH, "Suomen kieli"},
        {LANG_NAME_PORTUGUESE, UI_LANG_ENGLISH, "Portuguese"},
        {LANG_NAME_PORTUGUESE, UI_LANG_FRENCH, "Portugais européen"},
        {LANG_NAME_PORTUGUESE, UI_LANG_GERMAN, "Portugiesisch (Europa)"},
        {LANG_NAME_GREEK, UI_LANG_POLISH, "Grecki"},
        // A language outside 1..12 names in English.
        {UI_LANG_GERMAN, 13, "German"},
        {UI_LANG_GERMAN, -1, "German"},
        {LANG_NAME_SLOVENE, 100, "Slovene"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "id " << row.id << ", language " << row.language);
        EXPECT_EQ(GetLanguageName(row.id, row.language), row.expected);
    }
}

TEST(LanguageNames, EnglishNamesAreExact)
{
    // GetEnglishLanguageName takes no UI language; each id through Slovene must give the table's
    // word exactly, case included.
    for (int id = 0; id <= LANG_NAME_SLOVENE; ++id)
        EXPECT_EQ(GetEnglishLanguageName(id), kEnglishNames[id]) << "id " << id;
}

TEST(LanguageNames, EveryLanguageNamesEnglishToGreekDistinctly)
{
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(testing::Message() << "language " << language);
        // Names must be unique within each language up to Greek, so one word reused for two
        // languages fails here. Slovene is left out because, outside English, it repeats the word
        // for English.
        std::set<std::string> seen;
        for (int id = 0; id <= LANG_NAME_GREEK; ++id)
        {
            const CString name = GetLanguageName(id, language);
            EXPECT_FALSE(name.IsEmpty()) << "id " << id;
            EXPECT_TRUE(seen.insert(name.str()).second) << "id " << id << " repeats " << name.GetString();
        }
        // Past Greek (Slovene outside English, and beyond) the language's word for English.
        if (language != UI_LANG_ENGLISH)
        {
            EXPECT_EQ(GetLanguageName(LANG_NAME_SLOVENE, language),
                      GetLanguageName(UI_LANG_ENGLISH, language));
        }
        // LANG_NAME_SLOVENE + 1 is past the table in every language, English included, and falls
        // back to the word for English.
        EXPECT_EQ(GetLanguageName(LANG_NAME_SLOVENE + 1, language),
                  GetLanguageName(UI_LANG_ENGLISH, language));
    }
}

TEST(LanguageNames, FindByEnglishNameIgnoresCaseOnly)
{
    struct Row
    {
        const char* name;
        BOOL defaultToEnglish;
        int expected;
    };
    // The match ignores case but not spaces: " German" is not found, and with defaultToEnglish it
    // yields 0, the English id, instead of -1. A found id is returned as is even above 12, as
    // Danish gives 13 with the default set. Only the exact table words match, so both longer
    // Portuguese names are not found.
    const Row rows[] = {
        {"GERMAN", FALSE, 2},
        {"german", TRUE, 2},
        {" German", FALSE, -1},
        {" German", TRUE, 0},
        {"German ", FALSE, -1},
        {"Slovene", FALSE, 21},
        {"Danish", TRUE, 13}, // the configuration reader turns an id above 12 into English
        {"Polish", FALSE, 12},
        {"Portuguese", FALSE, 18},
        {"English", FALSE, 0},
        {"European Portuguese", FALSE, -1},
        {"Brazilian Portuguese", FALSE, -1},
        {"Hindi", TRUE, 0},
        {"Anglais", FALSE, -1},
        {"", FALSE, -1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << '"' << row.name << "\" " << row.defaultToEnglish);
        EXPECT_EQ(FindLanguageNameId(row.name, row.defaultToEnglish), row.expected);
    }
    // Round trip: every English word of the table leads back to its own id.
    for (int id = 0; id <= LANG_NAME_SLOVENE; ++id)
        EXPECT_EQ(FindLanguageNameId(kEnglishNames[id], FALSE), id);
}

TEST(LanguageNames, TranslateEnglishName)
{
    struct Row
    {
        const char* englishName;
        int language;
        const char* expected;
    };
    // A name the search does not find comes back unchanged, the empty one and Brazilian Portuguese
    // included. A known name, matched in any case, becomes that language's word, and language 13
    // gives the English word.
    const Row rows[] = {
        {"Portuguese", UI_LANG_GERMAN, "Portugiesisch (Europa)"},
        {"Brazilian Portuguese", UI_LANG_GERMAN, "Brazilian Portuguese"},
        {"Slovene", UI_LANG_FRENCH, "Anglais"},
        {"Slovene", UI_LANG_ENGLISH, "Slovene"},
        {"japanese", UI_LANG_JAPANESE, "日本語"},
        {"Finnish", UI_LANG_FINNISH, "Suomen kieli"},
        {"German", UI_LANG_RUSSIAN, "Немецкий"},
        {"German", 13, "German"},
        {"Klingon", UI_LANG_ITALIAN, "Klingon"},
        {"", UI_LANG_ITALIAN, ""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << '"' << row.englishName << "\" in " << row.language);
        EXPECT_EQ(TranslateLanguageName(row.englishName, row.language), row.expected);
    }
}
