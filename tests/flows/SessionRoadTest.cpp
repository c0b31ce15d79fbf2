// What carries over between runs and the manager's own services, through the
// real main window: the language dialog, the voice-prompt language and the
// firmware folder of the update page kept in the configuration file and found
// again by the next run; the WELCOME page's check for a newer manager against
// the server's "Software" list; and the context menu with the About box, the
// language, the diagnostic report and Close, each meeting the page shown.
#include "app/CAboutDlg.h"
#include "app/CDialogLanguageManager.h"
#include "platform/core/ProgramFolder.h"
#include "res/LanguageDialogRows.h"
#include "settings/CDialogDeviceSetting.h"
#include "tests/flows/SessionRoadFixture.h"
#include "tests/support/FileDownloadWait.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/UiDriver.h"
#include "text/LanguageNames.h"
#include "text/StatusTexts.h"
#include "text/TextArrays.h"
#include "text/TextFunctions.h"

#include <filesystem>
#include <regex>

namespace
{
const char FIRMWARE_LIST[] = "YORSKE:v3.3:English:YORSKE_EN.img\n"
                             "YORSKE:v3.3:French:YORSKE_FR.img\n"
                             "YORSKE:v3.3:Spanish:YORSKE_ES.img\n";
const char REVISIONS_LIST[] = "YORSKE:v3.2:English:YORSKE_v3.2_EN.img\n"
                              "YORSKE:v3.2:French:YORSKE_v3.2_FR.img\n"
                              "YORSKE:v3.2:Spanish:YORSKE_v3.2_ES.img\n";
const char SOFTWARE_BODY[] = "TarvoVelmixDeviceManagerForWindows : v1.3 : Setup_1.3.exe\n"
                             "TarvoVelmixDeviceManagerForWindows:7\n";

// The manager-language dialog's row control that picks the language.
int FlagOf(int language)
{
    for (const LanguageDialogRow& row : g_languageDialogRows)
        if (row.language == language)
            return row.flagId;
    return 0;
}

std::string Installer()
{
    std::string bytes(300 * 1024, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 + 3);
    return bytes;
}

class SessionRoadTest : public SessionRoadFixture
{
protected:
    void SetUp() override
    {
        SessionRoadFixture::SetUp();
        m_server.Serve(std::string(FIRMWARE_FOLDER) + "Firmware", FIRMWARE_LIST);
        m_server.Serve(std::string(FIRMWARE_FOLDER) + "Revisions", REVISIONS_LIST);
    }

