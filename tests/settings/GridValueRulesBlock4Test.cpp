// Value-cell rules of the fourth block (models 0x5596 to 0x3221) on the grids
// the builder makes for them: each row stores its box's state in its field,
// word or bit; Rirurivu disables its rows; the intercom settings exclude each
// other and rebuild; the HD speaker accessory remakes the Audio Boost row.
#include "grid/CCellCheckBox.h"
#include "model/DeviceSettings.h"
#include "settings/GridClickRules.h"
#include "tests/settings/GridClickRulesTestRig.h"
#include "text/TextArrays.h"
#include "text/TextFunctions.h"

// Fixture over the click-rules rig. Its helpers read the grid and the working record that the
// rig's clicks change, so a test can compare a cell's text, style or caption with the settings
// word the click stored into.
class GridValueRulesBlock4Test : public GridClickRulesTest
{
protected:
    // Returns the text of the value cell, which these tests expect to be "0" or "1".
    std::string Value(int row) { return std::string(grid.GetCell(row, 2)->GetText()); }
    // True while the value cell carries CELL_STYLE_DISABLED, which rules set and clear on rows
    // that depend on another row.
    bool Disabled(int row) { return (grid.GetCell(row, 2)->GetStyle() & CELL_STYLE_DISABLED) != 0; }
    std::string Caption(int row) { return std::string(grid.GetItemText(row, 1)); }
    // Returns a settings word of the working record, read back after a click to check the bits a
    // rule stored.
    int Word(int word) { return working.m_settings[word]; }
    // The rules of a click on row's value cell without the routing (a click
    // on a combo cell would open its list).
    void ApplyRules(int row)
    {
        // Only device and refresh are filled in, so no rebuild callback or parent window reaches
        // the rules. Counting refreshes lets a test tell a skipped row (count unchanged) from a
        // row without a rule (count up by one).
        GridRuleInputs inputs;
        inputs.device = device;
        inputs.refresh = [this] { ++refreshes; };
        ApplyGridClickRules(grid, working, inputs, row, 2);
    }
};

TEST_F(GridValueRulesBlock4Test, RirurivuOfModel5596DisablesItsRowsAndLegacyFieldsFollowTheirBoxes)
{
    Device(0x5596, 1, 0);
    Build();
    ASSERT_EQ(Caption(4), std::string(g_textRirurivuCaption[0]));
    // Enabling Rirurivu stores 1 in word 24 and disables rows 5 to 7. Disabling stores 0 and
    // enables them again.
    ClickEnable(4);
    EXPECT_EQ(Word(24), 1);
    for (int row : {5, 6, 7})
        EXPECT_TRUE(Disabled(row)) << row;
    ClickDisable(4);
    EXPECT_EQ(Word(24), 0);
    for (int row : {5, 6, 7})
        EXPECT_FALSE(Disabled(row)) << row;

    // These rows store into named fields instead of words. VOX phone takes 1 on Enable and VOX
    // intercom 0 on Disable, while Voice Prompt is inverted: 1 on Disable, 0 on Enable.
    ClickEnable(2);
    EXPECT_EQ(working.m_voxPhone, 1);
    ClickDisable(3);
    EXPECT_EQ(working.m_voxIntercom, 0);
    ClickDisable(8);
    EXPECT_EQ(working.m_voicePrompt, 1);
    ClickEnable(8);
    EXPECT_EQ(working.m_voicePrompt, 0);
    // Six clicks give six refreshes, and none of these rows asks for a rebuild.
    EXPECT_EQ(refreshes, 6);
    EXPECT_EQ(rebuilds, 0);
}

