// The chip vendor's road from the WELCOME page over the DFU library's USB
// backend and a simulated USB chip: recognition of the build's target, a
// settings save through the persistent store and a full update, then each
// fault of the chip ending in its failure text with nothing reported as
// success.
#include "tests/flows/RowName.h"
#include "tests/flows/UsbDfuRoadFixture.h"
#include "text/TextFunctions.h"

namespace
{
using Faults = SimulatedUsbChip::Faults;

const std::vector<WORD> EDR_MASK_OFF = {0xFEFF, 0xF88F, 0x1E18, 0x8359};

class UsbDfuRoadTest : public UsbDfuRoadFixture
{
protected:
    // Recognised and on the update page with its (empty) list loaded.
    void ReachUpdatePage()
    {
        StartAndRecognise();
        ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE) << StatusLine().str();
        Tick(500); // timer 201: the server's list
        ASSERT_FALSE(m_main.IsBusy());
    }
};

TEST_F(UsbDfuRoadTest, TargetIsRecognisedSavedAndUpdatedOverUsb)
{
    SimulatedUsbChip& chip = AttachTarget();
    chip.SetKeysAfterManifest({{0x02A4, {42, 0}}, {0x028E, {0x0004, 0}}});

    ReachUpdatePage();
    EXPECT_EQ(HeaderName(), "YORSKE");
    EXPECT_EQ(HeaderVersion(), "v3.2");
    EXPECT_EQ(m_main.Device().m_deviceStatusWord, TARGET);

    ASSERT_NO_FATAL_FAILURE(SwitchEdrOffAndSave());
    EXPECT_EQ(StatusLine(), "Device setting saved successfully");
    EXPECT_EQ(chip.Key(0x00EF), EDR_MASK_OFF);
    EXPECT_EQ(SettingRadio(EDR_OFF).GetCheck(), 1) << "read back from the chip";
    EXPECT_TRUE(chip.TakenFromDriver().empty()) << "the Bluetooth driver has the HCI interface back";

    Click(IDC_PAGE_UPDATE);
    Tick(500);
    ChooseFile("YORSKE#4D10", std::string(2000, 'n') + "new firmware");
    Click(IDC_ACTION);
    ASSERT_TRUE(m_main.IsBusy());
    RunToEnd(m_main.m_updatePage.m_job);
    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
    const std::string file = m_files.ReadFile("update.dfu");
    EXPECT_EQ(chip.InstalledImage(), file.substr(0, file.size() - DfuFile::SUFFIX_SIZE));
    EXPECT_FALSE(chip.InDfuMode());
    EXPECT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE);
    EXPECT_EQ(HeaderVersion(), "v4.2") << "recognised again after the restart";
    EXPECT_FALSE(m_main.IsBusy());
}

struct UpdateFault
{
    const char* name;
    Faults faults;
    const char* status;
    bool inDfuModeAfter;
};

class UsbUpdateFaultTest : public UsbDfuRoadTest, public ::testing::WithParamInterface<UpdateFault>
{
};

