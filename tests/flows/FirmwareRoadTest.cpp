// The firmware road through the main window: WELCOME, NEXT, recognition of
// the simulated headset, FIRMWARE UPDATE from the local server's "Firmware"
// list, then FIRMWARE RESTORE of the archived version from its "Revisions"
// list, with a worker family flashing the simulated device each time.
#include "app/CUpdaterDlg.h"
#include "appservices/CDialogMessageBox.h"
#include "appservices/ServerAccess.h"
#include "device/HidTransport.h"
#include "firmware/CDialogNewUpdateFound.h"
#include "flashing/FlashingUtilities.h"
#include "flashing/ReportImageTransfer.h"
#include "model/ProductTables.h"
#include "platform/core/CSingleLock.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/MessageLoop.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/flashing/FirmwarePackageBuilder.h"
#include "tests/support/AwaitRecognition.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FileDownloadWait.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ModalHook.h"
#include "tests/support/SettleListDownloads.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiDriver.h"
#include "tests/support/host/HostDeviceEdit.h"
#include "text/StatusTexts.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr WORD HEADSET = 0x3142;
constexpr WORD MODULE = 0x3120;
constexpr BYTE CMD_ACTIVATE = 8;
constexpr BYTE CMD_WORD_WRITE = 4;
constexpr BYTE CMD_LANGUAGE_CODE = 89;
constexpr BYTE KEY_MAIN_SETTINGS = 4;
const std::vector<WORD> SETTINGS = {0x1111, 0x2222, 0x3333, 0x4444};
constexpr int STAND_IN_WORD0 = 0x0505;

std::string KeyName(int productId)
{
    CString name;
    return GetProductName(name, productId, TRUE).str();
}

// The value column of the list row named name; "(none)" without such a row.
CString ListValue(const CListCtrl& list, const char* name)
{
    for (int item = 0; item < list.GetItemCount(); ++item)
    {
        if (list.GetItemText(item, 0) == name)
            return list.GetItemText(item, 2);
    }
    return "(none)";
}

