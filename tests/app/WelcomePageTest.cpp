// The WELCOME page against the local HTTP server: the once-per-run check of
// the "Software" list on a worker, the offer, the save dialog, the
// installer's download with its status line, the folder handed to the
// desktop and the close.
#include "app/CUpdaterDlg.h"
#include "appservices/CDialogMessageBox.h"
#include "appservices/ServerAccess.h"
#include "appservices/ServerVersionList.h"
#include "platform/core/ShellOpen.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/MessageLoop.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FullDisk.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ModalHook.h"
#include "tests/support/NoWindowThreadWaits.h"
#include "tests/support/SettleListDownloads.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Served per test. A test that serves nothing here finds the list missing, so the check fails and
// `m_softwareListLoaded` stays FALSE.
const char kSoftwareList[] = "/veskbluetoothmanager/x64/Software";
const char kInstallerPath[] = "/veskbluetoothmanager/Setup.exe";

// Builds two CRLF lines: "NAME:version:Setup.exe" and "NAME:build". For example ("v1.3", "7") is
// offered as v1.3.7 and ("v1.2", "1") as v1.2.1. The program's own version is v1.2, so ("v1.2",
// "0") brings no offer.
std::string SoftwareList(const char* version, const char* build)
{
    std::string name = ServerVersionList::SOFTWARE_NAME;
    return name + ":" + version + ":Setup.exe\r\n" + name + ":" + build + "\r\n";
}

// Cycles the letters A to Z, so 3 bytes give "ABC" and byte 26 is 'A' again. A body that is cut
// short or shifted therefore fails the byte-for-byte comparison with the saved file.
std::string Pattern(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>('A' + i % 26);
    return bytes;
}

// Members are built in declaration order and destroyed in reverse. Resources are registered before
// anything else, and the dialog is built last and destroyed first, while the hooks, clock and
// server still exist.
class WelcomePageTest : public testing::Test
{
protected:
    WelcomePageTest()
    {
        // The setting outlives this fixture, so the destructor turns it off again for the tests
        // that follow.
        CDialogDeviceSelection::SetUpdateCheckEnabled(TRUE);
        SetServerOrigin(server.Origin());
        // Records each target and reports success without opening anything, so a test can check
        // exactly what was handed to the desktop.
        SetShellOpenerForTesting(
            [this](const CString& target)
            {
                opened.push_back(target);
                return TRUE;
            });
        // Records the folder, name and filter the dialog was given. It answers with the initial
        // folder plus the default name, which is the IMG folder + "/" + "Setup.exe" as
        // `ImgFile("Setup.exe")`. The return value `saveAnswer` is TRUE for a save and FALSE for a
        // cancel.
        SetFileDialogHook(
            [this](CFileDialog& file, CString& path)
            {
                ++saveDialogs;
                dialogFolder = file.m_ofn.lpstrInitialDir;
                dialogName = file.DefaultFileName();
                dialogFilter = file.Filter();
                path = CString(file.m_ofn.lpstrInitialDir) + file.DefaultFileName();
                return saveAnswer;
            });
        // Advancing the fake clock fires the window's start-up timer. From here on the window is
        // busy until the check ends.
        dialog.Create(IDD_UPDATER_DIALOG);
        dialog.ShowWindow(SW_SHOW);
        clock.Advance(100); // the main window enters page 1
        PumpMessages();
    }
    // The destructor's body runs before the members are destroyed, so the hooks and the server
    // origin are cleared while the dialog still exists.
    ~WelcomePageTest() override
    {
        SetFileDialogHook(nullptr);
        SetShellOpenerForTesting(nullptr);
        SetServerOrigin(CString());
        CDialogDeviceSelection::SetUpdateCheckEnabled(FALSE);
    }

    CDialogDeviceSelection& Page() { return dialog.m_selectionPage; }

    // Timer 101 asks for the list on a worker; its arrival brings the offer
    // and the save dialog. The window's thread never waits for the server.
    void RunCheck()
    {
        NoWindowThreadWaits guard;
        // Moving the fake clock 100 ms makes timer 101 due, and pumping delivers it, which starts
        // the list download on a worker.
        clock.Advance(100);
        PumpMessages();
        // An ASSERT inside a helper returns only from the helper, so a test calling RunCheck goes
        // on after a failure here and fails at its later checks.
        ASSERT_TRUE(SettleListDownloads());
    }