TEST_P(UsbUpdateFaultTest, EndsInItsFailureTextAndNothingIsInstalled)
{
    const UpdateFault& row = GetParam();
    SimulatedUsbChip& chip = AttachTarget();
    ReachUpdatePage();
    ChooseFile("YORSKE#4D10", std::string(2000, 'n'));
    chip.SetFaults(row.faults);
    Click(IDC_ACTION);
    RunToEnd(m_main.m_updatePage.m_job);
    EXPECT_EQ(StatusLine(), row.status);
    EXPECT_FALSE(m_main.StatusIsNormal());
    EXPECT_NE(m_main.ProgressPercent(), 100);
    EXPECT_TRUE(m_boxes.empty()) << "no success notice: " << (m_boxes.empty() ? "" : m_boxes[0].str());
    EXPECT_EQ(chip.InstalledImage(), "");
    EXPECT_EQ(chip.InDfuMode(), row.inDfuModeAfter);
    EXPECT_FALSE(m_main.IsBusy());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(UsbDfuRoad, UsbUpdateFaultTest, ::testing::Values(
    UpdateFault{"NeverBackInDfuMode",   {.neverBackInDfuMode = true}, "Failed to update firmware. The device did not enter firmware management mode", false},
    UpdateFault{"DownloadStalled",      {.dfuStall = true},           "Failed to update firmware. Cannot update firmware", false},
    UpdateFault{"DfuErrorMidDownload",  {.dfuErrorAtBlock = 2},       "Failed to update firmware. Cannot update firmware", true},
    UpdateFault{"UnpluggedMidDownload", {.unplugAtBlock = 3},         "Failed to update firmware. Cannot update firmware", false}),
    RowName());
// clang-format on

struct ChipVariant
{
    const char* name;
    SimulatedUsbChip::Dfu dfu;
};

class UsbChipVariantTest : public UsbDfuRoadTest, public ::testing::WithParamInterface<ChipVariant>
{
};

// Every variant of a chip that keeps to USB DFU 1.1 is updated through the
// window: the bar is full only once the chip answers in run mode again, and
// the chip is never reset before its manifestation is done.
TEST_P(UsbChipVariantTest, IsUpdatedAndTheBarFillsOnlyBackInRunMode)
{
    const ChipVariant& row = GetParam();
    SimulatedUsbChip& chip = AttachTarget();
    chip.SetDfu(row.dfu);
    ReachUpdatePage();
    ChooseFile("YORSKE#4D10", std::string(2000, 'n') + "new firmware");
    Click(IDC_ACTION);
    ASSERT_TRUE(m_main.IsBusy());
    RunToEnd(m_main.m_updatePage.m_job, &chip);
    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
    EXPECT_TRUE(m_fullShown);
    EXPECT_FALSE(m_fullWhileNotInRunMode);
    const std::string file = m_files.ReadFile("update.dfu");
    EXPECT_EQ(chip.InstalledImage(), file.substr(0, file.size() - DfuFile::SUFFIX_SIZE));
    EXPECT_FALSE(chip.InDfuMode());
    const DWORD manifestation = row.dfu.silentAfterLastBlock ? row.dfu.blockMs : row.dfu.manifestMs;
    for (const SimulatedUsbChip::ResetRecord& reset : chip.Resets())
    {
        if (reset.dfuMode)
        {
            EXPECT_GE(reset.at - chip.ManifestationStart(), manifestation) << "reset before the time asked";
            RecordProperty("resetAfterMs", static_cast<int>(reset.at - chip.ManifestationStart()));
        }
        else
            EXPECT_FALSE(row.dfu.willDetach) << "a self-detaching chip is not reset";
    }
    EXPECT_FALSE(m_main.IsBusy());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(UsbDfuRoad, UsbChipVariantTest, ::testing::Values(
    ChipVariant{"Plain",                 {}},
    ChipVariant{"ManifestationTolerant", {.manifestationTolerant = true}},
    ChipVariant{"SelfDetaching",         {.willDetach = true}},
    ChipVariant{"LongErase",             {.eraseMs = 6000}},
    ChipVariant{"LongManifestation",     {.manifestMs = 8000}},
    ChipVariant{"DescriptorInAlternate", {.descriptorInAlternate = true}},
    ChipVariant{"SilentAfterLastBlock",  {.silentAfterLastBlock = true, .blockMs = 2500}},
    // Asks 35 s for the erase, needs 36 s and stalls the polls in between.
    ChipVariant{"EraseOverrunsALongWait", {.eraseMs = 35000, .busyOverrunMs = 1000}}),
    RowName());
// clang-format on

TEST_F(UsbDfuRoadTest, AChipThatCannotDownloadFailsWithNothingSent)
{
    SimulatedUsbChip& chip = AttachTarget();
    chip.SetDfu({.canDownload = false});
    ReachUpdatePage();
    ChooseFile("YORSKE#4D10", std::string(2000, 'n'));
    Click(IDC_ACTION);
    RunToEnd(m_main.m_updatePage.m_job);
    EXPECT_EQ(StatusLine(), "Failed to update firmware. Cannot update firmware");
    EXPECT_FALSE(m_main.StatusIsNormal());
    EXPECT_NE(m_main.ProgressPercent(), 100);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(chip.DfuRequests(), 0);
    EXPECT_TRUE(chip.Resets().empty());
    EXPECT_FALSE(chip.InDfuMode());
    EXPECT_FALSE(m_main.IsBusy());
}

struct RecognitionFault
{
    const char* name;
    Faults faults;
    const char* failure; // the status line, or the box when the page changes
    int page;
};

class UsbRecognitionFaultTest : public UsbDfuRoadTest, public ::testing::WithParamInterface<RecognitionFault>
{
};

TEST_P(UsbRecognitionFaultTest, EndsInItsFailureTextUnrecognised)
{
    const RecognitionFault& row = GetParam();
    AttachTarget().SetFaults(row.faults);
    StartAndRecognise();
    EXPECT_EQ(m_main.Page(), row.page);
    if (row.page == PAGE_RECOGNITION)
    {
        EXPECT_EQ(StatusLine(), row.failure);
        EXPECT_TRUE(m_boxes.empty());
    }
    else
    {
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].Trim(), row.failure);
    }
    EXPECT_FALSE(m_main.Device().m_deviceRecognized);
    EXPECT_NE(HeaderName(), "YORSKE");
    EXPECT_FALSE(m_main.IsBusy());
}