// A fake clock whose pauses also take a moment of real time: a worker that
// polls a flag in a loop of pauses (waiting for the user's OK) moves the time
// on at a pace the window's timers can follow, instead of by days at once.
class PacedFakeClock : public FakeClock
{
public:
    void SleepFor(DWORD milliseconds) override
    {
        FakeClock::SleepFor(milliseconds);
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
};

// The main window; a road whose device the recognition cannot read (the
// report-protocol headsets have no HID recognition road) has it stood in for.
class FirmwareRoadWindow : public CUpdaterDlg
{
public:
    std::function<int(const DeviceSettings* recordToWrite)> standInRecognition;

protected:
    void RunRecognition(const DeviceSettings* recordToWrite, BOOL announce) override
    {
        if (standInRecognition)
            return RecognitionEnded(standInRecognition(recordToWrite), announce);
        CUpdaterDlg::RunRecognition(recordToWrite, announce);
    }
};

class FirmwareRoadTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterProgramResources(); }

    void SetUp() override
    {
        SetServerOrigin(m_server.Origin());
        SetFileDialogHook(
            [this](CFileDialog& dialog, CString& path)
            {
                m_savedAs.push_back(dialog.DefaultFileName());
                path = m_downloads.File(dialog.DefaultFileName().str().c_str());
                return TRUE;
            });
        ASSERT_TRUE(m_main.Create(IDD_UPDATER_DIALOG));
        m_main.ShowWindow(SW_SHOW);
        Tick(100); // timer 1 enters the WELCOME page
    }
    void TearDown() override
    {
        // A test stopped by a failed assertion may leave a worker running.
        AwaitWorkerEnd(m_main.m_updatePage.m_job);
        AwaitWorkerEnd(m_main.m_restorePage.m_job);
        m_main.DestroyWindow();
        SetFileDialogHook(nullptr);
        SetServerOrigin(CString());
    }

    // Time passes; the server lists the pages ask for meanwhile arrive, and a
    // recognition it starts has reported.
    void Tick(DWORD milliseconds)
    {
        m_clock.Advance(milliseconds);
        PumpMessages();
        ASSERT_TRUE(SettleListDownloads());
        AwaitRecognition(m_main);
    }

    // The voice-prompt headset with its module, which shows up on command 80
    // (recognition and the module stage of the update alike).
    SimulatedHidDevice& PlugHeadset(std::array<BYTE, 8> version, WORD productId = HEADSET)
    {
        SimulatedDeviceSetup setup;
        setup.productId = productId;
        setup.version = version;
        setup.address = {0x00, 0x1A, 0x7D, 0x12, 0x34, 0x56};
        setup.settings[0x1D] = {0x0000, 'V', 'C', 'D'};
        setup.settings[KEY_MAIN_SETTINGS] = SETTINGS;
        // FM block: marker, frequency, preset, ten presets, RDS, region.
        setup.settings[0x15] = {0x66E9, 10110, 3,    8750, 8800, 8850, 8900, 8950,
                                9000,   9050,  9100, 9150, 9200, 1,    4};
        if (productId != HEADSET)
        {
            // Key 4 is the configuration block instead, of format 4, which takes a voice-prompt language.
            std::array<BYTE, 64> block{};
            block[1] = 4;
            setup.configBlock = block;
        }
        SimulatedHidDevice& device = m_headset.AddDevice(setup);
        SimulatedDeviceSetup moduleSetup;
        moduleSetup.productId = MODULE;
        moduleSetup.version = {1, 0, 2, 0}; // an old module: its image goes without CRC checks
        SimulatedHidDevice& module = m_headset.AddDevice(moduleSetup);
        module.Unplug();
        device.AfterCommand(0x50, [&module] { module.Plug(); });
        return device;
    }

    // Recognition for a headset the program reaches only through its workers:
    // the device's identity and version as it reports them now, the record
    // to write noted, then the return page (the update page by default).
    void StandInRecognition(SimulatedHidDevice& device)
    {
        m_main.standInRecognition = [this, &device](const DeviceSettings* recordToWrite)
        {
            m_records.push_back(recordToWrite);
            const SimulatedDeviceSetup& setup = device.Setup();
            DeviceEdit(m_main)->m_productId = setup.productId;
            DeviceEdit(m_main)->m_deviceRecognized = TRUE;
            DeviceEdit(m_main)->m_deviceStatusWord = setup.productId;
            DeviceEdit(m_main)->m_deviceSettings.m_productId = setup.productId;
            DeviceEdit(m_main)->m_deviceSettings.m_firmwareVersion = {setup.version[0], setup.version[1],
                                                                      setup.version[2], setup.version[3]};
            DeviceEdit(m_main)->m_deviceSettings.m_settings[0] = STAND_IN_WORD0;
            if (!m_main.Device().m_hidHandle)
                DeviceEdit(m_main)->m_hidHandle = OpenHidDevice(setup.productId);
            if (m_main.m_recognitionPage.m_returnPage == PAGE_FIRMWARE_RESTORE)
                m_main.ShowFirmwareRestorePage(FALSE);
            else
                m_main.ShowFirmwareUpdatePage(FALSE);
            return 0;
        };
    }

    // Four images: entries 0 and 1 for the headset, 2 for its module.
    static std::string HeadsetPackage(BYTE seed, int productId = HEADSET)
    {
        return BuildPackage(productId, {{0, 3, PatternBytes(1500, seed), {}},
                                        {1, 4, PatternBytes(40, seed + 1), {}},
                                        {2, 5, PatternBytes(130, seed + 2), {}}});
    }

    // A report-protocol headset 0x6A01 at 1.2 that reports 2.0 after its
    // update, recognised as the stand-in, and the server offering 2.0 as a
    // package of one image of imageBytes pattern bytes.
    SimulatedHidDevice& AddReportProtocolHeadsetOffered20(size_t imageBytes, int seed)
    {
        constexpr WORD PRODUCT = 0x6A01;
        const std::string key = KeyName(PRODUCT);
        SimulatedDeviceSetup setup;
        setup.productId = PRODUCT;
        setup.version = {1, 2, 0, 0, 0};
        SimulatedHidDevice& headset = m_headset.AddDevice(setup);
        headset.AfterCommand(REPORT_CMD_FINISH, [&headset] { headset.Setup().version = {2, 0, 0, 0, 0}; });
        StandInRecognition(headset);
        m_server.Serve("/veskbluetoothmanager/Firmware", key + ":v2.0:" + key + "_v2.0.img\n");
        m_server.Serve("/veskbluetoothmanager/" + key + "_v2.0.img",
                       BuildPackage(PRODUCT, {{1, 0, PatternBytes(imageBytes, seed), {2, 0, 0, 0, 0}}}));
        return headset;
    }

    // WELCOME, NEXT, then NEXT on the recognition page: the real recognition.
    void RecogniseFromWelcome()
    {
        ASSERT_EQ(m_main.Page(), PAGE_WELCOME);
        UiClick(m_main.m_nextButton);
        AwaitRecognition(m_main);
        ASSERT_EQ(m_main.Page(), PAGE_RECOGNITION);
        UiClick(m_main.m_nextButton);
        AwaitRecognition(m_main);
    }

    // True while a worker transfers: its own pauses move the clock, and ticks
    // of the window would eat the time its answer waits are measured in.
    bool WorkerTransfers(int page)
    {
        int state = Job(page).m_state;
        return !Job(page).m_done &&
               (state == JOB_CHECKING_PACKAGE || state == JOB_PACKAGE_VERIFIED || state == JOB_FLASHING);
    }
    // True while the job's worker has not made its last write (m_done on a
    // failure, JOB_WAITING_FOR_DEVICE on the hand-over to the page).
    static bool WorkerRuns(const UpdateJob& job)
    {
        int state = job.m_state;
        return !job.m_done &&
               (state == JOB_STARTING || state == JOB_CHECKING_PACKAGE || state == JOB_PACKAGE_VERIFIED ||
                state == JOB_FLASHING || state == JOB_ARCHIVE_FAILED);
    }
    // Waits in real time until the worker of job has made its last write, then
    // takes the job's run lock, under which that write is made, so that the
    // worker touches nothing of the window, the job or the devices afterwards.
    // Its answer waits run on its own pauses, so it ends without the window.
    void AwaitWorkerEnd(UpdateJob& job)
    {
        m_main.WorkerOkGiven();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (WorkerRuns(job) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_FALSE(WorkerRuns(job)) << "the worker did not end";
        CSingleLock lock(&job.RunLock(), TRUE);
    }
    // Lets the clock run (and the worker thread work) until the window is idle
    // on page with the run ended: false when it did not get there.
    bool RunToEndOn(int page, int maxTicks = 400)
    {
        // Real time for the worker, which the machine's load may slow down.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        for (int ticks = 0; ticks < maxTicks && std::chrono::steady_clock::now() < end;)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // A file download runs in real time: ticks would only use up the budget.
            if (WorkerTransfers(page) || Job(page).m_state == JOB_DOWNLOADING)
            {
                PumpMessages();
                continue;
            }
            ++ticks;
            Tick(500);
            EXPECT_LE(m_main.ProgressPercent(), 100);
            if (!m_main.IsBusy() && m_main.Page() == page && Job(page).m_state == JOB_IDLE)
                return true;
        }
        ADD_FAILURE() << "still busy on page " << m_main.Page() << " in state " << Job(page).m_state;
        return false;
    }
    // As RunToEndOn for a run that succeeds: on page 3 the page is entered
    // afresh after it. A failed run stays on its page with its job done; the
    // status line is judged only then, as it shows the previous run's end
    // until the new run's first progress tick.
    void RunUntilIdleOn(int page, int maxTicks = 400)
    {
        if (RunToEndOn(page, maxTicks) && (Job(page).m_done || StatusLine().Find("Failed") >= 0))
            ADD_FAILURE() << StatusLine();
    }
    UpdateJob& Job(int page)
    {
        return page == PAGE_FIRMWARE_RESTORE ? m_main.m_restorePage.m_job : m_main.m_updatePage.m_job;
    }
    CString StatusLine() { return UiText(m_main.m_statusText); }

    // Every dialog that goes modal: the offer is declined (offerLanguageIndex
    // -2) or answered YES with the language offerLanguageIndex (-1: as offered);
    // message boxes are noted and answered OK.
    ScopedModalHook AnswerDialogs(int offerLanguageIndex)
    {
        return ScopedModalHook(
            [this, offerLanguageIndex](CDialog& dialog)
            {
                if (auto* offer = dynamic_cast<CDialogNewUpdateFound*>(&dialog))
                {
                    m_offers.push_back(UiText(offer->m_currentVersionValue) + " -> " +
                                       UiText(offer->m_newVersionValue));
                    if (offerLanguageIndex >= 0)
                        offer->m_languageCombo.SetCurSel(offerLanguageIndex);
                    UiClick(offerLanguageIndex == -2 ? offer->m_noButton : offer->m_yesButton);
                    return;
                }
                if (auto* box = dynamic_cast<CDialogMessageBox*>(&dialog))
                    m_boxes.push_back(box->m_text);
                dialog.EndDialog(IDOK);
            });
    }

    PacedFakeClock m_clock;
    TempProgramFolder m_programFolder;
    TempFolder m_downloads;
    LocalHttpServer m_server;
    SimulatedHeadset m_headset;
    FirmwareRoadWindow m_main;
    std::vector<CString> m_savedAs;
    std::vector<CString> m_offers;
    std::vector<CString> m_boxes;
    std::vector<const DeviceSettings*> m_records;
};