TEST_F(GridValueRulesBlock4Test, EachRowStoresItsStateInItsWordOrBit)
{
    // One row to probe. Product, firmware, variantA and level choose the layout; row and caption
    // locate the row; word and mask say where its state lands; setWhileUnchecked says whether
    // Enable sets the mask (true) or clears it.
    struct Case
    {
        const char* name;
        int product, major, minor, variantA, level;
        int row;
        const TextArray* caption;
        int word, mask;
        bool setWhileUnchecked;
    };
    // clang-format off
    const Case cases[] = {
        {"0x4023 below 2.3: HD Voice second", 0x4023, 2, 2, 3, 0, 1, &g_textHdVoiceCaption, 22, 1, true},
        {"0x4023 from 2.3: Rirurivu second", 0x4023, 2, 3, 3, 0, 1, &g_textRirurivuCaption, 24, 1, true},
        {"0x5591 not variant 4: FM Station Guide", 0x5591, 1, 0, 3, 0, 9, &g_textFmStationGuideCaption, 21, 1, true},
        {"0x5594 not variant 4: FM Station Guide", 0x5594, 1, 0, 3, 0, 8, &g_textFmStationGuideCaption, 21, 1, true},
        {"0x5592 HD Voice", 0x5592, 1, 0, 3, 0, 4, &g_textHdVoiceCaption, 22, 1, true},
        {"0x6322 Rirurivu", 0x6322, 1, 0, 3, 0, 5, &g_textRirurivuCaption, 24, 1, true},
        {"0x6038 Audio Boost", 0x6038, 1, 0, 3, 0, 0, &g_textAudioBoostCaption, 18, 1, false},
        {"0x6039 AUTO OFF", 0x6039, 1, 0, 3, 0, 5, &g_textAutoOffCaption, 1, 0x0800, true},
        {"0x6038 Simple Mode", 0x6038, 1, 0, 3, 0, 6, &g_textSimpleModeCaption, 1, 0x0400, true},
        {"0x3150 Voice Prompt", 0x3150, 1, 0, 3, 0, 1, &g_textVoicePromptCaption, 0, 0x0008, false},
        {"0x6814 Adaptive Light", 0x6814, 1, 0, 3, 0, 2, &g_textAdaptiveLightCaption, 0, 0x0040, true},
        {"0x6804 Davo Reach-Out", 0x6804, 1, 0, 3, 0, 3, &g_textRevuReachOutCaption, 0, 0x0020, true},
        {"0x6821 Audio Boost", 0x6821, 1, 0, 3, 0, 6, &g_textAudioBoostCaption, 0, 0x0080, true},
        {"0x6825 Auto On-Off", 0x6825, 1, 0, 3, 0, 8, &g_textAutoOnOffCaption, 0, 0x0100, true},
        {"0x6806 FM Station Guide", 0x6806, 1, 0, 3, 0, 7, &g_textFmStationGuideCaption, 0, 0x0008, true},
        {"0x6846 Automatic Power Off", 0x6846, 1, 0, 3, 0, 8, &g_textAutomaticPowerOffCaption, 0, 0x0200, true},
        {"0x5553 HD Voice", 0x5553, 1, 0, 3, 0, 1, &g_textHdVoiceCaption, 0, 0x2000, true},
        {"0x5600 Davo Reach-Out", 0x5600, 1, 0, 3, 0, 8, &g_textRevuReachOutCaption, 2, 0x0020, true},
        {"0x6510 Varoduv Volume Management", 0x6510, 1, 0, 3, 0, 5, &g_textVaroduvVolumeManagementCaption, 1, 0x0400, true},
        {"0x3170 Zarerozo", 0x3170, 1, 2, 3, 0, 9, &g_textZarerozoCaption, 0, 0x0200, false},
        {"0x3264 Voice Assistant", 0x3264, 1, 0, 3, 0, 8, &g_textVoiceAssistantCaption, 4, 0x0100, true},
        {"0x3211 variant 4, low level: Audio Boost", 0x3211, 4, 3, 4, 3, 15, &g_textAudioBoostCaption, 0, 0x0400, false},
        {"0x3211 variant 4, high level: Davo Reach-Out", 0x3211, 4, 3, 4, 9, 16, &g_textRevuReachOutCaption, 4, 0x0200, true},
        {"0x3211 low level: FM Station Guide", 0x3211, 4, 3, 3, 0, 10, &g_textFmStationGuideCaption, 0, 0x1000, true},
        {"0x3211 high level: Audio Boost", 0x3211, 4, 3, 3, 15, 18, &g_textAudioBoostCaption, 0, 0x0400, false},
        {"0x3216 high level: Voice Assistant", 0x3216, 1, 0, 3, 8, 10, &g_textVoiceAssistantCaption, 4, 0x0100, true},
        {"0x321A low level: Davo Reach-Out", 0x321A, 1, 2, 3, 7, 17, &g_textRevuReachOutCaption, 4, 0x0200, true},
        {"0x3221 Varoduv Volume Management", 0x3221, 1, 0, 3, 0, 17, &g_textVaroduvVolumeManagementCaption, 1, 0x0040, true},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Device(c.product, c.major, c.minor);
        // Set before Build, because the builder and the rules choose the layout from these values;
        // the 0x3211 cases get different rows at levels 3, 9 and 15.
        device.variantA = c.variantA;
        device.variantLevel = c.level;
        // Bit rules keep the upper half of the slot; words from 18 on are
        // written whole.
        const int upper = c.word < 18 ? 0x5A5A0000 : 0;
        // Seeded before Build so the box starts from the stored value. For word 1 with mask
        // 0x0800, Enable must give 0x5A5A0800 and Disable 0x5A5A0000. The inverted Audio Boost
        // word 18 of 0x6038 starts at 0 and reads 0 after Enable, 1 after Disable.
        working.m_settings[c.word] = upper;
        Build();
        // The caption check stops the case when these inputs no longer put the expected row at
        // c.row, so a wrong row is never tested.
        ASSERT_EQ(Caption(c.row), std::string((*c.caption)[0]));
        ClickEnable(c.row);
        EXPECT_EQ(Word(c.word), upper | (c.setWhileUnchecked ? c.mask : 0));
        ClickDisable(c.row);
        EXPECT_EQ(Word(c.word), upper | (c.setWhileUnchecked ? 0 : c.mask));
    }
}

