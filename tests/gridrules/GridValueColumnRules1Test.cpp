// Value-cell rules of the headsets 0x3217, 0x3232/0x3233, 0x3162/0x3900,
// 0x3260 and 0x3156/0x3213/0x3240 on the grid the builder lays out: each box
// keeps its one bit with its polarity, Rirurivu and the HD settings switch
// each other off and rebuild, combo rows change nothing.
#include "gridrules/GridClickRules.h"
#include "model/DeviceSettings.h"
#include "tests/gridrules/GridClickRulesTestRig.h"

#include <vector>

// Helpers read a row's value text, single words and bits, and the full settings array of
// SETTINGS_WORD_COUNT words.
class GridValueColumnRules1Test : public GridClickRulesTest
{
protected:
    std::string Value(int row) { return std::string(grid.GetCell(row, 2)->GetText()); }
    int Word(int word) { return working.m_settings[word]; }
    bool Bit(int word, int mask) { return (working.m_settings[word] & mask) != 0; }
    // A copy of all words lets a test detect a write outside the word it targets.
    std::vector<int> Words() { return {working.m_settings, working.m_settings + SETTINGS_WORD_COUNT}; }

    // variantLevel selects among the 0x3217 layouts; levels 3 and 12 place the same settings on
    // different rows.
    void Headset(int productId, int level, int major = 2, int minor = 5)
    {
        Device(productId, major, minor);
        device.variantLevel = level;
    }
};

// Each case seeds the word so the box shows "0", disables and then enables it, and checks the mask
// bit against its polarity while every other bit of the word stays.
TEST_F(GridValueColumnRules1Test, EachRowKeepsItsBitWithItsPolarityAndLeavesTheWordsOtherBits)
{
    struct Case
    {
        int product, level, row, word, mask;
        bool setWhileChecked;
    };
    // clang-format off
    const Case cases[] = {
        {0x3217, 3, 2, 0, 0x0001, false},  {0x3217, 3, 3, 0, 0x0002, false},  {0x3217, 3, 7, 0, 0x0008, true},
        {0x3217, 3, 8, 0, 0x0100, false},  {0x3217, 3, 9, 0, 0x0200, true},   {0x3217, 3, 10, 0, 0x1000, false},
        {0x3217, 3, 13, 1, 0x0040, false}, {0x3217, 3, 15, 4, 0x0200, false},
        {0x3217, 12, 4, 0, 0x0001, false}, {0x3217, 12, 9, 0, 0x0008, true},  {0x3217, 12, 11, 0, 0x0200, true},
        {0x3217, 12, 12, 0, 0x1000, false}, {0x3217, 12, 15, 1, 0x0040, false}, {0x3217, 12, 17, 4, 0x0200, false},
        {0x3232, 0, 2, 0, 0x0400, true},   {0x3233, 0, 8, 4, 0x0100, false},  {0x3232, 0, 9, 0, 0x0008, true},
        {0x3233, 0, 11, 0, 0x0200, true},  {0x3232, 0, 15, 1, 0x0040, false}, {0x3233, 0, 17, 4, 0x0200, false},
        {0x3162, 0, 2, 0, 0x0001, false},  {0x3900, 0, 8, 0, 0x0100, false},  {0x3900, 0, 13, 1, 0x0040, false},
        {0x3260, 0, 3, 0, 0x0002, false},  {0x3260, 0, 6, 0, 0x0008, true},   {0x3260, 0, 9, 0, 0x1000, false},
        {0x3260, 0, 12, 1, 0x0040, false},
        {0x3156, 0, 7, 0, 0x0008, true},   {0x3213, 0, 10, 0, 0x1000, false}, {0x3240, 0, 9, 0, 0x0200, true},
    };
    // clang-format on
    for (const Case& k : cases)
    {
        SCOPED_TRACE(::testing::Message() << std::hex << "product 0x" << k.product << std::dec << " level "
                                          << k.level << " row " << k.row);
        Headset(k.product, k.level);
        // A bit no row of these grids uses, and the upper half of the slot.
        working.m_settings[k.word] = 0x12340000 | 0x8000 | (k.setWhileChecked ? 0 : k.mask);
        Build();
        // The seed puts the bit in its unchecked state: cleared when the box sets it while
        // checked, set otherwise. That is why the box must read "0" here.
        ASSERT_EQ(Value(k.row), "0");
        // Counting starts here so that only the two clicks below are measured.
        refreshes = 0;

        // Worked example for 0x3217 level 3 row 7 with mask 0x0008, set while checked: the word
        // starts at 0x12348000, becomes 0x12348008 after the disable click, and returns to
        // 0x12348000 after enable.
        ClickDisable(k.row);
        EXPECT_EQ(Value(k.row), "1");
        EXPECT_EQ(Bit(k.word, k.mask), k.setWhileChecked);
        // The upper half and the unused 0x8000 bit show that the rule changes only its own mask.
        EXPECT_EQ(Word(k.word) & ~k.mask, 0x12340000 | 0x8000);
        ClickEnable(k.row);
        EXPECT_EQ(Value(k.row), "0");
        EXPECT_EQ(Bit(k.word, k.mask), !k.setWhileChecked);
        EXPECT_EQ(Word(k.word) & ~k.mask, 0x12340000 | 0x8000);
        // Two clicks give two refreshes and no rebuild, which is what separates plain bit rows
        // from the interlocked rows.
        EXPECT_EQ(refreshes, 2);
        EXPECT_EQ(rebuilds, 0);
    }
}