TEST_F(FirmwareRoadTest, VoicePromptHeadsetIsUpdatedInTheChosenLanguageAndRestored)
{
    const std::string key = KeyName(HEADSET);
    SimulatedHidDevice& headset = PlugHeadset({2, 1, 0, 0});
    // The flashed firmware reports its version once the headset is activated.
    std::array<BYTE, 8> versionAfterActivation = {2, 2, RELEASE_TYPE_MAINTENANCE, 3};
    headset.AfterCommand(CMD_ACTIVATE, [&] { headset.Setup().version = versionAfterActivation; });

    // clang-format off
    m_server.Serve("/veskbluetoothmanager/Firmware",
                   "OTHER_MODEL : v9.9 : other.img\n"
                   + key + " : v2.2 : English : " + key + "-v2.2-en.img\n"
                   + key + " : v2.2 : French : " + key + "-v2.2-fr.img\n"
                   + key + " : v2.2 : German : " + key + "-v2.2-de.img\n"
                   + key + " : 3\n"
                   "LATER_MODEL : v1.0 : later.img\n");
    m_server.Serve("/veskbluetoothmanager/Revisions",
                   key + " : v2.2 : English : " + key + "-v2.2-en.img\n"
                   + key + " : v2.2 : French : " + key + "-v2.2-fr.img\n"
                   + key + " : v2.1 : English : " + key + "-v2.1-en.img\n"
                   + key + " : v2.1 : French : " + key + "-v2.1-fr.img\n");
    // clang-format on
    for (const char* language : {"en", "fr", "de"})
        m_server.Serve("/veskbluetoothmanager/" + key + "-v2.2-" + language + ".img", HeadsetPackage(7));
    m_server.Serve("/veskbluetoothmanager/" + key + "-v2.1-fr.img", HeadsetPackage(21));
    m_server.Serve("/veskbluetoothmanager/" + key + "-v2.1-en.img", HeadsetPackage(11));

    // --- FIRMWARE UPDATE ---
    {
        ScopedModalHook dialogs = AnswerDialogs(1); // French in the offer
        RecogniseFromWelcome();
        ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE);
        EXPECT_EQ(m_main.Device().m_productId, HEADSET);
        CString headerBefore = UiText(m_main.m_deviceVersionText);

        Tick(500); // timer 201: the list, the language choice and the offer
        ASSERT_EQ(m_offers.size(), 1u);
        EXPECT_EQ(m_offers[0], "2.1 -> 2.2.3");
        CDialogFirmwareUpdate& page = m_main.m_updatePage;
        ASSERT_EQ(page.m_voicePromptLanguageCombo.GetCount(), 3);
        EXPECT_TRUE(page.m_voicePromptLanguageCombo.IsWindowVisible());
        EXPECT_EQ(page.m_voicePromptLanguageCombo.GetCurSel(), 1) << "the offer's choice";
        EXPECT_EQ(UiText(page.m_versionLabel), "Latest Version: v2.2.3");

        PumpMessages(); // the accepted offer's Download: the save dialog, then timer 206
        ASSERT_EQ(m_savedAs.size(), 1u);
        EXPECT_EQ(m_savedAs[0], CString(key + "-v2.2-fr.img"));
        Tick(500); // timer 206 downloads, then ACTION is pressed for the user
        WaitForFileDownload(m_main.m_updatePage.m_job);
        EXPECT_EQ(m_downloads.ReadFile((key + "-v2.2-fr.img").c_str()), HeadsetPackage(7));
        PumpMessages();
        EXPECT_TRUE(m_main.IsBusy());
        EXPECT_EQ(m_main.FirmwareLanguage(), "French");

        RunUntilIdleOn(PAGE_FIRMWARE_UPDATE);
        EXPECT_EQ(StatusLine(), "Firmware updated successfully");
        EXPECT_TRUE(m_main.StatusIsNormal());
        EXPECT_TRUE(m_boxes.empty());
        EXPECT_EQ(m_main.Device().m_deviceSettings.m_firmwareVersion.m_minor, 2);
        EXPECT_NE(UiText(m_main.m_deviceVersionText), headerBefore);
        EXPECT_NE(UiText(m_main.m_deviceVersionText).Find("2.2.3"), -1) << UiText(m_main.m_deviceVersionText);
        EXPECT_EQ(m_offers.size(), 1u) << "the updated headset is offered nothing more";

        // The language code of the file's name reached the headset.
        std::vector<std::vector<BYTE>> codes = headset.ReceivedCommands(CMD_LANGUAGE_CODE);
        ASSERT_EQ(codes.size(), 1u);
        EXPECT_EQ(codes[0][2], RemapVoicePromptLanguageIndex(VoicePromptLanguageFromCode("fr")));
        // An update writes no settings; the device keeps its own.
        EXPECT_TRUE(headset.ReceivedCommands(CMD_WORD_WRITE).empty());
        EXPECT_EQ(headset.SettingWords(KEY_MAIN_SETTINGS), SETTINGS);
        std::string archive = m_programFolder.ReadFile(("IMG/" + key + ".kolvuarch").c_str());
        EXPECT_NE(archive.find("keyDeviceVersion=2.1\r\n"), std::string::npos) << archive;
        EXPECT_NE(archive.find("keyBasicSettingKORVI01=4369\r\n"), std::string::npos) << archive;
    }

    // --- FIRMWARE RESTORE ---
    {
        // The older firmware comes up with its archived settings cleared and
        // settings of its own in the words no archive holds (12, 13, 23 to
        // 30); the restore writes the archived ones back and leaves the others.
        versionAfterActivation = {2, 1, 0, 0};
        std::vector<WORD> afterFlash(31, 0);
        for (int word = 4; word < 31; ++word)
            afterFlash[word] = static_cast<WORD>(0x100 + word);
        headset.AfterCommand(CMD_ACTIVATE, [&] { headset.Setup().settings[KEY_MAIN_SETTINGS] = afterFlash; });
        ScopedModalHook dialogs = AnswerDialogs(-1);
        // Page 3 shows no way to page 4 (its link stays hidden there): the link's command.
        m_main.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RESTORE_LINK, BN_CLICKED),
                           reinterpret_cast<LPARAM>(m_main.m_restorePageLink.GetSafeHwnd()));
        ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_RESTORE);
        Tick(500); // timer 202: the archive and the list
        CDialogFirmwareRestore& page = m_main.m_restorePage;
        EXPECT_FALSE(m_main.IsBusy());
        EXPECT_TRUE(page.m_job.m_backupAvailable);
        EXPECT_TRUE(m_main.m_actionButton.IsWindowEnabled());
        ASSERT_EQ(page.m_job.m_revisionCount, 2);
        EXPECT_EQ(page.m_job.m_revisionFiles[0], CString(key + "-v2.1-en.img"));
        EXPECT_EQ(UiText(page.m_versionValue), "v2.1");
        EXPECT_EQ(page.m_archivedSettings.m_settings[0], 0x1111);
        // The archived settings list: word 0 (0x1111) holds the Sidetone and FM Station Guide bits.
        EXPECT_TRUE(page.m_settingsList.IsWindowVisible());
        EXPECT_EQ(ListValue(page.m_settingsList, "Sidetone"), "Enabled");
        EXPECT_EQ(ListValue(page.m_settingsList, "FM Station Guide"), "Enabled");
        // The FM radio sub-page of the archive shows the archived presets and region.
        ASSERT_EQ(page.m_subPageCount, 2);
        ASSERT_TRUE(m_main.m_subPageButtonSecond.IsWindowEnabled());
        UiClick(m_main.m_subPageButtonSecond);
        EXPECT_EQ(page.m_subPageIndex, 1);
        EXPECT_TRUE(page.m_rowLabels[0].IsWindowVisible());
        EXPECT_NE(UiText(page.m_rowLabels[0]).Find("87.5 MHz"), -1) << UiText(page.m_rowLabels[0]);
        EXPECT_NE(UiText(page.m_rowValues[4]).Find("92.0 MHz"), -1) << UiText(page.m_rowValues[4]);
        EXPECT_FALSE(UiText(page.m_dateValue).IsEmpty()) << "the archived region";
        UiClick(m_main.m_subPageButtonFirst);
        EXPECT_EQ(page.m_subPageIndex, 0);
        ASSERT_EQ(page.m_revisionCombo.GetCount(), 2);
        page.m_revisionCombo.SetCurSel(1); // French

        UiClick(m_main.m_actionButton);
        EXPECT_TRUE(m_main.IsBusy());
        RunUntilIdleOn(PAGE_FIRMWARE_RESTORE);
        EXPECT_EQ(StatusLine(), "Firmware restored successfully");
        EXPECT_TRUE(m_main.StatusIsNormal());
        EXPECT_TRUE(m_boxes.empty());
        EXPECT_EQ(m_programFolder.ReadFile(("IMG/" + key + "_fr.img").c_str()), HeadsetPackage(21));
        EXPECT_EQ(m_main.FirmwareLanguage(), "French");
        // The headset takes its voice-prompt language from the backup file's name.
        std::vector<std::vector<BYTE>> codes = headset.ReceivedCommands(CMD_LANGUAGE_CODE);
        ASSERT_EQ(codes.size(), 2u);
        EXPECT_EQ(codes[1][2], RemapVoicePromptLanguageIndex(VoicePromptLanguageFromCode("fr")));
        EXPECT_EQ(m_main.Device().m_deviceSettings.m_firmwareVersion.m_minor, 1);
        EXPECT_NE(UiText(m_main.m_deviceVersionText).Find("2.1"), -1) << UiText(m_main.m_deviceVersionText);
        const std::vector<WORD> words = headset.SettingWords(KEY_MAIN_SETTINGS);
        ASSERT_EQ(words.size(), afterFlash.size());
        EXPECT_EQ(std::vector<WORD>(words.begin(), words.begin() + 4), SETTINGS)
            << "the archived settings are back";
        EXPECT_EQ(m_main.Device().m_deviceSettings.m_settings[0], 0x1111);
        for (int word : {12, 13, 23, 24, 25, 26, 27, 28, 29, 30})
            EXPECT_EQ(words[word], afterFlash[word]) << "word " << word << " is the device's own";
    }
}

