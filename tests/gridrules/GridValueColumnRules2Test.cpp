// Value-cell rules of the headsets 0x3148/0x3154, 0x3320, 0x3310, 0x3330 and
// 0x3116 on the grid the builder lays out: the bits with their polarity, the
// Rirurivu and HD exclusion, the HD speaker accessory's equalizer row and the
// 0x3116 Rirurivu row that locks HD Intercom.
#include "model/DeviceSettings.h"
#include "tests/gridrules/GridClickRulesTestRig.h"

#include <vector>

// Disabled reads CELL_STYLE_DISABLED from the row's value cell, which is how dependent rows are
// shown as locked.
class GridValueColumnRules2Test : public GridClickRulesTest
{
protected:
    std::string Value(int row) { return std::string(grid.GetCell(row, 2)->GetText()); }
    bool Disabled(int row) { return (grid.GetCell(row, 2)->GetStyle() & CELL_STYLE_DISABLED) != 0; }
    bool Bit(int word, int mask) { return (working.m_settings[word] & mask) != 0; }
    std::vector<int> Words() { return {working.m_settings, working.m_settings + SETTINGS_WORD_COUNT}; }
};

// The check is the same as for the first headset group, here keyed by firmware major and minor:
// the mask bit follows its polarity and the rest of the word stays.
TEST_F(GridValueColumnRules2Test, EachRowKeepsItsBitWithItsPolarity)
{
    struct Case
    {
        int product, major, minor, row, word, mask;
        bool setWhileChecked;
    };
    // clang-format off
    const Case cases[] = {
        {0x3148, 1, 2, 2, 0, 0x0400, true},   {0x3154, 1, 2, 8, 4, 0x0100, false},
        {0x3148, 1, 2, 12, 0, 0x1000, false}, {0x3154, 1, 2, 17, 4, 0x0200, false},
        {0x3320, 1, 0, 7, 0, 0x0008, true},   {0x3320, 1, 0, 13, 1, 0x0040, false},
        {0x3320, 1, 0, 15, 1, 0x1000, false},
        {0x3310, 1, 0, 3, 0, 0x0001, false},  {0x3310, 1, 0, 10, 0, 0x0200, true},
        {0x3330, 1, 0, 14, 1, 0x0040, false}, {0x3330, 1, 0, 16, 1, 0x1000, false},
        {0x3116, 1, 9, 1, 0, 0x0400, true},   {0x3116, 1, 9, 7, 0, 0x0020, false},
        {0x3116, 1, 9, 11, 0, 0x8000, false}, {0x3116, 1, 9, 14, 1, 0x0040, false},
        {0x3116, 1, 9, 16, 1, 0x0400, false},
        {0x3116, 2, 0, 6, 0, 0x0008, true},   {0x3116, 2, 0, 10, 0, 0x1000, false},
        {0x3116, 2, 0, 13, 1, 0x0040, false}, {0x3116, 2, 0, 15, 1, 0x0400, false},
    };
    // clang-format on
    for (const Case& k : cases)
    {
        SCOPED_TRACE(::testing::Message() << std::hex << "product 0x" << k.product << std::dec << " "
                                          << k.major << "." << k.minor << " row " << k.row);
        Device(k.product, k.major, k.minor);
        // The upper half and 0x4000 are bits no listed row uses. The mask bit starts unchecked, so
        // the box reads "0".
        working.m_settings[k.word] = 0x12340000 | 0x4000 | (k.setWhileChecked ? 0 : k.mask);
        Build();
        ASSERT_EQ(Value(k.row), "0");
        refreshes = 0;

        ClickDisable(k.row);
        EXPECT_EQ(Bit(k.word, k.mask), k.setWhileChecked);
        ClickEnable(k.row);
        EXPECT_EQ(Bit(k.word, k.mask), !k.setWhileChecked);
        // After both clicks the word must again equal the seeded other bits alone.
        EXPECT_EQ(working.m_settings[k.word] & ~k.mask, 0x12340000 | 0x4000);
        EXPECT_EQ(refreshes, 2);
        EXPECT_EQ(rebuilds, 0);
    }
}

