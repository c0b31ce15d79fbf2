// Browse for a local ".img" and Download of the server's file (timer 206).
#include "tests/firmware/UpdatePageFixture.h"
#include "tests/support/FileDownloadWait.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ModalHook.h"

#include <memory>

namespace
{
// Adds to the page fixture a firmware list with one entry and a hook that answers the file dialogs
// and records what each one asked.
class UpdatePageFilesTest : public UpdatePageFixture
{
protected:
    void LoadList()
    {
        // The single entry names the server file that the Download tests expect as the default
        // name and fetch path.
        m_server.Serve(FIRMWARE_LIST, "YORSKE:v3.4:YORSKE_v3.4.img\n");
        SetDevice(0x4D10, 3, 4);
        EnterAndLoad();
    }
    // Answers the next file dialogs with path (empty: Cancel) and keeps what they asked.
    void AnswerFileDialogs(const CString& path)
    {
        // The hook answers in place of the modal dialog. Returning false acts as Cancel, and
        // TearDown removes the hook.
        SetFileDialogHook(
            [this, path](CFileDialog& dialog, CString& chosen)
            {
                ++m_dialogs;
                m_lastWasOpen = dialog.IsOpenDialog();
                m_lastDefaultName = dialog.DefaultFileName();
                m_lastFilter = dialog.Filter();
                // lpstrInitialDir may be null, in which case it is recorded as an empty folder.
                m_lastFolder = dialog.m_ofn.lpstrInitialDir ? dialog.m_ofn.lpstrInitialDir : "";
                chosen = path;
                return !path.IsEmpty();
            });
    }
    // Counts every dialog in the test; the m_last fields below keep only the most recent one.
    int m_dialogs = 0;
    BOOL m_lastWasOpen = FALSE;
    CString m_lastDefaultName;
    CString m_lastFilter;
    CString m_lastFolder;
};

TEST_F(UpdatePageFilesTest, BrowseTakesTheChosenImageAndItsFolder)
{
    LoadList();
    CString chosen = m_folder.File("mine.img");
    AnswerFileDialogs(chosen);
    Page().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UPDATE_BROWSE, BN_CLICKED));
    EXPECT_EQ(m_dialogs, 1);
    EXPECT_TRUE(m_lastWasOpen);
    EXPECT_EQ(m_lastFilter, "*.img|*.IMG|");
    EXPECT_EQ(m_lastFolder, m_programFolder.ImgFolder() + "/");
    EXPECT_EQ(TextOf(Page().m_firmwareFileEdit), chosen);
    // The main window's current path becomes the chosen file's folder, with a trailing slash.
    EXPECT_EQ(m_main.CurrentPath(), m_folder.Path() + "/");
    EXPECT_EQ(Job().m_progress, -1);
    EXPECT_EQ(StatusLine(), "Press the [UPDATE] button");
    EXPECT_TRUE(m_main.StatusIsNormal());

    // While busy Browse does nothing.
    m_main.RunStarted();
    Page().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UPDATE_BROWSE, BN_CLICKED));
    EXPECT_EQ(m_dialogs, 1);
}

TEST_F(UpdatePageFilesTest, DownloadSavesTheServersFileWhereTheUserChose)
{
    // The file is served before the list loads, so it is there when timer 206 fires.
    m_server.Serve("/veskbluetoothmanager/YORSKE_v3.4.img", "firmware bytes");
    LoadList();
    CString target = m_folder.File("saved.img");
    AnswerFileDialogs(target);
    Page().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UPDATE_DOWNLOAD, BN_CLICKED));
    // Download asks for a target with a save dialog whose default name comes from the list entry.
    EXPECT_FALSE(m_lastWasOpen);
    EXPECT_EQ(m_lastDefaultName, "YORSKE_v3.4.img");
    EXPECT_EQ(m_lastFilter, "Firmware Files(*.img)|");
    EXPECT_TRUE(m_main.IsBusy());
    EXPECT_EQ(Job().m_state, JOB_DOWNLOADING);
    EXPECT_EQ(StatusLine(), "On updating firmware. about to download latest firmware");
    // 500 ms lets timer 206 fire and start the transfer; WaitForFileDownload then waits for it to
    // end.
    Tick(500);
    WaitForFileDownload(Job());
    EXPECT_EQ(m_folder.ReadFile("saved.img"), "firmware bytes");
    EXPECT_EQ(TextOf(Page().m_firmwareFileEdit), target);
    EXPECT_EQ(StatusLine(), "Press the [UPDATE] button");
    EXPECT_TRUE(m_main.StatusIsNormal());
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_EQ(Job().m_state, JOB_IDLE);
}

