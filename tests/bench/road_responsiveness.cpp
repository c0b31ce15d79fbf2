// The longest stretch during which the window's thread handles no event on
// two roads of the main window with the simulated chip: a full update from a
// local DFU file (recognition, archive, the DFU procedure, recognition of the
// new firmware) and the restore road (backup list, the backup's download on a
// worker, the DFU procedure, the archived settings written back). The roads
// are driven as the flow tests drive them, so a stretch also holds the road's
// own waits for the chip's next step; the figure is an upper bound of the
// program's. Run: bench_road_responsiveness; the goal is 100 ms at most.
#include "platform/dfu/DfuFile.h"
#include "tests/bench/StallProbe.h"
#include "tests/flows/DfuRoadFixture.h"

#include <cstdio>
#include <memory>

namespace
{
class RoadResponsiveness : public DfuRoadFixture
{
protected:
    // The stretch of one leg of the road, printed with its name.
    void StartLeg() { m_probe = std::make_unique<StallProbe>(); }
    void EndLeg(const char* leg)
    {
        std::printf("%s: longest stretch without an event on the window's thread %.1f ms\n", leg,
                    m_probe->Finish());
        m_probe.reset();
    }

    std::unique_ptr<StallProbe> m_probe;
};
} // namespace

TEST_F(RoadResponsiveness, FullUpdateThenRestore)
{
    SimulatedChip& chip = Attach(0x4D10, "YORSKE", 3, 2);
    chip.SetKey(0x00EF, EdrMask(false));
    m_server.Serve(std::string(SERVER_FOLDER) + "Firmware", "");
    m_server.Serve(std::string(SERVER_FOLDER) + "Revisions", "YORSKE:v3.2:English:YORSKE_v3.2.img\n");
    m_server.Serve(std::string(SERVER_FOLDER) + "YORSKE_v3.2.img", DfuFile::Compose("YORSKE#4D10", "3.2"));

    StartLeg();
    ClickOn(m_main.m_selectionPage, IDC_WELCOME_START);
    ASSERT_EQ(m_main.m_page, PAGE_RECOGNITION);
    Click(IDC_NEXT);
    ASSERT_EQ(m_main.m_page, PAGE_FIRMWARE_UPDATE) << StatusLine().str();
    Tick(500); // timer 201: the server's list
    UpdateFromLocalFile(chip, "YORSKE#4D10", 4, 2, 0x0004);
    EndLeg("Full update on the simulated chip");

    StartLeg();
    Click(IDC_PAGE_RESTORE);
    Tick(500); // timer 202: archive and backup list
    ASSERT_TRUE(m_main.m_restorePage.m_job.m_backupAvailable) << StatusLine().str();
    chip.HoldEvents(true);
    Click(IDC_ACTION);
    WaitForBackupDownload();
    PlayChip(chip);
    chip.SetKey(0x02A4, VersionKey(3, 2));
    RunToEnd(m_main.m_updatePage.m_job);
    EXPECT_EQ(StatusLine(), "Firmware restored successfully");
    EndLeg("Restore road");
}
