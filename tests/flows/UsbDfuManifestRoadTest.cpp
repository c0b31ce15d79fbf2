// The chip vendor's road over USB where one run meets the next: a long
// manifestation with the page's timers ticking while the engine waits, a
// program closed while the chip manifests, and a chip left in any DFU state
// by an earlier run.
#include "platform/dfu/DfuControl.h"
#include "tests/flows/RowName.h"
#include "tests/flows/UsbDfuRoadFixture.h"
#include "tests/support/LeftOverChips.h"

namespace
{
using ResetRecord = SimulatedUsbChip::ResetRecord;

const std::string IMAGE = std::string(2000, 'n') + "new firmware";

class UsbDfuManifestRoadTest : public UsbDfuRoadFixture
{
protected:
    // Recognised in run mode, on the update page with the file chosen.
    void ReachUpdatePageWithFile()
    {
        StartAndRecognise();
        ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE) << StatusLine().str();
        Tick(500); // timer 201: the server's list
        ChooseFile("YORSKE#4D10", IMAGE);
        ASSERT_FALSE(m_main.IsBusy());
    }
    std::string Payload()
    {
        const std::string file = m_files.ReadFile("update.dfu");
        return file.substr(0, file.size() - DfuFile::SUFFIX_SIZE);
    }
    std::vector<ResetRecord> DfuModeResets(const SimulatedUsbChip& chip)
    {
        std::vector<ResetRecord> resets;
        for (const ResetRecord& reset : chip.Resets())
        {
            if (reset.dfuMode)
                resets.push_back(reset);
        }
        return resets;
    }
    // The update ended in success: the chip runs the new image and refused no request.
    void ExpectUpdated(SimulatedUsbChip& chip)
    {
        EXPECT_EQ(StatusLine(), "Firmware updated successfully");
        EXPECT_TRUE(chip.InstalledImage() == Payload()) << "the new image is not installed";
        EXPECT_FALSE(chip.InDfuMode());
        EXPECT_TRUE(chip.Refused().empty()) << chip.Refused().front();
    }
    // The update through ACTION, to its end.
    void Update(SimulatedUsbChip& chip)
    {
        Click(IDC_ACTION);
        ASSERT_TRUE(m_main.IsBusy());
        RunToEnd(m_main.m_updatePage.m_job, &chip);
    }
};

class LongManifestationTest : public UsbDfuManifestRoadTest, public ::testing::WithParamInterface<DWORD>
{
};

// The page's 98-percent hold lasts until the engine's last step reports the
// chip back in run mode, however long the chip asks to manifest.
TEST_P(LongManifestationTest, EndsUpdatedOnlyOnceTheChipRunsItsNewImage)
{
    const DWORD manifestMs = GetParam();
    SimulatedUsbChip& chip = AttachTarget();
    chip.SetDfu({.manifestMs = manifestMs});
    ReachUpdatePageWithFile();
    const DWORD start = GetTickCount();
    Update(chip);
    ExpectUpdated(chip);
    EXPECT_TRUE(m_main.StatusIsNormal());
    EXPECT_TRUE(m_fullShown);
    EXPECT_FALSE(m_fullWhileNotInRunMode) << "the bar showed 100 before the chip was back";
    const std::vector<ResetRecord> resets = DfuModeResets(chip);
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_GE(resets[0].at - chip.ManifestationStart(), manifestMs) << "reset before the time asked";
    EXPECT_GE(GetTickCount() - start, manifestMs) << "the page's timers ran through the manifestation";
    EXPECT_FALSE(m_main.IsBusy());
}

INSTANTIATE_TEST_SUITE_P(UsbDfuRoad, LongManifestationTest, ::testing::Values(60000u, 100000u),
                         [](const ::testing::TestParamInfo<DWORD>& info)
                         { return "Manifests" + std::to_string(info.param / 1000) + "s"; });

// The program closed while the chip manifests: the chip still gets its reset
// once its time has passed, and the next update of it succeeds.
TEST_F(UsbDfuManifestRoadTest, AProgramClosedDuringManifestationStillResetsTheChip)
{
    constexpr DWORD MANIFEST_MS = 60000;
    SimulatedUsbChip& chip = AttachTarget();
    chip.SetDfu({.manifestMs = MANIFEST_MS});
    ReachUpdatePageWithFile();
    Click(IDC_ACTION);
    ASSERT_TRUE(m_main.IsBusy());
    for (int wait = 0; wait < 300000 && !(chip.ManifestationStart() && m_engineClock.EngineWaits()); ++wait)
    {
        PumpMessages();
        if (m_engineClock.EngineWaits() || m_usb.Idle())
            Tick(100);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ASSERT_NE(chip.ManifestationStart(), 0u) << "the chip never began to manifest";
    ASSERT_TRUE(DfuModeResets(chip).empty());

    CloseAndStartAgain();
    const std::vector<ResetRecord> resets = DfuModeResets(chip);
    ASSERT_EQ(resets.size(), 1u) << "the chip is left waiting for its reset";
    EXPECT_GE(resets[0].at - chip.ManifestationStart(), MANIFEST_MS) << "reset before the time asked";
    EXPECT_TRUE(chip.Refused().empty()) << chip.Refused().front();

    chip.SetDfu({});
    ReachUpdatePageWithFile();
    Update(chip);
    ExpectUpdated(chip);
}

class LeftInStateTest : public UsbDfuManifestRoadTest, public ::testing::WithParamInterface<LeftOverChip>
{
};

// An earlier run ended with the chip in any DFU state: the first update
// brings it back to dfuIDLE as its state allows and succeeds, and the chip
// never gets a request its state does not accept. Among them chips that
// stall while waiting for their reset, chips still writing past the time they
// asked for, a chip detached with a long detach timeout and one that takes
// 25 s to come back after its reset.
TEST_P(LeftInStateTest, TheFirstUpdateSucceedsWithNoRequestTheStateRefuses)
{
    const LeftOverChip& row = GetParam();
    SimulatedUsbChip& chip = AttachTarget();
    chip.SetDfu(row.dfu);
    chip.LeaveInState(row.state, "earlier image, cut short", row.workMs);
    ReachUpdatePageWithFile();
    Update(chip);
    ExpectUpdated(chip);
    EXPECT_FALSE(m_fullWhileNotInRunMode);
    EXPECT_FALSE(m_main.IsBusy());
}

INSTANTIATE_TEST_SUITE_P(UsbDfuRoad, LeftInStateTest, ::testing::ValuesIn(LeftOverChips()), RowName());
} // namespace
