// Picks for the 0x3114 family, the 0x68xx headsets, 0x5630 to 0x6500 and the
// 0x3170 to 0x3219 headsets on grids built for the same product and values.
#include "grid/CCellComboBox.h"
#include "tests/gridrules/GridPickRulesTestRig.h"

namespace
{
// The two preset lists an equalizer cell can offer, compared against a row's options.
const std::vector<std::string> kFirstSet = {"Off", "Balance", "Bass Boost", "Mid Boost", "Treble Boost"};
const std::vector<std::string> kMusicSet = {"Music Balance", "Music Enhanced", "Voice", "Bass Boost",
                                            "Treble Boost"};
} // namespace

using GridPickChain2Test = GridPickTest;

// The 0x3114 VOX row depends on major and minor only: 1.0 and 3.0 put it at row 10, 1.1 and 2.9 at
// row 11, and a release-type 1 build of 3.0 still at 10.
TEST_F(GridPickChain2Test, VoxSensitivityOf3114MovesWithMajorAndMinorOnly)
{
    struct Case
    {
        int major, minor, releaseType, number, voxRow;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 10}, {1, 1, 0, 0, 11}, {2, 9, 0, 0, 11}, {3, 0, 0, 0, 10}, {3, 0, 1, 2, 10}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.major << "." << c.minor << " type " << c.releaseType);
        working = DeviceSettings();
        Device(0x3114, c.major, c.minor, c.releaseType, c.number);
        Build();
        ASSERT_EQ(Captions().at(c.voxRow), "VOX Sensitivity");
        Pick(c.voxRow, 0);
        EXPECT_EQ(Word(1) & 0x7, 1);
        Pick(c.voxRow, 4);
        EXPECT_EQ(Word(1) & 0x7, 5);
        // Smart Volume, one row down, stores the item. The overlay, three rows down, stores item +
        // 1, so 2 gives 3.
        Pick(c.voxRow + 1, 2);
        EXPECT_EQ(working.GetSmartVolumeControlWord1Bits3To5(), 2);
        Pick(c.voxRow + 3, 2);
        EXPECT_EQ(working.GetOverlaySensitivityWord1Bits7To9(), 3);
    }
}

TEST_F(GridPickChain2Test, SingleRowProductsStoreChannelAndLanguages)
{
    Device(0x3128, 1, 0);
    Build();
    Pick(0, 0);
    EXPECT_EQ(working.GetChannelSetting(), 1);
    // The channel stores item + 1, so item 8 gives 9.
    Pick(0, 8);
    EXPECT_EQ(working.GetChannelSetting(), 9);

    working = DeviceSettings();
    Device(0x6808, 1, 0);
    Build();
    Pick(0, 1);
    // The 0x6808 row is not linear: item 1 stores 7 in word 2 and item 0 stores 0.
    EXPECT_EQ(Word(2), 7);
    Pick(0, 0);
    EXPECT_EQ(Word(2), 0);

    working = DeviceSettings();
    Device(0x3170, 1, 2);
    Build();
    // As on 0x321D, items 9 and 10 store language codes 11 and 12.
    Pick(0, 9);
    EXPECT_EQ(Word(3) & 0xF, 11);
    Pick(0, 10);
    EXPECT_EQ(Word(3) & 0xF, 12);
}

// 0x6821 stores row 0's item in word 2, VOX in word 1 bits 8 to 11 and the overlay in bits 12 to
// 15. 0x6838's equalizer uses bits 4 to 7 of word 1.
TEST_F(GridPickChain2Test, HeadsetsOf68xxStoreTheirRowsInWords1And2)
{
    Device(0x6821, 1, 0);
    Build();
    ASSERT_EQ(Captions().at(3), "VOX Sensitivity");
    ASSERT_EQ(Captions().at(5), "Intercom-Varoduv Sensitivity");
    Pick(0, 3);
    EXPECT_EQ(Word(2), 3);
    Pick(3, 2);
    EXPECT_EQ(working.GetVoxSensitivityWord1Bits8To11(), 2);
    Pick(5, 4);
    EXPECT_EQ((Word(1) >> 12) & 0xF, 4);

    working = DeviceSettings();
    Device(0x6838, 1, 0);
    Build();
    ASSERT_EQ(Captions().at(1), "Audio Equalizer");
    Pick(1, 2);
    EXPECT_EQ((Word(1) >> 4) & 0xF, 2);
}

