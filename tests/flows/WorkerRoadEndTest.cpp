// The program made to end while a flashing worker sends an image to the
// headset: the signals of a logout or a terminal, and the loss of the
// display, reach a real child process that runs the program (AfxWinMain and
// the main window's own loop) over the simulated headset, on a clock twenty
// times faster than real time. The end waits for the worker to have written
// the image's last block and the device's own end of the step; a signal ends
// the process with 0, the configuration is kept, and the headset's image is
// whole.
#include "app/CUpdaterApp.h"
#include "app/CUpdaterDlg.h"
#include "appservices/ServerAccess.h"
#include "platform/core/ProgramFolder.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/ProgramEnd.h"
#include "res/ResourceIds.h"
#include "tests/flashing/FirmwarePackageBuilder.h"
#include "tests/support/ExecArguments.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScaledClock.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/SingleInterfaceHeadset.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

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
constexpr DWORD CLOCK_FACTOR = 20;
constexpr BYTE CMD_DATA = 6;
constexpr BYTE CMD_LAST_DATA = 14;
constexpr BYTE CMD_START = 5;
constexpr BYTE CMD_END = 7;
// The end is asked once the headset has taken this many data blocks of the main image.
constexpr size_t BLOCKS_BEFORE_THE_END = 10;
const char CHILD_VARIABLE[] = "DM_WORKER_ROAD_END_CHILD";
const char ROAD_VARIABLE[] = "DM_WORKER_ROAD";
const char CHILD_TEST[] = "WorkerRoadEndChild.RunsTheProgramThroughAWorkerRoad";
const char SERVER_FOLDER[] = "/veskbluetoothmanager/";

// ---- The child: the program, driven into the worker's transfer ----

SimulatedHidDevice* g_headset = nullptr;
SimulatedHidDevice* g_module = nullptr;
std::vector<BYTE> g_mainImage; // what the headset's main image must be at the end
std::vector<BYTE> g_moduleImage;

void Say(const std::string& line)
{
    const std::string text = line + "\n";
    [[maybe_unused]] ssize_t written = write(STDOUT_FILENO, text.data(), text.size());
}

// The bytes of every data request the device took, in order (length at bytes
// 2-3, data from 4), and how many starts and ends of an image it took.
struct ImageRecord
{
    std::vector<BYTE> bytes;
    int starts = 0;
    int ends = 0;
    size_t blocks = 0;
};

ImageRecord Record(const SimulatedHidDevice& device)
{
    ImageRecord record;
    for (const SimulatedTransfer& transfer : device.Received())
    {
        const std::vector<BYTE>& request = transfer.bytes;
        if (transfer.kind != SimulatedTransfer::WRITE || request.size() < 4)
            continue;
        record.starts += request[1] == CMD_START;
        record.ends += request[1] == CMD_END;
        if (request[1] != CMD_DATA && request[1] != CMD_LAST_DATA)
            continue;
        ++record.blocks;
        const size_t length = static_cast<size_t>(request[2]) << 8 | request[3];
        record.bytes.insert(record.bytes.end(), request.begin() + 4,
                            request.begin() + 4 + static_cast<long>(length));
    }
    return record;
}

const char* ImageState(const ImageRecord& record, const std::vector<BYTE>& whole)
{
    if (record.blocks == 0 && record.starts == 0)
        return "untouched";
    return record.bytes == whole && record.ends >= 1 ? "whole" : "cut";
}

