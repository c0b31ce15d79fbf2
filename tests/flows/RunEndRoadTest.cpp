// The program made to end while one of the runs that hold its window works: a
// recognition, a setting page's save, the WELCOME page's list check and the
// manager's installer download. Each end reaches a real child process that
// runs the program (AfxWinMain and the main window's own loop) over the
// simulated headset and the local HTTP server, on the real clock: a logout's
// SIGTERM then SIGHUP, the loss of the display, and the window manager's
// close. The close is refused while the run holds the window (the run goes on
// to its own end) and is accepted once the window is idle; the signals and
// the lost display ask the run to stop. Every end leaves the headset safe
// (a recognition writes nothing, a save is written whole, never cut), leaves
// no part of an installer behind, ends within 2 s and without a sanitizer's
// report. The table's figures are printed.
#include "app/CUpdaterApp.h"
#include "app/CUpdaterDlg.h"
#include "appservices/ServerAccess.h"
#include "appservices/ServerVersionList.h"
#include "platform/core/DeviceRuns.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/ShellOpen.h"
#include "platform/core/WorkerRun.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/ProgramEnd.h"
#include "platform/ui/WindowCore.h"
#include "res/ResourceIds.h"
#include "tests/flows/ChildProgram.h"
#include "tests/flows/RowName.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/SingleInterfaceHeadset.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
const char CHILD_VARIABLE[] = "DM_RUN_END_CHILD";
const char KIND_VARIABLE[] = "DM_RUN_END_KIND";
const char CHILD_TEST[] = "RunEndChild.RunsTheProgramThroughARun";
const char SOFTWARE_LIST[] = "/veskbluetoothmanager/x64/Software";
const char FIRMWARE_LIST[] = "/veskbluetoothmanager/Firmware";
const char INSTALLER[] = "/veskbluetoothmanager/Setup.exe";
const char INSTALLER_NAME[] = "Setup.exe";
constexpr BYTE CMD_WORD_WRITE = 4;
constexpr int GRID_ROW_SIDETONE = 1;

// ---- The child: the program, driven into the run ----

// The run the child drives into, and what it reads at its end.
struct ChildRun
{
    SimulatedHeadset headsets;
    SimulatedHidDevice* headset = nullptr;
    LocalHttpServer server;
    std::string dataFolder;
    // The headset's settings before the run.
    std::map<BYTE, std::vector<WORD>> settingsBefore;
    // Brings the window into the run, on the window's thread; true once the
    // run works.
    std::function<bool(CUpdaterDlg& main)> drive;
    // The moment amid the run, watched from a thread of its own.
    std::function<bool()> cue;
    // The fields of the line said at the process's end, "safe=" first.
    std::function<std::string()> record;
};

ChildRun* g_run = nullptr;

// Registered before the program starts, so it runs last, however the process
// ends: the program's return, or an exit inside the window system's code.
extern "C" void SayRunRecord()
{
    ChildSay("END " + g_run->record());
}

std::string Hex(const std::vector<WORD>& words)
{
    std::ostringstream text;
    for (WORD word : words)
        text << (text.tellp() ? "," : "") << std::hex << word;
    return text.str();
}

SimulatedDeviceSetup HeadsetSetup()
{
    SimulatedDeviceSetup setup = SingleInterfaceHeadsetSetup({2, 1, 0, 5, 9, 1, 0, 0});
    setup.settings[4] = {0x0100, 0x0100, 0x0000, 0x0002}; // sidetone on
    return setup;
}

// The headset of the HID road with its companion; the settings it holds.
void AddHeadset(ChildRun& run)
{
    run.headset = &run.headsets.AddDevice(HeadsetSetup());
    AddCompanion(run.headsets, *run.headset);
    run.settingsBefore = run.headset->Setup().settings;
}

// The headset's settings as the run leaves them: "untouched" or "changed".
std::string SettingsState(const ChildRun& run)
{
    return run.headset->Setup().settings == run.settingsBefore ? "untouched" : "changed";
}

// WELCOME's start, then page 2 waiting for NEXT.
bool ReachRecognitionPage(CUpdaterDlg& main)
{
    if (!ChildAwait([&] { return main.Page() == PAGE_WELCOME && !main.IsBusy(); }))
        return false;
    ChildClick(main.m_selectionPage, IDC_WELCOME_START);
    return ChildAwait([&] { return main.Page() == PAGE_RECOGNITION && !main.IsBusy(); });
}

