/*
 * Checks archived settings rows for 0x5424 and for the ids 0x5426, 0x5428 and 0x3300. The first
 * test words a full 0x5428 list, then shows that variant 4 removes one row. The second starts each
 * case from the default record, changes one field and checks that a fixed row reads the given
 * value. The third shows 0x5426 lacks the first row of 0x5428, and the fourth reads the equalizer
 * preset from bits of settings word 1 for 0x3300 in two languages.
 */
#include "ArchivedSettingsRecordingList.h"

#include "text/TextArrays.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <functional>
#include <gtest/gtest.h>

TEST(ArchivedSettingsRows5424, WordsLegacyFieldsAndWholeWords)
{
    // Variant 3 keeps FM Station Guide, giving 14 rows with Unit Language first.
    ArchivedListCase c{.productId = 0x5428, .variantA = 3};
    DeviceSettings s = ArchivedRecord(c);
    // Code 10 reads Finnish; in the next test 9 reads Japanese while 11, 13 and 15 read English.
    s.m_settings[1] = 10; // language code 10
    s.m_settings[18] = 2;
    s.m_voxPhone = 1;
    s.m_settings[24] = 3;
    s.m_settings[23] = 7;
    s.m_settings[20] = 1;
    s.m_settings[14] = 10;
    s.m_settings[16] = 7;
    s.m_voicePrompt = 2;
    s.m_settings[21] = 1;
    s.m_zarerozoOff = 1;

    const ExpectedArchivedRows expected = {
        {"Unit Language", "Finnish"},     {"Audio Boost", "Enabled"},  {"VOX Phone", "Enabled"},
        {"VOX Intercom", "Disabled"},     {"Rirurivu™", "Enabled"},    {"Audio Source Priority", "Music"},
        {"HD Voice", "Disabled"},         {"HD Intercom", "Enabled"},  {"VOX Sensitivity", "Level 10"},
        {"Smart Volume Control", "High"}, {"Voice Prompt", "Enabled"}, {"FM Station Guide", "Enabled"},
        {"Sidetone", "Disabled"},         {"Zarerozo™", "Disabled"},
    };
    EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(expected));

    // Variant 4 drops FM Station Guide only.
    c.variantA = 4;
    ExpectedArchivedRows withoutGuide = expected;
    // Index 11 is FM Station Guide in the expected list above, counting Unit Language as row 0.
    withoutGuide.erase(withoutGuide.begin() + 11);
    EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(withoutGuide));
}

TEST(ArchivedSettingsRows5424, OnlyTheTestedValueFlipsARow)
{
    struct Case
    {
        const char* name;
        // Changes exactly one field of a fresh default record; every other field comes from
        // ArchivedRecord.
        std::function<void(DeviceSettings&)> set;
        int row;
        const char* value;
    };
    // 0x5424 with variant 4: rows 0 language, 1 Audio Boost, 5 source, 8 VOX sensitivity, 9 smart volume.
    const Case cases[] = {
        {"audio boost 0", [](DeviceSettings& s) { s.m_settings[18] = 0; }, 1, "Enabled"},
        {"audio boost 1", [](DeviceSettings& s) { s.m_settings[18] = 1; }, 1, "Disabled"},
        {"source 0", [](DeviceSettings& s) { s.m_settings[23] = 0; }, 5, "Intercom"},
        {"source 1", [](DeviceSettings& s) { s.m_settings[23] = 1; }, 5, "Music"},
        {"level 1", [](DeviceSettings& s) { s.m_settings[14] = 1; }, 8, "Level 1"},
        {"level 0 names no level", [](DeviceSettings& s) { s.m_settings[14] = 0; }, 8, ""},
        {"level 11 names no level", [](DeviceSettings& s) { s.m_settings[14] = 11; }, 8, ""},
        {"smart volume 0", [](DeviceSettings& s) { s.m_settings[16] = 0; }, 9, "Disabled"},
        {"smart volume 1", [](DeviceSettings& s) { s.m_settings[16] = 1; }, 9, "Low"},
        {"smart volume 2", [](DeviceSettings& s) { s.m_settings[16] = 2; }, 9, "Medium"},
        {"smart volume 3", [](DeviceSettings& s) { s.m_settings[16] = 3; }, 9, "High"},
        {"language 9", [](DeviceSettings& s) { s.m_settings[1] = 9; }, 0, "Japanese"},
        {"language 11", [](DeviceSettings& s) { s.m_settings[1] = 11; }, 0, "English"},
        {"language 13", [](DeviceSettings& s) { s.m_settings[1] = 13; }, 0, "English"},
        {"language pattern 15", [](DeviceSettings& s) { s.m_settings[1] = 15; }, 0, "English"},
        {"voice prompt 1", [](DeviceSettings& s) { s.m_voicePrompt = 1; }, 10, "Disabled"},
        {"zarerozo off 2", [](DeviceSettings& s) { s.m_zarerozoOff = 2; }, 12, "Enabled"},
    };
    // Traced results: Audio Boost reads Enabled for 0 and Disabled for 1, Audio Source Priority
    // reads Intercom for 0 and Music for 1, and VOX Sensitivity names only 1 to 10, so 0 and 11
    // give an empty value.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ArchivedListCase fill{.productId = 0x5424, .variantA = 4};
        DeviceSettings s = ArchivedRecord(fill);
        c.set(s);
        RecordingArchivedList list = FillArchivedList(fill, s);
        // Variant 4 of 0x5424 gives 13 rows, the variant 3 list of 14 without FM Station Guide,
        // and the count must not change with the value set, so the row numbers in the cases stay
        // valid.
        ASSERT_EQ(list.rows.size(), 13u);
        // Column 2 holds the value text and column 0 the caption, as every test here reads them.
        EXPECT_EQ(list.rows[c.row][2], c.value);
    }
}

