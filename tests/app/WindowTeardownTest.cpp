// The main window's end while a flashing run still works: the run is stopped
// at its safe point and waited for before anything it uses goes (the job of
// the page that started it, the connected device, the window it reports to).
#include "app/CUpdaterDlg.h"
#include "flashing/FlashingRun.h"
#include "platform/core/DeviceRuns.h"
#include "platform/ui/MessageLoop.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/support/FakeClock.h"
#include "tests/support/host/HostDeviceEdit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace
{
// A product that restarts into DFU mode before its DFU road; found already in
// DFU mode, its run only waits for the chip to settle first.
constexpr int kRestartProduct = 0x6020;
constexpr int kDfuModeStatusWord = 0x8000;

// A fake clock whose sleeps on any thread but the window's hold until the
// test opens the gate: the run stays in its settle wait while the window goes.
class GateClock : public FakeClock
{
public:
    void SleepFor(DWORD milliseconds) override
    {
        if (std::this_thread::get_id() != m_windowThread)
        {
            ++m_held;
            while (!m_open)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        FakeClock::SleepFor(milliseconds);
    }
    int Held() const { return m_held.load(); }
    void Open() { m_open = true; }

private:
    const std::thread::id m_windowThread = std::this_thread::get_id();
    std::atomic<int> m_held{0};
    std::atomic<bool> m_open{false};
};
} // namespace

class WindowTeardownTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterProgramResources(); }
    void TearDown() override { ResetDeviceRunsForTest(); }
};

// Whichever page's job the run writes (the update page's own, or the restore
// page's, which goes first among the window's members), the window's end
// stops the run and waits for it. The gate opens while the window is being
// destroyed: a run that goes on writes its job after that; under the address
// sanitizer a write after the job's end fails the test.
TEST_F(WindowTeardownTest, ARunStillGoingOnEndsBeforeTheWindowAndItsJobsGo)
{
    for (int page : {PAGE_FIRMWARE_UPDATE, PAGE_FIRMWARE_RESTORE})
    {
        SCOPED_TRACE(page);
        GateClock clock;
        auto main = std::make_unique<CUpdaterDlg>();
        ASSERT_TRUE(main->Create(IDD_UPDATER_DIALOG));
        main->ShowWindow(SW_SHOW);
        main->PageShown(page);
        DeviceEdit(*main)->m_productId = kRestartProduct;
        DeviceEdit(*main)->m_deviceStatusWord = kDfuModeStatusWord;
        ASSERT_EQ(WorkerRun::Working(), 0);

        main->m_updatePage.StartUpdate();
        const UpdateJob& job = main->m_updatePage.CurrentJob();
        EXPECT_EQ(&job,
                  page == PAGE_FIRMWARE_UPDATE ? &main->m_updatePage.m_job : &main->m_restorePage.m_job);
        ASSERT_NE(main->m_updatePage.LatestFlashingRun(), nullptr);
        for (int wait = 0; wait < 10000 && clock.Held() == 0; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(clock.Held(), 1) << "the run waits in its settle";
        EXPECT_EQ(WorkerRun::Working(), 1);

        // The gate opens once the window's end has had time to destroy its
        // pages, had it not waited for the run.
        std::thread opener(
            [&clock]
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                clock.Open();
            });
        main.reset();
        opener.join();
        EXPECT_EQ(WorkerRun::Working(), 0) << "no run outlives the window";
        PumpMessages();
    }
}
