// Value-cell rules of models 0x3146 to 0x5598: bit, field and word-0 forms,
// the 0x31xx accessory that turns Audio Boost on, and the firmware branches of
// model 0x3112.
#include "grid/CCellCheckBox.h"
#include "gridrules/GridClickRules.h"
#include "model/DeviceSettings.h"
#include "tests/gridrules/GridClickRulesTestRig.h"

class GridValueRulesBlock3Test : public GridClickRulesTest
{
protected:
    std::string Value(int row) { return std::string(grid.GetCell(row, 2)->GetText()); }
    bool Disabled(int row) { return (grid.GetCell(row, 2)->GetStyle() & CELL_STYLE_DISABLED) != 0; }
    int Word(int word) { return working.m_settings[word]; }
};

TEST_F(GridValueRulesBlock3Test, AccessoryOfModel3146TurnsAudioBoostOnAndRemakesItsRow)
{
    Device(0x3146, 1, 0);
    working.m_settings[0] = 0x00070000;
    Build();
    CCellCtrl* oldBoost = grid.GetCell(15, 2);
    ClickEnable(16);
    EXPECT_EQ(Word(3), 0x0400);
    EXPECT_EQ(Word(0), 0x00070400);
    EXPECT_NE(grid.GetCell(15, 2), oldBoost);
    EXPECT_EQ(Value(15), "1");
    EXPECT_TRUE(Disabled(15));
    EXPECT_FALSE(Disabled(17));
    ClickDisable(16);
    EXPECT_EQ(Word(3), 0);
    EXPECT_EQ(Word(0), 0x00070400) << "Audio Boost stays on";
    EXPECT_FALSE(Disabled(15));
    EXPECT_TRUE(Disabled(17));
    Click(15, 2, 40); // the forced Audio Boost row: stored as it shows
    EXPECT_EQ(Word(0), 0x00070400);
    EXPECT_EQ(refreshes, 3);
}

TEST_F(GridValueRulesBlock3Test, Model3112TakesTheLaterBranchAtEachThreshold)
{
    struct Case
    {
        int major, minor;
        int row;  // the row that shows Voice Command in the branch
        int skip; // a combo row of the branch
    };
    const Case cases[] = {{1, 0, 14, 13}, {1, 1, 15, 14}, {3, 0, 14, 13}, {3, 1, 13, 16}, {3, 3, 13, 15}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.major << "." << c.minor);
        Device(0x3112, c.major, c.minor);
        PlainRows(18);
        refreshes = 0;
        GridRuleInputs inputs;
        inputs.device = device;
        inputs.refresh = [this] { ++refreshes; };
        ApplyGridClickRules(grid, working, inputs, c.skip, 2);
        EXPECT_EQ(refreshes, 0);
        ApplyGridClickRules(grid, working, inputs, c.row, 2); // the plain box shows "0": unchecked
        EXPECT_EQ(Word(1), 0x0400);
        EXPECT_EQ(refreshes, 1);
    }
}

TEST_F(GridValueRulesBlock3Test, WordZeroFormOfModel5552StoresBitsOfWordZero)
{
    Device(0x5552, 1, 0);
    device.variantA = 3;
    Build();
    ClickEnable(1); // HD Voice: word 0 bit 0x2000, not word 22
    ClickDisable(3);
    EXPECT_EQ(Word(0), 0x2008);
    EXPECT_EQ(Word(22), 0);
    Click(0, 2);
    Click(2, 2);
    EXPECT_EQ(refreshes, 2);
}

TEST_F(GridValueRulesBlock3Test, Model5552ShowsItsWordZeroSettingsAfterARebuildAsTheyWereClicked)
{
    for (int variantA : {3, 4})
    {
        SCOPED_TRACE(variantA);
        Device(0x5552, 1, 0);
        device.variantA = variantA;
        Build();
        ClickEnable(1);  // HD Voice
        ClickDisable(3); // Voice Prompt
        const std::vector<std::string> clicked = {grid.GetItemText(1, 2).str(), grid.GetItemText(3, 2).str()};
        EXPECT_EQ(clicked, (std::vector<std::string>{"0", "1"}));
        Build();
        EXPECT_EQ(grid.GetItemText(1, 2).str(), clicked[0]);
        EXPECT_EQ(grid.GetItemText(3, 2).str(), clicked[1]);
        EXPECT_EQ(Word(0), 0x2008);
    }
}

TEST_F(GridValueRulesBlock3Test, FieldFormRirurivuOfModel3350DisablesTheThreeRowsBelow)
{
    Device(0x3350, 3, 1);
    PlainRows(10);
    ClickEnable(2);
    EXPECT_EQ(Word(24), 1);
    EXPECT_TRUE(Disabled(3));
    EXPECT_TRUE(Disabled(4));
    EXPECT_TRUE(Disabled(5));
    ClickDisable(2);
    EXPECT_EQ(Word(24), 0);
    EXPECT_FALSE(Disabled(3));
    EXPECT_FALSE(Disabled(5));
}
