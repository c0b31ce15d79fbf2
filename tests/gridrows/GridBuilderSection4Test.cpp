// The fourth section of the product chain: the 0x31xx sets by firmware with
// their speaker and accessory rules, variable row counts, the 0x68xx units'
// language lists, and the groups that place no row.
#include "tests/gridrows/GridBuilderTestRig.h"
#include "text/UiLanguage.h"

using GridBuilderSection4Test = GridBuilderTest;

// Each case sets the firmware number as well as major and minor, so sets that change by number
// show up. 0x6814 at 1.0 drops Adaptive Light from three rows to two between number 4 and 5, and
// 0x6812 gains Davo Reach-Out from number 3 to number 4. 0x3128 with variant A 3 adds FM Station
// Guide, going from 4 to 5 rows.
TEST_F(GridBuilderSection4Test, RowCountsFollowFirmwareNumbersAndVariants)
{
    struct Case
    {
        int product, major, minor, number, variantA;
        size_t rows;
        int row;
        const char* caption;
    };
    // clang-format off
    const Case cases[] = {
        {0x3112, 1, 1, 0, 4, 16, 3,  "Bluetooth Intercom Rirurivu™"},
        {0x3112, 3, 0, 0, 4, 15, 10, "VOX Sensitivity"},
        {0x3112, 3, 1, 0, 4, 17, 14, "Audio Boost"},
        {0x3112, 3, 3, 0, 4, 17, 15, "Speakers"},
        {0x3114, 3, 5, 0, 4, 15, 0,  "Audio Boost"},
        {0x3128, 1, 0, 0, 4, 4,  0,  "Channel Setting"},
        {0x3128, 1, 0, 0, 3, 5,  4,  "FM Station Guide"},
        {0x3152, 1, 0, 0, 3, 4,  3,  "Voice Command"},
        {0x3150, 1, 0, 0, 3, 3,  2,  "FM Station Guide"},
        {0x6814, 1, 0, 4, 4, 3,  2,  "Adaptive Light"},
        {0x6814, 1, 0, 5, 4, 2,  1,  "Voice Prompt"},
        {0x6814, 1, 1, 0, 4, 2,  1,  "Voice Prompt"},
        {0x3170, 1, 1, 0, 4, 15, 14, "Intercom-Varoduv Sensitivity"},
        {0x3170, 1, 2, 0, 4, 16, 15, "Davo Reach-Out"},
        {0x6812, 1, 0, 3, 4, 6,  5,  "Intercom-Varoduv Sensitivity"},
        {0x6812, 1, 0, 4, 4, 7,  6,  "Davo Reach-Out"},
        {0x6800, 2, 1, 1, 4, 7,  6,  "Intercom-Varoduv Sensitivity"},
        {0x6810, 2, 1, 2, 4, 8,  7,  "Davo Reach-Out"},
        {0x6838, 1, 0, 0, 4, 9,  8,  "AUTO OFF"},
        {0x683A, 1, 0, 0, 4, 9,  8,  "Automatic Power Off"},
        {0x6821, 1, 0, 0, 4, 9,  8,  "Auto On-Off"},
        {0x5600, 1, 0, 0, 4, 9,  8,  "Davo Reach-Out"},
        {0x3264, 1, 0, 0, 4, 17, 8,  "Voice Assistant"},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " firmware " << c.major << "."
                                        << c.minor << " number " << c.number << " variant " << c.variantA);
        // The release type stays 0 in every case; only the number varies.
        Device(c.product, c.major, c.minor, 0, c.number);
        inputs.variantA = c.variantA;
        Build();
        ASSERT_EQ(Captions().size(), c.rows);
        EXPECT_EQ(Captions()[c.row], c.caption);
        ExpectDressedRows();
    }
}

// Each pass first builds 0x3146 at 1.0 to get eighteen rows, so each rowless product must actually
// clear a filled grid.
TEST_F(GridBuilderSection4Test, GroupsWithoutRowsLeaveTheGridEmpty)
{
    for (int product : {0x6841, 0x6845, 0x6A01, 0x6A02, 0x6A03, 0x6A04})
    {
        Device(0x3146, 1, 0);
        Build();
        ASSERT_EQ(dialog.m_grid.GetItemCount(), 18);
        Device(product, 1, 0);
        Build();
        EXPECT_EQ(dialog.m_grid.GetItemCount(), 0) << std::hex << product;
        EXPECT_TRUE(dialog.m_grid.m_cells.empty());
    }
}

// For 0x3112 at 3.3 the speaker type lives in word 3 from bit 14. Type 0 keeps Audio Boost enabled
// and disables the equalizer, and any other type reverses that. Only type 1 starts the preset list
// with Music Balance. Type 3 has no speaker name and shows empty.
TEST_F(GridBuilderSection4Test, TheSpeakerTypeOf3112DecidesAudioBoostAndTheEqualizer)
{
    Device(0x3112, 3, 3);
    struct Case
    {
        int speakers;
        bool audioBoostOff, equalizerOff;
        const char* firstPreset;
        const char* speakerShown;
    };
    // clang-format off
    const Case cases[] = {
        {0, false, true,  "Off",           "Basic Speakers"},
        {1, true,  false, "Music Balance", "Ostrel Spkrs"},
        {2, true,  false, "Off",           "Vesk HD Speakers"},
        {3, true,  false, "Off",           ""},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.speakers);
        working.m_settings[3] = c.speakers << 14;
        // Word 1 is cleared on each pass, so only the speaker bits can change the disabled rows.
        working.m_settings[1] = 0;
        Build();
        std::vector<BuiltRow> rows = Rows();
        ASSERT_EQ(rows.size(), 17u);
        EXPECT_EQ(rows[14].disabled, c.audioBoostOff);
        EXPECT_EQ(rows[16].disabled, c.equalizerOff);
        EXPECT_EQ(rows[16].options.front(), c.firstPreset);
        EXPECT_EQ(rows[15].value, c.speakerShown);
    }

    Device(0x3146, 1, 0);
    for (int bit : {0, 1})
    {
        working.m_settings[3] = bit << 10;
        Build();
        // On 0x3146, word 3 bit 10 (0x400) disables row 15 while set and row 17 while clear.
        EXPECT_EQ(DisabledRows(), bit ? std::vector<int>{15} : std::vector<int>{17});
    }
}

