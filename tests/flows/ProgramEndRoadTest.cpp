// The program made to end while its headset manifests new firmware: the
// signals of a logout or a terminal, and the loss of the display, reach a
// real child process that runs the program (AfxWinMain and the main window's
// own loop) over a simulated chip asking 60 s of manifestation, on a clock
// ten times faster than real time. The process ends only once the chip has
// had its reset, and right after it; on a signal the window stays up and
// answers meanwhile, its status line saying that the headset is finishing,
// and the configuration is kept as a close keeps it.
#include "app/CUpdaterApp.h"
#include "app/CUpdaterDlg.h"
#include "appservices/ServerAccess.h"
#include "platform/core/ProgramFolder.h"
#include "platform/dfu/DfuFile.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/ProgramEnd.h"
#include "platform/ui/WindowCore.h"
#include "res/ResourceIds.h"
#include "tests/flows/BusUsbScan.h"
#include "tests/flows/RowName.h"
#include "tests/support/ExecArguments.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScaledClock.h"
#include "tests/support/SimulatedUsbDfu.h"
#include "tests/support/TempFolder.h"
#include "text/StatusTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
constexpr WORD TARGET = 0x4D10;
constexpr DWORD MANIFEST_MS = 60000;
constexpr DWORD CLOCK_FACTOR = 10;
// Set for the child: the user data folder it runs in.
const char CHILD_VARIABLE[] = "DM_PROGRAM_END_CHILD";
const char CHILD_TEST[] = "ProgramEndChild.RunsTheProgramThroughAManifestation";
const char SERVER_FOLDER[] = "/veskbluetoothmanager/";

// ---- The child: the program, driven to the chip's manifestation ----

// What the record at the process's end reads.
SimulatedUsbChip* g_chip = nullptr;
ScaledClock* g_clock = nullptr;
HWND g_mainWindow = nullptr; // the window's thread alone

// One write a line, so that the lines of several threads do not mix.
void Say(const std::string& line)
{
    const std::string text = line + "\n";
    [[maybe_unused]] ssize_t written = write(STDOUT_FILENO, text.data(), text.size());
}

// Registered before the program starts, so it runs after the DFU library's
// own wait at exit, however the process ends: the program's return, or an
// exit inside the window system's code.
extern "C" void SayChipRecord()
{
    int dfuResets = 0;
    DWORD resetAt = 0;
    for (const SimulatedUsbChip::ResetRecord& reset : g_chip->Resets())
    {
        if (reset.dfuMode)
        {
            ++dfuResets;
            resetAt = reset.at;
        }
    }
    const DWORD sinceReset = dfuResets ? g_clock->RealMilliseconds(g_clock->TickCount() - resetAt) : 0;
    std::ostringstream line;
    line << "END dfuResets=" << dfuResets << " manifestedMs=" << (resetAt - g_chip->ManifestationStart())
         << " realMsSinceReset=" << sinceReset;
    Say(line.str());
}

void Click(CWnd& window, int id)
{
    window.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                       reinterpret_cast<LPARAM>(window.GetDlgItem(id)->m_hWnd));
}

bool Await(const std::function<bool()>& condition)
{
    return PumpMessagesUntil(condition, 120000);
}

// The user's road: WELCOME's start, NEXT once the headset is recognised, the
// DFU file chosen on the update page, ACTION; true once the chip manifests.
// The parent's data folder holds the file.
bool DriveToManifestation(CUpdaterDlg& main, const CString& file)
{
    if (!Await([&] { return main.m_page == PAGE_WELCOME; }))
        return false;
    Click(main.m_selectionPage, IDC_WELCOME_START);
    if (!Await(
            [&] {
                return main.m_page == PAGE_RECOGNITION && main.m_device.m_productId == TARGET && !main.m_busy;
            }))
        return false;
    Click(main, IDC_NEXT);
    if (!Await([&] { return main.m_page == PAGE_FIRMWARE_UPDATE && !main.m_busy; }))
        return false;
    SetFileDialogHook(
        [file](CFileDialog&, CString& path)
        {
            path = file;
            return TRUE;
        });
    Click(main.m_updatePage, IDC_UPDATE_BROWSE);
    SetFileDialogHook(nullptr);
    Click(main, IDC_ACTION);
    return Await([] { return g_chip->ManifestationStart() != 0; });
}