// On 0x3148 1.2, row 5 is Rirurivu, and rows 6 and 7 are the HD rows that its enable clears.
TEST_F(GridValueColumnRules2Test, RirurivuAndTheHdSettingsSwitchEachOtherOff)
{
    Device(0x3148, 1, 2);
    working.m_settings[0] = 0x0800;
    working.m_settings[3] = 0x0400;
    Build();

    ClickEnable(5); // Rirurivu on
    EXPECT_TRUE(Bit(1, 0x0800));
    EXPECT_FALSE(Bit(0, 0x0800));
    EXPECT_FALSE(Bit(3, 0x0400));
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(Value(6), "1");
    EXPECT_EQ(Value(7), "1");

    ClickDisable(5); // off again: its own bit only, no rebuild
    EXPECT_FALSE(Bit(1, 0x0800));
    EXPECT_EQ(rebuilds, 1);

    // Turning HD Voice on rebuilds even though Rirurivu is already off, and word 0 keeps the clear
    // state left by the Rirurivu step.
    ClickEnable(7); // HD Voice on clears Rirurivu whether set or not
    EXPECT_TRUE(Bit(3, 0x0400));
    EXPECT_FALSE(Bit(0, 0x0800)) << "HD Intercom is not touched";
    EXPECT_EQ(rebuilds, 2);

    for (int product : {0x3320, 0x3310, 0x3330})
    {
        SCOPED_TRACE(::testing::Message() << std::hex << "product 0x" << product);
        Device(product, 1, 0);
        working.m_settings[1] = 0x0800;
        Build();
        rebuilds = 0;
        // HD Intercom sits on row 5 for 0x3320 and on row 6 for the other two products, with
        // Rirurivu on the row just above it.
        const int hdIntercomRow = product == 0x3320 ? 5 : 6;
        ClickEnable(hdIntercomRow);
        EXPECT_TRUE(Bit(0, 0x0800));
        EXPECT_FALSE(Bit(1, 0x0800));
        EXPECT_EQ(rebuilds, 1);
        EXPECT_EQ(Value(hdIntercomRow - 1), "1") << "the rebuilt grid shows Rirurivu off";
    }
}

// Row 1 toggles bit 0x2000 of word 1, and row 2's equalizer is disabled or enabled in place. The
// preset in word 3 survives, and no rebuild happens.
TEST_F(GridValueColumnRules2Test, HdSpeakerAccessorySwitchesTheEqualizerRowWithoutARebuild)
{
    for (int product : {0x3310, 0x3330})
    {
        SCOPED_TRACE(::testing::Message() << std::hex << "product 0x" << product);
        Device(product, 1, 0);
        working.m_settings[1] = 0x2000;
        working.m_settings[3] = 0x1800; // an equalizer preset
        Build();
        ASSERT_FALSE(Disabled(2));

        ClickDisable(1);
        EXPECT_FALSE(Bit(1, 0x2000));
        EXPECT_TRUE(Disabled(2));
        EXPECT_EQ(working.m_settings[3], 0x1800);
        ClickEnable(1);
        EXPECT_TRUE(Bit(1, 0x2000));
        EXPECT_FALSE(Disabled(2));
        EXPECT_EQ(rebuilds, 0);
    }
}

// On 0x3116, enabling Rirurivu on row 4 disables the HD Intercom row 5 but leaves its word 0 bit
// set. Disabling Rirurivu unlocks the row again, and neither click rebuilds.
TEST_F(GridValueColumnRules2Test, RirurivuOf3116LocksHdIntercomAndClearsNothing)
{
    const FirmwareVersion versions[] = {{1, 9, 0, 0}, {2, 0, 0, 0}};
    for (const FirmwareVersion& version : versions)
    {
        SCOPED_TRACE(::testing::Message() << "firmware " << version.m_major << "." << version.m_minor);
        Device(0x3116, version.m_major, version.m_minor);
        working.m_settings[0] = 0x0800; // HD Intercom on
        Build();
        ASSERT_FALSE(Disabled(5));

        ClickEnable(4);
        EXPECT_TRUE(Bit(1, 0x0800));
        EXPECT_TRUE(Disabled(5));
        EXPECT_TRUE(Bit(0, 0x0800)) << "HD Intercom keeps its bit";
        ClickDisable(4);
        EXPECT_FALSE(Bit(1, 0x0800));
        EXPECT_FALSE(Disabled(5));
        EXPECT_EQ(rebuilds, 0);
    }
}

// The layout follows the firmware passed to Device, not working.m_firmwareVersion. On 1.9, row 11
// is Guest Mode (word 0, 0x8000); on 2.0, row 11 is a combo whose clicks change nothing.
TEST_F(GridValueColumnRules2Test, The3116LayoutFollowsTheDevicesFirmwareNotTheWorkingRecords)
{
    Device(0x3116, 1, 9);
    working.m_firmwareVersion = FirmwareVersion{2, 0, 0, 0};
    working.m_settings[0] = 0x8000;
    Build();
    ClickDisable(11); // Guest Mode
    EXPECT_FALSE(Bit(0, 0x8000));

    Device(0x3116, 2, 0);
    working.m_firmwareVersion = FirmwareVersion{1, 9, 0, 0};
    Build();
    const std::vector<int> before = Words();
    ClickEnable(11); // VOX Sensitivity, a combo row
    ClickDisable(11);
    EXPECT_EQ(Words(), before);
}

// Clicks in combo rows must leave every word unchanged and cause no refresh.
TEST_F(GridValueColumnRules2Test, ComboRowsChangeNothingAndRefreshNothing)
{
    struct Case
    {
        int product, major, minor;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {0x3148, 1, 2, {0, 1, 13, 14, 16}}, {0x3320, 1, 0, {0, 1, 11, 12, 14}},
        {0x3310, 1, 0, {0, 2, 12, 13, 15}}, {0x3330, 1, 0, {0, 2, 12, 13, 15}},
        {0x3116, 1, 9, {0, 12, 13, 15}},    {0x3116, 2, 0, {0, 11, 12, 14}},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(::testing::Message() << std::hex << "product 0x" << k.product);
        Device(k.product, k.major, k.minor);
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
    }
}
