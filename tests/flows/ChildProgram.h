// The rig of the tests that run the real program in a child process and make
// it end: the child is the test executable itself, run with one test of its
// own selected and told its data folder through a variable; it says what it
// does in lines on its standard output. The parent starts it (on an X server
// of its own where the display is to be lost or the window closed), waits for
// its cue line, asks for the end (signals, the X server ended, or the window
// closed as a window manager closes it) and reads the rest of its lines until
// it has ended.
#pragma once

#include "app/CUpdaterApp.h"
#include "app/CUpdaterDlg.h"
#include "platform/core/ProgramFolder.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MessageLoop.h"
#include "res/ResourceIds.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowCloseRequest.h"
#include "text/TextFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// ---- In the child ----

// One write a line, so that the lines of several threads do not mix.
inline void ChildSay(const std::string& line)
{
    const std::string text = line + "\n";
    [[maybe_unused]] ssize_t written = write(STDOUT_FILENO, text.data(), text.size());
}

inline void ChildClick(CWnd& window, int id)
{
    window.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                       reinterpret_cast<LPARAM>(window.GetDlgItem(id)->m_hWnd));
}

// The window's loop runs until the condition holds (two minutes at most).
inline bool ChildAwait(const std::function<bool()>& condition)
{
    return PumpMessagesUntil(condition, 120000);
}

// The update page's Browse choosing the file, then ACTION.
inline void ChildBrowseAndAct(CUpdaterDlg& main, const CString& file)
{
    SetFileDialogHook(
        [file](CFileDialog&, CString& path)
        {
            path = file;
            return TRUE;
        });
    ChildClick(main.m_updatePage, IDC_UPDATE_BROWSE);
    SetFileDialogHook(nullptr);
    ChildClick(main, IDC_ACTION);
}

// Runs the program as main does and ends the process with its code: atMain is
// called with the main window once it is up; any other dialog (the offer of a
// newer manager) is answered OK.
[[noreturn]] inline void ChildRunProgram(const std::function<void(CUpdaterDlg& main)>& atMain)
{
    SetModalHook(
        [atMain](CDialog& dialog)
        {
            auto* main = dynamic_cast<CUpdaterDlg*>(&dialog);
            if (!main)
                return dialog.EndDialog(IDOK);
            atMain(*main);
        });
    std::exit(AfxWinMain(g_app));
}

// Says CUE once cue holds; a cue that has not come in two minutes ends the
// child with its road failed.
inline void ChildSayCue(const std::function<bool()>& cue)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!cue())
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            ChildSay("ROAD FAILED: no cue");
            std::_Exit(3);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ChildSay("CUE");
}

// ---- In the parent ----

// The exit code of a child whose sanitizer found a fault.
constexpr int SANITIZER_EXIT_CODE = 86;

// One way of making the program end.
struct ProgramEnd
{
    const char* name;
    std::vector<int> signals; // sent at once, in this order
    bool displayLost;         // the X server the child runs on is ended instead
    int exitCode;
    // The main window is closed as a window manager closes it instead: at the
    // cue, and again once the child says IDLE (a close refused while a run
    // holds the window is asked again once the run has ended).
    bool windowManagerClose = false;
};

// The line a child says once its window is idle, no run left.
constexpr char CHILD_IDLE_LINE[] = "IDLE";

// A line of the child, with the real time it came.
struct ChildLine
{
    std::string line;
    std::chrono::steady_clock::time_point at;
};

struct ChildOutcome
{
    std::vector<ChildLine> lines;
    bool cued = false;  // the cue line came and the end was asked
    int closesSent = 0; // window-manager closes sent
    // The last end asked: the signals, the X server's end, the last close.
    std::chrono::steady_clock::time_point endAsked;
    std::chrono::steady_clock::time_point ended;
    int waitStatus = -1;
    bool configurationKept = false;

    // Real milliseconds from the end asked to the process's end.
    long long EndMilliseconds() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(ended - endAsked).count();
    }
    // The last line that starts with prefix; empty when none.
    std::string LastLine(const std::string& prefix) const
    {
        std::string found;
        for (const ChildLine& said : lines)
        {
            if (said.line.rfind(prefix, 0) == 0)
                found = said.line;
        }
        return found;
    }
    std::string AllLines() const
    {
        std::string all;
        for (const ChildLine& said : lines)
            all += said.line + "\n";
        return all;
    }
};

