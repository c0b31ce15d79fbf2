// The rig of the tests that run the real program in a child process and make
// it end: the child is the test executable itself, run with one test of its
// own selected and told its data folder through a variable; it says what it
// does in lines on its standard output. The parent starts it (on an X server
// of its own where the display is to be lost), waits for its cue line, asks
// for the end (signals, or the X server ended) and reads the rest of its
// lines until it has ended.
#pragma once

#include "platform/core/ProgramFolder.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MessageLoop.h"
#include "tests/support/ExecArguments.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <map>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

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
};

// A line of the child, with the real time it came.
struct ChildLine
{
    std::string line;
    std::chrono::steady_clock::time_point at;
};

struct ChildOutcome
{
    std::vector<ChildLine> lines;
    bool cued = false; // the cue line came and the end was asked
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

// A line-by-line reader of a pipe with an overall deadline.
class ChildLineReader
{
public:
    explicit ChildLineReader(int fd) : m_fd(fd) {}
    // The next line; false at the end of the pipe or at the deadline.
    bool Next(std::string& line, std::chrono::steady_clock::time_point deadline)
    {
        for (;;)
        {
            const size_t end = m_buffer.find('\n');
            if (end != std::string::npos)
            {
                line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return false;
            pollfd ready{m_fd, POLLIN, 0};
            if (poll(&ready, 1, static_cast<int>(left.count())) <= 0)
                continue;
            char bytes[4096];
            const ssize_t got = read(m_fd, bytes, sizeof bytes);
            if (got <= 0)
                return false;
            m_buffer.append(bytes, static_cast<size_t>(got));
        }
    }

private:
    int m_fd;
    std::string m_buffer;
};

// This process's environment with the changes made.
inline std::vector<std::string> ChildEnvironment(const std::map<std::string, std::string>& changes)
{
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
    {
        const std::string text = *variable;
        if (!changes.count(text.substr(0, text.find('='))))
            variables.push_back(text);
    }
    for (const auto& [name, value] : changes)
        variables.push_back(name + "=" + value);
    return variables;
}

// Starts a program with its standard output (or, with outputFd, that
// descriptor) on a pipe; the pid, or -1.
inline pid_t SpawnChild(std::vector<std::string> arguments, std::vector<std::string> environment, int& readFd,
                        int outputFd = STDOUT_FILENO)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], outputFd);
    std::vector<char*> argv = ExecPointers(arguments);
    std::vector<char*> envp = ExecPointers(environment);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    readFd = ends[0];
    return pid;
}

// An X server of its own on a free display, for a child to lose.
class ChildXServer
{
public:
    ChildXServer()
    {
        int fd = -1;
        m_pid = SpawnChild({"Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "1024x768x24"},
                           ChildEnvironment({}), fd, 3);
        ChildLineReader reader(fd);
        std::string number;
        if (m_pid > 0 && reader.Next(number, std::chrono::steady_clock::now() + std::chrono::seconds(30)))
            m_display = ":" + number;
        close(fd);
    }
    ~ChildXServer() { End(); }
    ChildXServer(const ChildXServer&) = delete;
    ChildXServer& operator=(const ChildXServer&) = delete;
    const std::string& Display() const { return m_display; }
    void End()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    std::string m_display;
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
    if (row.displayLost)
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
    std::string line;
    while (reader.Next(line, deadline))
    {
        outcome.lines.push_back({line, std::chrono::steady_clock::now()});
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