TEST(ArchivedSettingsRows5424, Model5426HasNoUnitLanguageRow)
{
    ArchivedListCase c{.productId = 0x5426, .variantA = 3};
    RecordingArchivedList list = FillArchivedList(c, ArchivedRecord(c));
    // Same rows as 0x5428 variant 3 without Unit Language, so FM Station Guide moves from row 11
    // to 10 and Zarerozo from 13 to 12.
    ASSERT_EQ(list.rows.size(), 13u);
    EXPECT_EQ(list.rows[0][0], "Audio Boost");
    EXPECT_EQ(list.rows[10][0], "FM Station Guide");
    EXPECT_EQ(list.rows[12][0], "Zarerozo™");
}

TEST(ArchivedSettingsRows5424, Model3300ShowsTheEqualizerPreset)
{
    struct Case
    {
        int word1; // bits 5..8 hold the preset
        const TextArray& option;
    };
    // The preset is word1 >> 5: 0x020 gives 1, 0x080 gives 4, 0x0A0 gives 5 and 0x100 gives 8, and
    // both 5 and 8 show Off.
    const Case cases[] = {
        {0x000, g_textEqOffOption},         {0x020, g_textEqBalanceOption},
        {0x040, g_textEqBassBoostOption},   {0x060, g_textEqMidBoostOption},
        {0x080, g_textEqTrebleBoostOption}, {0x0A0, g_textEqOffOption}, // 5 is no preset
        {0x100, g_textEqOffOption},                                     // 8 is no preset
    };
    // The caption and option arrays here hold one item per language, so they are indexed by
    // language alone.
    for (int language : {int{UI_LANG_ENGLISH}, int{UI_LANG_SPANISH}})
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << std::hex << c.word1 << " language " << language);
            ArchivedListCase fill{.productId = 0x3300, .language = language};
            DeviceSettings s = ArchivedRecord(fill);
            s.m_settings[1] = c.word1;
            RecordingArchivedList list = FillArchivedList(fill, s);
            // 0x3300 with the default version gives 11 rows, with the equalizer at row 1.
            ASSERT_EQ(list.rows.size(), 11u);
            EXPECT_EQ(list.rows[1][0], g_textAudioEqualizerCaption[language].GetString());
            EXPECT_EQ(list.rows[1][2], c.option[language].GetString());
        }
    }
    ArchivedListCase english{.productId = 0x3300};
    DeviceSettings s = ArchivedRecord(english);
    // 0x080 is preset 4; checking it against a literal pins the English table entry itself.
    s.m_settings[1] = 0x080;
    EXPECT_EQ(FillArchivedList(english, s).rows[1][2], "Treble Boost");
}
