// The third section of the product chain: the camera headset's sets, the
// mode-dependent accessory rules, the intercom units without help buttons and
// the sets of 0x3110.
#include "tests/gridrows/GridBuilderTestRig.h"

using GridBuilderSection3Test = GridBuilderTest;

// The camera headset 0x5510 is built at four firmware levels. Each case checks the row count,
// where the Video Mode row sits and how many modes it offers, and the first of four source rows.
// At 1.9, for example, that is 18 rows, Video Mode at row 8 with 2 options, and the sources at
// rows 13 to 16. Auto Camera Sleep is the last row at every level.
TEST_F(GridBuilderSection3Test, TheCameraHeadsetGrowsWithItsFirmware)
{
    struct Case
    {
        int major, minor;
        size_t rows;
        int videoModeRow;
        size_t videoModes;
        int firstSourceRow;
    };
    // clang-format off
    const Case cases[] = {
        {1, 9, 18, 8,  2, 13},
        {2, 0, 22, 9,  3, 17},
        {2, 2, 23, 10, 3, 18},
        {3, 0, 25, 12, 3, 20},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.major << "." << c.minor);
        Device(0x5510, c.major, c.minor);
        working.m_settings[10] = 0; // speaker sound recording off
        // Both words are cleared on each pass, so the disabled rows come from speaker sound
        // recording alone.
        working.m_settings[24] = 0;
        Build();
        std::vector<BuiltRow> rows = Rows();
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(rows[c.videoModeRow].caption, "Video Mode");
        EXPECT_EQ(rows[c.videoModeRow].options.size(), c.videoModes);
        EXPECT_EQ(rows[c.firstSourceRow].caption, "▶ Music");
        // With recording off, exactly the four source rows are disabled, nothing more.
        EXPECT_EQ(DisabledRows(), (std::vector<int>{c.firstSourceRow, c.firstSourceRow + 1,
                                                    c.firstSourceRow + 2, c.firstSourceRow + 3}));
        EXPECT_EQ(rows.back().caption, "Auto Camera Sleep");
        ExpectDressedRows();

        // Bits 6 and 8 of word 10 (0x140) enable every source row, and the first one marks Enable
        // with "0".
        working.m_settings[10] = 1 << 6 | 1 << 8;
        Build();
        EXPECT_TRUE(DisabledRows().empty());
        EXPECT_EQ(Rows()[c.firstSourceRow].value, "0");
    }
}

// For 0x5570 at 1.4 with variant A 4, twelve rows are built. Which of rows 9 to 11 are disabled
// depends on the mode and on word 1 bit 9 (0x200). In mode 0, a clear bit disables row 11 and a
// set bit disables row 9. Mode 2 disables rows 9 and 10 whatever the bit, plus row 11 while it is
// clear.
TEST_F(GridBuilderSection3Test, AccessoryRowsOf5570FollowTheDeviceMode)
{
    Device(0x5570, 1, 4);
    inputs.variantA = 4;
    struct Case
    {
        int mode, accessoryBit;
        std::vector<int> disabled;
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, {11}},
        {0, 1, {9}},
        {1, 0, {11}},
        {1, 1, {}},
        {2, 0, {9, 10, 11}},
        {2, 1, {9, 10}},
        {7, 1, {}},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " bit " << c.accessoryBit);
        inputs.deviceMode = c.mode;
        working.m_settings[1] = c.accessoryBit << 9;
        Build();
        ASSERT_EQ(Rows().size(), 12u);
        EXPECT_EQ(DisabledRows(), c.disabled);
    }

    // 0x5580 at 2.6 with bit 9 set disables row 10 in modes 0, 1 and 2 alike, so its rule ignores
    // the mode.
    Device(0x5580, 2, 6);
    for (int mode : {0, 1, 2})
    {
        inputs.deviceMode = mode;
        working.m_settings[1] = 1 << 9;
        Build();
        EXPECT_EQ(DisabledRows(), std::vector<int>{10}) << "mode " << mode;
    }
}