// Without an IMG folder no settings archive can be written: the worker waits
// for the notice's OK, then the update goes on to the end.
TEST_F(FirmwareRoadTest, UpdateWithoutArchiveWaitsForTheNoticeAndGoesOn)
{
    const std::string key = KeyName(HEADSET);
    SimulatedHidDevice& headset = PlugHeadset({2, 1, 0, 0});
    headset.AfterCommand(CMD_ACTIVATE, [&] { headset.Setup().version = {2, 2, 0, 0}; });
    m_server.Serve("/veskbluetoothmanager/Firmware", key + ":v2.2:" + key + "-v2.2.img\n");
    m_server.Serve("/veskbluetoothmanager/" + key + "-v2.2.img", HeadsetPackage(7));
    ASSERT_EQ(::rmdir(m_programFolder.ImgFolder().GetString()), 0);

    ScopedModalHook dialogs = AnswerDialogs(-1);
    RecogniseFromWelcome();
    Tick(500); // timer 201 and the offer
    PumpMessages();
    Tick(500); // timer 206, then ACTION
    WaitForFileDownload(m_main.m_updatePage.m_job);
    PumpMessages();
    ASSERT_TRUE(m_main.IsBusy());
    UpdateJob& job = m_main.m_updatePage.m_job;
    for (int i = 0; i < 200 && !job.m_popup; ++i)
    {
        Tick(500);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(job.m_popup, nullptr);
    EXPECT_EQ(job.m_state, JOB_ARCHIVE_FAILED);
    EXPECT_EQ(job.m_popup->m_text, GetTextBackupFileFailed(m_main.UiLanguage()));
    EXPECT_TRUE(m_main.WorkerWaitsForOk());
    EXPECT_TRUE(headset.ReceivedCommands(0x50).size() == 1u) << "only the recognition's; nothing flashed yet";

    UiClick(*job.m_popup->GetDlgItem(IDOK));
    EXPECT_FALSE(m_main.WorkerWaitsForOk());
    RunUntilIdleOn(PAGE_FIRMWARE_UPDATE);
    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
    EXPECT_EQ(job.m_popup, nullptr);
    EXPECT_EQ(m_main.Device().m_deviceSettings.m_firmwareVersion.m_minor, 2);
    EXPECT_EQ(headset.ReceivedCommands(CMD_LANGUAGE_CODE).size(), 1u);
    EXPECT_FALSE(m_programFolder.Exists(("IMG/" + key + ".kolvuarch").c_str()));
    EXPECT_TRUE(m_boxes.empty());
}

// A headset whose language is set in its configuration block: the language
// picked on the update page, then the one picked on the restore page, is the
// one the device ends up with.
TEST_F(FirmwareRoadTest, ConfigurationBlockHeadsetTakesTheLanguagePickedOnEachPage)
{
    constexpr WORD PRODUCT = 0x3144;
    const std::string key = KeyName(PRODUCT);
    SimulatedHidDevice& headset = PlugHeadset({1, 0, 0, 0}, PRODUCT);
    std::array<BYTE, 8> versionAfterActivation = {1, 1, 0, 0};
    headset.AfterCommand(CMD_ACTIVATE, [&] { headset.Setup().version = versionAfterActivation; });
    StandInRecognition(headset);
    // clang-format off
    m_server.Serve("/veskbluetoothmanager/Firmware",
                   key + ":v1.1:English:" + key + "_v1.1_en.img\n"
                   + key + ":v1.1:German:" + key + "_v1.1_de.img\n"
                   + key + ":v1.1:Italian:" + key + "_v1.1_it.img\n");
    m_server.Serve("/veskbluetoothmanager/Revisions",
                   key + ":v1.0:English:" + key + "_v1.0_en.img\n"
                   + key + ":v1.0:Italian:" + key + "_v1.0_it.img\n");
    // clang-format on
    for (const char* language : {"en", "de", "it"})
        m_server.Serve("/veskbluetoothmanager/" + key + "_v1.1_" + language + ".img",
                       HeadsetPackage(3, PRODUCT));
    m_server.Serve("/veskbluetoothmanager/" + key + "_v1.0_it.img", HeadsetPackage(13, PRODUCT));
    auto blockLanguage = [&] { return headset.ConfigBlock()[9] & 0x1F; };

    {
        ScopedModalHook dialogs = AnswerDialogs(-2);
        RecogniseFromWelcome();
        ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE);
        Tick(500); // timer 201
        CDialogFirmwareUpdate& page = m_main.m_updatePage;
        ASSERT_EQ(page.m_voicePromptLanguageCombo.GetCount(), 3);
        page.m_voicePromptLanguageCombo.SetCurSel(1); // German
        UiClick(page.m_downloadButton);
        Tick(500); // timer 206
        WaitForFileDownload(m_main.m_updatePage.m_job);
        ASSERT_EQ(m_savedAs.size(), 1u);
        EXPECT_EQ(m_savedAs[0], CString(key + "_v1.1_de.img"));
        UiClick(m_main.m_actionButton);
        RunUntilIdleOn(PAGE_FIRMWARE_UPDATE);
        EXPECT_EQ(StatusLine(), "Firmware updated successfully");
        EXPECT_EQ(m_main.FirmwareLanguage(), "German");
        std::vector<std::vector<BYTE>> codes = headset.ReceivedCommands(CMD_LANGUAGE_CODE);
        ASSERT_EQ(codes.size(), 1u);
        EXPECT_EQ(codes[0][2], RemapVoicePromptLanguageIndex(VoicePromptLanguageFromCode("de")));
        EXPECT_EQ(blockLanguage(), VoicePromptLanguageFromName("German"));
    }
    {
        versionAfterActivation = {1, 0, 0, 0};
        ScopedModalHook dialogs = AnswerDialogs(-2);
        m_main.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RESTORE_LINK, BN_CLICKED),
                           reinterpret_cast<LPARAM>(m_main.m_restorePageLink.GetSafeHwnd()));
        Tick(500); // timer 202
        CDialogFirmwareRestore& page = m_main.m_restorePage;
        ASSERT_EQ(page.m_revisionCombo.GetCount(), 2);
        EXPECT_TRUE(page.m_revisionCombo.IsWindowVisible());
        page.m_revisionCombo.SetCurSel(1); // Italian
        UiClick(m_main.m_actionButton);
        RunUntilIdleOn(PAGE_FIRMWARE_RESTORE);
        EXPECT_EQ(StatusLine(), "Firmware restored successfully");
        EXPECT_EQ(m_main.FirmwareLanguage(), "Italian");
        EXPECT_EQ(blockLanguage(), VoicePromptLanguageFromName("Italian"));
        std::vector<std::vector<BYTE>> codes = headset.ReceivedCommands(CMD_LANGUAGE_CODE);
        ASSERT_EQ(codes.size(), 2u);
        EXPECT_EQ(codes[1][2], RemapVoicePromptLanguageIndex(VoicePromptLanguageFromCode("it")));
        ASSERT_EQ(m_records.size(), 3u);
        ASSERT_NE(m_records[2], nullptr);
    }
}

