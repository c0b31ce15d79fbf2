// Value-cell rules of the last block (models 0x3330 to 0x6024) on the grids
// the builder makes for them: bit rows keep the rest of their word, whole
// words and legacy fields take 0 or 1, Rirurivu and Varoduv disable their
// rows, firmware, variant and product id choose the layout, rows past a
// layout's range are skipped.
#include "grid/CCellCheckBox.h"
#include "gridrules/GridClickRules.h"
#include "model/DeviceSettings.h"
#include "tests/gridrules/GridClickRulesTestRig.h"
#include "text/TextArrays.h"

#include <iterator>
#include <vector>

class GridValueRulesBlock6Test : public GridClickRulesTest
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
        GridRuleInputs inputs;
        inputs.device = device;
        inputs.refresh = [this] { ++refreshes; };
        ApplyGridClickRules(grid, working, inputs, row, 2);
    }
};

TEST_F(GridValueRulesBlock6Test, BitRowsStoreTheirStateAndKeepTheRestOfTheWord)
{
    struct Case
    {
        const char* name;
        int product, major, minor;
        int row;
        const TextArray* caption;
        int word, mask;
        bool setWhileUnchecked;
    };
    // clang-format off
    const Case cases[] = {
        {"0x3330 VOX Phone", 0x3330, 1, 0, 3, &g_textVoxPhoneCaption, 0, 0x0001, true},
        {"0x3330 Advanced features", 0x3330, 1, 0, 16, &g_textAdvancedFeaturesCaption, 1, 0x1000, true},
        {"0x3116 below 2.0: Guest Mode", 0x3116, 1, 9, 11, &g_textGuestModeCaption, 0, 0x8000, true},
        {"0x3116 below 2.0: Voice Command", 0x3116, 1, 9, 16, &g_textVoiceCommandCaption, 1, 0x0400, true},
        {"0x3116 from 2.0: Voice Command", 0x3116, 2, 0, 15, &g_textVoiceCommandCaption, 1, 0x0400, true},
        {"0x3116 High Quality A2DP", 0x3116, 2, 0, 7, &g_textHighQualityA2dpCaption, 0, 0x0020, true},
        {"0x3118 Audio Boost", 0x3118, 1, 0, 1, &g_textAudioBoostCaption, 0, 0x0400, false},
        {"0x3800 Davo Reach-Out", 0x3800, 1, 0, 5, &g_textRevuReachOutCaption, 3, 0x0400, true},
        {"0x3136 Varoduv Volume Management", 0x3136, 1, 2, 4, &g_textVaroduvVolumeManagementCaption, 1, 0x0040, true},
        {"0x3142 Rirurivu Volume Management", 0x3142, 1, 0, 3, &g_textRirurivuVolumeManagementCaption, 1, 0x0040, false},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Device(c.product, c.major, c.minor);
        working.m_settings[c.word] = 0x43211234 & ~c.mask;
        Build();
        ASSERT_EQ(Caption(c.row), std::string((*c.caption)[0]));
        ClickEnable(c.row);
        EXPECT_EQ(Word(c.word), (0x43211234 & ~c.mask) | (c.setWhileUnchecked ? c.mask : 0));
        ClickDisable(c.row);
        EXPECT_EQ(Word(c.word), (0x43211234 & ~c.mask) | (c.setWhileUnchecked ? 0 : c.mask));
    }
}

TEST_F(GridValueRulesBlock6Test, WholeWordsAndLegacyFieldsTakeZeroOrOne)
{
    Device(0x3136, 1, 2);
    working.m_settings[39] = 0x0101;
    Build();
    ASSERT_EQ(Caption(6), std::string(g_textFmRadioCaption[0]));
    ClickEnable(6);
    EXPECT_EQ(Word(39), 1);
    ClickDisable(6);
    EXPECT_EQ(Word(39), 0);

    Device(0x5710, 1, 2);
    Build();
    ASSERT_EQ(Caption(6), std::string(g_textHighQualityA2dpCaption[0]));
    ClickEnable(6);
    EXPECT_EQ(working.m_highQualityA2dp, 1);
    ClickDisable(0); // Audio Boost: word 18, 1 while checked
    EXPECT_EQ(Word(18), 1);
    ClickDisable(8); // Zarerozo: off while checked
    EXPECT_EQ(working.m_zarerozoOff, 1);
    EXPECT_EQ(refreshes, 5);
}

