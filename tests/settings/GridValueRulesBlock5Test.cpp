// Value-cell rules of the fifth block (models 0x3134 to 0x3310) on the grids
// the builder makes for them: firmware and variant level choose the layout,
// each row stores its bit, the intercom settings exclude each other, the HD
// speaker accessory of model 0x3310 frees the Audio Equalizer.
#include "grid/CCellCheckBox.h"
#include "model/DeviceSettings.h"
#include "settings/GridClickRules.h"
#include "tests/settings/GridClickRulesTestRig.h"
#include "text/TextArrays.h"

// Same helpers as the fourth block's fixture, over the same click-rules rig.
class GridValueRulesBlock5Test : public GridClickRulesTest
{
protected:
    std::string Value(int row) { return std::string(grid.GetCell(row, 2)->GetText()); }
    bool Disabled(int row) { return (grid.GetCell(row, 2)->GetStyle() & CELL_STYLE_DISABLED) != 0; }
    std::string Caption(int row) { return std::string(grid.GetItemText(row, 1)); }
    int Word(int word) { return working.m_settings[word]; }
    // The rules of a click on the row's value cell without the routing (a
    // click on a combo cell would open its list).
    void ApplyRules(int row)
    {
        // Only device and refresh are set, and the refresh counter tells skipped rows from rows
        // without a rule.
        GridRuleInputs inputs;
        inputs.device = device;
        inputs.refresh = [this] { ++refreshes; };
        ApplyGridClickRules(grid, working, inputs, row, 2);
    }
};

TEST_F(GridValueRulesBlock5Test, FirmwareAndLevelChooseTheRowAndEachRowStoresItsBit)
{
    // One row to probe. Firmware and level choose the layout; word and mask say where the row
    // stores; setWhileUnchecked says whether Enable sets the mask (true) or clears it.
    struct Case
    {
        const char* name;
        int product, major, minor, level;
        int row;
        const TextArray* caption;
        int word, mask;
        bool setWhileUnchecked;
    };
    // clang-format off
    const Case cases[] = {
        {"0x3134 at 1.0: VOX Phone", 0x3134, 1, 0, 0, 2, &g_textVoxPhoneCaption, 0, 0x0001, true},
        {"0x3134 at 1.1, level 7: Audio Boost", 0x3134, 1, 1, 7, 2, &g_textAudioBoostCaption, 0, 0x0400, false},
        {"0x3132 at 1.3, level 0: Davo Reach-Out", 0x3132, 1, 3, 0, 17, &g_textRevuReachOutCaption, 4, 0x0200, true},
        {"0x3218 at 2.2, level 8: Davo Reach-Out", 0x3218, 2, 2, 8, 19, &g_textRevuReachOutCaption, 4, 0x0200, true},
        {"0x3210 at 1.1, level 15: Voice Assistant", 0x3210, 1, 1, 15, 10, &g_textVoiceAssistantCaption, 4, 0x0100, true},
        {"0x3223: Voice Assistant", 0x3223, 1, 0, 0, 9, &g_textVoiceAssistantCaption, 4, 0x0100, true},
        {"0x3214 level 7: Davo Reach-Out", 0x3214, 2, 5, 7, 16, &g_textRevuReachOutCaption, 4, 0x0200, true},
        {"0x3214 level 8: Voice Assistant", 0x3214, 2, 5, 8, 17, &g_textVoiceAssistantCaption, 4, 0x0100, true},
        {"0x3217 level 8: Davo Reach-Out", 0x3217, 2, 1, 8, 17, &g_textRevuReachOutCaption, 4, 0x0200, true},
        {"0x3217 level 0: Davo Reach-Out", 0x3217, 2, 1, 0, 15, &g_textRevuReachOutCaption, 4, 0x0200, true},
        {"0x3232 at any level: the low-level rows", 0x3232, 1, 2, 12, 8, &g_textVoiceAssistantCaption, 4, 0x0100, true},
        {"0x3900: Varoduv Volume Management", 0x3900, 1, 0, 0, 13, &g_textVaroduvVolumeManagementCaption, 1, 0x0040, true},
        {"0x3240: FM Station Guide", 0x3240, 1, 0, 0, 10, &g_textFmStationGuideCaption, 0, 0x1000, true},
        {"0x3154: Zarerozo", 0x3154, 1, 0, 0, 11, &g_textZarerozoCaption, 0, 0x0200, false},
        {"0x3260: Varoduv Volume Management", 0x3260, 1, 0, 0, 12, &g_textVaroduvVolumeManagementCaption, 1, 0x0040, true},
        {"0x3320: Advanced features", 0x3320, 1, 0, 0, 15, &g_textAdvancedFeaturesCaption, 1, 0x1000, true},
        {"0x3310: Advanced features", 0x3310, 1, 0, 0, 16, &g_textAdvancedFeaturesCaption, 1, 0x1000, true},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Device(c.product, c.major, c.minor);
        device.variantLevel = c.level;
        // The seed 0x7C000301 already has bits 0x0001, 0x0100 and 0x0200 set, and its upper half
        // must survive every bit rule. Davo Reach-Out (0x0200) keeps 0x7C000301 on Enable and
        // reads 0x7C000101 on Disable. Audio Boost (0x0400) keeps it on Enable and reads
        // 0x7C000701 on Disable.
        working.m_settings[c.word] = 0x7C000301;
        Build();
        ASSERT_EQ(Caption(c.row), std::string((*c.caption)[0]));
        ClickEnable(c.row);
        EXPECT_EQ(Word(c.word), c.setWhileUnchecked ? (0x7C000301 | c.mask) : (0x7C000301 & ~c.mask));
        ClickDisable(c.row);
        EXPECT_EQ(Word(c.word), c.setWhileUnchecked ? (0x7C000301 & ~c.mask) : (0x7C000301 | c.mask));
        // Each case makes two clicks and so two refreshes; the count is reset for the next case.
        EXPECT_EQ(refreshes, 2);
        refreshes = 0;
    }
}