TEST_F(GridValueRulesBlock4Test, SkippedRowsRefreshNothingAndRowsWithoutRuleOnlyRefresh)
{
    Device(0x6481, 1, 0);
    Build();
    ApplyRules(0); // Background Volume
    // A skipped row changes nothing and does not refresh either.
    EXPECT_EQ(refreshes, 0);
    ClickEnable(1);
    // Row 1 has a rule: it stores 1 in word 24 and refreshes once.
    EXPECT_EQ(Word(24), 1);
    EXPECT_EQ(refreshes, 1);

    Device(0x5630, 1, 0);
    Build();
    // Reset so that the 0x5630 check sees only its own refreshes.
    refreshes = 0;
    ApplyRules(0);
    EXPECT_EQ(refreshes, 0);

    Device(0x5591, 1, 0);
    device.variantA = 4;
    Build();
    ClickEnable(9); // FM Station Guide is not stored on variant 4
    EXPECT_EQ(Word(21), 0);
    // Word 21 stays 0 but the click still refreshes once, so on variant 4 the row has no rule
    // rather than being skipped.
    EXPECT_EQ(refreshes, 1);
    ApplyRules(7); // Headset Language
    // Headset Language is skipped, so the count stays at 1.
    EXPECT_EQ(refreshes, 1);

    Device(0x3211, 1, 0);
    device.variantLevel = 16; // outside both level ranges: every click skipped
    Build();
    ApplyRules(2);
    // The skipped click on row 2 leaves the count at 1.
    EXPECT_EQ(refreshes, 1);
}

TEST_F(GridValueRulesBlock4Test, IntercomSettingsExcludeEachOtherAndRebuild)
{
    Device(0x3170, 1, 2);
    // Each word has its own upper half, so the checks below show that only the 0x0800 and 0x0400
    // bits move.
    working.m_settings[0] = 0x11110800;
    working.m_settings[1] = 0x22220000;
    working.m_settings[3] = 0x33330400;
    Build();
    ASSERT_EQ(Value(5), "0");
    ASSERT_EQ(Value(6), "0");
    ClickEnable(4); // Bluetooth Intercom Rirurivu off: HD Intercom and HD Voice on
    // Switching Rirurivu off sets 0x0800 in word 1 and clears 0x0800 in word 0 and 0x0400 in word
    // 3. The upper halves 0x1111, 0x2222 and 0x3333 stay, and the rebuilt grid shows "1" on rows 5
    // and 6.
    EXPECT_EQ(Word(1), 0x22220800);
    EXPECT_EQ(Word(0), 0x11110000);
    EXPECT_EQ(Word(3), 0x33330000);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(Value(5), "1");
    EXPECT_EQ(Value(6), "1");

    ClickEnable(6); // HD Voice off: Bluetooth Intercom Rirurivu on again
    // Turning HD Voice off restores 0x0400 in word 3 and clears 0x0800 in word 1 again, with a
    // second rebuild.
    EXPECT_EQ(Word(3), 0x33330400);
    EXPECT_EQ(Word(1), 0x22220000);
    EXPECT_EQ(rebuilds, 2);
    EXPECT_EQ(Value(4), "1");

    ClickDisable(6); // switching one on clears its own bit only
    EXPECT_EQ(Word(3), 0x33330000);
    EXPECT_EQ(Word(1), 0x22220000);
    EXPECT_EQ(rebuilds, 2);
    // Three clicks give three refreshes, so the rebuilding clicks refresh too.
    EXPECT_EQ(refreshes, 3);
}

