// The restore page's list loading (timer 202), its archive views and the
// backup download thread's three endings.
#include "model/ProductTables.h"
#include "model/SettingSubPageKind.h"
#include "tests/firmware/RestorePageFixture.h"
#include "tests/support/ListTextPixels.h"
#include "tests/support/NoWindowThreadWaits.h"
#include "text/TextArrays.h"

#include <sys/stat.h>

namespace
{
class RestorePageTest : public RestorePageFixture
{
protected:
    // A 0x4D10 headset at 4.3 whose archive holds 4.2, with backups in three languages.
    void PrepareYorske()
    {
        // The device reports 4.3, one version past the archive's 4.2, so the page must offer the
        // backup of the archived version and not of the running one.
        SetDevice(0x4D10, 4, 3);
        WriteArchive("YORSKE", 0x4D10, "4.2", "keyIntercomVOX=1\r\nkeyHandsfreeVOX=0\r\n");
        // Lines are name:version:language:file. Only the three v4.2 lines match the archive, and
        // they reach the combo in list order: English 0, French 1, German 2.
        m_server.Serve(REVISIONS_LIST, "YORSKE:v4.1:English:YORSKE_v4.1_en.img\n"
                                       "YORSKE:v4.2:English:YORSKE_v4.2_en.img\n"
                                       "YORSKE:v4.2:French:YORSKE_v4.2_fr.img\n"
                                       "YORSKE:v4.2:German:YORSKE_v4.2_de.img\n"
                                       "YORSKE:v4.3:English:YORSKE_v4.3_en.img\n");
    }
    // The caption text of one of the six label/value row pairs of the basic or sub-page view.
    CString RowLabel(int row) { return TextOf(Page().m_rowLabels[row]); }
};

TEST_F(RestorePageTest, TheBackupsOfTheArchivedVersionAreListedAndOffered)
{
    // The "Revisions" list arrives on a worker: the window's thread waits for none of it.
    NoWindowThreadWaits noWaits;
    PrepareYorske();
    // French is chosen as the firmware language but not tied to the UI language, so the French
    // backup is the one preselected below.
    m_main.FirmwareLanguageChosen("french");
    m_main.ApplyToFirmwareLanguageChosen(FALSE);
    // Entering the page only starts the list loading. The page stays busy and hides the archive
    // fields until the timer has fired.
    m_main.GoToPage(PAGE_FIRMWARE_RESTORE);
    EXPECT_TRUE(m_main.IsBusy());
    EXPECT_FALSE(Shown(IDC_RESTORE_VERSION_LABEL)) << "nothing of the archive before it is read";
    // Half a second on the fake clock lets the loading timer fire and the worker's list be taken
    // in.
    Tick(500);

    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_TRUE(Job().m_backupAvailable);
    // The v4.1 and v4.3 lines are skipped, and the first kept file is the English one.
    ASSERT_EQ(Job().m_revisionCount, 3);
    EXPECT_EQ(Job().m_revisionFiles[0], "YORSKE_v4.2_en.img");
    ASSERT_EQ(Page().m_revisionCombo.GetCount(), 3);
    CString item;
    Page().m_revisionCombo.GetLBText(2, item);
    EXPECT_EQ(item, "German");
    EXPECT_EQ(Page().m_revisionCombo.GetCurSel(), 1) << "the firmware language is preselected";
    // The server file follows the combo selection, here index 1.
    EXPECT_EQ(Job().m_serverFile, "YORSKE_v4.2_fr.img");
    EXPECT_TRUE(Shown(IDC_RESTORE_LANGUAGE));
    EXPECT_TRUE(Page().m_revisionCombo.IsWindowEnabled());
    EXPECT_EQ(TextOf(Page().m_languageLabel), "Voice Prompt");
    EXPECT_EQ(StatusLine(), "Press the [RESTORE] button after selecting voice prompt language");
    EXPECT_TRUE(m_main.StatusIsNormal());
    // The 0x4D10 archive shows two views, basic and speed dial, and the index into m_subPageKinds
    // is what m_subPageIndex selects.
    EXPECT_EQ(Page().m_subPageCount, 2);
    EXPECT_EQ(Page().m_subPageKinds[0], SUBPAGE_BASIC);
    EXPECT_EQ(Page().m_subPageKinds[1], SUBPAGE_SPEED_DIAL);

    // The summary of the 4.2 archive: rows 0-4 of the basic view, no list.
    EXPECT_EQ(TextOf(Page().m_titleStatic), "Backup Firmware Information");
    EXPECT_EQ(TextOf(Page().m_versionValue), "v4.2");
    EXPECT_TRUE(Shown(IDC_RESTORE_DATE));
    // Six row pairs exist, and only rows 0 to 4 are visible. The bool comparison checks row 5
    // hidden as well as rows 0 to 4 shown.
    for (int row = 0; row < 6; ++row)
    {
        SCOPED_TRACE(row);
        EXPECT_EQ(Page().m_rowLabels[row].IsWindowVisible(), row < 5);
        EXPECT_EQ(Page().m_rowValues[row].IsWindowVisible(), row < 5);
    }
    EXPECT_FALSE(Shown(IDC_RESTORE_SETTINGS_LIST));

    // The speed-dial view shows three rows.
    Page().m_subPageIndex = 1;
    // Changing the index alone redraws nothing. UpdateControls applies it.
    Page().UpdateControls();
    EXPECT_TRUE(Page().m_rowLabels[2].IsWindowVisible());
    EXPECT_FALSE(Page().m_rowLabels[3].IsWindowVisible());
}

TEST_F(RestorePageTest, TheUiLanguageWinsWhenItIsAppliedToTheFirmware)
{
    // The "Revisions" list arrives on a worker: the window's thread waits for none of it.
    NoWindowThreadWaits noWaits;
    PrepareYorske();
    m_main.FirmwareLanguageChosen("French");
    m_main.UiLanguageChosen(UI_LANG_GERMAN);
    // With the UI language applied, German overrides the French firmware choice and selects combo
    // index 2, the German file.
    m_main.ApplyToFirmwareLanguageChosen(TRUE);
    EnterAndLoad(FALSE);
    EXPECT_EQ(Page().m_revisionCombo.GetCurSel(), 2);
    EXPECT_EQ(Job().m_serverFile, "YORSKE_v4.2_de.img");
    CString item;
    Page().m_revisionCombo.GetLBText(1, item);
    // Combo items are language names in the UI language, so index 1 reads in German.
    EXPECT_EQ(item, "Französisch");
    EXPECT_EQ(TextOf(Page().m_titleStatic), "Backup-Firmware-Infos");
}

TEST_F(RestorePageTest, FailuresOfTheListLoadingLeaveOnlyTheTitle)
{
    // The "Revisions" list arrives on a worker: the window's thread waits for none of it.
    NoWindowThreadWaits noWaits;
    // Each row is one failure of the loading, with the status line it must leave.
    struct Row
    {
        const char* name;
        bool archive;
        const char* list; // nullptr: the list is not on the server
        const char* status;
        bool complete = true; // false: the archive lacks its speed-dial keys
    };
    const Row rows[] = {
        {"no archive", false, "YORSKE:v4.2:English:a.img\n",
         "Failed to restore firmware. NO backup firmware"},
        {"damaged archive", true, "YORSKE:v4.2:English:a.img\n",
         "Failed to restore firmware. NO backup firmware", false},
        {"no list", true, nullptr, "Failed to restore firmware. Cannot connect to the server"},
        {"empty list", true, "", "Failed to restore firmware. Cannot connect to the server"},
        {"another version only", true, "YORSKE:v4.1:English:a.img\n",
         "Failed to restore firmware. No backup firmware on the server"},
        {"a file that is not a plain name", true, "YORSKE:v4.2:English:../../etc/passwd\n",
         "Failed to restore firmware. No backup firmware on the server"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A new program folder and server for each row, so no archive or list carries over from
        // the row before.
        TempProgramFolder folder;
        LocalHttpServer server;
        SetServerOrigin(server.Origin());
        SetDevice(0x4D10, 4, 2);
        // The device id and version lines come after the complete archive's own and override them.
        std::string archive =
            CompleteSettingsArchive() + "keyDeviceRecognized=19728\r\nkeyDeviceVersion=4.2\r\n";
        if (!row.complete)
            archive = archive.substr(0, archive.find("keySpeedDial"));
        if (row.archive)
            folder.WriteFile("IMG/YORSKE.kolvuarch", archive);
        if (row.list)
            server.Serve(REVISIONS_LIST, row.list);
        // An empty list and a missing one give the same server status. A list without a usable
        // line for 4.2, whether of another version or naming a file with folder parts, gives the
        // "on the server" status.
        EnterAndLoad();
        EXPECT_FALSE(Job().m_backupAvailable);
        EXPECT_EQ(StatusLine(), row.status);
        EXPECT_FALSE(m_main.StatusIsNormal());
        EXPECT_FALSE(m_main.IsBusy());
        EXPECT_TRUE(Shown(IDC_RESTORE_TITLE));
        // Of the archive's fields only the title stays. The stream message names the control id
        // that failed.
        for (int id : {IDC_RESTORE_VERSION, IDC_RESTORE_DATE, IDC_RESTORE_FIRST_ROW, IDC_RESTORE_LANGUAGE,
                       IDC_RESTORE_LANGUAGE_LABEL, IDC_RESTORE_SETTINGS_LIST})
            EXPECT_FALSE(Shown(id)) << id;
    }
}

TEST_F(RestorePageTest, ARevisionsListOverTheListBoundIsNotRead)
{
    // The "Revisions" list arrives on a worker: the window's thread waits for none of it.
    NoWindowThreadWaits noWaits;
    // The backup of the archived version, in a list one byte longer than 1 MiB.
    PrepareYorske();
    std::string list = "YORSKE:v4.2:English:YORSKE_v4.2_en.img\n";
    // Padding with line ends keeps the one real line readable, so only the length decides. 1 MiB +
    // 1 bytes is refused and the status reads as a connection failure.
    list.resize(1024 * 1024 + 1, '\n');
    m_server.Serve(REVISIONS_LIST, list);
    EnterAndLoad();
    EXPECT_FALSE(Job().m_backupAvailable);
    EXPECT_EQ(StatusLine(), "Failed to restore firmware. Cannot connect to the server");
    EXPECT_FALSE(m_main.IsBusy());

    // At exactly 1 MiB the same list is read, so the bound includes 1 MiB itself.
    list.resize(1024 * 1024);
    m_server.Serve(REVISIONS_LIST, list);
    EnterAndLoad();
    EXPECT_TRUE(Job().m_backupAvailable);
    EXPECT_EQ(Job().m_serverFile, "YORSKE_v4.2_en.img");
}

TEST_F(RestorePageTest, ASingleThreeFieldBackupIsOfferedWithoutALanguageChoice)
{
    // The "Revisions" list arrives on a worker: the window's thread waits for none of it.
    NoWindowThreadWaits noWaits;
    SetDevice(0x4D10, 4, 3);
    WriteArchive("YORSKE", 0x4D10, "4.2");
    // Three-field lines have no language. The OTHER line is skipped, and of the two YORSKE v4.2
    // lines the first is chosen over later.img. No combo items are made and the language controls
    // stay hidden.
    m_server.Serve(REVISIONS_LIST, "OTHER:v4.2:o.img\nYORSKE:v4.2:YORSKE_v4.2.img\nYORSKE:v4.2:later.img\n");
    EnterAndLoad();
    EXPECT_TRUE(Job().m_backupAvailable);
    EXPECT_EQ(Job().m_serverFile, "YORSKE_v4.2.img");
    EXPECT_EQ(Page().m_revisionCombo.GetCount(), 0);
    EXPECT_FALSE(Shown(IDC_RESTORE_LANGUAGE));
    EXPECT_FALSE(Shown(IDC_RESTORE_LANGUAGE_LABEL));
    EXPECT_EQ(StatusLine(), "Press the [RESTORE] button");
}

TEST_F(RestorePageTest, TheArchivedSettingsListIsShownInTheUiLanguage)
{
    // 0x4210's basic view is the settings list, not the rows; see its entry in the product rules
    // table below.
    SetDevice(0x4210, 1, 2);
    CString keyName;
    // The TRUE form gives the key name that the archive file and the list lines use.
    GetProductName(keyName, 0x4210, TRUE);
    WriteArchive(keyName.GetString(), 0x4210, "1.0", "keyBasicSettingKORVI03=4096\r\n");
    m_server.Serve(REVISIONS_LIST, std::string(keyName.GetString()) + ":v1.0:English:b_en.img\n");
    // One archived key, yet four rows: the list's captions come from the product's table, not from
    // the archive's keys.
    const std::vector<std::string> english = {"VOX Phone", "Sidetone", "Rirurivu™",
                                              "Intercom-Varoduv Sensitivity"};
    for (int language : {UI_LANG_ENGLISH, UI_LANG_GERMAN})
    {
        SCOPED_TRACE(language);
        m_main.UiLanguageChosen(language);
        // The page is entered again for each language, so the list is built anew in that language.
        EnterAndLoad();
        ASSERT_TRUE(Job().m_backupAvailable);
        EXPECT_TRUE(Shown(IDC_RESTORE_SETTINGS_LIST));
        EXPECT_FALSE(Shown(IDC_RESTORE_FIRST_ROW)) << "the list takes the rows' place";
        ASSERT_EQ(Page().m_settingsList.GetItemCount(), 4);
        EXPECT_EQ(Page().m_settingsList.GetItemText(0, 0), g_textVoxPhoneCaption[language]);
        // Column 1 holds only the colon that separates caption from value.
        EXPECT_EQ(Page().m_settingsList.GetItemText(0, 1), ":");
        EXPECT_FALSE(Page().m_settingsList.GetItemText(0, 2).IsEmpty());
        if (language == UI_LANG_ENGLISH)
            for (int row = 0; row < 4; ++row)
                EXPECT_EQ(Page().m_settingsList.GetItemText(row, 0), english[row].c_str());
        else
            EXPECT_NE(Page().m_settingsList.GetItemText(0, 0), "VOX Phone");
    }
}

TEST_F(RestorePageTest, TheSummaryFollowsTheUiLanguage)
{
    PrepareYorske();
    EnterAndLoad();
    CString englishRow = RowLabel(0);
    CString englishDate = TextOf(Page().m_dateLabel);
    EXPECT_FALSE(englishRow.IsEmpty());
    m_main.UiLanguageChosen(UI_LANG_JAPANESE);
    // The UI language switch relabels title, rows and date label without reloading the archive, so
    // the version value stays v4.2.
    Page().UpdateControls();
    EXPECT_EQ(TextOf(Page().m_titleStatic), "バックアップファームウェア情報");
    EXPECT_NE(RowLabel(0), englishRow);
    EXPECT_NE(TextOf(Page().m_dateLabel), englishDate);
    EXPECT_EQ(TextOf(Page().m_versionValue), "v4.2");
}

TEST_F(RestorePageTest, ProductRulesHideRowsOrShowTheList)
{
    struct Row
    {
        int productId;
        int major;
        int minor;
        // The sub-page kind to ask the view for, and below it rowMask, where bit n set means row n
        // is shown. For example, 0x07 shows rows 0 to 2 and 0x3F all six. A list view has mask 0.
        int kind;
        int rowMask;
        BOOL list;
    };
    // The same product can change by version (0x4D10 at 3.9 gives 0x07, at 4.1 gives 0x3F) or by
    // view (0x6010 shows the list as basic but rows as its second sub-page). 0x1234 gets neither
    // rows nor list.
    const Row rows[] = {
        {0x4D10, 3, 9, SUBPAGE_BASIC, 0x07, FALSE},      {0x4D10, 4, 1, SUBPAGE_BASIC, 0x3F, FALSE},
        {0x4D20, 4, 1, SUBPAGE_BASIC, 0x1F, FALSE},      {0x5020, 5, 0, SUBPAGE_BASIC, 0x0F, FALSE},
        {0x5030, 5, 0, SUBPAGE_BASIC, 0x1F, FALSE},      {0x4D10, 5, 0, SUBPAGE_BASIC, 0x3F, FALSE},
        {0x4D10, 5, 0, SUBPAGE_SPEED_DIAL, 0x07, FALSE}, {0x4040, 1, 0, SUBPAGE_SPEED_DIAL, 0x3F, FALSE},
        {0x2020, 1, 0, SUBPAGE_BASIC, 0x1F, FALSE},      {0x4D35, 2, 0, SUBPAGE_BASIC, 0x0F, FALSE},
        {0x5210, 1, 0, SUBPAGE_SECOND, 0x03, FALSE},     {0x4210, 1, 0, SUBPAGE_BASIC, 0x00, TRUE},
        {0x6A04, 1, 0, SUBPAGE_SPEED_DIAL, 0x07, FALSE}, {0x6010, 1, 0, SUBPAGE_SECOND, 0x27, FALSE},
        {0x6010, 1, 0, SUBPAGE_BASIC, 0x00, TRUE},       {0x1234, 1, 0, SUBPAGE_BASIC, 0x00, FALSE},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(::testing::Message() << std::hex << row.productId << " kind " << row.kind);
        DeviceSettings archived;
        archived.m_firmwareVersion = {row.major, row.minor, 0, 0};
        RestoreArchiveView view = GetRestoreArchiveView(row.productId, archived, row.kind);
        EXPECT_EQ(view.rowMask, row.rowMask);
        EXPECT_EQ(view.showList, row.list);
    }
    // Every one of the 210 list models shows the list as its basic view.
    int listed = 0;
    // Every 16-bit product id is asked for its basic view with an empty record, and the ids that
    // answer with the list are counted.
    for (int id = 0; id <= 0xFFFF; ++id)
        listed += GetRestoreArchiveView(id, DeviceSettings(), SUBPAGE_BASIC).showList;
    EXPECT_EQ(listed, 210 + 14);
}

class RestorePageDownloadTest : public RestorePageTest
{
protected:
    // The page loaded with the French backup chosen.
    void LoadAndChooseFrench()
    {
        PrepareYorske();
        EnterAndLoad();
        // Index 1 is French in the order the list lines gave.
        Page().m_revisionCombo.SetCurSel(1);
    }
    // The key name, then the French file's language code, which code-taking headsets read.
    CString BackupPath() { return m_programFolder.ImgFile("YORSKE_fr.img"); }
};

TEST_F(RestorePageDownloadTest, TheChosenBackupArrivesInTheImgFolderAndIsCheckedBeforeFlashing)
{
    SimulatedChip& chip = AttachChip(0x4D10);
    // A backup is fetched from SERVER_FOLDER plus the file name the list gave. The body is not a
    // firmware image, so the flashing start must refuse it.
    m_server.Serve(std::string(SERVER_FOLDER) + "YORSKE_v4.2_fr.img", "not a firmware file");
    LoadAndChooseFrench();
    Page().StartRestore();
    EXPECT_TRUE(m_main.IsBusy());
    EXPECT_FALSE(Page().m_revisionCombo.IsWindowEnabled());
    EXPECT_EQ(StatusLine(), "On restoring firmware. about to download backup firmware");
    // Starting the restore sets the firmware language to the chosen backup's language.
    EXPECT_EQ(m_main.FirmwareLanguage(), "French");
    WaitForDownload();
    // The download is stored under the key-name path from BackupPath, not under the server's file
    // name, and its bytes are kept unchanged.
    EXPECT_EQ(Job().m_packagePath, BackupPath());
    EXPECT_EQ(m_programFolder.ReadFile("IMG/YORSKE_fr.img"), "not a firmware file");

    // The flashing start refuses the file; the progress timer ends the job.
    Tick(1000);
    Tick(1000);
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_EQ(Job().m_state, JOB_IDLE);
    EXPECT_FALSE(m_main.StatusIsNormal());
    EXPECT_EQ(StatusLine().Find("Failed to restore firmware"), 0) << StatusLine().GetString();
    // No step reached the simulated chip, so the refused file was never flashed.
    EXPECT_TRUE(chip.StartedSteps().empty());
}

TEST_F(RestorePageDownloadTest, DownloadFailuresAreReportedAndLeaveNoFile)
{
    // One way the backup download can fail, with the status line it must leave.
    struct Row
    {
        const char* name;
        bool folderInTheWay; // a folder of the backup's name: the file cannot be created
        int status;          // of the server's answer; 0: the transfer breaks off
        const char* body;
        const char* text;
    };
    const Row rows[] = {
        {"local file not writable", true, 200, "image",
         "Failed to download latest firmware. Cannot open file"},
        {"server failure", false, 404, "",
         "Failed to download latest firmware. Cannot connect to the server"},
        {"empty answer", false, 200, "", "Failed to download latest firmware. Cannot connect to the server"},
        {"transfer broken off", false, 0, "0123456789",
         "Failed to download latest firmware. Cannot connect to the server"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        LocalHttpServer server;
        SetServerOrigin(server.Origin());
        server.Serve(REVISIONS_LIST, "YORSKE:v4.2:French:b_fr.img\n");
        std::string file = std::string(SERVER_FOLDER) + "b_fr.img";
        // Status 0 serves the body through ServeCut, so the transfer breaks off instead of
        // answering normally.
        if (row.status == 0)
            server.ServeCut(file, row.body, 3);
        else
            server.Serve(file, row.body, row.status);
        ::remove(BackupPath().GetString());
        if (row.folderInTheWay)
            ::mkdir(BackupPath().GetString(), 0755);
        SetDevice(0x4D10, 4, 3);
        WriteArchive("YORSKE", 0x4D10, "4.2");
        EnterAndLoad();
        ASSERT_TRUE(Job().m_backupAvailable);

        Page().StartRestore();
        WaitForDownload();
        EXPECT_FALSE(m_main.IsBusy());
        EXPECT_FALSE(m_main.StatusIsNormal());
        EXPECT_EQ(StatusLine(), row.text);
        // After a failed download the job stays in its downloading state and keeps its one
        // revision, so the page can start the restore again.
        EXPECT_EQ(Job().m_state, JOB_DOWNLOADING) << "ACTION may start the restore again";
        EXPECT_EQ(Job().m_revisionCount, 1);
        struct stat info
        {
        };
        // Only a regular file counts. With the folder in the way, the path exists but is a
        // directory, so the check still passes.
        bool isFile = ::stat(BackupPath().GetString(), &info) == 0 && S_ISREG(info.st_mode);
        EXPECT_FALSE(isFile) << "no partial or empty backup is left";
        if (row.folderInTheWay)
            ::rmdir(BackupPath().GetString());
    }
}
} // namespace

namespace
{
class RestorePageViewsTest : public RestorePageFixture
{
protected:
    // The archive of productId at version with the given lines, its backup on
    // the server, and the page loaded.
    void Load(ProductId productId, const char* version, const std::string& lines = "")
    {
        // The device runs 1.0 whatever the archive's version, and the list holds one English
        // backup of the archived version, so loading must find it.
        SetDevice(productId, 1, 0);
        CString keyName;
        GetProductName(keyName, productId, TRUE);
        WriteArchive(keyName.GetString(), productId, version, lines);
        m_server.Serve(REVISIONS_LIST,
                       std::string(keyName.GetString()) + ":v" + version + ":English:b.img\n");
        EnterAndLoad();
        ASSERT_TRUE(Job().m_backupAvailable);
    }
    void ShowSubPage(int index)
    {
        Page().m_subPageIndex = index;
        Page().UpdateControls();
    }
    // Each visible row gives its label and value joined by a space. The labels carry their own
    // colon, as in "Speed Dial 1: 5551234".
    std::vector<std::string> ShownRows()
    {
        std::vector<std::string> rows;
        for (int row = 0; row < 6; ++row)
        {
            if (Page().m_rowLabels[row].IsWindowVisible())
                rows.push_back(
                    (TextOf(Page().m_rowLabels[row]) + " " + TextOf(Page().m_rowValues[row])).str());
        }
        return rows;
    }
    std::vector<std::string> ListCaptions()
    {
        std::vector<std::string> captions;
        // The list's visibility is part of the loop condition, so a hidden list gives no captions
        // even if it still holds items.
        for (int row = 0; Shown(IDC_RESTORE_SETTINGS_LIST) && row < Page().m_settingsList.GetItemCount();
             ++row)
            captions.push_back(Page().m_settingsList.GetItemText(row, 0).str());
        return captions;
    }
    // Text pixels in row 0's caption cell, from..to pixels from its left edge.
    int CaptionPixels(int from, int to) { return ListTextPixels(Page().m_settingsList, 0, 0, from, to); }
};
} // namespace

// A product without setting sub-pages shows its basic view: the list of its
// rows, with every row its table gives.
TEST_F(RestorePageViewsTest, AProductWithoutSubPagesShowsItsArchivedSettingsList)
{
    // The shown values come from the product's table and not the raw words: 3 shows as "2" and 10
    // as "3".
    Load(0x3560, "1.1", "keyBasicSettingKORVI01=3\r\nkeyBasicSettingKORVI02=10\r\n");
    EXPECT_EQ(Page().m_subPageCount, 0);
    EXPECT_EQ(ListCaptions(), (std::vector<std::string>{"Channel", "Volume"}));
    EXPECT_EQ(Page().m_settingsList.GetItemText(0, 2), "2");
    EXPECT_EQ(Page().m_settingsList.GetItemText(1, 2), "3");
    EXPECT_TRUE(ShownRows().empty());
    // The captions stand right-aligned against the colon column.
    const int width = Page().m_settingsList.GetColumnWidth(0);
    // No text pixels in the left half of the caption cell and some in its last 80 pixels means the
    // captions are right-aligned.
    EXPECT_EQ(CaptionPixels(0, width / 2), 0);
    EXPECT_GT(CaptionPixels(width - 80, width), 0);
}

// The speed-dial and FM radio views of a product whose basic view is the list
// show the archive's numbers and presets, never the template's rows.
TEST_F(RestorePageViewsTest, SpeedDialAndFmRadioViewsShowTheArchivedNumbersAndPresets)
{
    Load(0x5590, "1.0", "keySpeedDial01=5551234\r\nkeyFMRadioPreset01=8750\r\nkeyFMRadioRDS=1\r\n");
    // Three views: the basic list, speed dial and FM radio.
    ASSERT_EQ(Page().m_subPageCount, 3);
    ShowSubPage(1);
    // Only number 1 is archived. Numbers 2 and 3 show "Empty", and the view always has three rows.
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"Speed Dial 1: 5551234", "Speed Dial 2: Empty",
                                                     "Speed Dial 3: Empty"}));
    ShowSubPage(2);
    const std::vector<std::string> fm = ShownRows();
    ASSERT_EQ(fm.size(), 6u);
    // Preset 8750 shows as 87.5 MHz, the stored value divided by 100.
    EXPECT_NE(fm[0].find("1:   87.5 MHz"), std::string::npos) << fm[0];
    EXPECT_EQ(fm[5], "RDS AF (Alternative Frequencies): Enabled");
    for (const std::string& row : ShownRows())
        EXPECT_EQ(row.find("Intercom VOX"), std::string::npos) << row;
}