    // Waits for the download run's thread to end, then lets timer 102 look.
    void FinishDownload()
    {
        ASSERT_NE(Page().InstallerDownload(), nullptr);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Polls the worker count rather than the window, with a 30 s limit. If the limit passes,
        // the timer still runs and the checks that follow fail.
        while (WorkerRun::Working() > 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // One second of fake time lets timer 102 see the finished run, report it and clear the
        // download.
        clock.Advance(1000);
        PumpMessages();
    }

    CString StatusLine()
    {
        CString text;
        dialog.m_statusText.GetWindowText(text);
        return text;
    }

    // Its constructor runs as the first member's, so the program resources are registered before
    // `dialog` is constructed.
    struct Resources
    {
        Resources() { RegisterProgramResources(); }
    };

    Resources resources;
    FakeClock clock;
    LocalHttpServer server;
    TempProgramFolder program;
    std::vector<CString> opened;
    int saveDialogs = 0;
    // TRUE lets the save dialog choose the path; FALSE acts as a cancel.
    BOOL saveAnswer = TRUE;
    CString dialogFolder, dialogName, dialogFilter;
    // The offer box shows NO as its cancel button and YES as its OK button. IDOK therefore accepts
    // the offer and IDCANCEL declines it.
    int boxAnswer = IDOK;
    CString boxText;
    SIZE boxSize{};
    // Ends every modal dialog at once with `boxAnswer`. For message boxes it first keeps
    // "text|cancel|ok" and the box size; `Count()` tells how many boxes came.
    ScopedModalHook boxes{[this](CDialog& box)
                          {
                              if (auto* message = dynamic_cast<CDialogMessageBox*>(&box))
                              {
                                  boxText = message->m_text + "|" + message->m_cancelButtonText + "|" +
                                            message->m_okButtonText;
                                  boxSize = message->m_size;
                              }
                              box.EndDialog(boxAnswer);
                          }};
    CUpdaterDlg dialog;
};
} // namespace