// Registered before the program starts, so it runs last, however the process
// ends: the program's return, or an exit inside the window system's code.
extern "C" void SayHeadsetRecord()
{
    const ImageRecord headset = Record(*g_headset);
    const ImageRecord module = Record(*g_module);
    std::ostringstream line;
    line << "END headset=" << ImageState(headset, g_mainImage)
         << " module=" << ImageState(module, g_moduleImage) << " blocks=" << headset.blocks;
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

// WELCOME's NEXT, the recognition, the package chosen on the update page,
// ACTION; true once the worker has sent the first blocks of the main image.
bool DriveIntoTheTransfer(CUpdaterDlg& main, const CString& file)
{
    if (!Await([&] { return main.m_page == PAGE_WELCOME; }))
        return false;
    Click(main.m_selectionPage, IDC_WELCOME_START);
    Say("STEP welcome");
    if (!Await([&] { return main.m_page == PAGE_RECOGNITION && !main.m_busy; }))
        return false;
    Say("STEP recognition page");
    Click(main, IDC_NEXT);
    Say("STEP recognition");
    if (!Await([&] { return main.m_page == PAGE_FIRMWARE_UPDATE && !main.m_busy; }))
        return false;
    Say("STEP update page");
    SetFileDialogHook(
        [file](CFileDialog&, CString& path)
        {
            path = file;
            return TRUE;
        });
    Click(main.m_updatePage, IDC_UPDATE_BROWSE);
    SetFileDialogHook(nullptr);
    Click(main, IDC_ACTION);
    Say("STEP action");
    return Await([] { return Record(*g_headset).blocks >= BLOCKS_BEFORE_THE_END; });
}

TEST(WorkerRoadEndChild, RunsTheProgramThroughAWorkerRoad)
{
    const char* dataFolder = std::getenv(CHILD_VARIABLE);
    if (!dataFolder)
        GTEST_SKIP() << "runs only as the child process of WorkerRoadEndTest";
    // As main does, before the server's and the devices' threads start.
    BlockProgramEndSignals();
    ScaledClock clock(CLOCK_FACTOR);
    LocalHttpServer server;
    server.Serve(std::string(SERVER_FOLDER) + "Firmware", "");
    server.Serve(std::string(SERVER_FOLDER) + "Software", "");
    SetServerOrigin(server.Origin());
    SimulatedHeadset headsets;
    SimulatedHidDevice& headset = headsets.AddDevice(SingleInterfaceHeadsetSetup({1, 2, 0, 5, 9, 1, 0, 0}));
    SimulatedHidDevice& module = AddCompanion(headsets, headset);
    g_headset = &headset;
    g_module = &module;
    // Small images: the worker's road stays short, its blocks many enough to end amid them.
    g_mainImage = PatternBytes(1019 * 40, 1);
    const std::vector<BYTE> second = PatternBytes(300, 2);
    g_mainImage.insert(g_mainImage.end(), second.begin(), second.end());
    g_moduleImage = PatternBytes(130, 3);
    const CString file = AppendPath(dataFolder, "vp3142-fr.img");
    std::atexit(SayHeadsetRecord);

    setenv("XDG_DATA_HOME", dataFolder, 1);
    PrepareProgramFolder();
    SetModalHook(
        [&](CDialog& dialog)
        {
            auto* main = dynamic_cast<CUpdaterDlg*>(&dialog);
            if (!main)
                return dialog.EndDialog(IDOK);
            if (!DriveIntoTheTransfer(*main, file))
            {
                CString status;
                main->m_statusText.GetWindowText(status);
                Say("ROAD FAILED busy=" + std::to_string(main->m_busy) +
                    " page=" + std::to_string(main->m_page) +
                    " blocks=" + std::to_string(Record(*g_headset).blocks) + " status=" + status.str());
                std::_Exit(3);
            }
            Say("TRANSFERRING");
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

struct Outcome
{
    std::vector<std::string> lines;
    std::chrono::steady_clock::time_point endAsked;
    std::chrono::steady_clock::time_point ended;
    int waitStatus = -1;
    bool configurationKept = false;
};

class LineReader
{
public:
    explicit LineReader(int fd) : m_fd(fd) {}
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

Outcome RunChild(const ProgramEnd& row)
{
    Outcome outcome;
    TempFolder data;
    std::map<std::string, std::string> changes = {
        {CHILD_VARIABLE, data.Path().str()},
        {"LSAN_OPTIONS", "detect_leaks=0"},
        {"QT_QPA_PLATFORM", "offscreen"},
    };
    const std::vector<BYTE> mainImage = PatternBytes(1019 * 40, 1);
    data.WriteFile("vp3142-fr.img", BuildPackage(0x3142, {{0, 1, mainImage, {}},
                                                          {1, 2, PatternBytes(300, 2), {}},
                                                          {0, 0, PatternBytes(130, 3), {}}}));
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
        outcome.lines.push_back(line);
        if (line != "TRANSFERRING" || asked)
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
    outcome.ended = std::chrono::steady_clock::now();
    close(fd);
    outcome.configurationKept =
        data.Exists((std::string(PROGRAM_FOLDER_NAME) + "/IMG/TarvoVelmixDeviceManager.kolvuconf").c_str());
    return outcome;
}

std::string FieldText(const std::string& line, const std::string& name)
{
    const size_t at = line.find(" " + name + "=");
    if (at == std::string::npos)
        return "";
    const size_t from = at + name.size() + 2;
    return line.substr(from, line.find(' ', from) - from);
}

// clang-format off
const ProgramEnd kEnds[] = {
    {"LogoutSigtermThenSighup", {SIGTERM, SIGHUP}, false, 0},
    {"Sigterm",                 {SIGTERM},         false, 0},
    {"Sigint",                  {SIGINT},          false, 0},
    {"DisplayLost",             {},                true,  1},

};
// clang-format on

void CheckOutcome(const ProgramEnd& row, const Outcome& outcome)
{
    std::string end;
    bool transferring = false;
    for (const std::string& line : outcome.lines)
    {
        transferring = transferring || line == "TRANSFERRING";
        if (line.rfind("END ", 0) == 0)
            end = line;
    }
    std::string said;
    for (const std::string& line : outcome.lines)
        said += line + "\n";
    ASSERT_TRUE(transferring) << "the child never reached the transfer:\n" << said;
    ASSERT_TRUE(WIFEXITED(outcome.waitStatus))
        << "ended by signal " << (WIFSIGNALED(outcome.waitStatus) ? WTERMSIG(outcome.waitStatus) : 0);
    EXPECT_EQ(WEXITSTATUS(outcome.waitStatus), row.exitCode);
    ASSERT_FALSE(end.empty()) << "the process ended without its record";
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(outcome.ended - outcome.endAsked).count();
    std::printf("[ %s ] %s, ended %lld ms after the end was asked\n", row.name, end.c_str(),
                static_cast<long long>(took));
    EXPECT_EQ(FieldText(end, "headset"), "whole") << "the main image was cut: " << end;
    EXPECT_TRUE(outcome.configurationKept);
}

// The HID image road of 0x3142: every way the program is made to end amid
// the main image's blocks, each in its own process, all at once.
TEST(WorkerRoadEndTest, HidImageRoadEndsOnlyWithTheImageWhole)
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