TEST_F(GridValueRulesBlock6Test, RirurivuAndVaroduvDisableTheirRows)
{
    struct Case
    {
        const char* name;
        int product, major, minor, variantA;
        int row;
        std::vector<int> dependents;
    };
    const Case cases[] = {
        {"0x5622 from 2.0", 0x5622, 2, 0, 3, 4, {5, 6, 7}},
        {"0x5524 from 2.0", 0x5524, 2, 0, 3, 1, {2, 3}},
        {"0x5410 from 1.1", 0x5410, 1, 1, 3, 3, {4}},
        {"0x5412 from 1.2, variant 4", 0x5412, 1, 2, 4, 4, {5, 6, 7}},
        {"0x6028", 0x6028, 1, 0, 3, 0, {1, 6}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Device(c.product, c.major, c.minor);
        device.variantA = c.variantA;
        working.m_settings[24] = 0x0101;
        Build();
        ClickDisable(c.row);
        EXPECT_EQ(Word(24), 0);
        for (int row : c.dependents)
            EXPECT_FALSE(Disabled(row)) << row;
        ClickEnable(c.row);
        EXPECT_EQ(Word(24), 1);
        for (int row : c.dependents)
            EXPECT_TRUE(Disabled(row)) << row;
    }
}

TEST_F(GridValueRulesBlock6Test, FirmwareVariantAndProductChooseTheRow)
{
    Device(0x5624, 2, 0); // Audio Source Priority in row 4: skipped
    Build();
    ApplyRules(4);
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(Word(24), 0);

    Device(0x5412, 1, 2); // row 10 is FM Station Guide unless variant 4
    device.variantA = 3;
    Build();
    ClickEnable(10);
    EXPECT_EQ(Word(21), 1);
    EXPECT_EQ(working.m_sidetone, 0);
    device.variantA = 4;
    Build();
    ClickEnable(10);
    EXPECT_EQ(working.m_sidetone, 1);
    EXPECT_EQ(refreshes, 2);

    Device(0x3050, 1, 4); // variant 4 from 1.4: only Voice Prompt
    device.variantA = 4;
    PlainRows(3);
    ApplyRules(1);
    ApplyRules(-1);
    EXPECT_EQ(refreshes, 2);
    ClickDisable(0);
    EXPECT_EQ(working.m_voicePrompt, 1);
    EXPECT_EQ(refreshes, 3);

    Device(0x6010, 1, 1); // rows past the range are skipped; without a range they refresh
    PlainRows(11);
    ApplyRules(9);
    EXPECT_EQ(refreshes, 3);
    Device(0x5622, 1, 1);
    ApplyRules(9);
    EXPECT_EQ(refreshes, 4);
    // Without a range a click below the last row (row -1) refreshes too.
    Device(0x5622, 1, 0);
    ApplyRules(-1);
    Device(0x5623, 1, 1);
    ApplyRules(-1);
    EXPECT_EQ(refreshes, 6);
}

TEST_F(GridValueRulesBlock6Test, Model5412OnVariant4RefreshesOnTheRowItsGridLacks)
{
    Device(0x5412, 1, 2);
    device.variantA = 4;
    Build();
    ASSERT_EQ(grid.GetItemCount(), 12);
    const std::vector<int> words(std::begin(working.m_settings), std::end(working.m_settings));
    ApplyRules(12);
    EXPECT_EQ(refreshes, 1);
    ApplyRules(13);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(std::vector<int>(std::begin(working.m_settings), std::end(working.m_settings)), words);
}

TEST_F(GridValueRulesBlock6Test, IntercomOfModel3330ExcludesTheOtherSideAndRebuilds)
{
    Device(0x3330, 1, 0);
    working.m_settings[0] = 0x0800;
    working.m_settings[3] = 0x0400;
    Build();
    ClickEnable(5);
    EXPECT_EQ(Word(1), 0x0800);
    EXPECT_EQ(Word(0), 0);
    EXPECT_EQ(Word(3), 0);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(Value(6), "1");
    EXPECT_EQ(Value(7), "1");
    ClickDisable(5);
    EXPECT_EQ(Word(1), 0);
    EXPECT_EQ(rebuilds, 1);

    ClickDisable(1); // HD Speaker Accessory on: the Audio Equalizer is disabled
    EXPECT_TRUE(Disabled(2));
    ClickEnable(1);
    EXPECT_FALSE(Disabled(2));
    EXPECT_EQ(Word(1), 0x2000);
}

TEST_F(GridValueRulesBlock6Test, BluetoothRirurivuOfModel3116OnlyDisablesHdIntercom)
{
    Device(0x3116, 2, 0);
    working.m_settings[0] = 0x0800;
    Build();
    ClickEnable(4);
    EXPECT_EQ(Word(1), 0x0800);
    EXPECT_EQ(Word(0), 0x0800);
    EXPECT_TRUE(Disabled(5));
    EXPECT_EQ(rebuilds, 0);
    ClickDisable(4);
    EXPECT_FALSE(Disabled(5));
}