TEST_F(WelcomePageTest, NoNewerReleaseOffersNothingAndChecksOncePerRun)
{
    server.Serve(kSoftwareList, SoftwareList("v1.2", "0"));
    EXPECT_TRUE(dialog.IsBusy()) << "busy from the entry to page 1 until the check";
    EXPECT_EQ(dialog.Page(), PAGE_WELCOME);
    RunCheck();
    EXPECT_FALSE(dialog.IsBusy());
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(saveDialogs, 0);
    EXPECT_TRUE(Page().m_softwareListLoaded);
    EXPECT_TRUE(Page().m_startButton.IsWindowVisible());

    // Page 1 again: the list is not asked for a second time.
    server.Serve(kSoftwareList, SoftwareList("v2.0", "0"));
    dialog.GoToPage(PAGE_RECOGNITION);
    dialog.GoToPage(PAGE_WELCOME);
    EXPECT_FALSE(dialog.IsBusy());
    RunCheck();
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(WelcomePageTest, ANewerReleaseIsDownloadedItsFolderOpenedAndTheManagerCloses)
{
    // A body of 200 KiB plus 3 bytes, so its length is not a round size.
    std::string installer = Pattern(200 * 1024 + 3);
    server.Serve(kSoftwareList, SoftwareList("v1.3", "7"));
    server.Serve(kInstallerPath, installer);
    RunCheck();

    EXPECT_EQ(boxText,
              "Newer version of Tarvo Velmix Device Manager is available. Would you like to update Tarvo "
              "Velmix Device Manager to v1.3.7?\n\nPressing the [YES] button will close this program, "
              "start downloading the update and guide to installation.\nPressing the [NO] button will "
              "start Tarvo Velmix Device Manager v1.2 without updating.|NO|YES");
    EXPECT_EQ(boxSize.cx, 530);
    EXPECT_EQ(boxSize.cy, 230);
    EXPECT_EQ(saveDialogs, 1);
    // The save dialog opens in the program's IMG folder, and the chosen path becomes the window's
    // current path.
    EXPECT_EQ(dialogFolder, program.ImgFolder() + "/");
    EXPECT_EQ(dialogName, "Setup.exe");
    EXPECT_EQ(dialogFilter, "Manager Update Files(*.exe)|");
    EXPECT_EQ(Page().m_updateFilePath, program.ImgFile("Setup.exe"));
    EXPECT_EQ(dialog.CurrentPath(), program.ImgFolder() + "/");

    // Downloading: busy (the download is the window's one run, the list's
    // run has ended), the bar at 0 and the start button hidden.
    EXPECT_EQ(dialog.WindowRuns().Going(), 1);
    EXPECT_EQ(Page().InstallerDownload()->m_updateFilePath, program.ImgFile("Setup.exe"));
    EXPECT_TRUE(dialog.IsBusy());
    EXPECT_GE(dialog.ProgressPercent(), 0);
    EXPECT_FALSE(Page().m_startButton.IsWindowVisible());
    EXPECT_EQ(StatusLine(), "Downloading the update file.");
    // While the download runs, every UI language reads the same English line. After success the
    // German text differs from the English.
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        EXPECT_EQ(dialog.GetStatusText(language), "Downloading the update file.");
    EXPECT_TRUE(opened.empty());

    FinishDownload();
    // The saved file must equal the served body byte for byte.
    EXPECT_EQ(program.ReadFile("IMG/Setup.exe"), installer);
    EXPECT_EQ(StatusLine(), "Successfully downloaded the update file.");
    EXPECT_TRUE(dialog.StatusIsNormal());
    EXPECT_EQ(dialog.GetStatusText(UI_LANG_ENGLISH), "Successfully downloaded the update file.");
    EXPECT_NE(dialog.GetStatusText(UI_LANG_GERMAN), dialog.GetStatusText(UI_LANG_ENGLISH));
    // The folder goes to the desktop's opener; the installer itself is never started.
    EXPECT_EQ(opened, std::vector<CString>{program.ImgFolder() + "/"});
    EXPECT_FALSE(dialog.IsBusy());
    EXPECT_EQ(dialog.WindowRuns().Going(), 0);
    EXPECT_EQ(Page().InstallerDownload(), nullptr);
    EXPECT_EQ(dialog.ProgressPercent(), -1);
    // On success the window hides; in the failure cases it stays visible on page 1.
    EXPECT_FALSE(dialog.IsWindowVisible()) << "the manager closes";
    // The configuration file in IMG must contain the chosen folder's path.
    EXPECT_NE(
        program.ReadFile("IMG/TarvoVelmixDeviceManager.kolvuconf").find(program.ImgFolder().GetString()),
        std::string::npos)
        << "the chosen folder is saved with the configuration";
}

// One failure per row: a 404 page, a body of 300 KiB cut off after 100 KiB, or a disk that refuses
// writes past 64 KiB. The first two show "Cannot connect to the server." and the full disk shows
// "Cannot open file."
struct FailureRow
{
    const char* name;
    int status;       // the installer's answer
    size_t sentBytes; // below the body's size: the connection drops there
    size_t diskBytes; // above 0: writing beyond this many bytes fails as on a full disk
    const char* status_line;
};

class WelcomeDownloadFailureTest : public WelcomePageTest, public testing::WithParamInterface<FailureRow>
{
};

TEST_P(WelcomeDownloadFailureTest, ShowsTheErrorLeavesNoFileAndStaysOnPageOne)
{
    const FailureRow& row = GetParam();
    std::string installer = Pattern(300 * 1024);
    server.Serve(kSoftwareList, SoftwareList("v2.0", "0"));
    // A cut serves only the first `sentBytes` bytes and then drops the connection. Otherwise the
    // installer path answers with `row.status`, using the real body for 200 and a small HTML page
    // for any other status.
    if (row.sentBytes > 0)
        server.ServeCut(kInstallerPath, installer, row.sentBytes);
    else
        server.Serve(kInstallerPath, row.status == 200 ? installer : "<html>missing</html>", row.status);
    // Limits writes only when the row asks for it; the limit is lifted once the download has ended
    // and before the checks.
    std::unique_ptr<FullDisk> disk(row.diskBytes > 0 ? new FullDisk(row.diskBytes) : nullptr);
    RunCheck();
    // The v2.0 offer is accepted and saved by default, so the window must be busy with the
    // download.
    ASSERT_TRUE(dialog.IsBusy());

    FinishDownload();
    disk.reset();
    EXPECT_EQ(StatusLine(), row.status_line);
    EXPECT_FALSE(dialog.StatusIsNormal()) << "shown as an error";
    // No part of a failed download may be left at the chosen path.
    EXPECT_FALSE(program.Exists("IMG/Setup.exe"));
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(dialog.IsBusy());
    EXPECT_EQ(dialog.ProgressPercent(), -1);
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_EQ(dialog.Page(), PAGE_WELCOME);
    EXPECT_TRUE(Page().m_startButton.IsWindowVisible());

    // No second check in this run.
    dialog.GoToPage(PAGE_RECOGNITION);
    dialog.GoToPage(PAGE_WELCOME);
    EXPECT_FALSE(dialog.IsBusy());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Failures, WelcomeDownloadFailureTest, testing::Values(
    FailureRow{"not found",          404, 0,          0,         "Cannot connect to the server."},
    FailureRow{"dropped connection", 200, 100 * 1024, 0,         "Cannot connect to the server."},
    FailureRow{"full disk",          200, 0,          64 * 1024, "Cannot open file."}));
// clang-format on

TEST_F(WelcomePageTest, TheCheckEndingLeavesAnotherRunHoldingTheWindowBusy)
{
    server.Serve(kSoftwareList, SoftwareList("v1.2", "0"));
    ASSERT_TRUE(dialog.IsBusy()) << "the check holds the window";
    // Another run (a flashing, a settings write) starts while the check waits for its list.
    dialog.RunStarted();
    // The check ends here with no offer, since v1.2.0 is not newer.
    RunCheck();
    EXPECT_TRUE(Page().m_softwareListLoaded);
    EXPECT_TRUE(dialog.IsBusy()) << "the check's end releases only its own hold";
    // Only after the other run ends does the window stop being busy.
    dialog.RunEnded();
    EXPECT_FALSE(dialog.IsBusy());
}

TEST_F(WelcomePageTest, AFailedListIsAskedForAgainOnTheNextEntry)
{
    RunCheck(); // the list is not on the server
    EXPECT_FALSE(Page().m_softwareListLoaded);
    EXPECT_FALSE(dialog.IsBusy());
    EXPECT_EQ(boxes.Count(), 0);

    // The build number alone makes a newer release: v1.2.1 is offered against the program's v1.2.
    server.Serve(kSoftwareList, SoftwareList("v1.2", "1"));
    dialog.GoToPage(PAGE_RECOGNITION);
    dialog.GoToPage(PAGE_WELCOME);
    EXPECT_TRUE(dialog.IsBusy());
    // Answers NO, so this offer brings no save dialog.
    boxAnswer = IDCANCEL;
    RunCheck();
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxText.Find("to v1.2.1?"), -1) << boxText;
    EXPECT_TRUE(Page().m_softwareListLoaded);
}

