/*
 * Checks the short lists of 0x3124, 0x3126, 0x3128, 0x3144 and 0x3152, the 16-row list of 0x3127,
 * and the 0x6461 group, which adds no rows. Each test fills a recording list from a cleared record
 * with a few words set. Item reads one entry of a language-major text array, so German
 * expectations are built from the arrays rather than from literal strings.
 */
#include "ArchivedSettingsRecordingList.h"

#include "text/TextArrays.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

namespace
{
// Entries are stored language by language, ItemCount per language: with 4 items each, language 2
// item 1 is entry 9.
std::string Item(const TextArray& array, int language, int item = 0)
{
    return array[language * array.ItemCount() + item].GetString();
}
} // namespace

// Variant 4 drops FM Station Guide from 0x3128, 0x3124, 0x3126 and 0x3144, while variants 3, 0 and
// 7 keep it. 0x3152 shows four rows for both variants, and 0x3128 starts with Channel Setting
// where the others show Unit Language.
TEST(ArchivedSettingsRows3128, EachModelAndVariantShowsItsRowList)
{
    const std::vector<std::string> channel4 = {"Channel Setting", "Voice Prompt", "Sidetone", "Zarerozo™"};
    std::vector<std::string> channel5 = channel4;
    channel5.push_back("FM Station Guide");
    const std::vector<std::string> unit4 = {"Unit Language", "Voice Prompt", "Sidetone", "Voice Command"};
    const std::vector<std::string> unit5 = {"Unit Language", "Voice Prompt", "Sidetone", "FM Station Guide",
                                            "Voice Command"};
    struct Case
    {
        int productId;
        int variantA;
        const std::vector<std::string>& captions;
    };
    const Case cases[] = {
        {0x3128, 4, channel4}, {0x3128, 3, channel5}, {0x3128, 0, channel5}, {0x3124, 4, unit4},
        {0x3124, 3, unit5},    {0x3126, 4, unit4},    {0x3126, 7, unit5},    {0x3152, 4, unit4},
        {0x3152, 3, unit4},    {0x3144, 4, unit4},    {0x3144, 3, unit5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.productId << " variant " << c.variantA);
        ArchivedListCase fill{.productId = c.productId, .variantA = c.variantA};
        RecordingArchivedList list = FillArchivedList(fill, ArchivedRecord(fill));
        EXPECT_EQ(list.Captions(), c.captions);
        EXPECT_EQ(list.hideCalls, 0);

        // Any other view hides the list and adds nothing, whatever the variant.
        for (int kind : {SUBPAGE_SPEED_DIAL, SUBPAGE_SECOND})
        {
            // fill is rebuilt on each outer pass, so changing the kind here does not reach the
            // next case.
            fill.subPageKind = kind;
            RecordingArchivedList hidden = FillArchivedList(fill, ArchivedRecord(fill));
            EXPECT_TRUE(hidden.rows.empty());
            EXPECT_EQ(hidden.hideCalls, 1);
            // Even the speed-dial view never calls ShowSpeedDialRows for these models.
            EXPECT_EQ(hidden.speedDialCalls, 0);
        }
    }
}

// 0x3127 shows the same 16 captions as set2 in the 0x3110 middle-generation tests.
TEST(ArchivedSettingsRows3128, Model3127WordsSixteenRowsFromWords0And1)
{
    ArchivedListCase c{.productId = 0x3127};
    DeviceSettings s = ArchivedRecord(c);
    // Audio Boost off (set bit), VOX Intercom, HD Intercom, Sidetone, Guest Mode on.
    s.m_settings[0] = 0x0400 | 0x0002 | 0x0800 | 0x0100 | 0x8000;
    // Bluetooth intercom, VOX level 2, Smart Volume bit 4 (Medium), overlay 5, Voice Command.
    s.m_settings[1] = 0x0800 | 2 | (2 << 3) | (5 << 7) | 0x0400;

    // Clear bits read Voice Prompt and Zarerozo™ Enabled but Varoduv Volume Management and FM
    // Station Guide Disabled. 2 << 3 sets bit 4 alone, hence Medium.
    const ExpectedArchivedRows expected = {
        {"Audio Boost", "Disabled"},
        {"VOX Phone", "Disabled"},
        {"VOX Intercom", "Enabled"},
        {"Bluetooth Intercom Rirurivu™", "Enabled"},
        {"HD Intercom", "Enabled"},
        {"Voice Prompt", "Enabled"},
        {"High Quality A2DP", "Disabled"},
        {"Sidetone", "Enabled"},
        {"Zarerozo™", "Enabled"},
        {"FM Station Guide", "Disabled"},
        {"Guest Mode", "Enabled"},
        {"VOX Sensitivity", "Level 2"},
        {"Smart Volume Control", "Medium"},
        {"Varoduv Volume Management", "Disabled"},
        {"Intercom-Varoduv Sensitivity", "5"},
        {"Voice Command", "Enabled"},
    };
    EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(expected));
}