TEST_F(FirmwareRoadTest, ReportProtocolHeadsetIsUpdatedByDownloadAndActionAndRestored)
{
    constexpr WORD PRODUCT = 0x6A01;
    const std::string key = KeyName(PRODUCT);
    SimulatedDeviceSetup setup;
    setup.productId = PRODUCT;
    setup.version = {1, 2, 0, 0, 0};
    SimulatedHidDevice& headset = m_headset.AddDevice(setup);
    // Each image the headset runs after its restart reports its own version.
    std::array<BYTE, 8> versionAfterRestart = {2, 0, 0, 0, 0};
    headset.AfterCommand(REPORT_CMD_FINISH, [&] { headset.Setup().version = versionAfterRestart; });
    StandInRecognition(headset);
    auto image = [](BYTE seed, DWORD major, DWORD minor) {
        return BuildPackage(PRODUCT, {{1, 0, PatternBytes(300, seed), {major, minor, 0, 0, 0}}});
    };
    m_server.Serve("/veskbluetoothmanager/Firmware", key + ":v2.0:" + key + "_v2.0.img\n");
    m_server.Serve("/veskbluetoothmanager/Revisions",
                   key + ":v2.0:" + key + "_v2.0.img\n" + key + ":v1.2:" + key + "_v1.2.img\n");
    m_server.Serve("/veskbluetoothmanager/" + key + "_v2.0.img", image(5, 2, 0));
    m_server.Serve("/veskbluetoothmanager/" + key + "_v1.2.img", image(9, 1, 2));

    // --- FIRMWARE UPDATE: the offer declined, then Download and ACTION by hand ---
    {
        ScopedModalHook dialogs = AnswerDialogs(-2);
        RecogniseFromWelcome();
        ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE);
        Tick(500); // timer 201
        ASSERT_EQ(m_offers.size(), 1u);
        EXPECT_EQ(m_offers[0], "1.2 -> 2.0");
        CDialogFirmwareUpdate& page = m_main.m_updatePage;
        EXPECT_FALSE(page.m_voicePromptLanguageCombo.IsWindowVisible());
        EXPECT_EQ(UiText(page.m_versionLabel), CString("Latest Version: v2.0 (" + key + "_v2.0.img)"));
        EXPECT_FALSE(m_main.IsBusy());
        EXPECT_FALSE(m_main.m_actionButton.IsWindowEnabled()) << "no file chosen yet";

        UiClick(page.m_downloadButton);
        ASSERT_EQ(m_savedAs.size(), 1u);
        EXPECT_EQ(m_savedAs[0], CString(key + "_v2.0.img"));
        Tick(500); // timer 206
        WaitForFileDownload(m_main.m_updatePage.m_job);
        EXPECT_FALSE(m_main.IsBusy());
        EXPECT_EQ(UiText(page.m_firmwareFileEdit), m_downloads.File((key + "_v2.0.img").c_str()));
        ASSERT_TRUE(m_main.m_actionButton.IsWindowEnabled());

        UiClick(m_main.m_actionButton);
        EXPECT_TRUE(m_main.IsBusy());
        RunUntilIdleOn(PAGE_FIRMWARE_UPDATE);
        EXPECT_EQ(StatusLine(), "Firmware updated successfully");
        EXPECT_TRUE(m_main.StatusIsNormal());
        EXPECT_TRUE(m_boxes.empty());
        EXPECT_EQ(headset.ReceivedCommands(REPORT_CMD_FINISH).size(), 1u);
        EXPECT_EQ(m_main.Device().m_deviceSettings.m_firmwareVersion.m_major, 2);
        EXPECT_NE(UiText(m_main.m_deviceVersionText).Find("2.0"), -1) << UiText(m_main.m_deviceVersionText);
        ASSERT_EQ(m_records.size(), 2u);
        EXPECT_EQ(m_records[1], nullptr) << "an update writes no settings";
        std::string archive = m_programFolder.ReadFile(("IMG/" + key + ".kolvuarch").c_str());
        EXPECT_NE(archive.find("keyDeviceVersion=1.2\r\n"), std::string::npos) << archive;
        EXPECT_NE(archive.find("keyBasicSettingKORVI01=1285\r\n"), std::string::npos) << archive;
    }

    // --- FIRMWARE RESTORE of the archived 1.2 ---
    {
        versionAfterRestart = {1, 2, 0, 0, 0};
        ScopedModalHook dialogs = AnswerDialogs(-2);
        m_main.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RESTORE_LINK, BN_CLICKED),
                           reinterpret_cast<LPARAM>(m_main.m_restorePageLink.GetSafeHwnd()));
        ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_RESTORE);
        Tick(500); // timer 202
        CDialogFirmwareRestore& page = m_main.m_restorePage;
        EXPECT_TRUE(page.m_job.m_backupAvailable);
        EXPECT_EQ(page.m_job.m_serverFile, CString(key + "_v1.2.img"));
        EXPECT_EQ(UiText(page.m_versionValue), "v1.2");
        EXPECT_FALSE(page.m_revisionCombo.IsWindowVisible());
        ASSERT_TRUE(m_main.m_actionButton.IsWindowEnabled());

        UiClick(m_main.m_actionButton);
        RunUntilIdleOn(PAGE_FIRMWARE_RESTORE);
        EXPECT_EQ(StatusLine(), "Firmware restored successfully");
        EXPECT_TRUE(m_main.StatusIsNormal());
        EXPECT_EQ(headset.ReceivedCommands(REPORT_CMD_FINISH).size(), 2u);
        EXPECT_EQ(m_main.Device().m_deviceSettings.m_firmwareVersion.m_minor, 2);
        ASSERT_EQ(m_records.size(), 3u);
        ASSERT_NE(m_records[2], nullptr) << "the archived settings go back to the device";
        EXPECT_EQ(m_records[2]->m_settings[0], STAND_IN_WORD0);
        EXPECT_EQ(m_records[2]->m_productId, PRODUCT);
    }
}