// On 0x3560, firmware number 2 gives two rows and number 3 gives three. The volume shown is word 1
// minus 7, so 8 gives 1 and 12 gives 5. A microphone word of 13 matches no option and shows empty.
TEST_F(GridBuilderSection3Test, IntercomUnitsShowCombosWithoutHelpButtons)
{
    Device(0x3560, 1, 4, 0, 2);
    working.m_settings[0] = 1;
    working.m_settings[1] = 8;
    Build();
    EXPECT_EQ(Summary(), (std::vector<std::string>{"Channel = Channel 1", "Volume = 1"}));
    Device(0x3560, 1, 4, 0, 3);
    working.m_settings[0] = 9;
    working.m_settings[1] = 12;
    working.m_settings[2] = 13;
    Build();
    EXPECT_EQ(Summary(),
              (std::vector<std::string>{"Channel = Channel 9", "Volume = 5", "Microphone sensitivity = "}));
    std::vector<BuiltRow> rows = Rows();
    for (size_t row = 0; row < rows.size(); ++row)
    {
        // Column 0 holds no cell, so these rows have no help button.
        EXPECT_EQ(dialog.m_grid.GetCell(static_cast<int>(row), 0), nullptr);
        EXPECT_EQ(rows[row].kind, "combo");
    }
    // 0x3540, 0x3500 and 0x3570 at 1.3 each show the Channel row only.
    for (int product : {0x3540, 0x3500, 0x3570})
    {
        Device(product, 1, 3);
        Build();
        EXPECT_EQ(Captions(), std::vector<std::string>{"Channel"}) << std::hex << product;
    }
}

// On 0x6481, word 25 of 0 shows Background Volume Level 1. On 0x5596, the language row offers
// English and Hindi, and only code 14 selects Hindi here; 13 and 2 both show English.
TEST_F(GridBuilderSection3Test, SmallSetsSelectTheirOptionsFromTheRightSource)
{
    Device(0x6481, 1, 0);
    working.m_settings[25] = 0;
    Build();
    EXPECT_EQ(Summary(), (std::vector<std::string>{"Background Volume = Level 1", "Rirurivu™ = Disable"}));

    Device(0x5596, 1, 0);
    for (int code : {14, 13, 2})
    {
        working.m_settings[1] = code;
        Build();
        EXPECT_EQ(Rows()[1].options, (std::vector<std::string>{"English", "Hindi"}));
        EXPECT_EQ(Rows()[1].value, code == 14 ? "Hindi" : "English") << code;
    }
}

// The sets of 0x3110 change with firmware and variant A. Guest Mode is present at 1.0 but not in
// the later cases, the Audio Equalizer is at row 16 from 3.1, and Davo Reach-Out is last from 3.4.
// Variant A 3 adds one row each time, for example FM Station Guide at 3.1.
TEST_F(GridBuilderSection3Test, Sets3110DropGuestModeAndGainTheEqualizerAndReachOut)
{
    struct Case
    {
        int major, minor, variantA;
        size_t rows;
        int row;
        const char* caption;
    };
    // clang-format off
    const Case cases[] = {
        {1, 0, 4, 15, 9,  "Guest Mode"},
        {1, 1, 4, 16, 3,  "Bluetooth Intercom Rirurivu™"},
        {2, 1, 4, 17, 0,  "Unit Language"},
        {3, 0, 4, 16, 11, "VOX Sensitivity"},
        {3, 1, 4, 17, 16, "Audio Equalizer"},
        {3, 1, 3, 18, 9,  "FM Station Guide"},
        {3, 4, 3, 19, 18, "Davo Reach-Out"},
        {3, 4, 4, 18, 17, "Davo Reach-Out"},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.major << "." << c.minor << " variant " << c.variantA);
        Device(0x3110, c.major, c.minor);
        inputs.variantA = c.variantA;
        Build();
        ASSERT_EQ(Captions().size(), c.rows);
        EXPECT_EQ(Captions()[c.row], c.caption);
        ExpectDressedRows();
    }

    Device(0x3110, 1, 0);
    // Word 0 becomes 0x8008: bit 15 for Guest Mode and bit 3 for Voice Prompt, with opposite
    // polarities.
    working.m_settings[0] = 1 << 15 | 1 << 3;
    Build();
    EXPECT_EQ(Rows()[9].value, "0") << "Guest Mode marks Enable while its bit is set";
    EXPECT_EQ(Rows()[4].value, "1") << "Voice Prompt marks Disable while word 0 bit 3 is set";

    Device(0x3110, 3, 1);
    inputs.variantA = 4;
    working.m_settings[0] = 0;
    working.m_settings[1] = 1 << 11;
    working.m_settings[3] = 1 << 10;
    inputs.deviceMode = 0;
    Build();
    // In mode 0, with word 1 bit 11 and word 3 bit 10 set, rows 4 and 14 are disabled.
    EXPECT_EQ(DisabledRows(), (std::vector<int>{4, 14}));
    inputs.deviceMode = 2;
    working.m_settings[3] = 0;
    Build();
    // Mode 2 with word 3 cleared adds rows 15 and 16.
    EXPECT_EQ(DisabledRows(), (std::vector<int>{4, 14, 15, 16}));
}
