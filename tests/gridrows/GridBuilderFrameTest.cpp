// The frame every row set shares: clearing, help buttons, captions in the UI
// language, check-box polarity, combo options and selections, and rebuilds.
#include "grid/CCellComboBox.h"
#include "model/ConnectedDevice.h"
#include "tests/gridrows/GridBuilderTestRig.h"
#include "text/UiLanguage.h"

using GridBuilderFrameTest = GridBuilderTest;

namespace
{
// Product 0x4210 from firmware 1.1 to 1.2 in any mode: six rows.
void SetUpSetB(DeviceSettings& working, GridBuildInputs& inputs)
{
    inputs.productId = 0x4210;
    inputs.firmware = FirmwareVersion{1, 1, 0, 0};
    working.m_productId = 0x4210;
}
} // namespace

// A filled six-row grid must be wiped completely, items, cells and cell keys alike, by each
// product that has no rows.
TEST_F(GridBuilderFrameTest, AProductWithoutRowsEmptiesAFilledGrid)
{
    SetUpSetB(working, inputs);
    Build();
    // This proves the grid was filled first, so the empty checks below show a real clearing.
    ASSERT_EQ(dialog.m_grid.GetItemCount(), 6);
    for (int product : {0, 0x1234, 0x3130})
    {
        SCOPED_TRACE(product);
        inputs.productId = product;
        Build();
        EXPECT_EQ(dialog.m_grid.GetItemCount(), 0);
        EXPECT_TRUE(dialog.m_grid.m_cells.empty());
        EXPECT_TRUE(dialog.m_grid.m_cellKeys.empty());
    }
}

TEST_F(GridBuilderFrameTest, RowsCarryAHelpButtonACaptionAndADressedValueCell)
{
    SetUpSetB(working, inputs);
    // The combined value is 0x8800.
    working.m_settings[2] = 1 << 15 | 1 << 11; // VOX Phone and Rirurivu on
    // Sensitivity is shown as Level 11 minus word 0, so 4 gives Level 7.
    working.m_settings[0] = 4;
    // Motion Sensor Sensitivity selects option word 3 minus 1, so 2 gives index 1, "Low".
    working.m_settings[3] = 2;
    Build();
    EXPECT_EQ(Summary(), (std::vector<std::string>{
                             "VOX Phone = Enable",
                             "Sidetone = Disable",
                             "Motion Sensor Sensitivity = Low",
                             "Rirurivu™ = Enable",
                             "Intercom-Varoduv Sensitivity = Level 7",
                             "Navigation App Support = Disable",
                         }));
    ExpectDressedRows();
    std::vector<BuiltRow> rows = Rows();
    EXPECT_EQ(rows[2].options, (std::vector<std::string>{"Disable", "Low", "High"}));
    EXPECT_EQ(rows[4].options.size(), 10u);
    EXPECT_EQ(rows[4].options.front(), "Level 1");
    EXPECT_EQ(rows[4].options.back(), "Level 10");
    // Six rows times one help button and one value cell makes twelve cells.
    EXPECT_EQ(dialog.m_grid.m_cells.size(), 12u) << "a help button and a value cell per row, nothing else";
}

TEST_F(GridBuilderFrameTest, CheckBoxesMarkEnableForAnyNonZeroAccessorValue)
{
    SetUpSetB(working, inputs);
    for (int rirurivuBit : {0, 1})
    {
        // Bits 28 to 30 are set. The expected value depends only on bit 11, so the builder must
        // read just the low half of the word.
        working.m_settings[2] = rirurivuBit << 11 | 0x7000'0000; // high half of the slot is not the device's
        Build();
        EXPECT_EQ(Rows()[3].value, rirurivuBit ? "0" : "1");
        // Rows 4 and 5 are disabled exactly when Rirurivu is off.
        EXPECT_EQ(Rows()[4].disabled, rirurivuBit == 0) << "Intercom-Varoduv Sensitivity follows Rirurivu";
        EXPECT_EQ(Rows()[5].disabled, rirurivuBit == 0) << "Navigation App Support follows Rirurivu";
    }
}

