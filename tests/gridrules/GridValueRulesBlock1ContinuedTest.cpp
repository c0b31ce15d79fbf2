// Value-cell rules from model 0x3300 to the camera 0x5510: whole-slot and
// legacy-field stores, Rirurivu disabling the rows below it, the accessory
// freeing the equalizer, and the camera's recording with its four sources.
#include "grid/CCellCheckBox.h"
#include "gridrules/GridClickRules.h"
#include "model/DeviceSettings.h"
#include "tests/gridrules/GridClickRulesTestRig.h"

class GridValueRulesBlock1ContinuedTest : public GridClickRulesTest
{
protected:
    std::string Value(int row) { return std::string(grid.GetCell(row, 2)->GetText()); }
    bool Disabled(int row) { return (grid.GetCell(row, 2)->GetStyle() & CELL_STYLE_DISABLED) != 0; }
    int Word(int word) { return working.m_settings[word]; }
};

TEST_F(GridValueRulesBlock1ContinuedTest, WholeSlotsAndLegacyFieldsHoldExactlyZeroOrOne)
{
    Device(0x5520, 2, 0);
    device.variantA = 3;
    working.m_settings[18] = 0x7FFF0000;
    working.m_settings[20] = 0x12345;
    working.m_voicePrompt = 7;
    Build();
    ClickDisable(0);  // Audio Boost: word 18 holds 1 while checked
    ClickEnable(6);   // HD Intercom: word 20 holds 1 while unchecked
    ClickDisable(8);  // Voice Prompt: 1 while checked
    ClickEnable(1);   // VOX Phone: 1 while unchecked
    ClickDisable(11); // Zarerozo off: 1 while checked
    EXPECT_EQ(Word(18), 1);
    EXPECT_EQ(Word(20), 1);
    EXPECT_EQ(working.m_voicePrompt, 1);
    EXPECT_EQ(working.m_voxPhone, 1);
    EXPECT_EQ(working.m_zarerozoOff, 1);
    ClickEnable(0);
    ClickDisable(6);
    EXPECT_EQ(Word(18), 0);
    EXPECT_EQ(Word(20), 0);
    EXPECT_EQ(refreshes, 7);
}

TEST_F(GridValueRulesBlock1ContinuedTest, RirurivuOnDisablesTheThreeRowsBelowIt)
{
    Device(0x3300, 1, 0);
    Build();
    ClickEnable(4);
    EXPECT_EQ(Word(24), 1);
    EXPECT_TRUE(Disabled(5));
    EXPECT_TRUE(Disabled(6));
    EXPECT_TRUE(Disabled(7));
    EXPECT_FALSE(Disabled(8));
    ClickDisable(4);
    EXPECT_EQ(Word(24), 0);
    EXPECT_FALSE(Disabled(5));
    EXPECT_FALSE(Disabled(6));
    EXPECT_FALSE(Disabled(7));
    Click(5, 2); // Audio Source Priority, a combo row
    EXPECT_EQ(refreshes, 2);
}

TEST_F(GridValueRulesBlock1ContinuedTest, AccessoryOnFreesTheEqualizerRow)
{
    Device(0x3340, 1, 0);
    working.m_settings[1] = 0x00050000;
    Build();
    ClickEnable(0);
    EXPECT_EQ(Word(1), 0x00052000);
    EXPECT_FALSE(Disabled(1));
    ClickDisable(0);
    EXPECT_EQ(Word(1), 0x00050000);
    EXPECT_TRUE(Disabled(1));
}

TEST_F(GridValueRulesBlock1ContinuedTest, ThresholdVersionsTakeTheLaterLayout)
{
    struct Case
    {
        int major, minor, row, word;
    };
    // Row 6 is High Quality A2DP below 1.3 (a legacy field), FM Station Guide from 1.3
    // (word 21); from 2.0 row 9 is FM Station Guide.
    const Case cases[] = {{1, 2, 6, -1}, {1, 3, 6, 21}, {2, 0, 9, 21}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.major << "." << c.minor);
        Device(0x5520, c.major, c.minor);
        Build();
        ClickEnable(c.row);
        if (c.word < 0)
            EXPECT_EQ(working.m_highQualityA2dp, 1);
        else
            EXPECT_EQ(Word(c.word), 1);
    }
}

TEST_F(GridValueRulesBlock1ContinuedTest, ClosedLayoutsSkipRowsOutsideTheirRows)
{
    Device(0x5610, 1, 0);
    Build();
    GridRuleInputs inputs;
    inputs.device = device;
    inputs.refresh = [this] { ++refreshes; };
    ApplyGridClickRules(grid, working, inputs, -1, 2);
    ApplyGridClickRules(grid, working, inputs, 7, 2);
    EXPECT_EQ(refreshes, 0);
    ClickDisable(6);
    EXPECT_EQ(working.m_zarerozoOff, 1);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(GridValueRulesBlock1ContinuedTest, CameraRecordingStartsWithThreeSourcesAndStopsWithTheLast)
{
    Device(0x5510, 1, 0);
    Build();
    ASSERT_EQ(working.GetSpeakerSoundRecording(), 0);
    ClickEnable(12); // recording on, no source chosen
    EXPECT_EQ(working.GetSpeakerSoundRecording(), 1);
    EXPECT_EQ(working.m_settings[10] & 0x0F00, 0x0700) << "music, FM radio and intercom; not phone";
    EXPECT_EQ(Value(13), "0");
    EXPECT_EQ(Value(14), "0");
    EXPECT_EQ(Value(15), "0");
    EXPECT_EQ(Value(16), "1");
    for (int row = 13; row <= 16; ++row)
        EXPECT_FALSE(Disabled(row)) << row;

    ClickDisable(13);
    ClickDisable(14);
    EXPECT_EQ(working.GetSpeakerSoundRecording(), 1) << "intercom is still chosen";
    ClickDisable(15); // the last source off: recording off
    EXPECT_EQ(working.GetSpeakerSoundRecording(), 0);
    EXPECT_EQ(Value(12), "1");
    for (int row = 13; row <= 16; ++row)
        EXPECT_TRUE(Disabled(row)) << row;
    EXPECT_EQ(working.m_settings[10] & 0x0F00, 0);

    working.SetSpeakerRecordingPhone(1);
    ClickEnable(12); // on again with a source chosen: no source changes
    EXPECT_EQ(working.m_settings[10] & 0x0F00, 0x0800);
    ClickDisable(12); // off: the sources keep their bits
    EXPECT_EQ(working.m_settings[10] & 0x0F00, 0x0800);
    EXPECT_TRUE(Disabled(16));
}

TEST_F(GridValueRulesBlock1ContinuedTest, ClickOnADisabledSourceKeepsRecordingShownOff)
{
    Device(0x5510, 2, 0);
    Build(); // recording off, no source chosen: the source rows are disabled
    ASSERT_TRUE(Disabled(17));
    ASSERT_EQ(Value(16), "1");
    ClickEnable(17); // a disabled cell keeps its value; its rule still runs
    EXPECT_EQ(working.GetSpeakerSoundRecording(), 0);
    EXPECT_EQ(Value(16), "1") << "the box still shows recording off";
    EXPECT_EQ(refreshes, 1);
}
