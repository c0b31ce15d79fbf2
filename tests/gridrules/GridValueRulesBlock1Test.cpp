// Value-cell rules of model 0x4210 and its neighbours in the chain: a click on
// a row's check box stores the new state in the working record, sets the
// dependent rows and refreshes; combo rows are skipped; the HD speaker
// accessory clears Audio Boost and remakes its row.
#include "grid/CCellCheckBox.h"
#include "gridrules/GridClickRules.h"
#include "model/DeviceSettings.h"
#include "tests/gridrules/GridClickRulesTestRig.h"
#include "text/TextArrays.h"
#include "text/TextFunctions.h"

class GridValueRulesBlock1Test : public GridClickRulesTest
{
protected:
    std::string Value(int row) { return std::string(grid.GetCell(row, 2)->GetText()); }
    bool Disabled(int row) { return (grid.GetCell(row, 2)->GetStyle() & CELL_STYLE_DISABLED) != 0; }
    int Word(int word) { return working.m_settings[word]; }
};

TEST_F(GridValueRulesBlock1Test, RirurivuStoresItsStateAndSetsItsDependentRows)
{
    Device(0x4210, 1, 2);
    device.deviceMode = 1;
    Build();
    ClickDisable(0);
    EXPECT_EQ(Value(0), "1");
    EXPECT_EQ(working.GetRirurivu(), 0);
    EXPECT_TRUE(Disabled(1));
    EXPECT_TRUE(Disabled(2));
    EXPECT_EQ(refreshes, 1);

    ClickEnable(0);
    EXPECT_EQ(working.GetRirurivu(), 1);
    EXPECT_FALSE(Disabled(1));
    EXPECT_FALSE(Disabled(2));
    EXPECT_EQ(working.GetNavigationAppSupport(), 0) << "the dependents keep their own values";
    EXPECT_EQ(refreshes, 2);

    ClickEnable(0); // the option already shown: the state is stored again as it is
    EXPECT_EQ(working.GetRirurivu(), 1);
    EXPECT_EQ(refreshes, 3);
}

TEST_F(GridValueRulesBlock1Test, SkippedRowsChangeNothingAndOtherRowsOnlyRefresh)
{
    Device(0x4210, 1, 2);
    device.deviceMode = 1;
    Build();
    const DeviceSettings before = working;
    Click(1, 2); // intercom overlay sensitivity, a combo row
    Click(4, 2); // Motion Sensor Sensitivity
    EXPECT_EQ(refreshes, 0);
    Click(2, 1); // the caption column
    EXPECT_EQ(refreshes, 0);
    // A hit test that reports column 2 but no row: no cell, no rule, a refresh.
    GridRuleInputs inputs;
    inputs.device = device;
    inputs.refresh = [this] { ++refreshes; };
    ApplyGridClickRules(grid, working, inputs, -1, 2);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(std::vector<int>(working.m_settings, working.m_settings + SETTINGS_WORD_COUNT),
              std::vector<int>(before.m_settings, before.m_settings + SETTINGS_WORD_COUNT));
}

TEST_F(GridValueRulesBlock1Test, FirmwareModeAndVariantsChooseTheLayout)
{
    struct Case
    {
        const char* name;
        int mode, major, minor, variantA, variantB;
        int row, word, mask;
    };
    const Case cases[] = {
        {"1.4: row 10 is Zarerozo", 1, 1, 4, 3, 5, 10, 2, 0x0100},
        {"exactly 1.5: row 10 is FM Station Guide", 1, 1, 5, 3, 5, 10, 2, 0x0020},
        {"mode 1 at 2.2 keeps the 1.5 layout", 1, 2, 2, 4, 5, 12, 2, 0x0100},
        {"other modes at 2.2, A 4, B 5: HD Speaker Accessory", 0, 2, 2, 4, 5, 12, 4, 0x8000},
        {"other modes at 2.2, A 4, B 6: Audio Boost", 0, 2, 2, 4, 6, 10, 2, 0x0080},
        {"other modes at 2.2, A 3, B 6: Zarerozo", 0, 2, 2, 3, 6, 10, 2, 0x0100},
        {"other modes at 2.2, other variants: Audio Boost", 0, 2, 2, 3, 5, 12, 2, 0x0080},
        {"mode 1 from 2.5: Audio Boost", 1, 2, 5, 3, 5, 12, 2, 0x0080},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Device(0x4210, c.major, c.minor);
        device.deviceMode = c.mode;
        device.variantA = c.variantA;
        device.variantB = c.variantB;
        Build();
        ASSERT_EQ(Value(c.row), "1") << "a cleared record shows the setting off";
        ClickEnable(c.row);
        EXPECT_EQ(Word(c.word), c.mask);
        ClickDisable(c.row);
        EXPECT_EQ(Word(c.word), 0);
    }
}

