// Every end of the program is one road: an accepted close (the X button,
// Alt+F4 or the window manager's close, the context menu's Close) and a
// logout's signal ask every run of the window to stop and wait, the window
// answering and the status line saying the headset is finishing, until each
// has reached its safe point; only then are the headset's handles closed, the
// configuration kept and the window ended. A close refused while busy stops
// nothing. A run that never reaches a safe point is waited for at most the
// end's bound (ProgramExitEnd.h). The main window's
// destructor, too, asks its runs to stop and waits for them.
#include "platform/ui/ProgramEnd.h"
#include "app/CUpdaterDlg.h"
#include "platform/core/DeviceRuns.h"
#include "platform/core/ProgramExitEnd.h"
#include "platform/ui/MessageLoop.h"
#include "platform/usb/HidHandle.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/support/FakeClock.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiDriver.h"
#include "tests/support/host/HostDeviceEdit.h"
#include "text/StatusTexts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace
{
const char kFileName[] = "IMG/TarvoVelmixDeviceManager.kolvuconf";
const char kHeadsetPath[] = "/dev/hidraw-program-end-test";

// What a run did, kept by the test beyond the run's object.
struct RunRecord
{
    std::atomic<bool> started{false};
    std::atomic<bool> stopSeen{false};
    std::atomic<bool> safePointReached{false};
    std::atomic<bool> released{false};
};

// A run left going while the window is idle (a stalled run holds no window):
// it works until it is asked to stop (or, when it heeds no stop, until the
// test releases it), then takes toSafePointMs of real time to its safe point.
class StalledRun : public WorkerRun
{
public:
    StalledRun(RunRecord& record, bool heedsStop, int toSafePointMs)
        : m_record(record), m_heedsStop(heedsStop), m_toSafePointMs(toSafePointMs)
    {
    }
    ~StalledRun() override { Join(); }

    bool StopAsked() const { return StopRequested(); }

protected:
    void Run() override
    {
        m_record.started = true;
        while (!m_record.released && !(m_heedsStop && StopRequested()))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_record.stopSeen = StopRequested();
        std::this_thread::sleep_for(std::chrono::milliseconds(m_toSafePointMs));
        m_record.safePointReached = true;
    }

private:
    RunRecord& m_record;
    const bool m_heedsStop;
    const int m_toSafePointMs;
};

bool AwaitFlag(const std::atomic<bool>& flag)
{
    for (int i = 0; i < 10000 && !flag; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return flag;
}

struct EndRow
{
    const char* name;
    std::function<void(CUpdaterDlg&)> end;
};

// clang-format off
const EndRow kAcceptedEnds[] = {
    {"the X button",                  [](CUpdaterDlg& main) { UiClick(main.m_closeButton); }},
    {"Alt+F4, the window manager",    [](CUpdaterDlg& main) { main.SendMessage(WM_CLOSE); }},
    {"the context menu's Close",      [](CUpdaterDlg& main) { main.SendMessage(WM_COMMAND, MAKEWPARAM(ID_MENU_CLOSE, 0)); }},
    {"a logout's signal",             [](CUpdaterDlg& main) { main.SendMessage(WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF); }},
};
// clang-format on
} // namespace

class ProgramEndTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterProgramResources(); }
    void SetUp() override
    {
        SimulatedDeviceSetup setup;
        setup.productId = 0x4D10;
        setup.path = kHeadsetPath;
        m_headsets.AddDevice(setup);
    }
    void TearDown() override { ResetDeviceRunsForTest(); }

    // A main window on page 1 holding the headset's interface, Russian picked.
    std::unique_ptr<CUpdaterDlg> OpenWindow()
    {
        auto main = std::make_unique<CUpdaterDlg>();
        EXPECT_TRUE(main->Create(IDD_UPDATER_DIALOG));
        main->ShowWindow(SW_SHOW);
        m_clock.Advance(100);
        PumpMessages();
        DeviceEdit(*main)->m_hidHandle = HidOpen(kHeadsetPath);
        EXPECT_NE(main->Device().m_hidHandle, nullptr);
        main->UiLanguageChosen(UI_LANG_RUSSIAN);
        return main;
    }

    StalledRun* StartStalled(CUpdaterDlg& main, RunRecord& record, bool heedsStop, int toSafePointMs)
    {
        StalledRun* run = main.WindowRuns().Start(
            std::make_unique<StalledRun>(record, heedsStop, toSafePointMs), RunClaim{true, nullptr}, false);
        EXPECT_NE(run, nullptr);
        EXPECT_TRUE(AwaitFlag(record.started));
        EXPECT_FALSE(main.IsBusy()) << "a stalled run holds no window";
        return run;
    }

    CString StatusLine(CUpdaterDlg& main)
    {
        CString text;
        main.m_statusText.GetWindowText(text);
        return text;
    }

    bool ConfigurationKept() { return m_folder.Exists(kFileName); }

    FakeClock m_clock;
    TempProgramFolder m_folder;
    SimulatedHeadset m_headsets;
};