// Word 1 packs the VOX level in bits 0 to 2, smart volume in bits 3 to 5 and the overlay value
// from bit 7 up. The last case sets only bits 0 to 2 and 7 to 9, so smart volume reads Disabled
// and overlay 7 reads 3.
TEST(ArchivedSettingsRows3128, FieldValuesMapOntoTheirTexts)
{
    struct Case
    {
        int word1;
        const char* voxSensitivity;
        const char* smartVolume;
        const char* overlay;
    };
    const Case cases[] = {
        {0, "", "Disabled", "0"},                          // level 0 has no text
        {1 | (1 << 3), "Level 1", "Low", "0"},             // bit 3 alone: Low
        {5 | (3 << 3) | (2 << 7), "Level 5", "High", "2"}, // bits 3 and 4: High
        {6 | (4 << 3) | (6 << 7), "Level 3", "High", "3"}, // 6 reads as 3; bit 5: High
        {7 | (7 << 7), "Level 3", "Disabled", "3"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.word1);
        ArchivedListCase fill{.productId = 0x3127};
        DeviceSettings s = ArchivedRecord(fill);
        s.m_settings[1] = c.word1;
        RecordingArchivedList list = FillArchivedList(fill, s);
        // Rows 11, 12 and 14 are VOX Sensitivity, Smart Volume Control and Intercom-Varoduv
        // Sensitivity.
        ASSERT_EQ(list.rows.size(), 16u);
        EXPECT_EQ(list.rows[11][2], c.voxSensitivity);
        EXPECT_EQ(list.rows[12][2], c.smartVolume);
        EXPECT_EQ(list.rows[14][2], c.overlay);
    }

    // Channel Setting shows item channel - 1; Unit Language names codes 0..10, English otherwise.
    struct Channel
    {
        int channel;
        const char* text;
    };
    for (const Channel& c :
         {Channel{1, "CH 1 (Common)"}, Channel{9, "CH 9"}, Channel{0, ""}, Channel{12, ""}})
    {
        SCOPED_TRACE(c.channel);
        ArchivedListCase fill{.productId = 0x3128, .variantA = 4};
        DeviceSettings s = ArchivedRecord(fill);
        // Word 3 carries the channel from bit 6 up. Channel 9 picks item 8, while 0 and 12 give an
        // empty text.
        s.m_settings[3] = c.channel << 6;
        EXPECT_EQ(FillArchivedList(fill, s).rows[0][2], c.text);
    }
    struct Language
    {
        int code;
        const char* name;
    };
    for (const Language& c : {Language{4, "German"}, Language{10, "Finnish"}, Language{11, "English"}})
    {
        SCOPED_TRACE(c.code);
        ArchivedListCase fill{.productId = 0x3152};
        DeviceSettings s = ArchivedRecord(fill);
        s.m_settings[3] = c.code;
        EXPECT_EQ(FillArchivedList(fill, s).rows[0][2], c.name);
    }
}

// Channel 3 picks option item 2, and variant 3 keeps FM Station Guide as the fifth row. Sidetone's
// 0x100 bit is clear, so it reads Disabled.
TEST(ArchivedSettingsRows3128, WordsTheRowsInTheUiLanguage)
{
    const int l = UI_LANG_GERMAN;
    ArchivedListCase c{.productId = 0x3128, .variantA = 3, .language = l};
    DeviceSettings s = ArchivedRecord(c);
    s.m_settings[0] = 0x0008 | 0x1000; // Voice Prompt off, FM Station Guide on
    s.m_settings[3] = 3 << 6;
    const ExpectedArchivedRows expected = {
        {Item(g_textChannelSettingCaption, l), Item(g_textChannelOptions, l, 2)},
        {Item(g_textVoicePromptCaption, l), GetTextDisabled(l).GetString()},
        {Item(g_textSidetoneCaption, l), GetTextDisabled(l).GetString()},
        {Item(g_textZarerozoCaption, l), GetTextEnabled(l).GetString()},
        {Item(g_textFmStationGuideCaption, l), GetTextEnabled(l).GetString()},
    };
    EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(expected));
}

// The basic view leaves these lists empty without hiding them. The speed-dial view hides once and
// still never calls ShowSpeedDialRows.
TEST(ArchivedSettingsRows3128, The6461GroupAddsNothingAndHidesOnlyOtherViews)
{
    for (int productId : {0x6461, 0x6620, 0x6481, 0x6700, 0x6600, 0x6610, 0x6491})
    {
        SCOPED_TRACE(testing::Message() << std::hex << productId);
        ArchivedListCase fill{.productId = productId};
        RecordingArchivedList basic = FillArchivedList(fill, ArchivedRecord(fill));
        EXPECT_TRUE(basic.rows.empty());
        EXPECT_EQ(basic.hideCalls, 0);

        fill.subPageKind = SUBPAGE_SPEED_DIAL;
        RecordingArchivedList speedDial = FillArchivedList(fill, ArchivedRecord(fill));
        EXPECT_TRUE(speedDial.rows.empty());
        EXPECT_EQ(speedDial.hideCalls, 1);
        EXPECT_EQ(speedDial.speedDialCalls, 0);
    }
}
