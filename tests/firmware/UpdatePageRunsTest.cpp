// The update page's runs and the window's runs owner: a start the owner
// refuses (another run on the headset, the window ending) does nothing, or the
// page says so where the Parts have it say so, and leaves no hold behind.
#include "tests/firmware/UpdatePageFixture.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace
{
// A run that works on the headset until it is asked to stop, as a
// recognition would.
class HeadsetRun : public WorkerRun
{
public:
    ~HeadsetRun() override { Join(); }

protected:
    void Run() override
    {
        while (!StopRequested())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

class UpdatePageRunsTest : public UpdatePageFixture
{
protected:
    void SetUp() override
    {
        UpdatePageFixture::SetUp();
        m_server.Serve(FIRMWARE_LIST, "YORSKE:v3.4:YORSKE_v3.4.img\n");
        SetDevice(0x4D10, 3, 4);
        m_folder.WriteFile("update.img", "not flashed");
        EnterAndLoad();
        ASSERT_FALSE(m_main.IsBusy());
        Page().m_firmwareFileEdit.SetWindowText(m_folder.File("update.img"));
    }
    // ACTION started nothing: no run, no hold, the job and the status line as they were.
    void ExpectNothingStarted(const CString& status)
    {
        EXPECT_EQ(Page().LatestFlashingRun(), nullptr);
        EXPECT_EQ(Job().m_state, JOB_IDLE);
        EXPECT_FALSE(m_main.IsBusy());
        EXPECT_EQ(StatusLine(), status);
    }
};

TEST_F(UpdatePageRunsTest, StartsTheOwnerRefusesDoNothingAndHoldNothing)
{
    const CString status = StatusLine();

    // Another run works on the headset: ACTION does nothing.
    Runs& runs = m_main.WindowRuns();
    HeadsetRun* other = runs.Start(std::make_unique<HeadsetRun>(), RunClaim{true, nullptr}, false);
    ASSERT_NE(other, nullptr);
    Page().StartUpdate();
    PumpMessages();
    ExpectNothingStarted(status);
    EXPECT_EQ(runs.Going(), 1);
    other->RequestStop();
    runs.Ended(other);

    // The window ends: every later start is refused.
    runs.StopAll();
    Page().StartUpdate();
    PumpMessages();
    ExpectNothingStarted(status);

    // The chosen file's download: its run is refused, and the page says the download failed.
    SetFileDialogHook(
        [this](CFileDialog&, CString& chosen)
        {
            chosen = m_folder.File("saved.img");
            return TRUE;
        });
    Page().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UPDATE_DOWNLOAD, BN_CLICKED));
    EXPECT_TRUE(m_main.IsBusy()) << "the file dialog and timer 206 hold the window";
    Tick(500);
    EXPECT_EQ(StatusLine(),
              JoinFailureAndReason(GetTextFailedToDownloadLatestFirmware(UI_LANG_ENGLISH),
                                   GetTextCannotConnectToServer(UI_LANG_ENGLISH), UI_LANG_ENGLISH));
    EXPECT_EQ(Job().m_state, JOB_IDLE);
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_FALSE(m_folder.Exists("saved.img"));

    // The page entered again: the list's run is refused, and the page shows no list.
    EnterAndLoad();
    EXPECT_EQ(TextOf(Page().m_versionLabel), GetTextCannotConnectToServer(UI_LANG_ENGLISH));
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_EQ(runs.Going(), 0);
}

// The list is loaded again (a new UI language) while the first load is still
// under way: the first run is let go (asked to stop, its report only handed
// back when it comes), the page shows the second list, and no run or hold is
// left; the window's thread never waits for the first run's thread.
TEST_F(UpdatePageRunsTest, AListLoadedAgainLetsTheEarlierLoadGo)
{
    const std::string slowList = "YORSKE:v3.5:YORSKE_v3.5.img\n" + std::string(4000, '#') + "\n";
    m_server.ServeThrottled(FIRMWARE_LIST, slowList, 400);
    g_offerNewerFirmware = 0;
    Page().SetTimer(UPDATE_TIMER_LIST, 10);
    PassTime(m_clock, 10);
    ASSERT_EQ(ListDownloadRun::InProgress(), 1) << "the first load is under way";

    m_server.Serve(FIRMWARE_LIST, "YORSKE:v3.6:YORSKE_v3.6.img\n");
    Page().SetTimer(UPDATE_TIMER_LIST, 10);
    PassTime(m_clock, 10);
    ASSERT_TRUE(SettleListDownloads()) << "the first load ends at its stop, the second at its end";
    EXPECT_EQ(TextOf(Page().m_versionLabel), "Latest Version: v3.6 (YORSKE_v3.6.img)");
    EXPECT_LT(m_server.BytesSent(FIRMWARE_LIST), slowList.size() / 2) << "the first load was cut short";
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_EQ(m_main.WindowRuns().Going(), 0);
}
} // namespace