    // The language dialog from the header's flag (or the menu): the row of
    // the language clicked, then OK.
    void PickLanguage(int language, bool fromMenu = false)
    {
        m_onDialog = [language](CDialog& shown)
        {
            if (!dynamic_cast<CDialogLanguageManager*>(&shown))
            {
                ADD_FAILURE() << "not the language dialog";
                return shown.EndDialog(IDCANCEL);
            }
            UiClick(*shown.GetDlgItem(FlagOf(language)));
            UiClick(*shown.GetDlgItem(IDOK));
        };
        if (fromMenu)
            RightClick(ID_MENU_MANAGER_LANGUAGE);
        else
            UiClick(Main().m_languageFlag);
        m_onDialog = nullptr;
    }
    // From WELCOME: the start button, NEXT on the recognition page, and the
    // update page's list loaded.
    void StartAndRecognise()
    {
        ClickOn(Main().m_selectionPage, IDC_WELCOME_START);
        ASSERT_EQ(Main().Page(), PAGE_RECOGNITION);
        Click(IDC_NEXT);
        ASSERT_EQ(Main().Page(), PAGE_FIRMWARE_UPDATE) << StatusLine().str();
        Tick(500); // timer 201: the server's list
        EXPECT_FALSE(Main().IsBusy());
    }
    // A new run whose WELCOME page has checked for a newer manager, then
    // StartAndRecognise.
    void RecogniseInANewRun()
    {
        StartProgram();
        Tick(100);
        StartAndRecognise();
    }
    // The update page's Browse picks a local file of the target product.
    void ChooseLocalUpdateFile()
    {
        m_downloads.WriteFile("update.img", DfuFile::Compose("YORSKE#4D10", "image"));
        m_nextFile = m_downloads.File("update.img");
        ClickOn(Main().m_updatePage, IDC_UPDATE_BROWSE);
    }
    // ACTION flashes the chosen file; the chip then reports firmware 3.3 to
    // the recognition after the update.
    void UpdateToVersion33(SimulatedChip& chip)
    {
        chip.HoldEvents(true);
        Click(IDC_ACTION);
        PlayChip(chip);
        chip.SetKey(0x02A4, DfuRoadFixture::VersionKey(3, 3));
        RunToEnd(Main().m_updatePage.m_job);
    }
    // The title bar's X.
    void ClickCloseButton()
    {
        UiClick(Main().m_closeButton);
        PumpMessages();
    }
    // Page 2, then WELCOME again: no second offer of a newer manager in this
    // run, the message boxes as many as before.
    void ExpectNoSecondOfferOnWelcome(size_t boxes)
    {
        Click(IDC_NEXT);
        Click(IDC_PAGE_WELCOME);
        Tick(100);
        EXPECT_EQ(m_boxes.size(), boxes);
        EXPECT_FALSE(Main().IsBusy());
    }
    // The voice-prompt languages the update page offers, as it shows them.
    std::vector<CString> OfferedLanguages()
    {
        std::vector<CString> names;
        CComboBox& combo = Main().m_updatePage.m_voicePromptLanguageCombo;
        for (int i = 0; i < combo.GetCount(); ++i)
        {
            CString name;
            combo.GetLBText(i, name);
            names.push_back(name);
        }
        return names;
    }
    CString SelectedLanguage()
    {
        CComboBox& combo = Main().m_updatePage.m_voicePromptLanguageCombo;
        CString name;
        if (combo.GetCurSel() >= 0)
            combo.GetLBText(combo.GetCurSel(), name);
        return name;
    }
    static std::vector<CString> LanguagesIn(int uiLanguage)
    {
        return {TranslateLanguageName("English", uiLanguage), TranslateLanguageName("French", uiLanguage),
                TranslateLanguageName("Spanish", uiLanguage)};
    }
    // The page buttons of the frame carry the page titles of the language.
    void ExpectFrameIn(int language)
    {
        for (int page = 1; page <= 3; ++page)
            EXPECT_EQ(UiText(Main().m_pageButtons[page - 1]), GetTextPageTitle(page, language))
                << "page " << page;
    }
};

TEST_F(SessionRoadTest, LanguageTargetVoicePromptLanguageAndFolderCarryOverToTheNextRun)
{
    SimulatedChip& chip = Attach("YORSKE", 3, 2);
    StartProgram();
    Tick(100); // timer 101: no "Software" list on the server, nothing offered
    EXPECT_FALSE(Main().IsBusy());
    EXPECT_TRUE(m_boxes.empty());

    // Recognised; the update page offers the three voice-prompt languages in English.
    StartAndRecognise();
    EXPECT_EQ(OfferedLanguages(), LanguagesIn(UI_LANG_ENGLISH));
    EXPECT_EQ(SelectedLanguage(), "English");

    // German from the header's flag while the update page is shown: the frame
    // and the page speak German, and the list comes again in German.
    PickLanguage(UI_LANG_GERMAN);
    ASSERT_EQ(Main().UiLanguage(), UI_LANG_GERMAN);
    ExpectFrameIn(UI_LANG_GERMAN);
    Tick(10); // timer 201 again
    EXPECT_FALSE(Main().IsBusy());
    EXPECT_EQ(UiText(Main().m_updatePage.m_browseButton), Main().m_updatePage.GetTextBrowse());
    EXPECT_NE(UiText(Main().m_updatePage.m_browseButton), "Browse...");
    EXPECT_EQ(UiText(Main().m_updatePage.m_voicePromptLabel), g_textVoicePromptCaption[UI_LANG_GERMAN]);
    EXPECT_EQ(UiText(Main().m_updatePage.m_versionLabel),
              Main().m_updatePage.GetTextLatestVersion() + ": v3.3");
    EXPECT_EQ(OfferedLanguages(), LanguagesIn(UI_LANG_GERMAN));
    EXPECT_EQ(Main().Page(), PAGE_FIRMWARE_UPDATE);

    // French voice prompts, a local file from another folder, ACTION.
    Main().m_updatePage.m_voicePromptLanguageCombo.SetCurSel(1);
    // A folder whose name is not plain ASCII.
    const CString folder = m_downloads.File("Téléchargements データ");
    std::filesystem::create_directories(folder.str());
    m_downloads.WriteFile("Téléchargements データ/update.img", DfuFile::Compose("YORSKE#4D10", "image"));
    m_nextFile = AppendPath(folder, "update.img");
    ClickOn(Main().m_updatePage, IDC_UPDATE_BROWSE);
    ASSERT_EQ(m_fileDialogs.size(), 1u);
    EXPECT_TRUE(m_fileDialogs[0].open);
    EXPECT_EQ(m_fileDialogs[0].initialFolder, m_programFolder.ImgFolder() + "/");
    EXPECT_EQ(UiText(Main().m_updatePage.m_firmwareFileEdit), m_nextFile);
    EXPECT_EQ(StatusLine(), GetTextPressUpdateButton(UI_LANG_GERMAN));
    EXPECT_TRUE(Main().m_actionButton.IsWindowEnabled());
    chip.HoldEvents(true);
    Click(IDC_ACTION);
    ASSERT_TRUE(Main().IsBusy());

    // The language picked is on disk already; while the flash runs: no menu,
    // no language dialog, no close, and nothing new kept.
    const std::string keptBefore = Configuration();
    EXPECT_NE(keptBefore.find("keyManagerLanguage=German\r\n"), std::string::npos) << keptBefore;
    RightClick(ID_MENU_ABOUT);
    EXPECT_EQ(m_menusShown, 0);
    const size_t boxesBefore = m_boxes.size();
    UiClick(Main().m_languageFlag);
    Click(IDOK);
    Main().SendMessage(WM_CLOSE);
    PumpMessages();
    EXPECT_EQ(m_boxes.size(), boxesBefore);
    EXPECT_TRUE(Main().IsWindowVisible());
    EXPECT_EQ(Configuration(), keptBefore);

    PlayChip(chip);
    EXPECT_EQ(chip.InstalledFirmware(), "YORSKE#4D10");
    chip.SetKey(0x02A4, DfuRoadFixture::VersionKey(3, 3)); // what the new firmware reports
    RunToEnd(Main().m_updatePage.m_job);
    EXPECT_EQ(UiText(Main().m_deviceVersionText), "v3.3");
    EXPECT_FALSE(Main().IsBusy());
    EXPECT_EQ(Main().GetStatusText(UI_LANG_ENGLISH), "Firmware updated successfully");
    EXPECT_EQ(StatusLine(), Main().GetStatusText(UI_LANG_GERMAN));
    EXPECT_EQ(Main().FirmwareLanguage(), "French");

    // X: the configuration holds what this run chose, and the window is gone.
    ClickCloseButton();
    EXPECT_FALSE(Main().IsWindowVisible());
    EXPECT_EQ(Configuration(), "keyManagerVersion=v1.2\r\n"
                               "keyManagerLanguage=German\r\n"
                               "keyApplyToFirmwareLanguage=1\r\n"
                               "keyDeviceTarget=19728\r\n"
                               "keyFirmwareLanguage=French\r\n"
                               "keyCurrentPath=" +
                                   folder.str() + "/\r\n");

    // The next run starts in German with the stored target.
    StartProgram();
    EXPECT_EQ(Main().UiLanguage(), UI_LANG_GERMAN);
    EXPECT_EQ(Main().Device().m_productId, 0x4D10);
    ExpectFrameIn(UI_LANG_GERMAN);
    EXPECT_EQ(StatusLine(), GetTextReadyForPage(PAGE_WELCOME, 0, UI_LANG_GERMAN));
    CString tip;
    Main().m_toolTip.GetText(tip, &Main().m_languageFlag);
    EXPECT_EQ(tip, GetTextManagerSoftwareLanguage(UI_LANG_GERMAN));
    Tick(100);
    StartAndRecognise();
    // German has no voice prompts on the server: the stored French is preselected.
    EXPECT_EQ(OfferedLanguages(), LanguagesIn(UI_LANG_GERMAN));
    EXPECT_EQ(SelectedLanguage(), TranslateLanguageName("French", UI_LANG_GERMAN));
    EXPECT_EQ(Main().m_updatePage.m_job.m_serverFile, "YORSKE_FR.img");
    // Browse opens in the stored folder.
    m_nextFile.Empty();
    ClickOn(Main().m_updatePage, IDC_UPDATE_BROWSE);
    ASSERT_EQ(m_fileDialogs.size(), 2u);
    EXPECT_EQ(m_fileDialogs[1].initialFolder, folder + "/");

    // FIRMWARE RESTORE of the archived 3.2 preselects the stored language too;
    // Spanish from the flag reloads the list, and the UI language's entry wins.
    Click(IDC_PAGE_RESTORE);
    ASSERT_EQ(Main().Page(), PAGE_FIRMWARE_RESTORE);
    Tick(500); // timer 202: the archive and the "Revisions" list
    CComboBox& revisions = Main().m_restorePage.m_revisionCombo;
    ASSERT_EQ(revisions.GetCount(), 3);
    CString picked;
    revisions.GetLBText(revisions.GetCurSel(), picked);
    EXPECT_EQ(picked, TranslateLanguageName("French", UI_LANG_GERMAN));
    EXPECT_TRUE(Main().m_actionButton.IsWindowEnabled());
    PickLanguage(UI_LANG_SPANISH);
    Tick(10);
    ASSERT_EQ(revisions.GetCount(), 3);
    revisions.GetLBText(revisions.GetCurSel(), picked);
    EXPECT_EQ(picked, TranslateLanguageName("Spanish", UI_LANG_SPANISH));
    EXPECT_EQ(Main().m_restorePage.m_job.m_serverFile, "YORSKE_v3.2_ES.img");
    EXPECT_TRUE(Main().m_actionButton.IsWindowEnabled());
    EXPECT_EQ(UiText(Main().m_actionButton), GetTextRestore(UI_LANG_SPANISH));
}

TEST_F(SessionRoadTest, TheListLoadedAgainForANewLanguageLeavesAnotherRunHoldingTheWindow)
{
    Attach("YORSKE", 3, 2);
    StartProgram();
    Tick(100);
    StartAndRecognise();
    PickLanguage(UI_LANG_GERMAN);
    ASSERT_FALSE(Main().IsBusy()) << "the list loaded again holds nothing";
    // A run (a download, a flashing) takes the window while the list comes again.
    Main().RunStarted();
    Tick(10); // timer 201 again
    EXPECT_EQ(OfferedLanguages(), LanguagesIn(UI_LANG_GERMAN));
    EXPECT_TRUE(Main().IsBusy()) << "the list's end releases no hold it did not take";
    Main().RunEnded();
    EXPECT_FALSE(Main().IsBusy());
}

TEST_F(SessionRoadTest, WithoutAnImgFolderNothingIsCreatedAndNothingFails)
{
    std::filesystem::remove_all(m_programFolder.ImgFolder().str());
    SimulatedChip& chip = Attach("YORSKE", 3, 2);
    RecogniseInANewRun();
    PickLanguage(UI_LANG_ITALIAN);
    Tick(10);
    EXPECT_EQ(OfferedLanguages(), LanguagesIn(UI_LANG_ITALIAN));

    // An update without the folder for the settings archive.
    ChooseLocalUpdateFile();
    UpdateToVersion33(chip);
    EXPECT_EQ(chip.InstalledFirmware(), "YORSKE#4D10");
    EXPECT_EQ(Main().GetStatusText(UI_LANG_ENGLISH), "Firmware updated successfully");
    EXPECT_EQ(UiText(Main().m_deviceVersionText), "v3.3");
    EXPECT_FALSE(Main().IsBusy());

    ClickCloseButton();
    EXPECT_FALSE(Main().IsWindowVisible());
    EXPECT_FALSE(std::filesystem::exists(m_programFolder.ImgFolder().str()));

    StartProgram();
    EXPECT_EQ(Main().UiLanguage(), UI_LANG_ENGLISH);
    EXPECT_EQ(Main().Device().m_productId, 0);
    Tick(100);
    EXPECT_FALSE(Main().IsBusy());
    EXPECT_EQ(Main().Page(), PAGE_WELCOME);
    EXPECT_FALSE(std::filesystem::exists(m_programFolder.ImgFolder().str()));
}

TEST_F(SessionRoadTest, ANewerManagerDeclinedLeavesEverythingAndIsNotOfferedAgain)
{
    // The list cannot be loaded on the first WELCOME page: nothing offered,
    // and the next entry to the page checks again.
    StartProgram();
    EXPECT_TRUE(Main().IsBusy()) << "the check runs on the first WELCOME page";
    Tick(100);
    EXPECT_FALSE(Main().IsBusy());
    EXPECT_TRUE(m_boxes.empty());
    m_server.Serve(SOFTWARE_LIST_PATH, SOFTWARE_BODY);
    Click(IDC_NEXT);
    ASSERT_EQ(Main().Page(), PAGE_RECOGNITION);
    Click(IDC_PAGE_WELCOME);
    EXPECT_TRUE(Main().IsBusy());
    m_boxAnswer = IDCANCEL; // NO
    Tick(100);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], GetTextNewerManagerAvailable(1, 3, 7, UI_LANG_ENGLISH));
    EXPECT_NE(m_boxes[0].Find("v1.3.7"), -1);
    EXPECT_FALSE(Main().IsBusy());
    EXPECT_TRUE(m_fileDialogs.empty());
    EXPECT_TRUE(Main().m_selectionPage.m_startButton.IsWindowVisible());
    EXPECT_TRUE(Main().m_nextButton.IsWindowEnabled());

    // Page 2 and back: no second offer in this run.
    Click(IDC_NEXT);
    ASSERT_EQ(Main().Page(), PAGE_RECOGNITION);
    Click(IDC_PAGE_WELCOME);
    ASSERT_EQ(Main().Page(), PAGE_WELCOME);
    Tick(100);
    EXPECT_EQ(m_boxes.size(), 1u);
    EXPECT_FALSE(Main().IsBusy());

    ClickCloseButton();
    EXPECT_FALSE(Main().IsWindowVisible());
    EXPECT_EQ(Configuration().find("keyCurrentPath"), std::string::npos);

    // The next run: YES, then the save dialog cancelled. Nothing downloads,
    // the folder stays unset, and no second offer comes.
    StartProgram();
    m_boxAnswer = IDOK;
    m_nextFile.Empty();
    Tick(100);
    EXPECT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_fileDialogs.size(), 1u);
    EXPECT_FALSE(Main().IsBusy());
    EXPECT_EQ(Main().ProgressPercent(), -1);
    EXPECT_TRUE(Main().CurrentPath().IsEmpty());
    EXPECT_TRUE(Main().m_selectionPage.m_startButton.IsWindowVisible());
    ExpectNoSecondOfferOnWelcome(2);
}