// The recognition of the headset over HID, whose every answer takes 150 ms:
// the end comes amid its exchanges. It writes nothing.
void SetUpRecognition(ChildRun& run)
{
    AddHeadset(run);
    run.headset->Faults().answerDelayMs = 150;
    run.drive = [](CUpdaterDlg& main)
    {
        if (!ReachRecognitionPage(main))
            return false;
        ChildClick(main, IDC_NEXT);
        return main.m_recognitionPage.IsRecognizing() != FALSE;
    };
    run.cue = [&run] { return run.headset->Received().size() >= 4; };
    run.record = [&run]
    { return "safe=" + SettingsState(run) + " transfers=" + std::to_string(run.headset->Received().size()); };
}

// The main setting page's save, sidetone turned off, whose every answer
// takes 150 ms from the save on: the end comes once the headset has taken
// the save's first request. A save is never cut: it is written whole.
void SetUpSettingsSave(ChildRun& run)
{
    AddHeadset(run);
    run.drive = [&run](CUpdaterDlg& main)
    {
        if (!ReachRecognitionPage(main))
            return false;
        ChildClick(main, IDC_NEXT);
        if (!ChildAwait([&] { return main.Page() == PAGE_FIRMWARE_UPDATE && !main.IsBusy(); }))
            return false;
        ChildClick(main, IDC_NEXT);
        if (!ChildAwait([&] { return main.Page() == PAGE_DEVICE_SETTING && !main.IsBusy(); }))
            return false;
        CConfigListCtrl& grid = main.m_settingPage.m_settingsGrid;
        // The Disable half of the check-box cell: the point of the cell, as
        // the grid's own hit test finds it, right of the cell's middle.
        PumpMessagesUntil([] { return false; }, 300);
        CRect cell;
        if (!grid.GetSubItemRect(GRID_ROW_SIDETONE, 2, LVIR_LABEL, cell))
            return false;
        for (int y = cell.top; y < cell.bottom + 60; ++y)
        {
            LVHITTESTINFO hit;
            hit.pt = CPoint(cell.CenterPoint().x + 40, y);
            grid.SubItemHitTest(&hit);
            if (hit.iItem == GRID_ROW_SIDETONE && hit.iSubItem == 2)
            {
                UiClickAt(grid, hit.pt);
                break;
            }
        }
        if (!ChildAwait([&] { return main.m_actionButton.IsWindowEnabled() != FALSE; }))
            return false;
        // No save runs yet: the run that starts next is the first to read this.
        run.headset->Faults().answerDelayMs = 150;
        ChildClick(main, IDC_ACTION);
        return main.IsBusy() != FALSE;
    };
    run.cue = [&run] { return !run.headset->ReceivedCommands(CMD_WORD_WRITE).empty(); };
    run.record = [&run]
    {
        const std::vector<WORD> before = run.settingsBefore.at(4);
        const std::vector<WORD> after = run.headset->SettingWords(4);
        const std::vector<WORD> saved = {0x0000, 0x0100, 0x0000, 0x0002};
        const char* state = after == saved ? "whole" : after == before ? "untouched" : "cut";
        return std::string("safe=") + state + " words=" + Hex(after);
    };
}

// The WELCOME page's check of the "Software" list, which the server sends a
// byte every 200 ms: the end comes amid the list's arrival.
void SetUpListDownload(ChildRun& run)
{
    run.server.ServeTrickle(SOFTWARE_LIST,
                            std::string(ServerVersionList::SOFTWARE_NAME) + ":v1.2:Setup.exe\r\n", 200);
    run.drive = [](CUpdaterDlg& main)
    { return ChildAwait([&] { return main.Page() == PAGE_WELCOME && WorkerRun::Working() > 0; }); };
    run.cue = [&run] { return run.server.BytesSent(SOFTWARE_LIST) >= 2; };
    run.record = [] { return std::string("safe=none"); };
}