// ACTION greys itself out while the update runs: the keys typed then, and
// after the update while ACTION stays grey, reach no other control, so
// neither Enter nor Space ends the program or presses a button.
TEST_F(FirmwareRoadTest, KeysAfterActionReachNoOtherControl)
{
    SimulatedHidDevice& headset = AddReportProtocolHeadsetOffered20(300, 5);
    ScopedModalHook dialogs = AnswerDialogs(-2);
    RecogniseFromWelcome();
    Tick(500); // timer 201; the offer declined
    CDialogFirmwareUpdate& page = m_main.m_updatePage;
    UiClick(page.m_downloadButton);
    Tick(500); // timer 206
    WaitForFileDownload(m_main.m_updatePage.m_job);
    ASSERT_TRUE(m_main.m_actionButton.IsWindowEnabled());

    UiClick(m_main.m_actionButton);
    ASSERT_TRUE(m_main.IsBusy());
    for (UINT key : {VK_SPACE, VK_RETURN, VK_ESCAPE, VK_TAB, VK_SPACE})
        UiPressKey(m_main, key);
    RunUntilIdleOn(PAGE_FIRMWARE_UPDATE);
    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
    ASSERT_FALSE(m_main.m_actionButton.IsWindowEnabled());
    for (UINT key : {VK_SPACE, VK_RETURN})
        UiPressKey(m_main, key);
    EXPECT_TRUE(m_main.IsWindowVisible()) << "Enter did not end the program";
    EXPECT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE);
    EXPECT_EQ(m_savedAs.size(), 1u) << "no second download";
    EXPECT_EQ(headset.ReceivedCommands(REPORT_CMD_FINISH).size(), 1u) << "one update";
    EXPECT_TRUE(m_boxes.empty());
}

