/*
 * Turns a language id into that language's name written in a chosen UI language, and turns an
 * English name back into its id. GetLanguageName reads kLanguageNames for ids 0..20, gives Slovene
 * a name only in English, and otherwise falls back to the word for English. FindLanguageNameId
 * scans the English names without regard to case. TranslateLanguageName chains the two and passes
 * through any name it does not recognise.
 */
#include "text/LanguageNames.h"

namespace
{

// Twenty-one columns, ids 0 through 20 (Greek). Slovene, id 21, lies past this bound, so it takes
// the English-only branch below.
constexpr int NAMED_IN_EVERY_LANGUAGE = LANG_NAME_GREEK + 1;

// The names of the languages English .. Greek (LanguageNameId 0..20), one row
// per UI language in UiLanguage order. English names id 18 "Portuguese"; the
// other languages name it European Portuguese in their own words.
// g_textVoicePromptLanguageNames repeats these words: change both together.
// clang-format off
constexpr const char* kLanguageNames[UI_LANG_COUNT][NAMED_IN_EVERY_LANGUAGE] = {
    /* en */ {"English", "French", "German", "Italian", "Japanese", "Korean", "Spanish", "Dutch", "Russian",
              "Chinese", "Finnish", "Czech", "Polish", "Danish", "Norwegian", "Swedish", "Turkish", "Hungarian",
              "Portuguese", "Hebrew", "Greek"},
    /* fr */ {"Anglais", "Français", "Allemand", "Italien", "Japonais", "Coréen", "Espagnol", "Néerlandais", "Russe",
              "Chinois", "Finnois", "Tchèque", "Polonais", "Danois", "Norvégien", "Suédois", "Turc", "Hongrois",
              "Portugais européen", "Hébreu", "Grec"},
    /* de */ {"Englisch", "Französisch", "Deutsch", "Italienisch", "Japanisch", "Koreanisch", "Spanisch",
              "Niederländisch", "Russisch", "Chinesisch", "Finnisch", "Tschechisch", "Polnisch", "Dänisch",
              "Norwegisch", "Schwedisch", "Türkisch", "Ungarisch", "Portugiesisch (Europa)", "Hebräisch",
              "Griechisch"},
    /* it */ {"Inglese", "Francese", "Tedesco", "Italiano", "Giapponese", "Coreano", "Spagnolo", "Olandese", "Russo",
              "Cinese", "Finlandese", "Ceco", "Polacco", "Danese", "Norvegese", "Svedese", "Turco", "Ungherese",
              "Portoghese europeo", "Ebraico", "Greco"},
    /* ja */ {"英語", "フランス語", "ドイツ語", "イタリア語", "日本語", "韓国語", "スペイン語", "オランダ語", "ロシア語",
              "中国語", "フィンランド語", "チェコ語", "ポーランド語", "デンマーク語", "ノルウェー語", "スウェーデン語",
              "トルコ語", "ハンガリー語", "ポルトガル語(ヨーロッパ)", "ヘブライ語", "ギリシャ語"},
    /* ko */ {"영어", "프랑스어", "독일어", "이탈리아어", "일본어", "한국어", "스페인어", "네덜란드어", "러시아어",
              "중국어", "핀란드어", "체코어", "폴란드어", "덴마크어", "노르웨이어", "스웨덴어", "터키어", "헝가리어",
              "유럽 포르투갈어", "히브리어", "그리스어"},
    /* es */ {"Inglés", "Francés", "Alemán", "Italiano", "Japonés", "Coreano", "Español", "Neerlandés", "Ruso",
              "Chino", "Finés", "Checo", "Polaco", "Danés", "Noruego", "Sueco", "Turco", "Húngaro",
              "Portugués europeo", "Hebreo", "Griego"},
    /* nl */ {"Engels", "Frans", "Duits", "Italiaans", "Japans", "Koreaans", "Spaans", "Nederlands", "Russisch",
              "Chinees", "Fins", "Tsjechisch", "Pools", "Deens", "Noors", "Zweeds", "Turks", "Hongaars",
              "Europees Portugees", "Hebreeuws", "Grieks"},
    /* ru */ {"Английский", "Французский", "Немецкий", "Итальянский", "Японский", "Корейский", "Испанский",
              "Нидерландский", "Русский", "Китайский", "Финский", "Чешский", "Польский", "Датский", "Норвежский",
              "Шведский", "Турецкий", "Венгерский", "Европейский португальский", "Иврит", "Греческий"},
    /* zh */ {"英语", "法语", "德语", "意大利语", "日语", "韩语", "西班牙语", "荷兰语", "俄语",
              "中文", "芬兰语", "捷克语", "波兰语", "丹麦语", "挪威语", "瑞典语", "土耳其语", "匈牙利语",
              "欧洲葡萄牙语", "希伯来语", "希腊语"},
    /* fi */ {"Englannin kieli", "Ranskan kieli", "Saksan kieli", "Italian kieli", "Japanin kieli", "Korean kieli",
              "Espanjan kieli", "Hollannin kieli", "Venäjän kieli", "Kiinan kieli", "Suomen kieli", "Tšekin kieli",
              "Puolan kieli", "Tanskan kieli", "Norjan kieli", "Ruotsin kieli", "Turkin kieli", "Unkarin kieli",
              "Portugalin kieli (Eurooppa)", "Heprean kieli", "Kreikan kieli"},
    /* cs */ {"Angličtina", "Francouzština", "Němčina", "Italština", "Japonština", "Korejština", "Španělština",
              "Nizozemština", "Ruština", "Čínština", "Finština", "Čeština", "Polština", "Dánština", "Norština",
              "Švédština", "Turečtina", "Maďarština", "Evropská portugalština", "Hebrejština", "Řečtina"},
    /* pl */ {"Angielski", "Francuski", "Niemiecki", "Włoski", "Japoński", "Koreański", "Hiszpański",
              "Niderlandzki", "Rosyjski", "Chiński", "Fiński", "Czeski", "Polski", "Duński", "Norweski", "Szwedzki",
              "Turecki", "Węgierski", "Portugalski europejski", "Hebrajski", "Grecki"},
};
// clang-format on

// Slovene has a name in English only.
constexpr const char* kSloveneInEnglish = "Slovene";

} // namespace

