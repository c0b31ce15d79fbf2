// Value-cell rules of models 0x5596 to 0x3221: the intercom settings that
// exclude each other rebuild the grid inside the click (every cell replaced,
// the clicked one included), the 0x3215 accessory remakes Audio Boost, word 4
// value setters, and groups whose every click is skipped.
#include "grid/CCellCheckBox.h"
#include "gridrules/GridClickRules.h"
#include "model/DeviceSettings.h"
#include "tests/gridrules/GridClickRulesTestRig.h"

class GridValueRulesBlock4Test : public GridClickRulesTest
{
protected:
    std::string Value(int row) { return std::string(grid.GetCell(row, 2)->GetText()); }
    bool Disabled(int row) { return (grid.GetCell(row, 2)->GetStyle() & CELL_STYLE_DISABLED) != 0; }
    int Word(int word) { return working.m_settings[word]; }
};

TEST_F(GridValueRulesBlock4Test, SwitchingOneIntercomOnSwitchesTheOthersOffAndRebuildsTheGrid)
{
    // From 1.2 on the headset is sent word 3, which holds HD Voice.
    Device(0x3170, 1, 2);
    working.m_settings[0] = 0x00010800; // HD Intercom on
    working.m_settings[3] = 0x00020400; // HD Voice on
    Build();
    ASSERT_EQ(Value(5), "0");
    ASSERT_EQ(Value(6), "0");
    ClickEnable(4); // Bluetooth Intercom Rirurivu on
    EXPECT_EQ(Word(1), 0x0800);
    EXPECT_EQ(Word(0), 0x00010000);
    EXPECT_EQ(Word(3), 0x00020000);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(Value(4), "0") << "the rebuilt grid shows the record";
    EXPECT_EQ(Value(5), "1");
    EXPECT_EQ(Value(6), "1");

    ClickEnable(5); // HD Intercom on again: Rirurivu off, another rebuild
    EXPECT_EQ(Word(0), 0x00010800);
    EXPECT_EQ(Word(1), 0);
    EXPECT_EQ(rebuilds, 2);
    EXPECT_EQ(Value(4), "1");

    ClickDisable(5); // switching off rebuilds nothing
    EXPECT_EQ(Word(0), 0x00010000);
    EXPECT_EQ(rebuilds, 2);
    EXPECT_EQ(refreshes, 3);
}

TEST_F(GridValueRulesBlock4Test, BeforeFirmware12IntercomLeavesTheHdVoiceTheSaveDoesNotSend)
{
    for (int minor : {0, 1})
    {
        SCOPED_TRACE(minor);
        rebuilds = refreshes = 0;
        Device(0x3170, 1, minor);
        working.m_settings[0] = 0x00010800; // HD Intercom on
        working.m_settings[3] = 0x00021C00; // HD Voice on, an equalizer preset
        Build();
        ASSERT_TRUE(Disabled(6)) << "HD Voice is withheld";
        ClickEnable(4); // Bluetooth Intercom Rirurivu on
        EXPECT_EQ(Word(1), 0x0800);
        EXPECT_EQ(Word(0), 0x00010000) << "HD Intercom off";
        EXPECT_EQ(Word(3), 0x00021C00) << "word 3 is not sent to this firmware";
        EXPECT_EQ(rebuilds, 1);
        EXPECT_EQ(Value(5), "1");
        EXPECT_EQ(Value(6), "0") << "the rebuilt grid shows HD Voice as the headset holds it";

        ClickEnable(4); // the Enable half again: the rule runs once more
        EXPECT_EQ(Word(3), 0x00021C00);
        EXPECT_EQ(rebuilds, 2);
        EXPECT_EQ(Value(6), "0");

        ClickDisable(6); // the withheld row takes no click
        EXPECT_EQ(Word(3), 0x00021C00);
        EXPECT_EQ(Word(1), 0x0800);
        EXPECT_EQ(refreshes, 2);
    }
}