// Turning on Rirurivu (word 1, 0x0800) clears HD Intercom (word 0, 0x0800) and HD Voice (word 3,
// 0x0400). Turning on either HD setting clears Rirurivu. Each such switch rebuilds the grid, so
// the other rows show the cleared state.
TEST_F(GridValueColumnRules1Test, RirurivuAndTheHdSettingsSwitchEachOtherOffAndRebuild)
{
    Headset(0x3217, 3);
    working.m_settings[0] = 0x0800; // HD Intercom on
    working.m_settings[3] = 0x0400; // HD Voice on
    Build();
    ASSERT_EQ(Value(4), "1");

    ClickEnable(4); // Bluetooth Intercom Rirurivu on
    EXPECT_TRUE(Bit(1, 0x0800));
    EXPECT_FALSE(Bit(0, 0x0800));
    EXPECT_FALSE(Bit(3, 0x0400));
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(Value(4), "0");
    EXPECT_EQ(Value(5), "1") << "the rebuilt grid shows HD Intercom off";
    EXPECT_EQ(Value(6), "1") << "the rebuilt grid shows HD Voice off";

    // HD Intercom clears Rirurivu, but HD Voice stays off because nothing turns it back on.
    ClickEnable(5); // HD Intercom on again
    EXPECT_TRUE(Bit(0, 0x0800));
    EXPECT_FALSE(Bit(1, 0x0800));
    EXPECT_FALSE(Bit(3, 0x0400)) << "HD Voice stays off";
    EXPECT_EQ(rebuilds, 2);
    EXPECT_EQ(Value(4), "1");

    ClickEnable(6); // HD Intercom and HD Voice may both be on
    EXPECT_TRUE(Bit(0, 0x0800));
    EXPECT_TRUE(Bit(3, 0x0400));
    EXPECT_EQ(rebuilds, 3);

    // A click that only turns a setting off clears just its own bit and does not rebuild. The four
    // clicks give four refreshes in total.
    ClickDisable(5); // switching off clears only its own bit, without a rebuild
    EXPECT_FALSE(Bit(0, 0x0800));
    EXPECT_TRUE(Bit(3, 0x0400));
    EXPECT_FALSE(Bit(1, 0x0800));
    EXPECT_EQ(rebuilds, 3);
    EXPECT_EQ(refreshes, 4);
}