TEST_F(GridBuilderFrameTest, ComboSelectionsOutsideTheOptionsSelectNothing)
{
    SetUpSetB(working, inputs);
    struct Case
    {
        // Word 0 maps to Level 11 minus word 0, so only 1 to 10 hit an option: 10 gives Level 1
        // and 1 gives Level 10. The values 0 and 11 fall outside.
        int word0;
        // Word 3 minus 1 indexes Disable, Low and High, so 1 to 3 are valid and 0 or 4 select
        // nothing.
        int word3;
        std::string sensitivity;
        std::string motion;
    };
    // clang-format off
    const Case cases[] = {
        {10, 1, "Level 1",  "Disable"},
        {1,  3, "Level 10", "High"},
        {0,  0, "",         ""},
        {11, 4, "",         ""},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.word0);
        working.m_settings[0] = c.word0;
        working.m_settings[3] = c.word3;
        Build();
        std::vector<BuiltRow> rows = Rows();
        EXPECT_EQ(rows[4].value, c.sensitivity);
        EXPECT_EQ(rows[2].value, c.motion);
        if (c.sensitivity.empty())
        {
            // A selection of -1 means no option is chosen, which shows an empty value.
            EXPECT_EQ(rows[4].selection, -1);
            EXPECT_EQ(rows[4].options.size(), 10u) << "every option stays listed";
        }
    }
}

TEST_F(GridBuilderFrameTest, TextsFollowTheUiLanguage)
{
    SetUpSetB(working, inputs);
    Build();
    std::vector<BuiltRow> english = Rows();
    inputs.uiLanguage = UI_LANG_GERMAN;
    Build();
    std::vector<BuiltRow> german = Rows();
    EXPECT_NE(german[1].caption, english[1].caption);
    EXPECT_NE(german[0].enableCaption, "Enable");
    EXPECT_NE(german[2].options[0], "Disable");
    // The Disable option of a combo and the Disable caption of a check box come from the same
    // translated word.
    EXPECT_EQ(german[2].options[0], german[0].disableCaption) << "the Disable option is the Disable word";

    inputs.uiLanguage = 13;
    Build();
    // The German build above must not stick: the out-of-list code falls back to the English
    // captions.
    EXPECT_EQ(Rows()[1].caption, english[1].caption) << "a language outside the list shows English";
}

TEST_F(GridBuilderFrameTest, RebuildingReplacesEveryCellAndShowsTheChangedValues)
{
    SetUpSetB(working, inputs);
    Build();
    std::vector<std::string> first = Summary();
    Build();
    // A second Build with unchanged inputs must give identical rows and still exactly twelve
    // cells, not twenty-four.
    EXPECT_EQ(Summary(), first) << "the same working settings give the same rows";
    EXPECT_EQ(dialog.m_grid.m_cells.size(), 12u);

    working.m_settings[2] = 1 << 11;
    // With Rirurivu on (bit 11), row 4 is enabled, and word 0 of 9 shows Level 11 − 9 = Level 2.
    working.m_settings[0] = 9;
    Build();
    EXPECT_EQ(Rows()[3].value, "0");
    EXPECT_FALSE(Rows()[4].disabled);
    EXPECT_EQ(Rows()[4].value, "Level 2");
    // Cell keys are replaced, not added to, on each rebuild.
    EXPECT_EQ(dialog.m_grid.m_cellKeys.size(), 12u);
}

// GridBuildInputsOf copies the product, mode, variants and firmware out of a ConnectedDevice. It
// takes the language set from the device's extra version data and the UI language from its
// argument.
TEST_F(GridBuilderFrameTest, InputsComeFromTheMainWindowAndItsDeviceCopy)
{
    // The main window hands its connected device and UI language; no window is needed.
    ConnectedDevice device;
    device.m_productId = 0x6811;
    device.m_deviceMode = 2;
    device.m_deviceVariantA = 4;
    device.m_deviceVariantB = 6;
    device.m_deviceVariantLevel = 9;
    device.m_deviceSettings.m_firmwareVersion = FirmwareVersion{2, 1, 1, 3};
    device.m_deviceSettings.m_versionExtra[VERSION_EXTRA_LANGUAGE_LIST] = 1;
    GridBuildInputs fromDevice = GridBuildInputsOf(device, UI_LANG_FINNISH);
    EXPECT_EQ(fromDevice.productId, 0x6811);
    EXPECT_EQ(fromDevice.deviceMode, 2);
    EXPECT_EQ(fromDevice.variantA, 4);
    EXPECT_EQ(fromDevice.variantB, 6);
    EXPECT_EQ(fromDevice.variantLevel, 9);
    EXPECT_EQ(fromDevice.uiLanguage, UI_LANG_FINNISH);
    // Only the minor and number fields of the copied firmware are checked; they are the ones set
    // to values other than their neighbours.
    EXPECT_EQ(fromDevice.firmware.m_minor, 1);
    EXPECT_EQ(fromDevice.firmware.m_number, 3);
    // The language-list entry of m_versionExtra becomes languageSet.
    EXPECT_EQ(fromDevice.languageSet, 1);
}
