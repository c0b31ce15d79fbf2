/*
 * Checks FillArchivedList for models whose settings are read from words 0 to 2. These are the ids
 * that show two chains' rows in one list, the seven-row 0x6510 group, and 0x5552, whose variantA
 * changes its list. Tests set bits and bit fields in words 0 and 1 and a language code in word 2,
 * then compare caption/value pairs, Russian wording included. They also check that the speed-dial
 * subpage leaves no rows.
 */
#include "ArchivedSettingsRecordingList.h"

#include "text/TextArrays.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

namespace
{
std::string Item(const TextArray& array, int language, int item = 0)
{
    return array[language * array.ItemCount() + item].GetString();
}
} // namespace

TEST(ArchivedSettingsRows6806, ModelsOfBothChainsShowChain2RowsFirst)
{
    for (int productId : {0x6806, 0x6821, 0x6825})
    {
        SCOPED_TRACE(testing::Message() << std::hex << productId);
        ArchivedListCase c{.productId = productId};
        DeviceSettings s = ArchivedRecord(c);
        s.m_settings[2] = 2;                               // Spanish
        s.m_settings[0] = 0x0001 | 0x0002;                 // VOX Phone, Voice Prompt
        // Word 1 packs the equalizer from bit 4, the VOX level from bit 8 and the overlay
        // sensitivity from bit 12. Level field 0 shows Level 1, and the overlay shows its plain
        // number.
        s.m_settings[1] = (1 << 4) | (0 << 8) | (7 << 12); // Balance, level 1, overlay 7
        const ExpectedArchivedRows expected = {
            {"Headset Language", "Spanish"},
            {"Audio Equalizer", "Balance"},
            {"VOX Phone", "Enabled"},
            {"Voice Prompt", "Enabled"},
            {"VOX Sensitivity", "Level 1"},
            {"Varoduv Volume Management", "Disabled"},
            {"Intercom-Varoduv Sensitivity", "7"},
            // chain 1's two rows follow, with the same values
            {"Headset Language", "Spanish"},
            {"Voice Prompt", "Enabled"},
        };
        // The language and voice-prompt values appear twice, once per chain, so the list has nine
        // rows.
        EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(expected));

        c.subPageKind = SUBPAGE_SPEED_DIAL;
        RecordingArchivedList hidden = FillArchivedList(c, s);
        EXPECT_TRUE(hidden.rows.empty());
        // At least one hide call is required rather than exactly one, and speedDialCalls must stay
        // 0.
        EXPECT_GE(hidden.hideCalls, 1);
        EXPECT_EQ(hidden.speedDialCalls, 0);
    }
}

TEST(ArchivedSettingsRows6806, The6510GroupCounts)
{
    const std::vector<std::string> group = {"Audio Equalizer",
                                            "VOX Phone",
                                            "HD Voice",
                                            "Voice Prompt",
                                            "VOX Sensitivity",
                                            "Varoduv Volume Management",
                                            "Intercom-Varoduv Sensitivity"};
    // All six ids give the same seven captions.
    for (int productId : {0x6510, 0x6500, 0x5553, 0x5600, 0x5630, 0x5632})
    {
        SCOPED_TRACE(testing::Message() << std::hex << productId);
        ArchivedListCase c{.productId = productId};
        EXPECT_EQ(FillArchivedList(c, ArchivedRecord(c)).Captions(), group);
    }
}