// The report-protocol headset vanishes in the middle of the transfer: the
// failure is shown, the window is usable again, and once the headset is back
// ACTION runs the update to the end.
TEST_F(FirmwareRoadTest, ReportProtocolHeadsetUnpluggedMidTransferIsUpdatedOnRetry)
{
    SimulatedHidDevice& headset = AddReportProtocolHeadsetOffered20(600, 4);

    ScopedModalHook dialogs = AnswerDialogs(-1);
    RecogniseFromWelcome();
    Tick(500); // timer 201 and the accepted offer
    PumpMessages();
    headset.Faults().unplugAfterRequests = 4; // version, start, two data reports
    Tick(500);                                // timer 206, then ACTION
    WaitForFileDownload(m_main.m_updatePage.m_job);
    PumpMessages();
    ASSERT_TRUE(RunToEndOn(PAGE_FIRMWARE_UPDATE));
    EXPECT_TRUE(m_main.m_updatePage.m_job.m_done);
    EXPECT_EQ(StatusLine().Find("Failed to update firmware. Cannot get status"), 0) << StatusLine();
    EXPECT_EQ(m_main.Device().m_deviceSettings.m_firmwareVersion.m_major, 1);
    EXPECT_EQ(m_records.size(), 1u) << "no recognition after a failure";
    ASSERT_TRUE(m_main.m_actionButton.IsWindowEnabled());

    headset.Faults().unplugAfterRequests = -1;
    headset.Plug();
    UiClick(m_main.m_actionButton);
    RunUntilIdleOn(PAGE_FIRMWARE_UPDATE);
    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
    EXPECT_TRUE(m_main.StatusIsNormal());
    EXPECT_EQ(m_main.Device().m_deviceSettings.m_firmwareVersion.m_major, 2);
    EXPECT_TRUE(m_boxes.empty());
}