TEST_F(SessionRoadTest, ANewerManagerAcceptedIsDownloadedItsFolderOpenedAndTheProgramClosed)
{
    // The stored language of the former run speaks in the offer.
    TempFolder formerFolder;
    m_programFolder.WriteFile("IMG/TarvoVelmixDeviceManager.kolvuconf",
                              "keyManagerLanguage=Spanish\r\nkeyCurrentPath=" + formerFolder.Path().str() +
                                  "/\r\n");
    m_server.Serve(SOFTWARE_LIST_PATH, SOFTWARE_BODY);
    const std::string installer = Installer();
    m_server.Serve(std::string(FIRMWARE_FOLDER) + "Setup_1.3.exe", installer);
    StartProgram();
    m_nextFile = m_downloads.File("Setup_1.3.exe");
    m_boxAnswer = IDOK; // YES
    Tick(100);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], GetTextNewerManagerAvailable(1, 3, 7, UI_LANG_SPANISH));
    ASSERT_EQ(m_fileDialogs.size(), 1u);
    EXPECT_FALSE(m_fileDialogs[0].open);
    EXPECT_EQ(m_fileDialogs[0].defaultName, "Setup_1.3.exe");
    EXPECT_EQ(m_fileDialogs[0].initialFolder, formerFolder.Path() + "/");

    // Downloading: busy, the bar shown, the start button hidden, the menu refused.
    EXPECT_TRUE(Main().IsBusy());
    EXPECT_EQ(Main().ProgressPercent(), 0);
    EXPECT_TRUE(Main().m_progressBar.IsWindowVisible());
    EXPECT_EQ(StatusLine(), GetTextDownloadingUpdateFile(UI_LANG_SPANISH));
    EXPECT_FALSE(Main().m_selectionPage.m_startButton.IsWindowVisible());
    RightClick(ID_MENU_ABOUT);
    EXPECT_EQ(m_menusShown, 0);
    UiClick(Main().m_languageFlag);
    Main().SendMessage(WM_CLOSE);
    PumpMessages();
    EXPECT_EQ(m_boxes.size(), 1u);
    EXPECT_TRUE(Main().IsWindowVisible());

    RunManagerDownload();
    EXPECT_EQ(m_downloads.ReadFile("Setup_1.3.exe"), installer);
    EXPECT_EQ(m_opened, std::vector<CString>{m_downloads.Path() + "/"});
    EXPECT_FALSE(Main().IsWindowVisible()) << "the manager closes for the installer";
    EXPECT_EQ(Configuration(), "keyManagerVersion=v1.2\r\n"
                               "keyManagerLanguage=Spanish\r\n"
                               "keyApplyToFirmwareLanguage=1\r\n"
                               "keyDeviceTarget=0\r\n"
                               "keyFirmwareLanguage=English\r\n"
                               "keyCurrentPath=" +
                                   m_downloads.Path().str() + "/\r\n");
}

