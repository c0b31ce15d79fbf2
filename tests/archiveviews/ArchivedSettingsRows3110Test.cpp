/*
 * Checks how the archived settings list words the 0x3110 group. Each test clears a record with
 * ArchivedRecord, sets a few settings words, fills a recording list with FillArchivedList and
 * compares captions or column-2 values. Texts are English at language 0 and come from the text
 * arrays otherwise. Tests index rows by position, so they also pin the row order.
 */
#include "ArchivedSettingsRecordingList.h"

#include "text/TextArrays.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

TEST(ArchivedSettingsRows3110, WordsEveryBitOfTheLatestFirmware)
{
    // Version 3.1 with variant 3 has the most rows of this group, 18 in the row-count table, so
    // every field of the latest firmware gets a row.
    ArchivedListCase c{.productId = 0x3110, .major = 3, .minor = 1, .variantA = 3};
    DeviceSettings s = ArchivedRecord(c);
    // The 0x400 bit reads Audio Boost Disabled, as in the 0x3114 cases below, so a set bit in word
    // 0 does not always mean Enabled.
    s.m_settings[0] = 0x1 | 0x8 | 0x200 | 0x400 | 0x1000 | 0x8000;
    // VOX level 5, smart volume bit 4, volume management, overlay 7, voice command, intercom Rirurivu.
    s.m_settings[1] = 5 | 0x10 | 0x40 | 0x380 | 0x400 | 0x800;
    // Language 10, speaker accessory, equalizer pattern 6.
    s.m_settings[3] = 10 | 0x400 | 0x3000;
    // At 3.1 Audio Boost moves from second place to just after Voice Command, and two rows from
    // word 3 are appended. No Guest Mode row is shown, so the 0x8000 bit set above shows nowhere.
    const ExpectedArchivedRows expected = {
        {"Unit Language", "Finnish"},
        {"VOX Phone", "Enabled"},
        {"VOX Intercom", "Disabled"},
        {"Bluetooth Intercom Rirurivu™", "Enabled"},
        {"HD Intercom", "Disabled"},
        {"Voice Prompt", "Disabled"},
        {"High Quality A2DP", "Disabled"},
        {"Sidetone", "Disabled"},
        {"Zarerozo™", "Disabled"},
        {"FM Station Guide", "Enabled"},
        {"VOX Sensitivity", "Level 5"},
        {"Smart Volume Control", "Medium"},
        {"Varoduv Volume Management", "Enabled"},
        {"Intercom-Varoduv Sensitivity", "3"},
        {"Voice Command", "Enabled"},
        {"Audio Boost", "Disabled"},
        {"HD Speaker Accessory", "Enabled"},
        {"Audio Equalizer", "Off"},
    };
    // RowsAsText joins caption, ':' and value, so one comparison also checks column 1 and a
    // failure prints both whole lists.
    EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(expected));

    // Variant 4 drops FM Station Guide only.
    c.variantA = 4;
    ExpectedArchivedRows withoutGuide = expected;
    // Index 9 is FM Station Guide. The other 17 rows keep their order, matching 0x3110 3.1 variant
    // 4 in the row-count table.
    withoutGuide.erase(withoutGuide.begin() + 9);
    EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(withoutGuide));

    // 0x3112 from 3.1 shows the same rows without the unit's language.
    ArchivedListCase model3112{.productId = 0x3112, .major = 3, .minor = 1, .variantA = 3};
    ExpectedArchivedRows withoutLanguage = expected;
    withoutLanguage.erase(withoutLanguage.begin());
    EXPECT_EQ(RowsAsText(FillArchivedList(model3112, s)), RowsAsText(withoutLanguage));

    // c still has variant 4, so the Czech list has withoutGuide's 17 rows: row 9 is VOX
    // Sensitivity and row 16 is Audio Equalizer.
    c.language = UI_LANG_CZECH;
    RecordingArchivedList list = FillArchivedList(c, s);
    ASSERT_EQ(list.rows.size(), 17u);
    // The index assumes 24 language names and 10 level options per UI language. Word 3's code 10
    // picks name 10, and VOX level 5 picks level item 4.
    EXPECT_EQ(list.rows[0][2], g_textVoicePromptLanguageNames[UI_LANG_CZECH * 24 + 10].GetString());
    EXPECT_EQ(list.rows[3][0], g_textBluetoothIntercomRirurivuCaption[UI_LANG_CZECH].GetString());
    EXPECT_EQ(list.rows[5][2], GetTextDisabled(UI_LANG_CZECH).GetString());
    EXPECT_EQ(list.rows[9][2], g_textLevelOptions[UI_LANG_CZECH * 10 + 4].GetString());
    EXPECT_EQ(list.rows[16][2], g_textEqOffOption[UI_LANG_CZECH].GetString());
}