TEST_F(GridValueRulesBlock4Test, Model3215RirurivuRebuildsThenDisablesHdIntercomInTheNewGrid)
{
    Device(0x3215, 1, 0);
    working.m_settings[0] = 0x0800;
    working.m_settings[3] = 0x0400;
    Build();
    ClickEnable(6);
    EXPECT_EQ(Word(1), 0x0800);
    EXPECT_EQ(Word(0), 0);
    EXPECT_EQ(Word(3), 0x0400) << "no HD Voice row: word 3 stays";
    EXPECT_EQ(rebuilds, 1);
    EXPECT_TRUE(Disabled(7));
    ClickDisable(6);
    EXPECT_EQ(Word(1), 0);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_FALSE(Disabled(7));
}

TEST_F(GridValueRulesBlock4Test, Model3215AccessoryForcesAudioBoostWhateverItWas)
{
    Device(0x3215, 1, 1);                         // the accessory row is offered from firmware 1.1 on
    working.m_settings[4] = 0x00050000 | (8 + 2); // the accessory off
    Build();
    CCellCtrl* oldBoost = grid.GetCell(1, 2);
    ClickEnable(2);
    EXPECT_EQ(working.GetSpeakerTypeWord4Bits0To3(), 8);
    EXPECT_EQ(Word(4) & ~0xF, 0x00050000);
    EXPECT_EQ(Word(0), 0x0400);
    EXPECT_NE(grid.GetCell(1, 2), oldBoost);
    EXPECT_EQ(Value(1), "1");
    EXPECT_TRUE(Disabled(1));
    EXPECT_FALSE(Disabled(3));
    ClickDisable(2);
    EXPECT_EQ(working.GetSpeakerTypeWord4Bits0To3(), 10);
    EXPECT_FALSE(Disabled(1));
    EXPECT_TRUE(Disabled(3));
    EXPECT_EQ(Word(0), 0x0400);
}

TEST_F(GridValueRulesBlock4Test, MicrophoneTypeStoresEightOrNineInItsField)
{
    Device(0x3221, 1, 0);
    working.m_settings[4] = 0x1203;
    Build();
    ClickDisable(1);
    EXPECT_EQ(Word(4), 0x1283);
    ClickEnable(1);
    EXPECT_EQ(Word(4), 0x1293);
}

TEST_F(GridValueRulesBlock4Test, AudioBoostOfModel3221IsShownAfterARebuildAsItWasClicked)
{
    Device(0x3221, 1, 0);
    Build();
    ASSERT_EQ(grid.GetItemText(4, 1), "Audio Boost");
    ClickDisable(4);
    EXPECT_EQ(Word(0), 0x0400) << "word 0 is written back to the headset";
    Build();
    EXPECT_EQ(grid.GetItemText(4, 2), "1") << "Disable is still marked";
    ClickEnable(4);
    Build();
    EXPECT_EQ(Word(0), 0);
    EXPECT_EQ(grid.GetItemText(4, 2), "0");
    EXPECT_EQ(Word(18), 0);
}

TEST_F(GridValueRulesBlock4Test, SkippedGroupsAndRowsRefreshNothing)
{
    GridRuleInputs inputs;
    inputs.refresh = [this] { ++refreshes; };
    Device(0x6481, 1, 0);
    Build();
    inputs.device = device;
    ApplyGridClickRules(grid, working, inputs, 0, 2);
    ApplyGridClickRules(grid, working, inputs, 2, 2);
    EXPECT_EQ(refreshes, 0);
    ClickEnable(1);
    EXPECT_EQ(Word(24), 1);
    EXPECT_EQ(refreshes, 1);

    Device(0x5630, 1, 0);
    inputs.device = device;
    ApplyGridClickRules(grid, working, inputs, 0, 2);
    Device(0x3212, 1, 0);
    device.variantLevel = 16;
    inputs.device = device;
    ApplyGridClickRules(grid, working, inputs, 2, 2);
    EXPECT_EQ(refreshes, 1);
}