// Asks the window's thread for the status line every 50 ms and says what it
// read and how long the answer took.
void ProbeTheWindow()
{
    for (;;)
    {
        auto answered = std::make_shared<std::atomic<bool>>(false);
        auto read = std::make_shared<std::string>();
        const auto asked = std::chrono::steady_clock::now();
        RunOnUiThread(
            [answered, read]
            {
                // Nothing once the main window is destroyed.
                if (auto* main = dynamic_cast<CUpdaterDlg*>(CWnd::FromHandlePermanent(g_mainWindow)))
                {
                    CString status;
                    main->m_statusText.GetWindowText(status);
                    *read = std::string(" visible=") + (main->IsWindowVisible() ? "1" : "0") +
                            " status=" + status.str();
                }
                *answered = true;
            });
        while (!*answered)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked);
        if (!read->empty())
            Say("PROBE waitMs=" + std::to_string(waited.count()) + *read);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

TEST(ProgramEndChild, RunsTheProgramThroughAManifestation)
{
    const char* dataFolder = std::getenv(CHILD_VARIABLE);
    if (!dataFolder)
        GTEST_SKIP() << "runs only as the child process of ProgramEndRoadTest";
    // As main does, before the server's and the devices' threads start.
    BlockProgramEndSignals();
    ScaledClock clock(CLOCK_FACTOR);
    LocalHttpServer server;
    server.Serve(std::string(SERVER_FOLDER) + "Firmware", "");
    SetServerOrigin(server.Origin());
    SimulatedUsbDfu usb;
    BusUsbScan scan{usb.Bus()};
    SimulatedUsbChip& chip = usb.Attach(TARGET);
    chip.SetKey(0x02A3, {TARGET});
    chip.SetKeyBytes(0x0108, "YORSKE");
    chip.SetKey(0x02A4, {32, 0});
    chip.SetKey(0x00EF, {0xFEFF, 0xFE8F, 0xFF98, 0x8359});
    chip.SetDfu({.manifestMs = MANIFEST_MS});
    const CString file = AppendPath(dataFolder, "update.dfu");
    g_chip = &chip;
    g_clock = &clock;
    std::atexit(SayChipRecord);

    // As main does, in the data folder the parent looks at.
    setenv("XDG_DATA_HOME", dataFolder, 1);
    PrepareProgramFolder();
    SetModalHook(
        [&](CDialog& dialog)
        {
            auto* main = dynamic_cast<CUpdaterDlg*>(&dialog);
            if (!main)
                return dialog.EndDialog(IDOK);
            g_mainWindow = main->m_hWnd;
            if (!DriveToManifestation(*main, file))
            {
                Say("ROAD FAILED");
                std::_Exit(3);
            }
            Say("MANIFESTING");
            std::thread(ProbeTheWindow).detach();
        });
    std::exit(AfxWinMain(g_app));
}

// ---- The parent: starts the child, ends it, reads what it said ----

struct ProgramEnd
{
    const char* name;
    std::vector<int> signals; // sent at once, in this order
    bool displayLost;         // the X server the child runs on is ended instead
    int exitCode;
};

// The lines of a child process, the real time of each.
struct Said
{
    std::string line;
    std::chrono::steady_clock::time_point at;
};

struct Outcome
{
    std::vector<Said> lines;
    std::chrono::steady_clock::time_point endAsked;
    int waitStatus = -1;
    bool configurationKept = false;
};

// A line-by-line reader of a pipe with an overall deadline.
class LineReader
{
public:
    explicit LineReader(int fd) : m_fd(fd) {}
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

std::vector<std::string> Environment(const std::map<std::string, std::string>& changes)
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

// Starts the program with its standard output (or, with outputFd, that
// descriptor) on a pipe; the pid, or -1.
pid_t Spawn(std::vector<std::string> arguments, std::vector<std::string> environment, int& readFd,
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
class XServer
{
public:
    XServer()
    {
        int fd = -1;
        m_pid = Spawn({"Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "1024x768x24"},
                      Environment({}), fd, 3);
        LineReader reader(fd);
        std::string number;
        if (m_pid > 0 && reader.Next(number, std::chrono::steady_clock::now() + std::chrono::seconds(30)))
            m_display = ":" + number;
        close(fd);
    }
    ~XServer() { End(); }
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

// Runs one child through the road to its end; what it said and how it ended.
Outcome RunChild(const ProgramEnd& row)
{
    Outcome outcome;
    TempFolder data;
    std::map<std::string, std::string> changes = {
        {CHILD_VARIABLE, data.Path().str()},
        // The child ends by exit with the road's objects alive on its stack.
        {"LSAN_OPTIONS", "detect_leaks=0"},
        {"QT_QPA_PLATFORM", "offscreen"},
    };
    data.WriteFile("update.dfu", DfuFile::Compose("YORSKE#4D10", std::string(2000, 'n') + "new firmware"));
    std::optional<XServer> display;
    if (row.displayLost)
    {
        display.emplace();
        if (display->Display().empty())
            return outcome;
        changes["QT_QPA_PLATFORM"] = "xcb";
        changes["DISPLAY"] = display->Display();
    }
    int fd = -1;
    const pid_t pid =
        Spawn({"/proc/self/exe", std::string("--gtest_filter=") + CHILD_TEST}, Environment(changes), fd);
    if (pid <= 0)
        return outcome;
    LineReader reader(fd);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    std::string line;
    bool asked = false;
    while (reader.Next(line, deadline))
    {
        outcome.lines.push_back({line, std::chrono::steady_clock::now()});
        if (line != "MANIFESTING" || asked)
            continue;
        asked = true;
        outcome.endAsked = std::chrono::steady_clock::now();
        for (int number : row.signals)
            kill(pid, number);
        if (display)
            display->End();
    }
    if (std::chrono::steady_clock::now() >= deadline)
        kill(pid, SIGKILL);
    waitpid(pid, &outcome.waitStatus, 0);
    close(fd);
    outcome.configurationKept =
        data.Exists((std::string(PROGRAM_FOLDER_NAME) + "/IMG/TarvoVelmixDeviceManager.kolvuconf").c_str());
    return outcome;
}

// A field "name=value" of a line; -1 when absent.
long Field(const std::string& line, const std::string& name)
{
    const size_t at = line.find(" " + name + "=");
    return at == std::string::npos ? -1 : std::stol(line.substr(at + name.size() + 2));
}

// clang-format off
const ProgramEnd kEnds[] = {
    {"LogoutSigtermThenSighup", {SIGTERM, SIGHUP}, false, 0},
    {"Sigterm",                 {SIGTERM},         false, 0},
    {"Sighup",                  {SIGHUP},          false, 0},
    {"Sigint",                  {SIGINT},          false, 0},
    {"DisplayLost",             {},                true,  1},
};
// clang-format on

// What one child said and how it ended, against the row.
void CheckOutcome(const ProgramEnd& row, const Outcome& outcome)
{
    std::string end;
    std::vector<Said> probes;
    bool manifesting = false;
    for (const Said& said : outcome.lines)
    {
        manifesting = manifesting || said.line == "MANIFESTING";
        if (said.line.rfind("END ", 0) == 0)
            end = said.line;
        if (manifesting && said.line.rfind("PROBE ", 0) == 0 && said.at > outcome.endAsked)
            probes.push_back(said);
    }
    ASSERT_TRUE(manifesting) << "the child never reached the manifestation";
    ASSERT_TRUE(WIFEXITED(outcome.waitStatus))
        << "ended by signal " << (WIFSIGNALED(outcome.waitStatus) ? WTERMSIG(outcome.waitStatus) : 0);
    EXPECT_EQ(WEXITSTATUS(outcome.waitStatus), row.exitCode);
    ASSERT_FALSE(end.empty()) << "the process ended without its record";
    std::printf("[ %s ] %s, %zu probes after the end was asked\n", row.name, end.c_str(), probes.size());
    EXPECT_EQ(Field(end, "dfuResets"), 1) << "the chip is left waiting for its reset";
    EXPECT_GE(Field(end, "manifestedMs"), static_cast<long>(MANIFEST_MS)) << "reset before its time";
    // Right after: a run-mode wait or the manifestation's bound would be seconds.
    EXPECT_LT(Field(end, "realMsSinceReset"), 2000) << end;
    if (row.displayLost)
        return;
    EXPECT_TRUE(outcome.configurationKept);
    // The window answers throughout; a window held by the wait would leave a
    // probe unanswered for the rest of the chip's time (seconds here).
    ASSERT_GE(probes.size(), 10u) << "the window stopped answering";
    long longestWait = 0;
    for (const Said& probe : probes)
    {
        longestWait = std::max(longestWait, Field(probe.line, "waitMs"));
        EXPECT_NE(probe.line.find(" visible=1 "), std::string::npos) << probe.line;
    }
    std::printf("[ %s ] the longest wait of the window's answer after the end was asked: %ld ms\n", row.name,
                longestWait);
    EXPECT_LT(longestWait, 1000);
    const std::string& last = probes.back().line;
    EXPECT_EQ(last.substr(last.find(" status=") + 8), GetTextHeadsetFinishingUpdate(0).str());
}

// Every way the program is made to end during manifestation, each in its own
// process, all at once.
TEST(ProgramEndRoadTest, EndsOnlyAfterTheChipsResetAndRightAfterIt)
{
    std::vector<Outcome> outcomes(std::size(kEnds));
    std::vector<std::thread> runs;
    for (size_t i = 0; i < std::size(kEnds); ++i)
        runs.emplace_back([&outcomes, i] { outcomes[i] = RunChild(kEnds[i]); });
    for (std::thread& run : runs)
        run.join();
    for (size_t i = 0; i < std::size(kEnds); ++i)
    {
        SCOPED_TRACE(kEnds[i].name);
        CheckOutcome(kEnds[i], outcomes[i]);
    }
}
} // namespace