CString GetLanguageName(int id, int language)
{
    // lang serves both as the table row and in the Slovene test. So any language that
    // SelectTextLanguage maps to English also gets "Slovene".
    const int lang = SelectTextLanguage(language);
    // Ids 0..20 index the table directly; for example, id 2 in the French row gives "Allemand".
    if (id >= 0 && id < NAMED_IN_EVERY_LANGUAGE)
        return kLanguageNames[lang][id];
    // Slovene is named only when the mapped language is English. In any other row it falls through
    // to the English word.
    if (id == LANG_NAME_SLOVENE && lang == UI_LANG_ENGLISH)
        return kSloveneInEnglish;
    // Every remaining id (negative, above 21, or Slovene outside English) gets column
    // UI_LANG_ENGLISH, the word for English in that row, for example "Anglais" in French.
    return kLanguageNames[lang][UI_LANG_ENGLISH];
}

CString GetEnglishLanguageName(int id)
{
    // Reads the English row, so ids 0..21 each get their own English name, and that name is what
    // FindLanguageNameId compares against.
    return GetLanguageName(id, UI_LANG_ENGLISH);
}

int FindLanguageNameId(const CString& name, BOOL defaultToEnglish)
{
    // Ids beyond Slovene read "English", which id 0 would have matched first.
    for (int id = 0; id <= LANG_NAME_SLOVENE; ++id)
    {
        // CompareNoCase lets "german" and "GERMAN" both match id 2. The first matching id is
        // returned, so "English" always gives 0.
        if (name.CompareNoCase(GetEnglishLanguageName(id)) == 0)
            return id;
    }
    // With defaultToEnglish set, an unknown name yields the English id; without it, it yields -1,
    // the value TranslateLanguageName tests for.
    return defaultToEnglish ? UI_LANG_ENGLISH : -1;
}

CString TranslateLanguageName(const CString& englishName, int language)
{
    // FALSE keeps an unknown name from turning into an id and being renamed English.
    const int id = FindLanguageNameId(englishName, FALSE);
    // An unrecognised name, empty ones included, is returned exactly as given.
    if (id == -1)
        return englishName;
    // Example: "german" with French gives "Allemand", and with English gives "German", so the
    // result takes the table's spelling and case rather than the input's.
    return GetLanguageName(id, language);
}