// A headset whose store does not answer is not recognised. One that cannot be
// opened at all is skipped, as a device that cannot be connected is; in run
// mode the recognition then takes it for another model.
// clang-format off
INSTANTIATE_TEST_SUITE_P(UsbDfuRoad, UsbRecognitionFaultTest, ::testing::Values(
    RecognitionFault{"NoAnswer",            {.psNoAnswer = true},      "Failed to recognize device. Cannot open USB", PAGE_RECOGNITION},
    RecognitionFault{"WrongSequenceNumber", {.psWrongSequence = true}, "Failed to recognize device. Cannot open USB", PAGE_RECOGNITION},
    RecognitionFault{"ErrorStatus",         {.psErrorStatus = true},   "Failed to recognize device. Cannot open USB", PAGE_RECOGNITION},
    RecognitionFault{"Stall",               {.psStall = true},         "Failed to recognize device. Cannot open USB", PAGE_RECOGNITION},
    RecognitionFault{"OneByteARead",        {.psTrickle = true},       "Failed to recognize device. Cannot open USB", PAGE_RECOGNITION},
    RecognitionFault{"NoAccess",            {.noAccess = true},
                     "A device other than the YORSKE is recognized. Select the appropriate device.", PAGE_WELCOME}),
    RowName());
// clang-format on

struct SaveFault
{
    const char* name;
    Faults faults;
};

class UsbSaveFaultTest : public UsbDfuRoadTest, public ::testing::WithParamInterface<SaveFault>
{
};

TEST_P(UsbSaveFaultTest, IsNeverReportedSavedAndChangesNothing)
{
    SimulatedUsbChip& chip = AttachTarget();
    const std::vector<WORD> edrBefore = chip.Key(0x00EF);
    ReachUpdatePage();
    Click(IDC_PAGE_SETTING);
    ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING);
    ClickOn(m_main.m_settingPage, EDR_OFF);
    chip.SetFaults(GetParam().faults);
    m_boxAnswer = IDCANCEL; // NO to the save question on the way out
    Click(IDC_ACTION);
    ASSERT_EQ(m_boxes.size(), 2u) << "the failure, then the save question";
    EXPECT_EQ(m_boxes[0], GetTextRecognizedDeviceNotConnected(UI_LANG_ENGLISH));
    EXPECT_EQ(m_statusAtBox[0], "Failed to save device setting. Not the recognized device");
    EXPECT_EQ(m_main.Page(), PAGE_WELCOME);
    EXPECT_FALSE(m_main.Device().m_deviceRecognized);
    EXPECT_EQ(chip.Key(0x00EF), edrBefore);
    EXPECT_FALSE(m_main.IsBusy());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(UsbDfuRoad, UsbSaveFaultTest, ::testing::Values(
    SaveFault{"NoAnswer",    {.psNoAnswer = true}},
    SaveFault{"ErrorStatus", {.psErrorStatus = true}},
    SaveFault{"NoAccess",    {.noAccess = true}}),
    RowName());
// clang-format on
} // namespace