// Runs the child test childTest over the data folder (told through
// dataVariable, with the other variables of changes) to its end: once it says
// cue, the row's end is asked. The child is killed after five minutes.
inline ChildOutcome RunChildProgram(const ProgramEnd& row, const char* childTest, const char* dataVariable,
                                    const TempFolder& data, std::map<std::string, std::string> changes,
                                    const std::string& cue)
{
    ChildOutcome outcome;
    changes[dataVariable] = data.Path().str();
    // The child ends by exit with the road's objects alive on its stack.
    changes["LSAN_OPTIONS"] = "detect_leaks=0";
    // A sanitizer's report ends the child with a code of its own, told apart
    // from every code the program ends with.
    for (const char* sanitizer : {"ASAN_OPTIONS", "UBSAN_OPTIONS"})
    {
        const char* before = std::getenv(sanitizer);
        changes[sanitizer] = (before ? std::string(before) + ":" : std::string()) +
                             "exitcode=" + std::to_string(SANITIZER_EXIT_CODE);
    }
    changes["QT_QPA_PLATFORM"] = "offscreen";
    std::optional<ChildXServer> display;
    if (row.displayLost || row.windowManagerClose)
    {
        display.emplace();
        if (display->Display().empty())
            return outcome;
        changes["QT_QPA_PLATFORM"] = "xcb";
        changes["DISPLAY"] = display->Display();
    }
    int fd = -1;
    const pid_t pid = SpawnChild({"/proc/self/exe", std::string("--gtest_filter=") + childTest},
                                 ChildEnvironment(changes), fd);
    if (pid <= 0)
        return outcome;
    ChildLineReader reader(fd);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    const std::string title = GetTextProductTitle(0).str();
    // Closes the window as a window manager does; a window still being
    // mapped is looked for a little longer.
    auto closeWindow = [&]
    {
        outcome.endAsked = std::chrono::steady_clock::now();
        for (int tries = 0; tries < 50 && !RequestWindowClose(display->Display(), title); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++outcome.closesSent;
    };
    bool closingIdle = false;
    std::string line;
    for (;;)
    {
        // A close of the idle window the program refused (it was busy for a
        // moment) is asked again a second later, as a user would.
        const auto until =
            closingIdle ? std::min(deadline, outcome.endAsked + std::chrono::seconds(1)) : deadline;
        if (!reader.Next(line, until))
        {
            if (!closingIdle || std::chrono::steady_clock::now() < until || until == deadline)
                break;
            closeWindow();
            continue;
        }
        outcome.lines.push_back({line, std::chrono::steady_clock::now()});
        const bool idle = outcome.cued && line.rfind(CHILD_IDLE_LINE, 0) == 0;
        if (row.windowManagerClose && (idle || (line == cue && !outcome.cued)))
        {
            outcome.cued = true;
            closingIdle = idle;
            closeWindow();
            continue;
        }
        if (line != cue || outcome.cued)
            continue;
        outcome.cued = true;
        outcome.endAsked = std::chrono::steady_clock::now();
        for (int number : row.signals)
            kill(pid, number);
        if (display)
            display->End();
    }
    if (std::chrono::steady_clock::now() >= deadline)
        kill(pid, SIGKILL);
    waitpid(pid, &outcome.waitStatus, 0);
    outcome.ended = std::chrono::steady_clock::now();
    close(fd);
    outcome.configurationKept =
        data.Exists((std::string(PROGRAM_FOLDER_NAME) + "/IMG/TarvoVelmixDeviceManager.kolvuconf").c_str());
    return outcome;
}

// The value of the field "name=value" of a child's line; empty when absent.
inline std::string FieldText(const std::string& line, const std::string& name)
{
    const size_t at = line.find(" " + name + "=");
    if (at == std::string::npos)
        return "";
    const size_t from = at + name.size() + 2;
    return line.substr(from, line.find(' ', from) - from);
}

// The number of the field "name=value" of a child's line; -1 when absent.
inline long Field(const std::string& line, const std::string& name)
{
    const std::string text = FieldText(line, name);
    return text.empty() ? -1 : std::stol(text);
}

// What every child's outcome shows: it reached its cue (named by cue), ended
// by exit with the row's code and no sanitizer's report, and said its END
// line. Call it through ASSERT_NO_FATAL_FAILURE.
inline void CheckChildEnded(const ProgramEnd& row, const ChildOutcome& outcome, const std::string& cue)
{
    ASSERT_TRUE(outcome.cued) << "the child never reached " << cue << ":\n" << outcome.AllLines();
    ASSERT_TRUE(WIFEXITED(outcome.waitStatus))
        << "ended by signal " << (WIFSIGNALED(outcome.waitStatus) ? WTERMSIG(outcome.waitStatus) : 0) << "\n"
        << outcome.AllLines();
    ASSERT_NE(WEXITSTATUS(outcome.waitStatus), SANITIZER_EXIT_CODE)
        << "a sanitizer's report on the child's standard error:\n"
        << outcome.AllLines();
    EXPECT_EQ(WEXITSTATUS(outcome.waitStatus), row.exitCode) << outcome.AllLines();
    ASSERT_FALSE(outcome.LastLine("END ").empty()) << "the process ended without its record:\n"
                                                   << outcome.AllLines();
}

// Runs a child for each of the count ends, each in its own process and
// thread, all at once; then checks each outcome under the end's name.
inline void
EndEachInItsOwnChild(const ProgramEnd* ends, size_t count,
                     const std::function<ChildOutcome(const ProgramEnd& end)>& run,
                     const std::function<void(const ProgramEnd& end, const ChildOutcome& outcome)>& check)
{
    std::vector<ChildOutcome> outcomes(count);
    std::vector<std::thread> runs;
    for (size_t i = 0; i < count; ++i)
        runs.emplace_back([&outcomes, &run, ends, i] { outcomes[i] = run(ends[i]); });
    for (std::thread& thread : runs)
        thread.join();
    for (size_t i = 0; i < count; ++i)
    {
        SCOPED_TRACE(ends[i].name);
        check(ends[i], outcomes[i]);
    }
}