// 0x6460 has no setting sub-pages, yet its restore writes the speed-dial
// numbers back: the page shows its basic rows and a speed-dial view.
TEST_F(RestorePageViewsTest, AHeadsetWithoutSubPagesShowsItsBasicRowsAndItsSpeedDials)
{
    // keyEDR holds the EDR-off flag, so keyEDR=1 shows Disabled while keyHandsfreeVOX=1 shows VOX
    // Phone Enabled.
    Load(0x6460, "1.0", "keyHandsfreeVOX=1\r\nkeyEDR=1\r\nkeySpeedDial02=0401\r\n");
    ASSERT_EQ(Page().m_subPageCount, 2);
    ShowSubPage(0);
    EXPECT_EQ(ShownRows(),
              (std::vector<std::string>{"VOX Phone: Enabled", "EDR (Enhanced Data Rate): Disabled"}));
    ShowSubPage(1);
    EXPECT_EQ(ShownRows(),
              (std::vector<std::string>{"Speed Dial 1: Empty", "Speed Dial 2: 0401", "Speed Dial 3: Empty"}));
}

// Word 12 is not archived: the video rows of 0x5510 from firmware 2.0 are not shown.
TEST_F(RestorePageViewsTest, RowsOfSettingsTheArchiveDoesNotHoldAreNotShown)
{
    Load(0x5510, "2.0");
    const std::vector<std::string> captions = ListCaptions();
    // Of the rows 0x5510's table gives at 2.0, 18 remain once those on word 12 are dropped. Video
    // Resolution is on another word and stays.
    EXPECT_EQ(captions.size(), 18u);
    for (const char* caption : {"Video Mode", "Video Tagging Interval", "Loop Recording Interval"})
        EXPECT_EQ(std::count(captions.begin(), captions.end(), caption), 0) << caption;
    EXPECT_EQ(std::count(captions.begin(), captions.end(), "Video Resolution"), 1);
}