TEST_F(GridValueRulesBlock5Test, MicrophoneTypeOnlyAtTheHighLevels)
{
    // At 1.4, level 8, row 1 is Microphone Type. Disable writes 8 into bits 4 to 7 of word 4
    // (0x0305 to 0x0385), and Enable writes 9 (0x0395).
    Device(0x3134, 1, 4);
    device.variantLevel = 8;
    working.m_settings[4] = 0x0305;
    Build();
    ClickDisable(1);
    EXPECT_EQ(Word(4), 0x0385);
    ClickEnable(1);
    EXPECT_EQ(Word(4), 0x0395);

    // At level 7, row 1 is the Audio Equalizer, whose rule leaves word 4 and the refresh count as
    // they were.
    device.variantLevel = 7;
    Build();
    ApplyRules(1); // the Audio Equalizer
    EXPECT_EQ(Word(4), 0x0395);
    EXPECT_EQ(refreshes, 2);
}

TEST_F(GridValueRulesBlock5Test, SkippedRowsChangeNothingAndRefreshNothing)
{
    Device(0x3310, 1, 0);
    Build();
    for (int row : {0, 2, 12, 13, 15})
        ApplyRules(row);
    Device(0x3223, 1, 0);
    Build();
    for (int row : {0, 1, 2, 13, 14, 16})
        ApplyRules(row);
    // None of the eleven skipped clicks refreshed.
    EXPECT_EQ(refreshes, 0);
    ApplyRules(18); // below the rows: no cell, no rule, a refresh
    EXPECT_EQ(refreshes, 1);
    // Every settings word is still zero, so no skipped row stored anything.
    EXPECT_EQ(std::vector<int>(working.m_settings, working.m_settings + SETTINGS_WORD_COUNT),
              std::vector<int>(SETTINGS_WORD_COUNT, 0));
}

TEST_F(GridValueRulesBlock5Test, IntercomSettingsSwitchTheOtherSideOnAndRebuild)
{
    // At 1.4, level 3 puts the intercom rows on rows 5 to 7, with both the Rirurivu bit 0x0800 in
    // word 0 and the HD Voice bit 0x0400 in word 3 set.
    Device(0x3134, 1, 4);
    device.variantLevel = 3;
    working.m_settings[0] = 0x0800;
    working.m_settings[3] = 0x0400;
    Build();
    ClickEnable(5); // Bluetooth Intercom Rirurivu off
    EXPECT_EQ(Word(1), 0x0800);
    EXPECT_EQ(Word(0), 0);
    // Unlike model 0x3215, word 3 loses its 0x0400 here when Rirurivu goes off, and the rebuilt
    // grid shows "1" on rows 6 and 7.
    EXPECT_EQ(Word(3), 0);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(Value(6), "1");
    EXPECT_EQ(Value(7), "1");

    ClickEnable(7); // HD Voice off: Bluetooth Intercom Rirurivu on
    EXPECT_EQ(Word(3), 0x0400);
    EXPECT_EQ(Word(1), 0);
    EXPECT_EQ(rebuilds, 2);
    EXPECT_EQ(Value(7), "0");
    EXPECT_EQ(Value(5), "1");

    ClickDisable(7);
    // Clicking row 7 the other way clears only word 3's 0x0400 and asks for no rebuild.
    EXPECT_EQ(Word(3), 0);
    EXPECT_EQ(rebuilds, 2);
}

TEST_F(GridValueRulesBlock5Test, HdIntercomOfModel3260ClearsTheRirurivuBitWithoutItsRow)
{
    Device(0x3260, 1, 0);
    working.m_settings[1] = 0x0800;
    Build();
    ASSERT_EQ(Caption(4), std::string(g_textHdIntercomCaption[0]));
    // Although no row shows Rirurivu on 0x3260, clicking HD Intercom moves 0x0800 from word 1 to
    // word 0 and rebuilds once.
    ClickEnable(4);
    EXPECT_EQ(Word(0), 0x0800);
    EXPECT_EQ(Word(1), 0);
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(GridValueRulesBlock5Test, HdSpeakerAccessoryOfModel3310FreesTheAudioEqualizer)
{
    Device(0x3310, 1, 0);
    working.m_settings[1] = 0x2000;
    Build();
    ASSERT_FALSE(Disabled(2));
    // Disable clears 0x2000 in word 1 and disables row 2; Enable restores both. Neither click
    // rebuilds, and each refreshes once.
    ClickDisable(1);
    EXPECT_EQ(Word(1), 0);
    EXPECT_TRUE(Disabled(2));
    ClickEnable(1);
    EXPECT_EQ(Word(1), 0x2000);
    EXPECT_FALSE(Disabled(2));
    EXPECT_EQ(rebuilds, 0);
    EXPECT_EQ(refreshes, 2);
}