TEST_F(SessionRoadTest, AFailedManagerDownloadLeavesNoFileAndShowsTheFailure)
{
    const std::string installer = Installer();
    const std::string path = std::string(FIRMWARE_FOLDER) + "Setup_1.3.exe";
    const struct
    {
        const char* name;
        std::function<void()> serve;
        CString saveAs;
        const char* status;
    } rows[] = {
        {"transfer cut", [&] { m_server.ServeCut(path, installer, installer.size() / 2); },
         m_downloads.File("Setup_1.3.exe"), "Cannot connect to the server."},
        {"installer missing", [&] { m_server.Serve(path, "Not Found", 404); },
         m_downloads.File("Setup_1.3.exe"), "Cannot connect to the server."},
        {"folder gone", [&] { m_server.Serve(path, installer); }, m_downloads.File("gone/Setup_1.3.exe"),
         "Cannot open file."},
    };
    m_server.Serve(SOFTWARE_LIST_PATH, SOFTWARE_BODY);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        row.serve();
        m_boxes.clear();
        m_fileDialogs.clear();
        StartProgram();
        m_nextFile = row.saveAs;
        Tick(100); // YES
        ASSERT_TRUE(Main().IsBusy());
        ASSERT_EQ(m_fileDialogs.size(), 1u);
        EXPECT_EQ(m_fileDialogs[0].initialFolder, m_programFolder.ImgFolder() + "/");

        RunManagerDownload();
        EXPECT_FALSE(Main().IsBusy());
        EXPECT_TRUE(Main().IsWindowVisible());
        EXPECT_EQ(Main().Page(), PAGE_WELCOME);
        EXPECT_FALSE(std::filesystem::exists(row.saveAs.str()));
        EXPECT_TRUE(m_opened.empty());
        EXPECT_EQ(StatusLine(), row.status);
        EXPECT_FALSE(Main().StatusIsNormal());
        EXPECT_EQ(Main().ProgressPercent(), -1);
        EXPECT_FALSE(Main().m_progressBar.IsWindowVisible());
        EXPECT_TRUE(Main().m_selectionPage.m_startButton.IsWindowVisible());

        // Page 1 again: no second check in this run; the road goes on.
        ExpectNoSecondOfferOnWelcome(1);
    }
}