// Each accepted end, with a run left going on the headset: the run is asked
// to stop; until it has reached its safe point the window stays up and
// answers, says the headset is finishing, keeps the headset's handles open
// and writes nothing; the look that follows ends the window.
TEST_F(ProgramEndTest, AnAcceptedEndAsksTheRunsToStopAndEndsOnlyAfterTheirSafePoints)
{
    for (const EndRow& row : kAcceptedEnds)
    {
        SCOPED_TRACE(row.name);
        RunRecord record;
        auto main = OpenWindow();
        StalledRun* run = StartStalled(*main, record, true, 300);
        row.end(*main);
        PumpMessages();
        EXPECT_TRUE(run->StopAsked()) << "the run is asked to stop";
        EXPECT_TRUE(main->WindowRuns().Stopping()) << "no run starts any more";
        int looksWhileFinishing = 0;
        while (!record.safePointReached)
        {
            ASSERT_TRUE(main->IsWindowVisible()) << "the window ended before the run's safe point";
            EXPECT_EQ(StatusLine(*main), GetTextHeadsetFinishingUpdate(UI_LANG_RUSSIAN));
            EXPECT_NE(main->Device().m_hidHandle, nullptr) << "the handles are the run's to use";
            EXPECT_FALSE(ConfigurationKept());
            m_clock.Advance(20);
            PumpMessages();
            ++looksWhileFinishing;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_GT(looksWhileFinishing, 5);
        for (int look = 0; look < 1000 && main->IsWindowVisible(); ++look)
        {
            m_clock.Advance(20);
            PumpMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(main->IsWindowVisible()) << "the window ends once the run has";
        EXPECT_FALSE(main->RunsGivenUp());
        EXPECT_EQ(main->Device().m_hidHandle, nullptr);
        ASSERT_TRUE(ConfigurationKept());
        EXPECT_NE(m_folder.ReadFile(kFileName).find("keyManagerLanguage=Russian\r\n"), std::string::npos);
        std::remove(m_folder.File(kFileName).GetString());
        main.reset();
        ResetDeviceRunsForTest();
    }
}

// While a run holds the window a close is refused: the window stays, the run
// goes on unasked and nothing is written; once the run has ended, the same
// close ends the program at once.
TEST_F(ProgramEndTest, ACloseRefusedWhileARunHoldsTheWindowStopsNothing)
{
    RunRecord record;
    auto main = OpenWindow();
    StalledRun* run = main->WindowRuns().Start(std::make_unique<StalledRun>(record, true, 0),
                                               RunClaim{true, nullptr}, true);
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(main->IsBusy());
    for (const EndRow& row : kAcceptedEnds)
    {
        if (std::string(row.name) == "a logout's signal")
            continue; // the one end the busy rule does not refuse
        SCOPED_TRACE(row.name);
        row.end(*main);
        PumpMessages();
        m_clock.Advance(100);
        PumpMessages();
        EXPECT_TRUE(main->IsWindowVisible());
        EXPECT_FALSE(run->StopAsked());
        EXPECT_FALSE(main->WindowRuns().Stopping());
        EXPECT_FALSE(ConfigurationKept());
    }
    record.released = true;
    ASSERT_TRUE(AwaitFlag(record.safePointReached));
    main->WindowRuns().Ended(run);
    for (int wait = 0; wait < 1000 && WorkerRun::Working() > 0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    main->SendMessage(WM_CLOSE);
    PumpMessages();
    EXPECT_FALSE(main->IsWindowVisible());
    EXPECT_TRUE(ConfigurationKept());
}

// A run that never reaches a safe point (it heeds no stop) is waited for the
// end's bound of real time (shortened here from its 80 s), the window
// answering; then the window ends anyway, keeps the configuration but leaves
// the handles the run may still use open, and says so, so that the process
// ends at once.
TEST_F(ProgramEndTest, ARunThatNeverReachesASafePointIsWaitedForAtMostTheBound)
{
    EXPECT_EQ(ProgramEndRunsWaitMs(), PROGRAM_END_RUNS_WAIT_MS);
    SetProgramEndRunsWaitForTesting(400);
    RunRecord record;
    auto main = OpenWindow();
    StartStalled(*main, record, false, 0);
    const auto asked = std::chrono::steady_clock::now();
    main->SendMessage(WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    while (main->IsWindowVisible() && std::chrono::steady_clock::now() - asked < std::chrono::seconds(10))
    {
        const bool boundPassed = std::chrono::steady_clock::now() - asked >= std::chrono::milliseconds(400);
        if (!boundPassed)
        {
            EXPECT_EQ(StatusLine(*main), GetTextHeadsetFinishingUpdate(UI_LANG_RUSSIAN));
            EXPECT_FALSE(ConfigurationKept());
        }
        m_clock.Advance(20);
        PumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    SetProgramEndRunsWaitForTesting(0);
    EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(400));
    EXPECT_FALSE(main->IsWindowVisible());
    EXPECT_TRUE(main->RunsGivenUp());
    EXPECT_TRUE(ConfigurationKept());
    EXPECT_NE(main->Device().m_hidHandle, nullptr) << "the run given up may still use them";
    EXPECT_FALSE(record.safePointReached);
    record.released = true;
    main.reset();
    EXPECT_TRUE(record.safePointReached);
}

// The main window's destructor asks every run of the window to stop and
// waits for each with the loop running (a join of a working thread on the
// window's thread would fail the test): after it no run of the window is
// left, and each reached its safe point.
TEST_F(ProgramEndTest, AfterTheMainWindowsDestructorNoRunOfTheWindowIsLeft)
{
    RunRecord holding, stalled;
    auto main = OpenWindow();
    const int working = WorkerRun::Working();
    StartStalled(*main, stalled, true, 300);
    ASSERT_NE(main->WindowRuns().Start(std::make_unique<StalledRun>(holding, true, 200), RunClaim{}, true),
              nullptr);
    ASSERT_TRUE(AwaitFlag(holding.started));
    EXPECT_EQ(WorkerRun::Working(), working + 2);
    EXPECT_EQ(main->WindowRuns().Going(), 2);
    main.reset();
    EXPECT_TRUE(holding.stopSeen && stalled.stopSeen);
    EXPECT_TRUE(holding.safePointReached && stalled.safePointReached);
    EXPECT_EQ(WorkerRun::Working(), working);
    EXPECT_EQ(DeviceRunsInProgress(), 0);
    EXPECT_FALSE(DeviceRunsStopping()) << "a later window's runs start afresh";
}
