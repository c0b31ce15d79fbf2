// A language picked in the main window survives the loss of the display: a
// child process runs the window on an X server of its own, picks Japanese in
// the language dialog and says so; the X server is then killed, the window
// system's code ends the child, and the configuration file on disk names
// Japanese.
#include "app/CUpdaterDlg.h"
#include "platform/core/ProgramFolder.h"
#include "platform/ui/MessageLoop.h"
#include "res/LanguageDialogRows.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/support/ModalHook.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
// Set for the child: the program folder it keeps its configuration in.
const char kChildVariable[] = "DM_LOST_DISPLAY_CHILD";
const char kConfiguration[] = "IMG/TarvoVelmixDeviceManager.kolvuconf";

int JapaneseRadioId()
{
    for (const LanguageDialogRow& row : g_languageDialogRows)
        if (row.language == UI_LANG_JAPANESE)
            return row.radioId;
    return 0;
}

// Runs the command with its standard output on a pipe (or, with outputFd, that
// descriptor) and the settings added to this process's environment; the pid,
// or -1.
pid_t Start(const std::vector<std::string>& arguments, const std::vector<std::string>& settings, int& readFd,
            int outputFd = STDOUT_FILENO)
{
    std::vector<std::string> environment(settings);
    for (char** variable = environ; *variable; ++variable)
        environment.emplace_back(*variable); // the first of a name wins
    auto pointers = [](std::vector<std::string>& texts)
    {
        std::vector<char*> list;
        for (std::string& text : texts)
            list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<std::string> argumentCopy(arguments);
    std::vector<char*> argv = pointers(argumentCopy);
    std::vector<char*> envp = pointers(environment);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], outputFd);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    readFd = ends[0];
    return pid;
}

// The next line of the pipe within the time; false at its end or the time's.
bool ReadLine(int fd, std::string& line, std::chrono::seconds within)
{
    line.clear();
    const auto deadline = std::chrono::steady_clock::now() + within;
    for (;;)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd wait{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0)
            return false;
        char ch;
        if (read(fd, &ch, 1) != 1)
            return false;
        if (ch == '\n')
            return true;
        line += ch;
    }
}

// Waits for the process to end within the time; its wait status, or -1.
int WaitEnd(pid_t pid, std::chrono::seconds within)
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}
} // namespace

TEST(LostDisplayChild, PicksJapaneseAndWaits)
{
    const char* folder = std::getenv(kChildVariable);
    if (!folder)
        GTEST_SKIP() << "runs only as the child process of LostDisplayTest";
    RegisterProgramResources();
    SetProgramFolderForTesting(folder);
    // The window lives until the window system ends the process.
    auto* main = new CUpdaterDlg();
    ASSERT_TRUE(main->Create(IDD_UPDATER_DIALOG));
    main->ShowWindow(SW_SHOW);
    PumpMessages();
    ScopedModalHook hook(
        [](CDialog& shown)
        {
            UiClick(*shown.GetDlgItem(JapaneseRadioId()));
            UiClick(*shown.GetDlgItem(IDOK));
        });
    UiClick(main->m_languageFlag);
    std::printf("PICKED %d\n", main->m_uiLanguage);
    std::fflush(stdout);
    for (;;)
    {
        PumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST(LostDisplayTest, ALanguagePickedIsOnDiskAfterTheXServerIsKilled)
{
    TempFolder program;
    std::filesystem::create_directories((program.Path() + "/IMG").str());

    int displayFd = -1;
    const pid_t server = Start({"Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "1024x768x24"},
                               {}, displayFd, 3);
    ASSERT_GT(server, 0);
    std::string display;
    ASSERT_TRUE(ReadLine(displayFd, display, std::chrono::seconds(30))) << "Xvfb started";
    close(displayFd);

    int childFd = -1;
    const pid_t child = Start({"/proc/self/exe", "--gtest_filter=LostDisplayChild.*"},
                              {std::string(kChildVariable) + "=" + program.Path().str(),
                               "DISPLAY=:" + display, "QT_QPA_PLATFORM=xcb", "LSAN_OPTIONS=detect_leaks=0"},
                              childFd);
    ASSERT_GT(child, 0);
    std::string line;
    bool picked = false;
    while (!picked && ReadLine(childFd, line, std::chrono::seconds(60)))
        picked = line.rfind("PICKED ", 0) == 0;
    EXPECT_EQ(line, "PICKED " + std::to_string(UI_LANG_JAPANESE));

    kill(server, SIGKILL);
    waitpid(server, nullptr, 0);
    const int status = WaitEnd(child, std::chrono::seconds(60));
    close(childFd);
    ASSERT_TRUE(picked);
    EXPECT_TRUE(status != -1 && WIFEXITED(status)) << "the child ends by itself once the display is gone";
    RecordProperty("childExit", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    ASSERT_TRUE(program.Exists(kConfiguration));
    EXPECT_NE(program.ReadFile(kConfiguration).find("keyManagerLanguage=Japanese\r\n"), std::string::npos)
        << program.ReadFile(kConfiguration);
}