TEST_F(SessionRoadTest, ContextMenuAboutLanguageReportAndCloseMeetThePageShown)
{
    Attach("YORSKE", 3, 2).SetKey(0x0001, {0x0011, 0x3322, 0x0044, 0x7766}); // the Bluetooth address
    RecogniseInANewRun();

    // About: the box in the UI language, then French from the menu on the update page.
    CString aboutTitle;
    const auto readAbout = [&](CDialog& shown)
    {
        auto* about = dynamic_cast<CAboutDlg*>(&shown);
        aboutTitle = about ? UiText(about->m_titleText) : CString("not the About box");
        shown.EndDialog(IDOK);
    };
    m_onDialog = readAbout;
    RightClick(ID_MENU_ABOUT);
    m_onDialog = nullptr;
    EXPECT_EQ(m_menusShown, 1);
    EXPECT_EQ(aboutTitle, "Tarvo Velmix Device Manager Version 1.2");

    PickLanguage(UI_LANG_FRENCH, true);
    ASSERT_EQ(Main().UiLanguage(), UI_LANG_FRENCH);
    ExpectFrameIn(UI_LANG_FRENCH);
    Tick(10);
    EXPECT_EQ(OfferedLanguages(), LanguagesIn(UI_LANG_FRENCH));

    // The diagnostic report with the recognised device.
    m_nextFile = m_downloads.File("report.kolvulog");
    RightClick(ID_MENU_DIAGNOSTIC_LOG);
    ASSERT_EQ(m_fileDialogs.size(), 1u);
    EXPECT_TRUE(std::regex_match(m_fileDialogs[0].defaultName.str(),
                                 std::regex(R"(\d{14}_DiagnosticLog\.kolvulog)")));
    EXPECT_EQ(m_fileDialogs[0].initialFolder, m_programFolder.ImgFolder() + "/");
    const std::string report = m_downloads.ReadFile("report.kolvulog");
    for (const std::string& line :
         {"[Manager Information]\r\nStatus: " + StatusLine().str() + "\r\nVersion: 1.2\r\n",
          std::string("Recognized: 1\r\n"), std::string("Target Device: 4D10\r\n"),
          std::string("Recognized Device: 4D10\r\n"), std::string("Device Name: YORSKE\r\n"),
          std::string("BD Address: 776644[113322]\r\n"), std::string("Device Version: 3.2\r\n"),
          FormatUsbHardwareId(MAKER_USB_VENDOR_ID, 0x4D10, 0x0100) + "\r\n"})
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;

    // About again, now in French; then Close from the menu.
    m_onDialog = readAbout;
    RightClick(ID_MENU_ABOUT);
    m_onDialog = nullptr;
    EXPECT_EQ(aboutTitle, CString::Formatted("%s %s %d.%d%s", GetTextProductTitle(UI_LANG_FRENCH),
                                             GetTextVersion(UI_LANG_FRENCH), 1, 2, ""));
    RightClick(ID_MENU_CLOSE);
    EXPECT_FALSE(Main().IsWindowVisible());
    const std::string configuration = Configuration();
    EXPECT_NE(configuration.find("keyManagerLanguage=French\r\n"), std::string::npos) << configuration;
    EXPECT_NE(configuration.find("keyCurrentPath=" + m_downloads.Path().str() + "/\r\n"), std::string::npos)
        << configuration;

    // The next run's report dialog opens in the report's folder.
    StartProgram();
    Tick(100);
    m_nextFile.Empty();
    RightClick(ID_MENU_DIAGNOSTIC_LOG);
    ASSERT_EQ(m_fileDialogs.size(), 2u);
    EXPECT_EQ(m_fileDialogs[1].initialFolder, m_downloads.Path() + "/");
}