// 0x3114 at 1.0 with the default variant 3 lists 15 rows. Each case sets one word to one value and
// leaves the rest clear, so only the named row is checked.
TEST(ArchivedSettingsRows3110, FieldValuesOfTheFirstFirmware)
{
    // VOX levels 6 and 7 read as 3, and level 0 as no text. Smart volume reads bit 3 as Low, bit 4
    // as Medium, and bits 3 and 4 together, or bit 5, as High. A set Audio Boost bit reads
    // Disabled and a clear Zarerozo field reads Enabled.
    struct Case
    {
        const char* name;
        int word;
        int value;
        int row;
        const char* text;
    };
    // 0x3114 before 1.1: row 10 VOX sensitivity, 11 smart volume, 13 overlay sensitivity.
    const Case cases[] = {
        {"vox level 1", 1, 1, 10, "Level 1"},
        {"vox level 6 reads as 3", 1, 6, 10, "Level 3"},
        {"vox level 7 reads as 3", 1, 7, 10, "Level 3"},
        {"vox level 0 names no level", 1, 0, 10, ""},
        {"smart volume clear", 1, 0x00, 11, "Disabled"},
        {"smart volume bit 3", 1, 0x08, 11, "Low"},
        {"smart volume bit 4", 1, 0x10, 11, "Medium"},
        {"smart volume bits 3 and 4", 1, 0x18, 11, "High"},
        {"smart volume bit 5", 1, 0x20, 11, "High"},
        {"overlay 5", 1, 5 << 7, 13, "5"},
        {"overlay 6 reads as 3", 1, 6 << 7, 13, "3"},
        {"audio boost bit", 0, 0x400, 0, "Disabled"},
        {"guest mode bit", 0, 0x8000, 9, "Enabled"},
        {"high quality A2DP bit", 0, 0x20, 5, "Enabled"},
        {"sidetone bit", 0, 0x100, 6, "Enabled"},
        {"zarerozo clear", 0, 0x000, 7, "Enabled"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ArchivedListCase fill{.productId = 0x3114, .major = 1, .minor = 0};
        DeviceSettings s = ArchivedRecord(fill);
        s.m_settings[c.word] = c.value;
        RecordingArchivedList list = FillArchivedList(fill, s);
        ASSERT_EQ(list.rows.size(), 15u);
        EXPECT_EQ(list.rows[c.row][2], c.text);
    }
}

// 0x3146 takes the unit language from the low bits of word 3 and the equalizer pattern from bit 11
// up, so 4 | (1 << 11) gives German and Balance. Codes 11 and 15 have no name and read English,
// and patterns 5 and 7 read Off.
TEST(ArchivedSettingsRows3110, LanguageAndEqualizerOfWord3)
{
    struct Case
    {
        int word3;
        const char* language;
        const char* equalizer;
    };
    const Case cases[] = {
        {0, "English", "Off"},
        {4 | (1 << 11), "German", "Balance"},
        {11 | (4 << 11), "English", "Treble Boost"},
        {15 | (5 << 11), "English", "Off"},
        {10 | (7 << 11), "Finnish", "Off"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.word3);
        // 0x3146 always shows its 18 rows, the language first and the equalizer last.
        ArchivedListCase fill{.productId = 0x3146};
        DeviceSettings s = ArchivedRecord(fill);
        s.m_settings[3] = c.word3;
        RecordingArchivedList list = FillArchivedList(fill, s);
        ASSERT_EQ(list.rows.size(), 18u);
        EXPECT_EQ(list.rows[0][2], c.language);
        EXPECT_EQ(list.rows[17][2], c.equalizer);
    }
}

// Each generation's captions are set2 with one edit. All cases use variant 4, which at these
// versions still keeps FM Station Guide.
TEST(ArchivedSettingsRows3110, RowOrderOfTheMiddleGenerations)
{
    using Captions = std::vector<std::string>;
    const Captions set2 = {"Audio Boost",
                           "VOX Phone",
                           "VOX Intercom",
                           "Bluetooth Intercom Rirurivu™",
                           "HD Intercom",
                           "Voice Prompt",
                           "High Quality A2DP",
                           "Sidetone",
                           "Zarerozo™",
                           "FM Station Guide",
                           "Guest Mode",
                           "VOX Sensitivity",
                           "Smart Volume Control",
                           "Varoduv Volume Management",
                           "Intercom-Varoduv Sensitivity",
                           "Voice Command"};
    Captions set3 = set2;
    set3.insert(set3.begin(), "Unit Language");
    Captions set4 = set3;
    // Index 11 of set3 is Guest Mode, one place further than in set2 because of the inserted Unit
    // Language.
    set4.erase(set4.begin() + 11);
    Captions set7 = set2;
    set7.erase(set7.begin() + 10);
    Captions set1 = set2;
    // Index 3 is Bluetooth Intercom Rirurivu™, absent from the 0.9 list.
    set1.erase(set1.begin() + 3);

    struct Case
    {
        int productId;
        int major;
        int minor;
        const Captions& captions;
    };
    const Case cases[] = {
        {0x3110, 0, 9, set1}, {0x3110, 2, 0, set2}, {0x3110, 2, 10, set3}, {0x3110, 3, 0, set4},
        {0x3140, 0, 0, set4}, {0x3112, 2, 9, set2}, {0x3112, 3, 0, set7},  {0x3114, 4, 5, set7},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << std::hex << c.productId << std::dec << " v" << c.major << "." << c.minor);
        ArchivedListCase fill{.productId = c.productId, .major = c.major, .minor = c.minor, .variantA = 4};
        EXPECT_EQ(FillArchivedList(fill, ArchivedRecord(fill)).Captions(), c.captions);
    }
}
