// The server's firmware over the chip vendor's USB road: the offer of 4.2 is
// accepted, the file downloaded and flashed into a strict chip, and the run
// counts as an update only when the chip comes back running 4.2. A chip whose
// manifestation fails inside, or one pulled out while it manifests and
// plugged in again, comes back in run mode with the firmware it had.
#include "tests/flows/RowName.h"
#include "tests/flows/UsbDfuRoadFixture.h"
#include "tests/support/FileDownloadWait.h"
#include "text/TextFunctions.h"

namespace
{
using Faults = SimulatedUsbChip::Faults;

const std::string IMAGE = std::string(2000, 'n') + "firmware 4.2";

struct ServerUpdate
{
    const char* name;
    Faults faults;
    bool updated; // the chip runs 4.2 afterwards
};

class UsbDfuVersionRoadTest : public UsbDfuRoadFixture, public ::testing::WithParamInterface<ServerUpdate>
{
protected:
    void SetUp() override
    {
        UsbDfuRoadFixture::SetUp();
        m_server.Serve(std::string(SERVER_FOLDER) + "Firmware", "YORSKE:v4.2:YORSKE_v4.2.img\n");
        m_server.Serve(std::string(SERVER_FOLDER) + "YORSKE_v4.2.img",
                       DfuFile::Compose("YORSKE#4D10", IMAGE));
        SetFileDialogHook(
            [this](CFileDialog&, CString& path)
            {
                path = m_files.File("YORSKE_v4.2.img");
                return TRUE;
            });
    }
    std::string Payload()
    {
        const std::string file = m_files.ReadFile("YORSKE_v4.2.img");
        return file.substr(0, file.size() - DfuFile::SUFFIX_SIZE);
    }
};

TEST_P(UsbDfuVersionRoadTest, IsUpdatedOnlyWhenTheChipRunsTheVersionDownloaded)
{
    const ServerUpdate& row = GetParam();
    SimulatedUsbChip& chip = AttachTarget();
    chip.SetKeysAfterManifest({{0x02A4, {42, 0}}}); // what firmware 4.2 reports
    chip.SetFaults(row.faults);
    StartAndRecognise();
    ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE) << StatusLine().str();
    Tick(500); // timer 201: the list and the offer of 4.2, accepted
    Tick(500); // timer 206: the download, then ACTION for the accepted offer
    WaitForFileDownload(m_main.m_updatePage.m_job);
    ASSERT_TRUE(m_main.IsBusy()) << StatusLine().str();
    RunToEnd(m_main.m_updatePage.m_job, &chip);
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_TRUE(chip.Refused().empty()) << chip.Refused().front();
    EXPECT_FALSE(chip.InDfuMode());
    if (row.updated)
    {
        EXPECT_EQ(StatusLine(), "Firmware updated successfully");
        EXPECT_TRUE(m_main.StatusIsNormal());
        EXPECT_TRUE(m_fullShown);
        EXPECT_FALSE(m_fullWhileNotInRunMode);
        EXPECT_TRUE(chip.InstalledImage() == Payload()) << "the new image is not installed";
        EXPECT_EQ(HeaderVersion(), "v4.2") << "recognised again after the restart";
        return;
    }
    EXPECT_EQ(StatusLine(), "Failed to update firmware. Cannot update firmware. The device still runs its "
                            "earlier firmware");
    EXPECT_FALSE(m_main.StatusIsNormal());
    EXPECT_FALSE(m_fullShown) << "the bar reached 100";
    for (const CString& box : m_boxes)
        EXPECT_NE(box, m_main.m_updatePage.GetTextPairingAdvice()) << "the success notice came up";
    EXPECT_EQ(chip.InstalledImage(), "");
    EXPECT_NE(chip.Key(0x02A4), (std::vector<WORD>{42, 0})) << "the chip took 4.2's keys";
    EXPECT_EQ(HeaderVersion(), "v3.2");
    EXPECT_TRUE(m_main.m_updatePage.HasNewerFirmware()) << "4.2 is still offered";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(UsbDfuRoad, UsbDfuVersionRoadTest, ::testing::Values(
    ServerUpdate{"NewImage",                {},                               true},
    ServerUpdate{"OldImageAfterTheReset",   {.keepsEarlierImage = true},      false},
    ServerUpdate{"UnpluggedAndBackWithOld", {.unpluggedInManifestMs = 5000},  false}),
    RowName());
// clang-format on
} // namespace