TEST_F(SessionRoadTest, ALanguageChangeOnTheSettingPageRelabelsItAndKeepsTheUnsavedChange)
{
    constexpr int EDR_CAPTION = 1043, EDR_ON = 1045, EDR_OFF = 1046;
    SimulatedChip& chip = Attach("YORSKE", 3, 2);
    chip.SetKey(0x00EF, DfuRoadFixture::EdrMask(true));
    RecogniseInANewRun();
    Click(IDC_PAGE_SETTING);
    ASSERT_EQ(Main().Page(), PAGE_DEVICE_SETTING);
    CDialogDeviceSetting& page = Main().m_settingPage;
    auto radio = [&](int id) { return static_cast<CButton*>(page.GetDlgItem(id))->GetCheck(); };
    ASSERT_EQ(radio(EDR_ON), 1);
    ClickOn(page, EDR_OFF);
    ASSERT_TRUE(Main().m_actionButton.IsWindowEnabled());

    PickLanguage(UI_LANG_DUTCH);
    ExpectFrameIn(UI_LANG_DUTCH);
    EXPECT_EQ(UiText(*page.GetDlgItem(EDR_CAPTION)), g_textEnhancedDataRateCaption[UI_LANG_DUTCH]);
    EXPECT_EQ(UiText(*page.GetDlgItem(EDR_OFF)), GetTextDisable(UI_LANG_DUTCH));
    EXPECT_EQ(radio(EDR_OFF), 1) << "the unsaved choice stays";
    EXPECT_EQ(radio(EDR_ON), 0);
    EXPECT_TRUE(Main().m_actionButton.IsWindowEnabled());
    EXPECT_EQ(UiText(Main().m_actionButton), GetTextSave(UI_LANG_DUTCH));

    // Leaving asks in Dutch; NO leaves the chip as it was.
    m_boxAnswer = IDCANCEL;
    const size_t writes = chip.Writes().size();
    Click(IDC_PAGE_UPDATE);
    ASSERT_FALSE(m_boxes.empty());
    EXPECT_EQ(m_boxes.back(), GetTextSaveChangesQuestion(UI_LANG_DUTCH));
    EXPECT_EQ(chip.Writes().size(), writes);
    EXPECT_EQ(chip.Key(0x00EF), DfuRoadFixture::EdrMask(true));
}

