// Picks for the 0x3221 to 0x3260 headsets with Speakers rows, the 0x3156 to
// 0x3143 headsets and 0x3300 on grids built for the same product and values.
#include "grid/CCellComboBox.h"
#include "tests/gridrules/GridPickRulesTestRig.h"

namespace
{
const std::vector<std::string> kFirstSet = {"Off", "Balance", "Bass Boost", "Mid Boost", "Treble Boost"};
const std::vector<std::string> kMusicSet = {"Music Balance", "Music Enhanced", "Voice", "Bass Boost",
                                            "Treble Boost"};
} // namespace

using GridPickChain3Test = GridPickTest;

// VOX row by product, firmware and level. 0x321C at level 16 and 0x3132 at level -1 have no rules,
// so picking item 1 in every combo cell leaves the record unchanged.
TEST_F(GridPickChain3Test, VoxSensitivityRowFollowsFirmwareAndLevel)
{
    struct Case
    {
        int product, major, minor, level, voxRow; // -1: no row has a rule
    };
    const Case cases[] = {
        {0x3210, 1, 0, 0, 11},  {0x3210, 1, 1, 7, 13}, {0x3218, 1, 1, 8, 15}, {0x321C, 1, 1, 16, -1},
        {0x3132, 1, 1, -1, -1}, {0x3217, 1, 0, 7, 11}, {0x3214, 1, 0, 8, 13}, {0x3116, 1, 9, 0, 12},
        {0x3116, 2, 0, 0, 11},  {0x3221, 1, 0, 0, 15}, {0x3223, 1, 0, 0, 13}, {0x3260, 1, 0, 0, 10},
        {0x3310, 1, 0, 0, 12},  {0x3118, 1, 0, 0, 7},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " " << c.major << "."
                                        << c.minor << " level " << c.level);
        working = DeviceSettings();
        Device(c.product, c.major, c.minor);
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
        Pick(c.voxRow, 0);
        // VOX stores item + 1 in the low three bits of word 1: item 0 gives 1 and item 4 gives 5.
        EXPECT_EQ(Word(1) & 0x7, 1);
        Pick(c.voxRow, 4);
        EXPECT_EQ(Word(1) & 0x7, 5);
    }
}

// Speakers item 0 stores 8 in the word 4 nibble and item 1 stores 9; the equalizer keeps preset 1
// in both lists. Audio Boost is disabled after the first pick only for 0x3210 1.5 and 0x3132 1.3,
// not from 0x3132 1.4 on.
TEST_F(GridPickChain3Test, SpeakersOfTheFamilySetAudioBoostThenTheEqualizer)
{
    struct Case
    {
        int product, major, minor;
        bool boostDisabledAfterFirst;
    };
    const Case cases[] = {
        {0x3210, 1, 5, true}, {0x3132, 1, 3, true}, {0x3132, 1, 4, false}, {0x3134, 2, 0, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << std::hex << c.product << std::dec << " " << c.major << "." << c.minor);
        working = DeviceSettings();
        Device(c.product, c.major, c.minor);
        inputs.variantLevel = 8;
        working.SetAudioEqualizerWord3Bits11To14(1);
        Build();
        ASSERT_EQ(Captions().at(2), "Speakers");
        ASSERT_EQ(Captions().at(3), "Audio Equalizer");
        ASSERT_EQ(Captions().at(4), "Audio Boost");

        Pick(2, 0);
        EXPECT_EQ(Word(4) & 0xF, 8);
        std::vector<BuiltRow> rows = Rows();
        EXPECT_EQ(rows[4].disabled, c.boostDisabledAfterFirst);
        EXPECT_EQ(rows[3].options, kFirstSet);
        EXPECT_EQ(rows[3].selection, 1);

        Pick(2, 1);
        EXPECT_EQ(Word(4) & 0xF, 9);
        rows = Rows();
        EXPECT_FALSE(rows[4].disabled);
        EXPECT_EQ(rows[3].options, kMusicSet);
        EXPECT_EQ(rows[3].selection, 1);
    }
}

// On 0x3223, preset 6 reads as item 0. The Speakers pick replaces only row 2's cell: row 3's cell
// pointer, word 3 and the disabled rows stay the same.
TEST_F(GridPickChain3Test, SpeakersOf3223ReplaceRow2AndLeaveTheOtherCells)
{
    Device(0x3223, 1, 0);
    working.m_settings[3] = 6 << 11; // read as preset 0
    Build();
    ASSERT_EQ(Captions().at(1), "Speakers");
    ASSERT_EQ(Captions().at(2), "Audio Equalizer");
    const std::vector<int> disabled = DisabledRows();
    CCellCtrl* third = dialog.m_grid.GetCell(3, 2);
    Pick(1, 1);
    EXPECT_EQ(Rows()[2].options, kMusicSet);
    EXPECT_EQ(Rows()[2].selection, 0);
    EXPECT_EQ(Word(3), 6 << 11);
    EXPECT_EQ(dialog.m_grid.GetCell(3, 2), third);
    EXPECT_EQ(DisabledRows(), disabled);
}

TEST_F(GridPickChain3Test, LanguagesAndAudioSourcePriority)
{
    Device(0x3217, 1, 0);
    Build();
    // 0x3217 stores language item 9 as code 11, while 0x3221 stores item 9 as 9.
    Pick(0, 9);
    EXPECT_EQ(Word(3) & 0xF, 11);

    working = DeviceSettings();
    Device(0x3221, 1, 0);
    Build();
    Pick(0, 9);
    EXPECT_EQ(Word(3) & 0xF, 9);

    working = DeviceSettings();
    Device(0x3300, 1, 0);
    // Word 23 starts as 0x1234, and each Audio Source Priority pick overwrites the whole word, so
    // item 1 reads back as exactly 1.
    working.m_settings[23] = 0x1234;
    Build();
    ASSERT_EQ(Captions().at(5), "Audio Source Priority");
    Pick(5, 1);
    EXPECT_EQ(Word(23), 1);
    Pick(5, 0);
    EXPECT_EQ(Word(23), 0);
    Pick(1, 4);
    // 0x3300's equalizer goes to bits 5 to 8 of word 1.
    EXPECT_EQ(working.GetAudioEqualizerWord1Bits5To8(), 4);
}

// 0x3130 has no rules: a pick on a combo cell the test adds at row 0 leaves the record unchanged,
// yet one refresh is still counted.
TEST_F(GridPickChain3Test, Product3130HasNoRules)
{
    Device(0x3130, 1, 0);
    Build();
    dialog.m_grid.InsertItem(0, "");
    dialog.m_grid.SetCell(0, 2, new CCellComboBox(), "a\na\nb");
    const DeviceSettings before = working;
    Pick(0, 1);
    EXPECT_FALSE(working.DiffersFrom(before, FALSE));
    EXPECT_EQ(refreshes, 1);
}