TEST_F(UpdatePageFilesTest, DownloadFailuresAreShownAsErrors)
{
    // Each row is one failure case, and every row ends with the same checks on the status line,
    // the offer and the folder.
    struct Row
    {
        const char* name;
        int serverStatus; // 0: the transfer breaks off after the file was made
        const char* target;
        rlim_t diskBytes; // above 0: writing beyond this many bytes fails as on a full disk
        const char* status;
        bool emptyAnswer = false; // the server answers with no bytes at all
    };
    const Row rows[] = {
        {"empty answer", 200, "saved.img", 0,
         "Failed to download latest firmware. Cannot connect to the server", true},
        {"file missing on the server", 404, "saved.img", 0,
         "Failed to download latest firmware. Cannot connect to the server"},
        {"local file cannot be created", 200, "no-such-folder/saved.img", 0,
         "Failed to download latest firmware. Cannot open file"},
        {"transfer broken off", 0, "saved.img", 0,
         "Failed to download latest firmware. Cannot connect to the server"},
        {"full disk", 200, "saved.img", 3, "Failed to download latest firmware. Cannot open file"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const std::string file = "/veskbluetoothmanager/YORSKE_v3.4.img";
        if (row.serverStatus == 0)
            m_server.ServeCut(file, "0123456789", 3);
        else
            m_server.Serve(file, row.emptyAnswer ? "" : "bytes", row.serverStatus);
        // The earlier file is written again for each row, so each row checks its own preservation
        // of it.
        m_folder.WriteFile("saved.img", "the earlier firmware");
        LoadList();
        AnswerFileDialogs(m_folder.File(row.target));
        // The offer is preset to TRUE so the checks can show that a failure clears it.
        Page().m_offerAccepted = TRUE;
        Page().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UPDATE_DOWNLOAD, BN_CLICKED));
        {
            // The byte limit holds only during the tick and the wait. In the full-disk row,
            // writing "bytes" (5 bytes) passes the limit of 3 and fails, while the test's own
            // reads and writes outside this scope are not limited.
            std::unique_ptr<FullDisk> disk(row.diskBytes > 0 ? new FullDisk(row.diskBytes) : nullptr);
            Tick(500);
            WaitForFileDownload(Job());
        }
        EXPECT_EQ(StatusLine(), row.status);
        EXPECT_FALSE(m_main.StatusIsNormal());
        EXPECT_FALSE(m_main.IsBusy());
        EXPECT_FALSE(Page().m_offerAccepted); // no update starts with a file that did not arrive
        EXPECT_EQ(TextOf(Page().m_firmwareFileEdit), "");
        // The user's earlier file of that name is kept whole, and nothing else is left.
        EXPECT_EQ(m_folder.ReadFile("saved.img"), "the earlier firmware");
        // No partial or extra file is left next to the user's file.
        EXPECT_EQ(m_folder.FileNames(), std::vector<std::string>{"saved.img"});
    }
}

TEST_F(UpdatePageFilesTest, CancelledDownloadLeavesTheOfferAndTheBusyState)
{
    LoadList();
    // An empty path makes the hook return false, which acts as Cancel.
    AnswerFileDialogs(CString());
    Page().m_offerAccepted = TRUE;
    Page().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UPDATE_DOWNLOAD, BN_CLICKED));
    EXPECT_EQ(m_dialogs, 1);
    EXPECT_FALSE(Page().m_offerAccepted);
    EXPECT_FALSE(m_main.IsBusy());
    // Even after a full second, no transfer has started, so the package path stays empty.
    Tick(1000);
    EXPECT_EQ(Job().m_packagePath, "");
}

TEST_F(UpdatePageFilesTest, AcceptedOfferDownloadsTheChosenLanguage)
{
    // The list offers two languages of v3.5, which is newer than the device's 3.4 set below, so
    // entering the page offers the update.
    m_server.Serve(FIRMWARE_LIST, "YORSKE:v3.5:English:en.img\nYORSKE:v3.5:French:fr.img\n");
    m_server.Serve("/veskbluetoothmanager/fr.img", "french firmware");
    m_main.ApplyToFirmwareLanguageChosen(FALSE);
    SetDevice(0x4D10, 3, 4);
    CString target = m_folder.File("fr.img");
    AnswerFileDialogs(target);
    // Answers the offer dialog by choosing the second language (index 1, French) and pressing OK.
    ScopedModalHook offer(
        [](CDialog& dialog)
        {
            auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_NEW_UPDATE_LANGUAGE));
            combo->SetCurSel(1);
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
        });
    EnterAndLoad();
    // Entering the page shows the offer exactly once.
    ASSERT_EQ(offer.Count(), 1);
    EXPECT_TRUE(Page().m_offerAccepted);
    EXPECT_EQ(Page().m_voicePromptLanguageCombo.GetCurSel(), 1);
    Tick(0);   // the posted Download
    Tick(500); // timer 206
    WaitForFileDownload(Job());
    // The default name comes from the French entry, fr.img.
    EXPECT_EQ(m_lastDefaultName, "fr.img");
    EXPECT_EQ(m_folder.ReadFile("fr.img"), "french firmware");
    EXPECT_EQ(StatusLine(), "On updating firmware.");
    // The page pressed ACTION itself: the update runs with the downloaded file.
    EXPECT_TRUE(m_main.IsBusy());
    EXPECT_NE(Job().m_state, JOB_IDLE);
    // The package path is the downloaded target, so the update runs with the file that was just
    // saved.
    EXPECT_EQ(Job().m_packagePath, target);
}
} // namespace