TEST_F(WelcomePageTest, DecliningOrCancellingLeavesThePageUsable)
{
    struct Row
    {
        const char* name;
        int boxAnswer;
        BOOL saveAnswer;
        int saveDialogs;
    };
    // NO at the offer opens no save dialog. YES followed by a cancelled save opens exactly one.
    // Neither sets a current path.
    const Row rows[] = {
        {"offer answered NO", IDCANCEL, TRUE, 0},
        {"save dialog cancelled", IDOK, FALSE, 1},
    };
    server.Serve(kSoftwareList, SoftwareList("v1.3", "0"));
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Clearing the loaded flag lets this entry ask for the list again, as a fresh run would.
        Page().m_softwareListLoaded = FALSE;
        dialog.GoToPage(PAGE_RECOGNITION);
        dialog.GoToPage(PAGE_WELCOME);
        saveDialogs = 0;
        boxAnswer = row.boxAnswer;
        saveAnswer = row.saveAnswer;
        int boxesBefore = boxes.Count();
        RunCheck();
        EXPECT_EQ(boxes.Count(), boxesBefore + 1);
        EXPECT_EQ(saveDialogs, row.saveDialogs);
        EXPECT_FALSE(dialog.IsBusy());
        EXPECT_TRUE(dialog.CurrentPath().IsEmpty());
        EXPECT_TRUE(Page().m_startButton.IsWindowVisible());
        EXPECT_TRUE(dialog.IsWindowVisible());
        // No second offer in this run.
        dialog.GoToPage(PAGE_RECOGNITION);
        dialog.GoToPage(PAGE_WELCOME);
        RunCheck();
        EXPECT_EQ(boxes.Count(), boxesBefore + 1);
    }
}

TEST_F(WelcomePageTest, TheStartButtonSelectsTheTargetAndOpensPageTwo)
{
    RunCheck();
    ASSERT_FALSE(dialog.IsBusy());
    CRect button;
    Page().m_startButton.GetWindowRect(&button);
    // The start button must keep these pixel dimensions, and the model buttons stay hidden on page
    // 1.
    EXPECT_EQ(button.Width(), 551);
    EXPECT_EQ(button.Height(), 273);
    for (CButton& model : Page().m_modelButtons)
        EXPECT_FALSE(model.IsWindowVisible());
    // Sends the button's click notification the way the button itself would, with its window
    // handle in LPARAM.
    Page().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WELCOME_START, BN_CLICKED),
                       reinterpret_cast<LPARAM>(Page().m_startButton.m_hWnd));
    // The start button selects product 0x4D10 and moves the window to page 2.
    EXPECT_EQ(dialog.Device().m_productId, 0x4D10);
    EXPECT_EQ(dialog.Page(), PAGE_RECOGNITION);
}