// The installer's download after the offer of 1.3 (YES) and the save dialog,
// at 60 KB/s from the server: the end comes amid the download. A download
// stopped leaves no part of the installer; one that went on is whole.
void SetUpManagerDownload(ChildRun& run)
{
    const std::string installer(300 * 1024, 'i');
    const std::string name = ServerVersionList::SOFTWARE_NAME;
    run.server.Serve(SOFTWARE_LIST, name + ":v1.3:" + INSTALLER_NAME + "\r\n" + name + ":0\r\n");
    run.server.ServeThrottled(INSTALLER, installer, 60 * 1024);
    const CString path = AppendPath(run.dataFolder.c_str(), INSTALLER_NAME);
    SetFileDialogHook(
        [path](CFileDialog&, CString& chosen)
        {
            chosen = path;
            return TRUE;
        });
    // The folder is handed to no desktop.
    SetShellOpenerForTesting([](const CString&) { return TRUE; });
    run.drive = [](CUpdaterDlg& main)
    { return ChildAwait([&] { return main.m_selectionPage.InstallerDownload() != nullptr; }); };
    run.cue = [&run] { return run.server.BytesSent(INSTALLER) >= 60 * 1024; };
    run.record = [&run, installer]
    {
        const std::string file = AppendPath(run.dataFolder.c_str(), INSTALLER_NAME).str();
        std::string state = "none";
        if (std::filesystem::exists(file))
        {
            std::ifstream in(file, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            state = bytes == installer ? "whole" : "part";
        }
        // Anything of the download left beside it (its temporary file).
        int beside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(run.dataFolder))
            beside += entry.path().filename().string().rfind(INSTALLER_NAME, 0) == 0 &&
                      entry.path().filename() != INSTALLER_NAME;
        return "safe=" + state + " beside=" + std::to_string(beside);
    };
}

struct RunKind
{
    const char* name;
    void (*setUp)(ChildRun& run);
    // The "safe" field at the end: when the run was asked to stop, and when
    // it went on to its own end (the close refused while it held the window).
    const char* safeWhenStopped;
    const char* safeWhenItWentOn;
    // A run that went on to its end closes the program itself (the manager's
    // installer, once downloaded).
    bool closesAtItsEnd;
};

// clang-format off
const RunKind kKinds[] = {
    {"Recognition",     SetUpRecognition,     "untouched", "untouched", false},
    {"SettingsSave",    SetUpSettingsSave,    "whole",     "whole",     false},
    {"ListDownload",    SetUpListDownload,    "none",      "none",      false},
    {"ManagerDownload", SetUpManagerDownload, "none",      "whole",     true},
};
// clang-format on

const RunKind* FindKind(const std::string& name)
{
    for (const RunKind& kind : kKinds)
    {
        if (name == kind.name)
            return &kind;
    }
    return nullptr;
}

// Asks the window's thread, without waiting for it, how the window stands;
// the answer lands in the atomics (nothing once the window is gone).
struct WindowLook
{
    std::atomic<bool> answered{false};
    std::atomic<bool> idle{false};
    std::atomic<bool> stopping{false};
};

void LookAtTheWindow(HWND window, std::shared_ptr<WindowLook> look)
{
    RunOnUiThread(
        [window, look]
        {
            if (auto* main = dynamic_cast<CUpdaterDlg*>(CWnd::FromHandlePermanent(window)))
            {
                look->idle = !main->IsBusy() && main->WindowRuns().Going() == 0 && WorkerRun::Working() == 0;
                look->stopping = main->WindowRuns().Stopping();
                look->answered = true;
            }
        });
}

