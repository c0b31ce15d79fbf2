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
#include "tests/support/ChildProcess.h"
#include "tests/support/ModalHook.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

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
    std::printf("PICKED %d\n", main->UiLanguage());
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

    ChildXServer server;
    ASSERT_FALSE(server.Display().empty()) << "Xvfb started";

    int childFd = -1;
    const pid_t child = SpawnChild({"/proc/self/exe", "--gtest_filter=LostDisplayChild.*"},
                                   ChildEnvironment({{kChildVariable, program.Path().str()},
                                                     {"DISPLAY", server.Display()},
                                                     {"QT_QPA_PLATFORM", "xcb"},
                                                     {"LSAN_OPTIONS", "detect_leaks=0"}}),
                                   childFd);
    ASSERT_GT(child, 0);
    ChildLineReader reader(childFd);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::string line;
    bool picked = false;
    while (!picked && reader.Next(line, deadline))
        picked = line.rfind("PICKED ", 0) == 0;
    EXPECT_EQ(line, "PICKED " + std::to_string(UI_LANG_JAPANESE));

    server.End(SIGKILL);
    const int status = WaitEnd(child, std::chrono::seconds(60));
    close(childFd);
    ASSERT_TRUE(picked);
    EXPECT_TRUE(status != -1 && WIFEXITED(status)) << "the child ends by itself once the display is gone";
    RecordProperty("childExit", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    ASSERT_TRUE(program.Exists(kConfiguration));
    EXPECT_NE(program.ReadFile(kConfiguration).find("keyManagerLanguage=Japanese\r\n"), std::string::npos)
        << program.ReadFile(kConfiguration);
}