TEST_F(SessionRoadTest, WithoutApplyToVoicePromptsTheStoredLanguageWinsAndALanguageChangeOnlyRelabels)
{
    m_programFolder.WriteFile("IMG/TarvoVelmixDeviceManager.kolvuconf", "keyManagerLanguage=French\r\n"
                                                                        "keyApplyToFirmwareLanguage=0\r\n"
                                                                        "keyFirmwareLanguage=Spanish\r\n");
    Attach("YORSKE", 3, 2);
    RecogniseInANewRun();
    EXPECT_EQ(OfferedLanguages(), LanguagesIn(UI_LANG_FRENCH));
    EXPECT_EQ(SelectedLanguage(), TranslateLanguageName("Spanish", UI_LANG_FRENCH));
    EXPECT_EQ(Main().m_updatePage.m_job.m_serverFile, "YORSKE_ES.img");

    PickLanguage(UI_LANG_ENGLISH);
    EXPECT_FALSE(Main().IsBusy()) << "no second list load";
    EXPECT_EQ(OfferedLanguages(), LanguagesIn(UI_LANG_ENGLISH));
    EXPECT_EQ(SelectedLanguage(), "Spanish");
    EXPECT_EQ(Main().m_updatePage.m_job.m_serverFile, "YORSKE_ES.img");
    EXPECT_EQ(UiText(Main().m_updatePage.m_browseButton), "Browse...");

    // English picked and downloaded: the save dialog proposes its file, and
    // the folder chosen is kept; the voice-prompt language only changes with
    // an update.
    m_server.Serve(std::string(FIRMWARE_FOLDER) + "YORSKE_EN.img", "english image");
    Main().m_updatePage.m_voicePromptLanguageCombo.SetCurSel(0);
    m_nextFile = m_downloads.File("YORSKE_EN.img");
    ClickOn(Main().m_updatePage, IDC_UPDATE_DOWNLOAD);
    ASSERT_EQ(m_fileDialogs.size(), 1u);
    EXPECT_FALSE(m_fileDialogs[0].open);
    EXPECT_EQ(m_fileDialogs[0].defaultName, "YORSKE_EN.img");
    EXPECT_EQ(m_fileDialogs[0].initialFolder, m_programFolder.ImgFolder() + "/");
    Tick(500); // timer 206: the download
    WaitForFileDownload(Main().m_updatePage.m_job);
    EXPECT_FALSE(Main().IsBusy());
    EXPECT_EQ(m_downloads.ReadFile("YORSKE_EN.img"), "english image");
    EXPECT_EQ(UiText(Main().m_updatePage.m_firmwareFileEdit), m_nextFile);

    ClickCloseButton();
    EXPECT_EQ(Configuration(), "keyManagerVersion=v1.2\r\n"
                               "keyManagerLanguage=English\r\n"
                               "keyApplyToFirmwareLanguage=0\r\n"
                               "keyDeviceTarget=19728\r\n"
                               "keyFirmwareLanguage=Spanish\r\n"
                               "keyCurrentPath=" +
                                   m_downloads.Path().str() + "/\r\n");
}