// For 0x6811, word 2 of 7 selects index 6, Chinese, so the index is the code minus 1. The language
// set then swaps the list: set 1 starts English, Danish and set 2 starts Russian.
TEST_F(GridBuilderSection4Test, LanguageRowsOfferTheirOwnListsAndSelections)
{
    Device(0x6811, 1, 0);
    working.m_settings[2] = 7;
    inputs.languageSet = 0;
    Build();
    std::vector<BuiltRow> rows = Rows();
    EXPECT_EQ(rows[0].options.size(), 11u);
    EXPECT_EQ(rows[0].selection, 6);
    EXPECT_EQ(rows[0].value, "Chinese");
    inputs.languageSet = 1;
    Build();
    EXPECT_EQ(Rows()[0].options[0], "English");
    EXPECT_EQ(Rows()[0].options[1], "Danish");
    inputs.languageSet = 2;
    Build();
    EXPECT_EQ(Rows()[0].options[0], "Russian");

    Device(0x6808, 1, 0);
    for (int code : {7, 8, 0})
    {
        working.m_settings[2] = code;
        Build();
        // On 0x6808, code 7 shows Chinese, while 8 and 0 both fall back to English.
        EXPECT_EQ(Rows()[0].value, code == 7 ? "Chinese" : "English") << code;
    }

    Device(0x3170, 1, 2);
    working.m_settings[3] = 0;
    Build();
    // 0x3170 and 0x3264 each have their own list, which differ at entries 9 and 10.
    EXPECT_EQ(Rows()[0].options[9], "Czech");
    EXPECT_EQ(Rows()[0].options[10], "Brazilian Portuguese");
    Device(0x3264, 1, 0);
    Build();
    EXPECT_EQ(Rows()[0].options[9], "Japanese");
    EXPECT_EQ(Rows()[0].options[10], "Finnish");

    // The 0x683A list is the same whatever the UI language; even with German it shows these
    // entries. Code 2 selects index 2 directly, with no offset.
    Device(0x683A, 1, 0);
    inputs.uiLanguage = UI_LANG_GERMAN;
    working.m_settings[2] = 2;
    Build();
    EXPECT_EQ(Rows()[0].options, (std::vector<std::string>{"普通话", "东北话", "广东话", "江浙沪", "四川话",
                                                           "陕西话", "台湾话"}));
    EXPECT_EQ(Rows()[0].value, "广东话");
}

// The same word 0 bit means opposite things per product: on 0x3124 bit 3 set marks Disable, while
// on 0x6801 bit 1 set marks Enable.
TEST_F(GridBuilderSection4Test, VoicePromptPolarityBelongsToItsSource)
{
    Device(0x3124, 1, 0);
    working.m_settings[0] = 1 << 3;
    Build();
    EXPECT_EQ(Rows()[1].value, "1") << "word 0 bit 3 set marks Disable";
    Device(0x6801, 1, 0);
    working.m_settings[0] = 1 << 1;
    Build();
    EXPECT_EQ(Rows()[1].value, "0") << "word 0 bit 1 set marks Enable";

    Device(0x3128, 1, 0);
    for (int channel : {0, 1, 9, 10})
    {
        // The channel sits in word 3 from bit 6: 1 and 9 have entries, while 0 and 10 show empty.
        working.m_settings[3] = channel << 6;
        Build();
        EXPECT_EQ(Rows()[0].value, channel == 1 ? "CH 1 (Common)" : channel == 9 ? "CH 9" : "") << channel;
    }

    Device(0x5632, 1, 0);
    // 2 << 11 is 0x1000, shown as Level 2 in the only row of 0x5632.
    working.m_settings[1] = 2 << 11;
    Build();
    EXPECT_EQ(Summary(), std::vector<std::string>{"VOX Sensitivity = Level 2"});
}

// Before firmware 1.2 the headset 0x3170 is written words 0 and 1 only: the
// rows of word 3 (Headset Language, Audio Equalizer, HD Voice) are shown but
// not offered; from 1.2 on every row is.
TEST_F(GridBuilderSection4Test, Model3170OffersTheRowsOfWord3OnlyFromFirmware12)
{
    // At 1.1, rows 0, 1 and 6 (6 being HD Voice) are disabled.
    Device(0x3170, 1, 1);
    Build();
    EXPECT_EQ(DisabledRows(), (std::vector<int>{0, 1, 6}));
    EXPECT_EQ(Captions()[6], "HD Voice");
    Device(0x3170, 1, 2);
    Build();
    EXPECT_TRUE(DisabledRows().empty());
}