TEST_F(GridValueRulesBlock4Test, BluetoothRirurivuOfModel3215KeepsWord3AndSetsHdIntercomInTheNewGrid)
{
    // Model 0x3215 follows the exclusion of 0x3170 except that word 3 keeps its 0x0400 when
    // Rirurivu goes off.
    Device(0x3215, 1, 0);
    working.m_settings[0] = 0x0800;
    working.m_settings[3] = 0x0400;
    Build();
    ClickEnable(6);
    EXPECT_EQ(Word(1), 0x0800);
    EXPECT_EQ(Word(0), 0);
    EXPECT_EQ(Word(3), 0x0400);
    EXPECT_EQ(rebuilds, 1);
    // Row 7 is disabled in the rebuilt grid. ClickDisable then clears word 1 and enables row 7
    // again without another rebuild.
    EXPECT_TRUE(Disabled(7));

    ClickDisable(6);
    EXPECT_EQ(Word(1), 0);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_FALSE(Disabled(7));
}

TEST_F(GridValueRulesBlock4Test, HdSpeakerAccessoryOfModel3215ForcesAudioBoostAndRemakesItsRow)
{
    Device(0x3215, 1, 0);
    // With French as the interface language, the remade row must take its caption and box texts
    // from French, not from the default.
    device.uiLanguage = UI_LANG_FRENCH;
    working.m_settings[4] = 0x0090;
    Build();
    // Kept for comparison, because the accessory rule replaces the row-1 cell object instead of
    // editing it.
    CCellCtrl* oldBoost = grid.GetCell(1, 2);
    ClickEnable(2); // the accessory off
    // Word 4 goes from 0x0090 to 0x0098, and Audio Boost is forced on through bit 0x0400 of word
    // 0. The new row-1 box reads "1" and is disabled, while row 3 stays enabled.
    EXPECT_EQ(Word(4), 0x0098);
    EXPECT_EQ(Word(0), 0x0400);
    auto* boost = dynamic_cast<CCellCheckBox*>(grid.GetCell(1, 2));
    ASSERT_NE(boost, nullptr);
    EXPECT_NE(static_cast<CCellCtrl*>(boost), oldBoost);
    EXPECT_EQ(Value(1), "1");
    EXPECT_TRUE(Disabled(1));
    EXPECT_EQ(boost->m_checkedText, GetTextEnable(UI_LANG_FRENCH));
    EXPECT_EQ(boost->m_uncheckedText, GetTextDisable(UI_LANG_FRENCH));
    EXPECT_EQ(Caption(1), std::string(g_textAudioBoostCaption[UI_LANG_FRENCH]));
    EXPECT_FALSE(Disabled(3));

    CCellCtrl* kept = grid.GetCell(1, 2);
    ClickDisable(2); // the accessory on: Audio Boost free, the equalizer not
    // Word 4 becomes 0x009A. Row 1 keeps the same cell object and is only enabled, row 3 is
    // disabled, and neither click rebuilt the grid.
    EXPECT_EQ(Word(4), 0x009A);
    EXPECT_EQ(grid.GetCell(1, 2), kept);
    EXPECT_FALSE(Disabled(1));
    EXPECT_TRUE(Disabled(3));
    EXPECT_EQ(rebuilds, 0);
}

TEST_F(GridValueRulesBlock4Test, MicrophoneTypeStoresEightOrNineAndKeepsTheRestOfWord4)
{
    Device(0x3221, 1, 0);
    // The outer digits are set so the checks prove that only bits 4 to 7 change: Disable writes 8
    // there (0x12340283) and Enable writes 9 (0x12340293).
    working.m_settings[4] = 0x12340203;
    Build();
    ASSERT_EQ(Caption(1), std::string(g_textMicrophoneTypeCaption[0]));
    ClickDisable(1);
    EXPECT_EQ(Word(4), 0x12340283);
    ClickEnable(1);
    EXPECT_EQ(Word(4), 0x12340293);
    ClickDisable(4); // Audio Boost: word 0 bit 0x0400, set while checked
    EXPECT_EQ(Word(0), 0x0400);
}