TEST_F(GridValueRulesBlock1Test, HdSpeakerAccessoryClearsAudioBoostAndRemakesItsRow)
{
    Device(0x4210, 2, 1);
    working.SetAudioBoostWord2Bit7(1);
    device.uiLanguage = UI_LANG_GERMAN;
    Build();
    CCellCtrl* oldBoost = grid.GetCell(12, 2);
    ASSERT_EQ(Value(12), "0");
    ClickEnable(13); // the accessory on while Audio Boost is on
    EXPECT_EQ(working.GetHdSpeakerAccessoryWord4Bit15(), 1);
    EXPECT_EQ(working.GetAudioBoostWord2Bit7(), 0);
    auto* boost = dynamic_cast<CCellCheckBox*>(grid.GetCell(12, 2));
    ASSERT_NE(boost, nullptr);
    EXPECT_NE(static_cast<CCellCtrl*>(boost), oldBoost);
    EXPECT_EQ(Value(12), "1");
    EXPECT_TRUE(Disabled(12));
    EXPECT_EQ(boost->m_checkedText, GetTextEnable(UI_LANG_GERMAN));
    EXPECT_EQ(boost->m_uncheckedText, GetTextDisable(UI_LANG_GERMAN));
    EXPECT_EQ(grid.GetItemText(12, 1), g_textAudioBoostCaption[UI_LANG_GERMAN]);
    EXPECT_FALSE(Disabled(14));

    ClickDisable(13); // the accessory off: Audio Boost free again, the equalizer not
    EXPECT_EQ(working.GetHdSpeakerAccessoryWord4Bit15(), 0);
    EXPECT_FALSE(Disabled(12));
    EXPECT_TRUE(Disabled(14));
    EXPECT_EQ(working.GetAudioBoostWord2Bit7(), 0);

    CCellCtrl* kept = grid.GetCell(12, 2);
    ClickEnable(13); // on again while Audio Boost is off: the row is only disabled
    EXPECT_EQ(grid.GetCell(12, 2), kept);
    EXPECT_TRUE(Disabled(12));
    EXPECT_FALSE(Disabled(14));
    EXPECT_EQ(refreshes, 3);
}

TEST_F(GridValueRulesBlock1Test, BitRulesKeepTheUpperHalfOfTheSlot)
{
    Device(0x321D, 1, 0);
    working.m_settings[0] = 0x12340000;
    working.m_settings[3] = 0x00010000;
    Build();
    ClickEnable(2);  // VOX Phone: word 0 bit 0x0001 set while unchecked
    ClickEnable(5);  // HD Voice: word 3 bit 0x0400
    ClickDisable(6); // Voice Prompt: word 0 bit 0x0008 set while checked
    EXPECT_EQ(Word(0), 0x12340009);
    EXPECT_EQ(Word(3), 0x00010400);
    ClickDisable(2);
    EXPECT_EQ(Word(0), 0x12340008);
}

TEST_F(GridValueRulesBlock1Test, WhiteLedOfModel4610StoresTheAccessoryBitOnly)
{
    Device(0x4610, 1, 0);
    Build();
    ClickEnable(13);
    EXPECT_EQ(Word(4), 0x8000);
    EXPECT_EQ(Word(2), 0);
    ClickEnable(12);
    EXPECT_EQ(Word(2), 0x0001) << "Voice Command";
}

TEST_F(GridValueRulesBlock1Test, ProductsWithoutRulesChangeNothing)
{
    Device(0x4210, 1, 2);
    device.deviceMode = 1;
    Build();
    device.productId = 0x7777;
    ClickEnable(0);
    EXPECT_EQ(working.GetRirurivu(), 0);
    EXPECT_EQ(refreshes, 0);
}
