// The fifth section of the product chain: sets that grow by extra rows with
// newer firmware, chosen by variant A and level, with the speaker-dependent
// equalizer lists and the Audio Boost rules.
#include "tests/gridrows/GridBuilderTestRig.h"
#include "text/TextArrays.h"

using GridBuilderSection5Test = GridBuilderTest;

// Each case sets the product, firmware, variant A and level, builds, and checks the row count and
// the last caption. For example, 0x3211 at 4.0 with variant 4 level 3 gives 14 rows, 4.1 adds one
// and 4.3 one more; variant 3 level 12 gives three rows more at each of those versions.
TEST_F(GridBuilderSection5Test, ExtraRowsComeWithTheirFirmware)
{
    struct Case
    {
        int product, major, minor, variantA, level;
        size_t rows;
        // The caption of the final row, compared after the count is asserted.
        const char* last;
    };
    // clang-format off
    const Case cases[] = {
        {0x3211, 4, 0, 4, 3,  14, "Intercom-Varoduv Sensitivity"},
        {0x3211, 4, 1, 4, 3,  15, "Davo Reach-Out"},
        {0x3211, 4, 3, 4, 3,  16, "Audio Boost"},
        {0x3211, 4, 0, 3, 12, 17, "Intercom-Varoduv Sensitivity"},
        {0x3211, 4, 1, 3, 12, 18, "Davo Reach-Out"},
        {0x3211, 4, 3, 3, 12, 19, "Audio Boost"},
        {0x3219, 1, 0, 4, 0,  18, "Davo Reach-Out"},
        {0x3212, 1, 1, 4, 0,  17, "Intercom-Varoduv Sensitivity"},
        {0x3216, 1, 2, 4, 9,  20, "Davo Reach-Out"},
        {0x3134, 1, 0, 4, 0,  15, "Intercom-Varoduv Sensitivity"},
        {0x3134, 1, 3, 4, 0,  18, "Davo Reach-Out"},
        {0x3210, 2, 1, 4, 0,  17, "Intercom-Varoduv Sensitivity"},
        {0x3217, 2, 0, 4, 8,  17, "Intercom-Varoduv Sensitivity"},
        {0x3217, 2, 1, 4, 8,  18, "Davo Reach-Out"},
        {0x3214, 2, 4, 4, 8,  17, "Intercom-Varoduv Sensitivity"},
        {0x3214, 2, 5, 4, 8,  19, "Davo Reach-Out"},
        {0x3232, 1, 1, 4, 0,  17, "Intercom-Varoduv Sensitivity"},
        {0x3148, 1, 2, 4, 0,  18, "Davo Reach-Out"},
        {0x3116, 1, 9, 4, 0,  17, "Voice Command"},
        {0x3116, 2, 0, 4, 0,  16, "Voice Command"},
        {0x3223, 1, 0, 4, 0,  18, "Davo Reach-Out"},
        {0x3221, 1, 0, 4, 0,  19, "Intercom-Varoduv Sensitivity"},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " firmware " << c.major << "."
                                        << c.minor << " variant " << c.variantA << " level " << c.level);
        // Device sets only the product and firmware, so variant A and level stay as the previous
        // case or step left them.
        Device(c.product, c.major, c.minor);
        inputs.variantA = c.variantA;
        inputs.variantLevel = c.level;
        Build();
        // ASSERT stops the test at the first wrong count, before back() reads a row list of the
        // wrong size.
        ASSERT_EQ(Captions().size(), c.rows);
        EXPECT_EQ(Captions().back(), c.last);
        // Every row must carry its help button and be a check box with both captions or a combo.
        ExpectDressedRows();
    }
    // Variant A is still 4 from the last case; only the level changes to 8.
    Device(0x3214, 2, 5);
    inputs.variantLevel = 8;
    Build();
    // For 0x3214 at 2.5 the 19 rows end with Davo Reach-Out, so row 17 is the one just before it.
    EXPECT_EQ(Captions()[17], "Voice Assistant");
    Device(0x3116, 1, 9);
    Build();
    EXPECT_EQ(Captions()[11], "Guest Mode");
    // 0x3130 at 1.0 gets no rows at all.
    Device(0x3130, 1, 0);
    Build();
    EXPECT_EQ(dialog.m_grid.GetItemCount(), 0);
}