// Says CUE once the run's moment has come; then, while the process lives,
// STOPPING (with the runs that still work) once the program's end has asked
// the runs to stop, and IDLE (with whether the runs were asked to stop) once
// the window has stayed idle with no run left for a second (the page the
// run's end leads to may load its list first).
void WatchTheRun(HWND window)
{
    ChildSayCue(g_run->cue);
    bool saidStopping = false;
    auto look = std::make_shared<WindowLook>();
    LookAtTheWindow(window, look);
    std::chrono::steady_clock::time_point idleSince;
    bool idle = false;
    bool saidIdle = false;
    for (;;)
    {
        if (!saidStopping && DeviceRunsStopping())
        {
            saidStopping = true;
            ChildSay("STOPPING working=" + std::to_string(WorkerRun::Working()));
        }
        if (look->answered)
        {
            if (look->idle && !idle)
                idleSince = std::chrono::steady_clock::now();
            idle = look->idle;
            if (!saidIdle && idle && std::chrono::steady_clock::now() - idleSince >= std::chrono::seconds(1))
            {
                ChildSay(std::string(CHILD_IDLE_LINE) + " stopping=" + (look->stopping ? "1" : "0"));
                saidIdle = true;
            }
            look = std::make_shared<WindowLook>();
            LookAtTheWindow(window, look);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST(RunEndChild, RunsTheProgramThroughARun)
{
    const char* dataFolder = std::getenv(CHILD_VARIABLE);
    const char* kindName = std::getenv(KIND_VARIABLE);
    if (!dataFolder || !kindName)
        GTEST_SKIP() << "runs only as the child process of RunEndRoadTest";
    const RunKind* kind = FindKind(kindName);
    ASSERT_NE(kind, nullptr) << kindName;
    // As main does, before the server's and the devices' threads start.
    BlockProgramEndSignals();
    ChildRun run;
    run.dataFolder = dataFolder;
    run.server.Serve(FIRMWARE_LIST, "");
    run.server.Serve(SOFTWARE_LIST, "");
    kind->setUp(run);
    SetServerOrigin(run.server.Origin());
    setenv("XDG_DATA_HOME", dataFolder, 1);
    PrepareProgramFolder();
    g_run = &run;
    std::atexit(SayRunRecord);

    ChildRunProgram(
        [&run](CUpdaterDlg& main)
        {
            if (!run.drive(main))
            {
                ChildSay("ROAD FAILED page=" + std::to_string(main.Page()) +
                         " busy=" + std::to_string(main.IsBusy()));
                std::_Exit(3);
            }
            ChildSay("RUN STARTED");
            std::thread(WatchTheRun, main.m_hWnd).detach();
        });
}

// ---- The parent: starts the child, ends it, reads what it said ----

// clang-format off
const ProgramEnd kEnds[] = {
    {"WindowManagerClose",      {},                false, 0, true},
    {"LogoutSigtermThenSighup", {SIGTERM, SIGHUP}, false, 0},
    {"DisplayLost",             {},                true,  1},
};
// clang-format on

void CheckOutcome(const RunKind& kind, const ProgramEnd& row, const ChildOutcome& outcome)
{
    ASSERT_NO_FATAL_FAILURE(CheckChildEnded(row, outcome, "the run's cue"));
    const std::string end = outcome.LastLine("END ");
    const std::string idle = outcome.LastLine(CHILD_IDLE_LINE);
    // The window manager's close comes while the run holds the window: it is
    // refused and the run goes on to its own end; the close asked again once
    // the window is idle ends the program (or the run's end has closed it).
    const bool wentOn = row.windowManagerClose;
    const bool closedAtItsEnd = wentOn && kind.closesAtItsEnd;
    const std::string took = std::to_string(outcome.EndMilliseconds()) + " ms";
    const std::string how = closedAtItsEnd ? "the close refused, the program closed itself at the run's end"
                            : wentOn       ? "the close refused, the one once idle ended it in " + took
                                           : "ended " + took + " after the end was asked";
    std::printf("[ %s / %s ] exit %d, %s, %s\n", kind.name, row.name, WEXITSTATUS(outcome.waitStatus),
                how.c_str(), end.c_str());
    EXPECT_EQ(FieldText(end, "safe"), wentOn ? kind.safeWhenItWentOn : kind.safeWhenStopped) << end;
    if (wentOn)
    {
        EXPECT_EQ(idle.empty(), closedAtItsEnd) << outcome.AllLines();
        if (!idle.empty())
        {
            EXPECT_EQ(FieldText(idle, "stopping"), "0")
                << "the close while the run held the window was refused";
            // The close of the idle window is asked again each second until
            // the program ends; the time is the last one's.
            EXPECT_GE(outcome.closesSent, 2);
            std::printf("[ %s / %s ] %d closes sent\n", kind.name, row.name, outcome.closesSent);
        }
    }
    else
    {
        // The runs were asked to stop while the run still worked.
        EXPECT_NE(FieldText(outcome.LastLine("STOPPING "), "working"), "0") << outcome.AllLines();
    }
    EXPECT_TRUE(closedAtItsEnd || outcome.EndMilliseconds() < 2000) << outcome.AllLines();
    EXPECT_TRUE(outcome.configurationKept || row.displayLost);
}

class RunEndRoadTest : public ::testing::TestWithParam<RunKind>
{
};

// Every way the program is made to end during the run, each in its own
// process, all at once.
TEST_P(RunEndRoadTest, EndsWithinTwoSecondsWithTheHeadsetSafe)
{
    const RunKind& kind = GetParam();
    EndEachInItsOwnChild(
        kEnds, std::size(kEnds),
        [&kind](const ProgramEnd& end)
        {
            TempFolder data;
            return RunChildProgram(end, CHILD_TEST, CHILD_VARIABLE, data, {{KIND_VARIABLE, kind.name}},
                                   "CUE");
        },
        [&kind](const ProgramEnd& end, const ChildOutcome& outcome) { CheckOutcome(kind, end, outcome); });
}

INSTANTIATE_TEST_SUITE_P(Runs, RunEndRoadTest, ::testing::ValuesIn(kKinds), RowName());
} // namespace
