// Value-cell rules of models 0x5580 to 0x5550, 0x3560, 0x3570 and 0x3110: the
// HD speaker accessory turns Audio Boost on and remakes its row (only when it
// was off for the word form, always for the bit form); rows outside a closed
// layout neither store nor refresh.
#include "grid/CCellCheckBox.h"
#include "gridrules/GridClickRules.h"
#include "model/DeviceSettings.h"
#include "tests/gridrules/GridClickRulesTestRig.h"
#include "text/TextArrays.h"
#include "text/TextFunctions.h"

class GridValueRulesBlock2Test : public GridClickRulesTest
{
protected:
    std::string Value(int row) { return std::string(grid.GetCell(row, 2)->GetText()); }
    bool Disabled(int row) { return (grid.GetCell(row, 2)->GetStyle() & CELL_STYLE_DISABLED) != 0; }
    int Word(int word) { return working.m_settings[word]; }
    void Rules(int row)
    {
        GridRuleInputs inputs;
        inputs.device = device;
        inputs.refresh = [this] { ++refreshes; };
        ApplyGridClickRules(grid, working, inputs, row, 2);
    }
};

TEST_F(GridValueRulesBlock2Test, AccessoryOnTurnsAudioBoostOnOnlyWhenItWasOff)
{
    Device(0x5580, 2, 6);
    device.uiLanguage = UI_LANG_SPANISH;
    Build();
    CCellCtrl* oldBoost = grid.GetCell(10, 2);
    ClickEnable(11);
    EXPECT_EQ(working.GetHdSpeakerAccessoryWord1Bit9(), 1);
    EXPECT_EQ(Word(18), 1);
    auto* boost = dynamic_cast<CCellCheckBox*>(grid.GetCell(10, 2));
    ASSERT_NE(boost, nullptr);
    EXPECT_NE(static_cast<CCellCtrl*>(boost), oldBoost);
    EXPECT_EQ(Value(10), "1");
    EXPECT_TRUE(Disabled(10));
    EXPECT_EQ(grid.GetItemText(10, 1), g_textAudioBoostCaption[UI_LANG_SPANISH]);
    EXPECT_EQ(boost->m_checkedText, GetTextEnable(UI_LANG_SPANISH));
    EXPECT_EQ(boost->m_uncheckedText, GetTextDisable(UI_LANG_SPANISH));
    EXPECT_FALSE(Disabled(12));

    ClickDisable(11);
    EXPECT_EQ(working.GetHdSpeakerAccessoryWord1Bit9(), 0);
    EXPECT_FALSE(Disabled(10));
    EXPECT_TRUE(Disabled(12));
    EXPECT_EQ(Word(18), 1) << "Audio Boost keeps the forced value";

    CCellCtrl* kept = grid.GetCell(10, 2);
    ClickEnable(11); // Audio Boost already on: the row is only disabled
    EXPECT_EQ(grid.GetCell(10, 2), kept);
    EXPECT_TRUE(Disabled(10));
    EXPECT_EQ(refreshes, 3);
}

TEST_F(GridValueRulesBlock2Test, BitFormAccessoryAlwaysForcesAudioBoost)
{
    Device(0x3110, 3, 1);
    device.variantA = 3;
    working.m_settings[0] = 0x00010400; // Audio Boost on already
    working.m_settings[3] = 0x00020000;
    Build();
    CCellCtrl* oldBoost = grid.GetCell(15, 2);
    ClickEnable(16);
    EXPECT_EQ(Word(3), 0x00020400);
    EXPECT_EQ(Word(0), 0x00010400);
    EXPECT_NE(grid.GetCell(15, 2), oldBoost) << "remade although the bit was set";
    EXPECT_EQ(Value(15), "1");
    EXPECT_TRUE(Disabled(15));
    EXPECT_FALSE(Disabled(17));
    ClickDisable(16);
    EXPECT_EQ(Word(3), 0x00020000);
    EXPECT_FALSE(Disabled(15));
    EXPECT_TRUE(Disabled(17));
}

TEST_F(GridValueRulesBlock2Test, Model3110StoresBitsAndItsRirurivuFreesHdIntercom)
{
    Device(0x3110, 1, 1);
    working.m_settings[1] = 0x00030000;
    Build();
    ClickEnable(3); // Bluetooth Intercom Rirurivu on: HD Intercom below is disabled
    EXPECT_EQ(Word(1), 0x00030800);
    EXPECT_TRUE(Disabled(4));
    ClickDisable(3);
    EXPECT_FALSE(Disabled(4));
    ClickEnable(10); // Guest Mode
    ClickDisable(5); // Voice Prompt: set while checked
    EXPECT_EQ(Word(0), 0x8008);
    Rules(30); // a row no layout names: a refresh without a store
    EXPECT_EQ(refreshes, 5);
    Click(11, 2); // VOX Sensitivity, a combo row
    EXPECT_EQ(refreshes, 5);
}

TEST_F(GridValueRulesBlock2Test, ClosedLayoutsAndComboOnlyModelsRefreshNothingOutsideTheirRows)
{
    Device(0x5580, 1, 0);
    Build();
    Rules(9);
    Rules(-1);
    EXPECT_EQ(refreshes, 0);
    ClickEnable(5); // FM Station Guide
    EXPECT_EQ(Word(21), 1);
    EXPECT_EQ(refreshes, 1);

    Device(0x3560, 1, 0);
    Rules(0);
    Rules(1);
    EXPECT_EQ(refreshes, 1);
}
