// Value-cell rules of models 0x3134 to 0x3310: the firmware and variant-level
// layouts, the intercom settings that exclude each other (with a rebuild also
// where the grid lacks the Bluetooth Intercom Rirurivu row), and the 0x3310
// accessory that frees the equalizer row without a rebuild.
#include "grid/CCellCheckBox.h"
#include "gridrules/GridClickRules.h"
#include "model/DeviceSettings.h"
#include "tests/gridrules/GridClickRulesTestRig.h"

class GridValueRulesBlock5Test : public GridClickRulesTest
{
protected:
    bool Disabled(int row) { return (grid.GetCell(row, 2)->GetStyle() & CELL_STYLE_DISABLED) != 0; }
    int Word(int word) { return working.m_settings[word]; }
    CCellCheckBox* Box(int row) { return dynamic_cast<CCellCheckBox*>(grid.GetCell(row, 2)); }
    void Rules(int row)
    {
        GridRuleInputs inputs;
        inputs.device = device;
        inputs.refresh = [this] { ++refreshes; };
        inputs.rebuild = [this]
        {
            ++rebuilds;
            PlainRows(20);
        };
        ApplyGridClickRules(grid, working, inputs, row, 2);
    }
};

TEST_F(GridValueRulesBlock5Test, FirmwareAndVariantLevelChooseTheLayout)
{
    Device(0x3134, 1, 0);
    working.m_settings[0] = 0x0301;
    PlainRows(20); // every box shows "0": unchecked
    Rules(2);      // below 1.1 row 2 is VOX Phone
    EXPECT_EQ(Word(0), 0x0301);
    Box(2)->SetCheck(TRUE);
    Rules(2);
    EXPECT_EQ(Word(0), 0x0300) << "VOX Phone checked clears its bit only";

    Device(0x3134, 1, 1);
    device.variantLevel = 7;
    working.m_settings[4] = 0x0300;
    PlainRows(20);
    Rules(1); // a combo row at levels 0 to 7
    EXPECT_EQ(refreshes, 2);
    device.variantLevel = 8;
    Rules(1); // the microphone type at levels 8 to 15
    EXPECT_EQ(Word(4), 0x0390);
    EXPECT_EQ(refreshes, 3);
    Rules(4); // Audio Boost, unchecked: bit clear
    Box(4)->SetCheck(TRUE);
    Rules(4);
    EXPECT_EQ(Word(0), 0x0400);
}

TEST_F(GridValueRulesBlock5Test, Model3260HdIntercomClearsRirurivuAndRebuildsWithoutItsRow)
{
    Device(0x3260, 1, 0);
    working.m_settings[1] = 0x00040800;
    PlainRows(14);
    Rules(4);
    EXPECT_EQ(Word(0), 0x0800);
    EXPECT_EQ(Word(1), 0x00040000);
    EXPECT_EQ(rebuilds, 1);
    Box(5)->SetCheck(TRUE);
    Rules(5); // HD Voice switched off: no rebuild
    EXPECT_EQ(Word(3), 0);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(refreshes, 2);
}

TEST_F(GridValueRulesBlock5Test, Model3310AccessoryFreesTheEqualizerWithoutARebuild)
{
    Device(0x3310, 1, 0);
    PlainRows(17);
    Rules(1);
    EXPECT_EQ(Word(1), 0x2000);
    EXPECT_FALSE(Disabled(2));
    Box(1)->SetCheck(TRUE);
    Rules(1);
    EXPECT_EQ(Word(1), 0);
    EXPECT_TRUE(Disabled(2));
    EXPECT_EQ(rebuilds, 0);
}