// Variant level moves the 0x3211 VOX row: 0 gives 10, 7 gives 11, 8 gives 12 and 15 gives 13.
// Level 16 and -1 leave no rules, so picking item 1 in every combo cell changes nothing.
TEST_F(GridPickChain2Test, RowsOf3211FollowVariantAndLevel)
{
    struct Case
    {
        int variantA, level, voxRow; // -1: no row has a rule
    };
    const Case cases[] = {{4, 0, 10}, {0, 7, 11}, {4, 8, 12}, {2, 15, 13}, {4, 16, -1}, {4, -1, -1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "variant " << c.variantA << " level " << c.level);
        working = DeviceSettings();
        Device(0x3211, 1, 0);
        inputs.variantA = c.variantA;
        inputs.variantLevel = c.level;
        Build();
        const DeviceSettings before = working;
        if (c.voxRow < 0)
        {
            for (int row = 0; row < dialog.m_grid.GetItemCount(); ++row)
                if (dynamic_cast<CCellComboBox*>(dialog.m_grid.GetCell(row, 2)))
                    Pick(row, 1);
            EXPECT_FALSE(working.DiffersFrom(before, FALSE));
            continue;
        }
        ASSERT_EQ(Captions().at(c.voxRow), "VOX Sensitivity");
        Pick(c.voxRow, 2);
        EXPECT_EQ(Word(1) & 0x7, 3);
    }
}

TEST_F(GridPickChain2Test, APickNeverChangesAWordTheSaveDoesNotSend)
{
    // Before 1.1 the high-level 0x3211 is sent words 0 to 3; its speakers live
    // in word 4, whose row is withheld. A pick that reaches the row anyway
    // leaves the word as the record holds it.
    Device(0x3211, 1, 0);
    inputs.variantA = 4;
    inputs.variantLevel = 8;
    working.SetSpeakerTypeWord4Bits0To3(8);
    Build();
    ASSERT_EQ(Captions().at(2), "Speakers");
    ASSERT_EQ(DisabledRows(), (std::vector<int>{1, 2}));
    const int word4 = Word(4);
    Pick(2, 1);
    EXPECT_EQ(Word(4), word4);
    // The refresh still happens even though the word was kept.
    EXPECT_EQ(refreshes, 1);
}

// From 1.1 a Speakers pick on either product writes the word 4 nibble: item 1 gives 9 and item 0
// gives 8. It also makes a new equalizer cell whose list follows the type, keeps selection 3 and
// leaves the preset bits alone.
TEST_F(GridPickChain2Test, SpeakersReplaceTheEqualizerKeepingThePreset)
{
    for (int product : {0x3211, 0x3216})
    {
        SCOPED_TRACE(testing::Message() << std::hex << product);
        working = DeviceSettings();
        // 0x3211 is sent word 4, which holds the speakers, from 1.1 on
        Device(product, 1, 1);
        inputs.variantA = 4;
        inputs.variantLevel = 8;
        working.SetSpeakerTypeWord4Bits0To3(0);
        working.SetAudioEqualizerWord3Bits11To14(3);
        Build();
        ASSERT_EQ(Captions().at(2), "Speakers");
        ASSERT_EQ(Captions().at(3), "Audio Equalizer");

        CCellCtrl* old = dialog.m_grid.GetCell(3, 2);
        Pick(2, 1);
        EXPECT_EQ(Word(4) & 0xF, 9);
        EXPECT_NE(dialog.m_grid.GetCell(3, 2), old);
        std::vector<BuiltRow> rows = Rows();
        EXPECT_EQ(rows[3].caption, "Audio Equalizer");
        EXPECT_EQ(rows[3].options, kMusicSet);
        EXPECT_EQ(rows[3].selection, 3);
        EXPECT_EQ(working.GetAudioEqualizerWord3Bits11To14(), 3);

        Pick(2, 0);
        EXPECT_EQ(Word(4) & 0xF, 8);
        EXPECT_EQ(Rows()[3].options, kFirstSet);
        // In the first list, index 3 is "Mid Boost", which matches the kept preset 3.
        EXPECT_EQ(Rows()[3].value, "Mid Boost");

        // A close runs the rule again: same record, a new cell with the same items.
        const DeviceSettings before = working;
        Close(2);
        EXPECT_FALSE(working.DiffersFrom(before, FALSE));
        EXPECT_EQ(Rows()[3].options, kFirstSet);
        EXPECT_EQ(Rows()[3].selection, 3);
    }
}

// 0x3219 at level 9 holds preset 7, which is past the five items, so the new music cell selects
// item 0. Word 3 keeps 7 << 11 (0x3800).
TEST_F(GridPickChain2Test, AnEqualizerPresetOutsideTheListSelectsTheFirstItem)
{
    Device(0x3219, 1, 0);
    inputs.variantLevel = 9;
    working.m_settings[3] = 7 << 11;
    Build();
    Pick(2, 1);
    EXPECT_EQ(Rows()[3].options, kMusicSet);
    EXPECT_EQ(Rows()[3].selection, 0);
    EXPECT_EQ(Word(3), 7 << 11) << "the speaker pick leaves the preset bits alone";
}