// With the manager in German, the page offers the German voice prompts first,
// and the road ends with German on the device and German texts on the status line.
TEST_F(FirmwareRoadTest, GermanManagerUpdatesTheHeadsetToGermanVoicePrompts)
{
    constexpr WORD PRODUCT = 0x3144;
    const std::string key = KeyName(PRODUCT);
    m_main.UiLanguageChosen(UI_LANG_GERMAN);
    m_main.UpdateControls();
    SimulatedHidDevice& headset = PlugHeadset({1, 0, 0, 0}, PRODUCT);
    headset.AfterCommand(CMD_ACTIVATE, [&] { headset.Setup().version = {1, 1, 0, 0}; });
    StandInRecognition(headset);
    // clang-format off
    m_server.Serve("/veskbluetoothmanager/Firmware",
                   key + ":v1.1:English:" + key + "_v1.1_en.img\n"
                   + key + ":v1.1:French:" + key + "_v1.1_fr.img\n"
                   + key + ":v1.1:German:" + key + "_v1.1_de.img\n");
    // clang-format on
    for (const char* language : {"en", "fr", "de"})
        m_server.Serve("/veskbluetoothmanager/" + key + "_v1.1_" + language + ".img",
                       HeadsetPackage(3, PRODUCT));

    ScopedModalHook dialogs = AnswerDialogs(-1); // YES with the language as offered
    RecogniseFromWelcome();
    Tick(500); // timer 201 and the offer
    CDialogFirmwareUpdate& page = m_main.m_updatePage;
    ASSERT_EQ(page.m_voicePromptLanguageCombo.GetCount(), 3);
    EXPECT_EQ(page.m_voicePromptLanguageCombo.GetCurSel(), 2);
    CString shown;
    page.m_voicePromptLanguageCombo.GetLBText(2, shown);
    EXPECT_EQ(shown, "Deutsch");
    PumpMessages(); // the offer's Download
    Tick(500);      // timer 206, then ACTION
    WaitForFileDownload(m_main.m_updatePage.m_job);
    PumpMessages();
    ASSERT_EQ(m_savedAs.size(), 1u);
    EXPECT_EQ(m_savedAs[0], CString(key + "_v1.1_de.img"));
    RunUntilIdleOn(PAGE_FIRMWARE_UPDATE);
    EXPECT_EQ(StatusLine(), GetTextPageSucceeded(PAGE_FIRMWARE_UPDATE, PRODUCT, UI_LANG_GERMAN));
    EXPECT_EQ(m_main.FirmwareLanguage(), "German");
    EXPECT_EQ(headset.ConfigBlock()[9] & 0x1F, VoicePromptLanguageFromName("German"));
    std::vector<std::vector<BYTE>> codes = headset.ReceivedCommands(CMD_LANGUAGE_CODE);
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0][2], RemapVoicePromptLanguageIndex(VoicePromptLanguageFromCode("de")));
}
} // namespace