// Each step leaves its status line in all thirteen languages: a language
// change afterwards shows the same news in the new language.
TEST_F(SessionRoadTest, TheStatusLineOfEachStepFollowsALanguageChange)
{
    m_server.Serve(SOFTWARE_LIST_PATH, SOFTWARE_BODY);
    m_server.ServeCut(std::string(FIRMWARE_FOLDER) + "Setup_1.3.exe", Installer(), 1000);
    StartProgram();
    m_nextFile = m_downloads.File("Setup_1.3.exe");
    Tick(100);
    RunManagerDownload();
    int language = UI_LANG_ENGLISH;
    auto changeAndCheck = [&](int next, const char* step)
    {
        SCOPED_TRACE(step);
        const CString before = StatusLine();
        ASSERT_FALSE(before.IsEmpty());
        PickLanguage(next);
        Tick(10);
        language = next;
        EXPECT_EQ(StatusLine(), Main().GetStatusText(language));
        EXPECT_FALSE(StatusLine().IsEmpty());
        EXPECT_NE(StatusLine(), before);
    };
    changeAndCheck(UI_LANG_KOREAN, "manager download failed");
    EXPECT_EQ(StatusLine(), CString::Formatted("%s.", GetTextCannotConnectToServer(UI_LANG_KOREAN)));
    EXPECT_FALSE(Main().StatusIsNormal());

    // No device: the recognition fails on page 2.
    ClickOn(Main().m_selectionPage, IDC_WELCOME_START);
    Click(IDC_NEXT);
    ASSERT_EQ(Main().Page(), PAGE_RECOGNITION);
    changeAndCheck(UI_LANG_RUSSIAN, "nothing recognised");

    // Recognised; a file chosen on the update page.
    SimulatedChip& chip = Attach("YORSKE", 3, 2);
    Click(IDC_NEXT);
    ASSERT_EQ(Main().Page(), PAGE_FIRMWARE_UPDATE);
    Tick(500);
    changeAndCheck(UI_LANG_CZECH, "update page ready");
    ChooseLocalUpdateFile();
    changeAndCheck(UI_LANG_POLISH, "file chosen");
    EXPECT_TRUE(Main().m_actionButton.IsWindowEnabled());
    EXPECT_EQ(UiText(Main().m_updatePage.m_firmwareFileEdit), m_nextFile);

    // The list loaded again for the new language leaves the chosen file to flash.
    chip.HoldEvents(true);
    Click(IDC_ACTION);
    ASSERT_TRUE(Main().IsBusy());
    PlayChip(chip);
    EXPECT_EQ(chip.InstalledFirmware(), "YORSKE#4D10");
    chip.SetKey(0x02A4, DfuRoadFixture::VersionKey(3, 3));
    RunToEnd(Main().m_updatePage.m_job);
    EXPECT_FALSE(Main().IsBusy());
    EXPECT_EQ(Main().GetStatusText(UI_LANG_ENGLISH), "Firmware updated successfully");
    changeAndCheck(UI_LANG_FINNISH, "updated");
}

// The program as a user first meets it: no program folder set by the test,
// only the user's data folder ($XDG_DATA_HOME) pointed at an empty temporary
// folder, and each run begun as the program begins.
class FirstStartRoadTest : public SessionRoadTest
{
protected:
    void SetUp() override
    {
        SessionRoadTest::SetUp();
        SetProgramFolderForTesting(CString());
    }
    CUpdaterDlg& StartRealProgram()
    {
        PrepareProgramFolder();
        return StartProgram();
    }
    std::string DataFile(const char* name) const
    {
        return m_dataHome.ReadFile((std::string("TarvoVelmixDeviceManager/") + name).c_str());
    }

    TempFolder m_dataHome;
    ScopedEnvironment m_dataHomeVariable{"XDG_DATA_HOME", m_dataHome.Path()};
};
} // namespace

TEST_F(FirstStartRoadTest, TheSecondStartFindsTheLanguageAndTheUpdateMadeItsArchiveWithNoFolderMadeByHand)
{
    ASSERT_TRUE(std::filesystem::is_empty(m_dataHome.Path().str()));
    SimulatedChip& chip = Attach("YORSKE", 3, 2);
    StartRealProgram();
    EXPECT_EQ(GetProgramFolder(), m_dataHome.File("TarvoVelmixDeviceManager"));
    EXPECT_TRUE(m_dataHome.Exists("TarvoVelmixDeviceManager/IMG"));
    Tick(100);
    PickLanguage(UI_LANG_GERMAN);
    ASSERT_EQ(Main().UiLanguage(), UI_LANG_GERMAN);

    // An update from a local file: the device's settings are archived first.
    StartAndRecognise();
    ChooseLocalUpdateFile();
    UpdateToVersion33(chip);
    EXPECT_EQ(Main().GetStatusText(UI_LANG_ENGLISH), "Firmware updated successfully");
    const std::string archive = DataFile("IMG/YORSKE.kolvuarch");
    EXPECT_EQ(archive.rfind("keyManagerVersion=", 0), 0u) << archive;
    EXPECT_NE(archive.find("keyDeviceName=YORSKE\r\n"), std::string::npos) << archive;
    EXPECT_NE(archive.find("keyDeviceVersion=3.2\r\n"), std::string::npos) << archive;

    ClickCloseButton();
    ASSERT_FALSE(Main().IsWindowVisible());
    EXPECT_NE(DataFile("IMG/TarvoVelmixDeviceManager.kolvuconf").find("keyManagerLanguage=German\r\n"),
              std::string::npos);

    // The second start speaks German from its first page on.
    StartRealProgram();
    EXPECT_EQ(Main().UiLanguage(), UI_LANG_GERMAN);
    ExpectFrameIn(UI_LANG_GERMAN);
    EXPECT_EQ(StatusLine(), GetTextReadyForPage(PAGE_WELCOME, 0, UI_LANG_GERMAN));
}