TEST_F(GridBuilderSection5Test, TheSpeakerTypePicksModelAndEqualizerPresets)
{
    // Word 4 of the working record carries the speaker type through every case below.
    Device(0x321A, 1, 2);
    inputs.variantLevel = 12;
    struct Case
    {
        int speakerType;
        int selection;
        const char* firstPreset;
    };
    const Case cases[] = {{10, 2, "Off"}, {9, 1, "Music Balance"}, {7, -1, "Off"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.speakerType);
        working.m_settings[4] = c.speakerType;
        Build();
        std::vector<BuiltRow> rows = Rows();
        ASSERT_EQ(rows.size(), 20u);
        ASSERT_EQ(rows[2].options.size(), 3u);
        // The third model option is the first text of the premium model C list.
        EXPECT_EQ(rows[2].options[2], std::string(g_textSpeakerOptionPremiumModelC[0]));
        EXPECT_EQ(rows[2].selection, c.selection);
        EXPECT_EQ(rows[3].options.front(), c.firstPreset);
    }
    // Level 12 is kept from above, and type 9 on 0x3212 shows another model name.
    Device(0x3212, 1, 2);
    working.m_settings[4] = 9;
    Build();
    EXPECT_EQ(Rows()[2].value, "Keldor Varn Speakers") << "the other models offer HD and premium speakers";

    Device(0x3211, 4, 0);
    inputs.variantA = 4;
    inputs.variantLevel = 0;
    working.m_settings[4] = 1;
    Build();
    // Variant 4 level 0 puts the equalizer list in row 1 rather than row 3.
    EXPECT_EQ(Rows()[1].options.front(), "Music Balance") << "the low levels take music presets with type 1";
}

TEST_F(GridBuilderSection5Test, AudioBoostFollowsTheSpeakersUnlessTheFirmwareKeepsItOn)
{
    struct Case
    {
        int product, major, minor;
        bool audioBoostOff;
    };
    // clang-format off
    const Case cases[] = {
        {0x3134, 1, 4, false},
        {0x3132, 1, 4, false},
        {0x3210, 1, 4, true},
        {0x3134, 1, 3, true},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << std::hex << c.product << std::dec << " " << c.major << "." << c.minor);
        Device(c.product, c.major, c.minor);
        inputs.variantLevel = 8;
        working.m_settings[4] = 8;
        Build();
        ASSERT_EQ(Rows()[4].caption, "Audio Boost");
        EXPECT_EQ(Rows()[4].disabled, c.audioBoostOff);
        EXPECT_EQ(Rows()[2].value, "Vesk HD Speakers");
    }

    // Level 8 and speaker type 8 stay from the loop above.
    Device(0x3215, 1, 0);
    // Zero, bit 10 alone and all sixteen bits: for each, exactly one of rows 1 and 3 is greyed.
    for (int word3 : {0, 1 << 10, 0xFFFF})
    {
        working.m_settings[3] = word3;
        Build();
        std::vector<BuiltRow> rows = Rows();
        EXPECT_NE(rows[1].disabled, rows[3].disabled) << word3;
    }
    working.m_settings[4] = 8;
    Build();
    // A check box's "0" is the marked Enable half, as Summary reads it.
    EXPECT_EQ(Rows()[2].value, "0") << "HD Speaker Accessory marks Enable only for type 8";
}

TEST_F(GridBuilderSection5Test, LanguageRowsRemapCodesAndFollowTheLanguageSet)
{
    Device(0x3217, 1, 0);
    working.m_productId = 0x3217;
    working.m_settings[3] = 11;
    Build();
    EXPECT_EQ(Rows()[0].options.size(), 11u);
    EXPECT_EQ(Rows()[0].selection, 9);
    EXPECT_EQ(Rows()[0].value, "Czech");

    Device(0x3320, 1, 0);
    working.m_settings[3] = 7;
    inputs.languageSet = 0;
    Build();
    EXPECT_EQ(Rows()[0].selection, 6);
    EXPECT_EQ(Rows()[0].value, "Chinese");
    inputs.languageSet = 1;
    Build();
    EXPECT_EQ(Rows()[0].options.front(), "English");
    EXPECT_EQ(Rows()[0].options[1], "Danish");
    inputs.languageSet = 2;
    Build();
    EXPECT_EQ(Rows()[0].options.front(), "Russian");

    // Word 3 and language set 2 carry over; word 1 at zero greys row 2 alone.
    Device(0x3310, 1, 0);
    working.m_settings[1] = 0;
    Build();
    EXPECT_EQ(DisabledRows(), std::vector<int>{2});
}

// Before firmware 1.1 the headset 0x3215 is written words 0 to 3 only: HD
// Speaker Accessory, read from word 4, is shown but not offered; from 1.1 on it
// is, beside the one of Audio Boost and Audio Equalizer that word 3 allows.
TEST_F(GridBuilderSection5Test, Model3215OffersHdSpeakerAccessoryOnlyFromFirmware11)
{
    Device(0x3215, 1, 0);
    Build();
    EXPECT_EQ(Captions()[2], "HD Speaker Accessory");
    EXPECT_EQ(DisabledRows(), (std::vector<int>{2, 3}));
    Device(0x3215, 1, 1);
    Build();
    EXPECT_EQ(DisabledRows(), std::vector<int>{3});
}