// 0x5552 shows each setting once, from settings words 0 to 2 as its grid shows
// and saves them; the legacy fields and the words 20 to 24 that other models
// keep the same settings in change nothing.
TEST(ArchivedSettingsRows6806, Model5552ShowsEachSettingOnceFromTheWordsTheGridSaves)
{
    struct Case
    {
        int variantA;
        ExpectedArchivedRows expected;
    };
    // variantA 4 takes the Headset Language code from word 1 (2, Spanish) and variantA 3 takes it
    // from word 2 (3, Italian); only variantA 3 adds FM Station Guide.
    const Case cases[] = {
        {4,
         {{"Audio Equalizer", "Balance"},
          {"HD Voice", "Enabled"},
          {"Headset Language", "Spanish"},
          {"Voice Prompt", "Disabled"}}},
        {3,
         {{"Audio Equalizer", "Balance"},
          {"HD Voice", "Enabled"},
          {"Headset Language", "Italian"},
          {"Voice Prompt", "Disabled"},
          {"FM Station Guide", "Enabled"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.variantA);
        ArchivedListCase fill{.productId = 0x5552, .variantA = c.variantA};
        DeviceSettings s = ArchivedRecord(fill);
        s.m_settings[0] = 0x2000 | 0x1000 | 0x0008; // HD Voice, FM Station Guide, Voice Prompt off
        // Here Balance comes from 1 << 5, while the 6510 group reads 1 << 4 as Balance.
        s.m_settings[1] = (1 << 5) | 2;             // Balance, language 2 (word 1)
        s.m_settings[2] = 3;                        // language 3 (word 2)
        s.m_voicePrompt = 0;
        s.m_voxPhone = 1;
        for (int word : {20, 21, 22, 23, 24})
            s.m_settings[word] = 0;
        EXPECT_EQ(RowsAsText(FillArchivedList(fill, s)), RowsAsText(c.expected));

        // A word-0 bit flipped shows on its one row.
        s.m_settings[0] &= ~0x2000;
        const RecordingArchivedList flipped = FillArchivedList(fill, s);
        ASSERT_EQ(flipped.rows.size(), c.expected.size());
        // Row 1 is HD Voice in both variants.
        EXPECT_EQ(flipped.rows[1][2], "Disabled");

        fill.subPageKind = SUBPAGE_SPEED_DIAL;
        RecordingArchivedList hidden = FillArchivedList(fill, s);
        EXPECT_TRUE(hidden.rows.empty());
        EXPECT_GE(hidden.hideCalls, 1);
    }
}

TEST(ArchivedSettingsRows6806, The6510GroupDecodesWord1Fields)
{
    struct Case
    {
        int word1;
        const char* equalizer;
        const char* voxSensitivity;
        const char* overlay;
    };
    // The equalizer comes from bit 4 up, the VOX level from bit 7 up and the overlay from bit 11
    // up. The overlay text is the field plus one and, like the level, reads 6 and 7 as 3. For
    // example, (4 << 4) | (5 << 7) | (5 << 11) shows Treble Boost, Level 5 and 6. Equalizer codes
    // 6 and 7 show Mid Boost, and 5 shows Off.
    const Case cases[] = {
        {0, "Off", "", "1"}, // level 0 has no text
        {(1 << 4) | (1 << 7) | (0 << 11), "Balance", "Level 1", "1"},
        {(4 << 4) | (5 << 7) | (5 << 11), "Treble Boost", "Level 5", "6"},
        {(6 << 4) | (6 << 7) | (6 << 11), "Mid Boost", "Level 3", "4"}, // 6 and 7 read as 3
        {(7 << 4) | (7 << 7) | (7 << 11), "Mid Boost", "Level 3", "4"},
        {(5 << 4), "Off", "", "1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.word1);
        ArchivedListCase fill{.productId = 0x6510};
        DeviceSettings s = ArchivedRecord(fill);
        s.m_settings[1] = c.word1;
        RecordingArchivedList list = FillArchivedList(fill, s);
        // Rows 0, 4 and 6 are the equalizer, VOX Sensitivity and overlay rows of the seven-row
        // group.
        ASSERT_EQ(list.rows.size(), 7u);
        EXPECT_EQ(list.rows[0][2], c.equalizer);
        EXPECT_EQ(list.rows[4][2], c.voxSensitivity);
        EXPECT_EQ(list.rows[6][2], c.overlay);
    }
}

TEST(ArchivedSettingsRows6806, The6510GroupInAnotherLanguage)
{
    const int l = UI_LANG_RUSSIAN;
    ArchivedListCase c{.productId = 0x5600, .language = l};
    DeviceSettings s = ArchivedRecord(c);
    s.m_settings[0] = 0x2000 | 0x0008; // HD Voice on, Voice Prompt off
    // 0x0400 enables Varoduv Volume Management, equalizer code 2 shows Bass Boost, and level field
    // 2 shows level item 1; the overlay field stays 0 and shows 1.
    s.m_settings[1] = 0x0400 | (2 << 4) | (2 << 7);
    const std::string enabled = GetTextEnabled(l).GetString();
    const std::string disabled = GetTextDisabled(l).GetString();
    const ExpectedArchivedRows expected = {
        {Item(g_textAudioEqualizerCaption, l), Item(g_textEqBassBoostOption, l)},
        {Item(g_textVoxPhoneCaption, l), disabled},
        {Item(g_textHdVoiceCaption, l), enabled},
        {Item(g_textVoicePromptCaption, l), disabled},
        {Item(g_textVoxSensitivityCaption, l), Item(g_textLevelOptions, l, 1)},
        {Item(g_textVaroduvVolumeManagementCaption, l), enabled},
        {Item(g_textIntercomOverlaySensitivityCaption, l), "1"},
    };
    EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(expected));
}