// Each case seeds the opposite side as on and enables the row. A Rirurivu row must leave only word
// 1's bit set, an HD row must clear word 1's bit, and each case rebuilds once.
TEST_F(GridValueColumnRules1Test, TheInterlockFollowsEachLayoutsRows)
{
    struct Case
    {
        int product, level, row;
        bool rirurivuRow;
    };
    const Case cases[] = {
        {0x3217, 12, 6, true}, {0x3217, 12, 8, false}, {0x3232, 0, 5, true}, {0x3233, 0, 7, false},
        {0x3162, 0, 4, true},  {0x3900, 0, 6, false},  {0x3213, 0, 4, true}, {0x3240, 0, 5, false},
        {0x3260, 0, 4, false}, {0x3260, 0, 5, false},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(::testing::Message()
                     << std::hex << "product 0x" << k.product << std::dec << " row " << k.row);
        Headset(k.product, k.level);
        // The other side on.
        if (k.rirurivuRow)
        {
            working.m_settings[0] = 0x0800;
            working.m_settings[3] = 0x0400;
        }
        else
        {
            working.m_settings[1] = 0x0800;
        }
        Build();
        rebuilds = 0;
        ClickEnable(k.row);
        EXPECT_EQ(Bit(1, 0x0800), k.rirurivuRow);
        EXPECT_EQ(Bit(0, 0x0800) || Bit(3, 0x0400), !k.rirurivuRow);
        EXPECT_EQ(rebuilds, 1);
    }
}

// The row toggles word 4 between 0x0080 (microphone 8) and 0x0090 (microphone 9), while the 0x0200
// and 0x0009 bits stay set throughout.
TEST_F(GridValueColumnRules1Test, MicrophoneTypeStoresEightOrNineAndKeepsTheRestOfWordFour)
{
    Headset(0x3217, 12);
    working.m_settings[4] = 0x0200 | 0x0080 | 0x0009; // Davo Reach-Out, microphone 8, speakers 9
    Build();
    ASSERT_EQ(Value(1), "1");

    ClickEnable(1);
    EXPECT_EQ(working.GetAccessoryMic(), 9);
    EXPECT_EQ(Word(4), 0x0200 | 0x0090 | 0x0009);
    ClickDisable(1);
    EXPECT_EQ(working.GetAccessoryMic(), 8);
    EXPECT_EQ(Word(4), 0x0200 | 0x0080 | 0x0009);
    EXPECT_EQ(refreshes, 2);
}

// The rows listed are combo rows. Levels 16 and -1 have no layout, so their rows have no rule.
// Clicks on all of them change no word and cause no refresh or rebuild.
TEST_F(GridValueColumnRules1Test, ComboRowsAndLevelsOutsideTheLayoutsChangeNothing)
{
    struct Case
    {
        int product, level;
        std::vector<int> rows;
        int expectedRefreshes;
    };
    const Case cases[] = {
        {0x3217, 3, {0, 1, 11, 12, 14}, 0}, {0x3217, 12, {0, 2, 3, 13, 14, 16}, 0},
        {0x3232, 0, {0, 1, 13, 14, 16}, 0}, {0x3162, 0, {0, 1, 11, 12, 14}, 0},
        {0x3260, 0, {0, 1, 10, 11, 13}, 0}, {0x3156, 0, {0, 1, 11, 12, 14}, 0},
        {0x3217, 16, {2, 7, 9}, 0},         {0x3217, -1, {2, 7, 9}, 0},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(::testing::Message()
                     << std::hex << "product 0x" << k.product << std::dec << " level " << k.level);
        Headset(k.product, k.level);
        Build();
        const std::vector<int> before = Words();
        refreshes = 0;
        for (int row : k.rows)
        {
            ClickEnable(row);
            ClickDisable(row);
        }
        EXPECT_EQ(Words(), before);
        EXPECT_EQ(refreshes, 0);
        EXPECT_EQ(rebuilds, 0);
    }
}

// Firmware 1.1 gives 17 rows (0-16), so a click at row 17 lands below the last row. It refreshes
// once and stores nothing.
TEST_F(GridValueColumnRules1Test, SpaceBelowTheRowsOnlyRefreshes)
{
    Headset(0x3232, 0, 1, 1); // before 1.2 there is no Davo Reach-Out row 17
    Build();
    ASSERT_EQ(grid.GetItemCount(), 17);
    const std::vector<int> before = Words();
    Click(17, 2);
    EXPECT_EQ(Words(), before);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(rebuilds, 0);
}
