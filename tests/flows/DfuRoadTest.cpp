// The chip vendor's DFU road from the WELCOME page: recognition over the DFU
// library, DEVICE SETTING read from and saved to the chip's persistent store,
// FIRMWARE UPDATE through the DFU procedure with the settings archive, and
// FIRMWARE RESTORE from that archive, with the EDR setting of older firmware
// (1 in the record for an enabled EDR) followed all the way.
#include "device/HeldDfuKeys.h"
#include "model/ProductTables.h"
#include "platform/dfu/DfuFile.h"
#include "tests/flows/DfuRoadFixture.h"
#include "tests/support/FileDownloadWait.h"
#include "tests/support/host/HostDeviceEdit.h"
#include "text/StatusTexts.h"
#include "text/TextArrays.h"
#include "text/TextFunctions.h"

#include <cstdio>

namespace
{
constexpr int VOX_PHONE_ON = 1038;
constexpr int VOX_PHONE_OFF = 1039;
constexpr int VOX_INTERCOM_ON = 1041;
constexpr int VOX_INTERCOM_OFF = 1042;
constexpr int SETTING_DEFAULT = 1035;

// A speed-dial key as the chip stores it: twenty units, one per character.
std::vector<WORD> Units(const char* number)
{
    std::vector<WORD> units(20, 0);
    for (size_t i = 0; number[i] && i < units.size(); ++i)
        units[i] = static_cast<BYTE>(number[i]);
    return units;
}

class DfuRoadTest : public DfuRoadFixture
{
protected:
    // From WELCOME: the start button, then NEXT on the recognition page, and
    // the update page's list loaded (the new-firmware notice declined).
    void StartAndRecognise()
    {
        ClickOn(m_main.m_selectionPage, IDC_WELCOME_START);
        ASSERT_EQ(m_main.Page(), PAGE_RECOGNITION);
        EXPECT_EQ(m_main.Device().m_productId, 0x4D10);
        Click(IDC_NEXT);
        ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE) << StatusLine().str();
        Tick(500); // timer 201: the server's list
        EXPECT_FALSE(m_main.IsBusy());
    }
    // A YORSKE 3.2 recognised, a local file chosen and ACTION pressed, the
    // chip failing the download as a bad file; its events played.
    SimulatedChip& UpdateWithAFailingDownload()
    {
        SimulatedChip& chip = Attach(0x4D10, "YORSKE", 3, 2);
        m_server.Serve(std::string(SERVER_FOLDER) + "Firmware", "");
        StartAndRecognise();
        m_downloads.WriteFile("update.img", DfuFile::Compose("YORSKE#4D10", "image"));
        SetFileDialogHook(
            [this](CFileDialog&, CString& path)
            {
                path = m_downloads.File("update.img");
                return TRUE;
            });
        ClickOn(m_main.m_updatePage, IDC_UPDATE_BROWSE);
        chip.FailStep(SimulatedChip::Step::Download, DFUEngine::Result::BAD_FILE);
        chip.HoldEvents(true);
        Click(IDC_ACTION);
        PlayChip(chip);
        return chip;
    }
    // The status line holds the success text of the page in every language.
    void ExpectSucceededInEveryLanguage(int page)
    {
        for (int language = 0; language < UI_LANG_COUNT; ++language)
            EXPECT_EQ(m_main.GetStatusText(language),
                      GetTextPageSucceeded(page, m_main.Device().m_deviceStatusWord, language))
                << "language " << language;
    }
    // The keys the chip was asked to write since the first `from` writes.
    std::vector<WORD> WrittenKeys(const SimulatedChip& chip, size_t from)
    {
        std::vector<WORD> keys;
        std::vector<SimulatedChip::KeyWrite> writes = chip.Writes();
        for (size_t i = from; i < writes.size(); ++i)
            keys.push_back(writes[i].key);
        return keys;
    }
};

TEST_F(DfuRoadTest, YorskeFromWelcomeThroughSettingsUpdateAndRestoreKeepsTheEdrSetting)
{
    SimulatedChip& chip = Attach(0x4D10, "YORSKE", 3, 2);
    chip.SetKey(0x0298, {0}); // VOX Intercom off
    chip.SetKey(0x0299, {1}); // VOX Phone on
    chip.SetKey(0x00EF, EdrMask(true));
    m_server.Serve(std::string(SERVER_FOLDER) + "Firmware", "YORSKE:v4.2:YORSKE_v4.2.img\n");
    m_server.Serve(std::string(SERVER_FOLDER) + "YORSKE_v4.2.img", DfuFile::Compose("YORSKE#4D10", "new"));
    m_server.Serve(std::string(SERVER_FOLDER) + "Revisions", "YORSKE:v3.2:English:YORSKE_v3.2.img\n");
    m_server.Serve(std::string(SERVER_FOLDER) + "YORSKE_v3.2.img", DfuFile::Compose("YORSKE#4D10", "old"));

    // Recognition over the library: name and version in the header.
    StartAndRecognise();
    EXPECT_EQ(HeaderName(), "YORSKE");
    EXPECT_EQ(HeaderVersion(), "v3.2");
    EXPECT_EQ(m_main.Device().m_deviceSettings.m_edrOff, 1) << "an enabled EDR reads as 1 before 4.0";

    // DEVICE SETTING shows the store's values.
    Click(IDC_PAGE_SETTING);
    ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING);
    EXPECT_EQ(SettingRadio(EDR_ON).GetCheck(), 1);
    EXPECT_EQ(SettingRadio(EDR_OFF).GetCheck(), 0);
    EXPECT_EQ(SettingRadio(VOX_PHONE_ON).GetCheck(), 1);
    EXPECT_EQ(SettingRadio(VOX_INTERCOM_OFF).GetCheck(), 1);

    // Edit and save: EDR off, VOX Intercom on.
    ClickOn(m_main.m_settingPage, EDR_OFF);
    ClickOn(m_main.m_settingPage, VOX_INTERCOM_ON);
    const size_t writesBefore = chip.Writes().size();
    Click(IDC_ACTION);
    EXPECT_EQ(WrittenKeys(chip, writesBefore), (std::vector<WORD>{0x00EF, 0x0298}));
    EXPECT_EQ(chip.Key(0x00EF), EdrMask(false));
    EXPECT_EQ(chip.Key(0x0298), std::vector<WORD>{1});
    EXPECT_EQ(chip.Key(0x0299), std::vector<WORD>{1});
    // Recognised again, the page shows what the chip now holds.
    ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING) << StatusLine().str();
    EXPECT_FALSE(m_main.IsBusy());
    ExpectSucceededInEveryLanguage(PAGE_DEVICE_SETTING);
    EXPECT_EQ(m_main.Device().m_deviceSettings.m_edrOff, 0);
    EXPECT_EQ(SettingRadio(EDR_OFF).GetCheck(), 1);
    EXPECT_EQ(SettingRadio(EDR_ON).GetCheck(), 0);
    EXPECT_EQ(SettingRadio(VOX_INTERCOM_ON).GetCheck(), 1);
    EXPECT_EQ(SettingRadio(VOX_PHONE_ON).GetCheck(), 1);
    EXPECT_FALSE(m_main.m_settingPage.HasPendingChanges());

    // FIRMWARE UPDATE: the notice offers 4.2, Download saves it, ACTION flashes it.
    m_declineOffer = false;
    const CString saved = m_downloads.File("YORSKE_v4.2.img");
    SetFileDialogHook(
        [&](CFileDialog&, CString& path)
        {
            path = saved;
            return TRUE;
        });
    chip.HoldEvents(true);
    Click(IDC_PAGE_UPDATE);
    ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE);
    Tick(500); // timer 201: list and notice; its YES presses Download
    Tick(500); // timer 206: the download, then ACTION for the accepted offer
    WaitForFileDownload(m_main.m_updatePage.m_job);
    AwaitFlashingStart(m_main); // ACTION's run gets to the engines, which wait on the held chip
    EXPECT_EQ(m_downloads.ReadFile("YORSKE_v4.2.img"), DfuFile::Compose("YORSKE#4D10", "new"));
    EXPECT_EQ(UiText(m_main.m_updatePage.m_firmwareFileEdit), saved);
    EXPECT_TRUE(m_main.IsBusy());
    EXPECT_EQ(m_main.m_updatePage.m_job.m_state, JOB_DFU_PREPARING);
    const std::string archive = m_programFolder.ReadFile("IMG/YORSKE.kolvuarch");
    EXPECT_NE(archive.find("keyDeviceVersion=3.2\r\n"), std::string::npos) << archive;
    EXPECT_NE(archive.find("keyEDR=0\r\n"), std::string::npos) << archive;
    EXPECT_NE(archive.find("keyIntercomVOX=1\r\n"), std::string::npos) << archive;
    PlayChip(chip); // reconfigure, download, manifest
    EXPECT_EQ(chip.InstalledFirmware(), "YORSKE#4D10");
    // The new firmware keeps its settings in the feature word: EDR off (bit 2), VOX Phone and Intercom on.
    chip.SetKey(0x02A4, VersionKey(4, 2));
    chip.SetKey(0x028E, {0x0007, 0});
    RunToEnd(m_main.m_updatePage.m_job);
    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
    ExpectSucceededInEveryLanguage(PAGE_FIRMWARE_UPDATE);
    EXPECT_TRUE(m_main.StatusIsNormal());
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_EQ(HeaderVersion(), "v4.2");
    EXPECT_EQ(m_main.Device().m_deviceSettings.m_edrOff, 1) << "from 4.0 on, 1 is an EDR switched off";

    Click(IDC_PAGE_SETTING);
    ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING);
    EXPECT_EQ(SettingRadio(EDR_OFF).GetCheck(), 1);
    EXPECT_EQ(SettingRadio(EDR_ON).GetCheck(), 0);

    // FIRMWARE RESTORE: the archive of 3.2 shows EDR disabled; the restore
    // flashes 3.2 and writes the archived settings back.
    Click(IDC_PAGE_RESTORE);
    ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_RESTORE);
    Tick(500); // timer 202: archive and backup list
    ASSERT_TRUE(m_main.m_restorePage.m_job.m_backupAvailable) << StatusLine().str();
    EXPECT_EQ(UiText(*m_main.m_restorePage.GetDlgItem(IDC_RESTORE_VERSION)), "v3.2");
    EXPECT_EQ(RestoreRow(2), "EDR (Enhanced Data Rate):|Disabled");
    EXPECT_EQ(RestoreRow(1), "VOX Intercom:|Enabled");

    Click(IDC_ACTION);
    WaitForBackupDownload();
    PlayChip(chip);
    chip.SetKey(0x02A4, VersionKey(3, 2));
    chip.SetKey(0x0298, {0}); // the old firmware starts with its own defaults
    chip.SetKey(0x0299, {0});
    RunToEnd(m_main.m_updatePage.m_job);
    EXPECT_EQ(StatusLine(), "Firmware restored successfully");
    ExpectSucceededInEveryLanguage(PAGE_FIRMWARE_RESTORE);
    EXPECT_TRUE(m_main.StatusIsNormal());
    EXPECT_EQ(m_main.Page(), PAGE_FIRMWARE_RESTORE);
    EXPECT_EQ(HeaderVersion(), "v3.2");
    EXPECT_EQ(chip.Key(0x0298), std::vector<WORD>{1});
    EXPECT_EQ(chip.Key(0x0299), std::vector<WORD>{1});
    EXPECT_EQ(chip.Key(0x00EF), EdrMask(false));
    EXPECT_EQ(m_main.Device().m_deviceSettings.m_edrOff, 0);
    Click(IDC_PAGE_SETTING);
    EXPECT_EQ(SettingRadio(EDR_OFF).GetCheck(), 1);
    EXPECT_EQ(SettingRadio(VOX_INTERCOM_ON).GetCheck(), 1);
}

// A VARDAL-P (0x5020) as the recognised target: EDR set with DEFAULT before
// 4.0 and saved on leaving the page, the archive of 3.3 shown, then an EDR
// switched off on 4.1 restored from the archive of 4.1 after a second update.
TEST_F(DfuRoadTest, VardalEdrKeepsItsMeaningAcrossUpdatesAndARestoreOntoNewerFirmware)
{
    SimulatedChip& chip = Attach(0x5020, "VARDAL-P", 3, 3);
    chip.SetKey(0x0298, {0});
    chip.SetKey(0x0299, {0});
    chip.SetKey(0x00EF, EdrMask(false));
    m_server.Serve(std::string(SERVER_FOLDER) + "Firmware", "");

    ClickOn(m_main.m_selectionPage, IDC_WELCOME_START);
    DeviceEdit(m_main)->m_productId = 0x5020; // the build's target
    Click(IDC_NEXT);
    ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE) << StatusLine().str();
    Tick(500);
    EXPECT_EQ(HeaderName(), "VARDAL-P");
    EXPECT_EQ(HeaderVersion(), "v3.3");

    Click(IDC_PAGE_SETTING);
    ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING);
    EXPECT_EQ(SettingRadio(EDR_OFF).GetCheck(), 1);
    EXPECT_EQ(SettingRadio(VOX_PHONE_OFF).GetCheck(), 1);
    ClickOn(m_main.m_settingPage, SETTING_DEFAULT);
    EXPECT_EQ(SettingRadio(EDR_ON).GetCheck(), 1) << "EDR is on by default";
    // Leaving the page asks to save; YES writes and the update page follows.
    const size_t boxes = m_boxes.size();
    Click(IDC_PAGE_UPDATE);
    EXPECT_EQ(m_boxes.size(), boxes + 1) << "the save question";
    Tick(500);
    ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE) << StatusLine().str();
    EXPECT_EQ(chip.Key(0x00EF), EdrMask(true));
    EXPECT_EQ(m_main.Device().m_deviceSettings.m_edrOff, 1);

    // Update to 4.1: the archive keeps EDR as the older firmware held it.
    UpdateFromLocalFile(chip, "VARDAL-P#5020", 4, 1, 0x0000);
    EXPECT_EQ(HeaderVersion(), "v4.1");
    const std::string archive = m_programFolder.ReadFile("IMG/VARDAL-P.kolvuarch");
    EXPECT_NE(archive.find("keyDeviceVersion=3.3\r\n"), std::string::npos) << archive;
    EXPECT_NE(archive.find("keyEDR=1\r\n"), std::string::npos) << archive;
    m_server.Serve(std::string(SERVER_FOLDER) + "Revisions", "VARDAL-P:v3.3:English:VARDAL-P_v3.3.img\n");
    Click(IDC_PAGE_RESTORE);
    Tick(500);
    ASSERT_TRUE(m_main.m_restorePage.m_job.m_backupAvailable) << StatusLine().str();
    EXPECT_EQ(RestoreRow(2), "EDR (Enhanced Data Rate):|Enabled");

    // On 4.1 the user switches EDR off and saves.
    ASSERT_NO_FATAL_FAILURE(SwitchEdrOffAndSave());
    EXPECT_EQ(chip.Key(0x028E), (std::vector<WORD>{0x0004, 0}));
    EXPECT_EQ(SettingRadio(EDR_OFF).GetCheck(), 1);

    // Update to 4.2, whose first start brings EDR back on; restore 4.1.
    Click(IDC_PAGE_UPDATE);
    Tick(500);
    UpdateFromLocalFile(chip, "VARDAL-P#5020", 4, 2, 0x0000);
    m_server.Serve(std::string(SERVER_FOLDER) + "Revisions", "VARDAL-P:v4.1:English:VARDAL-P_v4.1.img\n");
    m_server.Serve(std::string(SERVER_FOLDER) + "VARDAL-P_v4.1.img",
                   DfuFile::Compose("VARDAL-P#5020", "4.1"));
    Click(IDC_PAGE_RESTORE);
    Tick(500);
    ASSERT_TRUE(m_main.m_restorePage.m_job.m_backupAvailable) << StatusLine().str();
    EXPECT_EQ(RestoreRow(2), "EDR (Enhanced Data Rate):|Disabled");
    chip.HoldEvents(true);
    Click(IDC_ACTION);
    WaitForBackupDownload();
    PlayChip(chip);
    chip.SetKey(0x02A4, VersionKey(4, 1));
    RunToEnd(m_main.m_updatePage.m_job);
    EXPECT_EQ(StatusLine(), "Firmware restored successfully");
    EXPECT_EQ(HeaderVersion(), "v4.1");
    EXPECT_EQ(chip.Key(0x028E), (std::vector<WORD>{0x0004, 0}));
    Click(IDC_PAGE_SETTING);
    EXPECT_EQ(SettingRadio(EDR_OFF).GetCheck(), 1);
}

// The headset is unplugged while its settings are saved: the failure is told,
// NO to the save question leaves for WELCOME, and the headset plugged in again
// still holds its old values, which the page shows.
TEST_F(DfuRoadTest, YorskeUnpluggedDuringASaveLosesNothing)
{
    SimulatedChip& chip = Attach(0x4D10, "YORSKE", 3, 2);
    chip.SetKey(0x00EF, EdrMask(true));
    m_server.Serve(std::string(SERVER_FOLDER) + "Firmware", "");
    StartAndRecognise();
    Click(IDC_PAGE_SETTING);
    ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING);
    ClickOn(m_main.m_settingPage, EDR_OFF);

    chip.LeaveBusAfterReads(static_cast<int>(chip.Reads().size()));
    m_boxAnswer = IDCANCEL; // NO to the save question
    const size_t boxes = m_boxes.size();
    Click(IDC_ACTION);
    EXPECT_TRUE(chip.Writes().empty());
    ASSERT_EQ(m_boxes.size(), boxes + 2) << "the failure, then the save question";
    EXPECT_EQ(m_boxes[boxes], GetTextRecognizedDeviceNotConnected(UI_LANG_ENGLISH));
    EXPECT_EQ(m_statusAtBox[boxes], "Failed to save device setting. Not the recognized device");
    EXPECT_EQ(m_main.Page(), PAGE_WELCOME);
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_FALSE(m_main.Device().m_deviceRecognized);
    EXPECT_EQ(HeaderName(), g_textHeaderNoDevice[UI_LANG_ENGLISH]);

    SimulatedChip& again = Attach(0x4D10, "YORSKE", 3, 2);
    again.SetKey(0x00EF, EdrMask(true));
    m_boxAnswer = IDOK;
    StartAndRecognise();
    Click(IDC_PAGE_SETTING);
    ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING);
    EXPECT_EQ(SettingRadio(EDR_ON).GetCheck(), 1);
    EXPECT_FALSE(m_main.m_settingPage.HasPendingChanges());
}

// A headset left in firmware-management mode: recognised without its keys,
// updated from a local file, back in run mode with its name and version.
TEST_F(DfuRoadTest, YorskeInFirmwareManagementModeIsUpdatedAndComesBackInRunMode)
{
    SimulatedChip& chip = m_bus.Attach(MAKER_USB_VENDOR_ID, 0xCD10);
    chip.SetKey(0x02A3, {0x4D10});
    chip.SetKeyBytes(0x0108, "YORSKE");
    chip.SetKey(0x02A4, VersionKey(3, 2));
    m_server.Serve(std::string(SERVER_FOLDER) + "Firmware", "YORSKE:v4.2:YORSKE_v4.2.img\n");

    StartAndRecognise();
    EXPECT_EQ(m_main.Device().m_deviceStatusWord, 0xCD10);
    EXPECT_EQ(HeaderVersion(), g_textHeaderManagement[UI_LANG_ENGLISH]);
    UpdateFromLocalFile(chip, "YORSKE#4D10", 4, 2, 0x0001);
    EXPECT_FALSE(chip.InDfuMode());
    EXPECT_EQ(m_main.Device().m_deviceStatusWord, 0x4D10);
    EXPECT_EQ(HeaderName(), "YORSKE");
    EXPECT_EQ(HeaderVersion(), "v4.2");
    EXPECT_FALSE(m_programFolder.Exists("IMG/YORSKE.kolvuarch")) << "nothing read, nothing archived";
}

// Firmware 4.3 keeps EDR in the feature word and has speed dials: a number is
// saved from the speed-dial page, archived by the next update and restored
// onto the fresh 4.3 firmware with the feature word.
TEST_F(DfuRoadTest, YorskeOnNewerFirmwareSavesAndRestoresSpeedDialsAndTheFeatureWord)
{
    SimulatedChip& chip = Attach(0x4D10, "YORSKE", 4, 3);
    chip.SetKey(0x028E, {0x0005, 0}); // VOX Phone on, EDR off
    chip.SetKey(0x2280, Units("0123"));
    m_server.Serve(std::string(SERVER_FOLDER) + "Firmware", "");
    m_server.Serve(std::string(SERVER_FOLDER) + "Revisions", "YORSKE:v4.3:English:YORSKE_v4.3.img\n");
    m_server.Serve(std::string(SERVER_FOLDER) + "YORSKE_v4.3.img", DfuFile::Compose("YORSKE#4D10", "4.3"));

    StartAndRecognise();
    EXPECT_EQ(HeaderVersion(), "v4.3");
    Click(IDC_PAGE_SETTING);
    ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING);
    EXPECT_EQ(SettingRadio(EDR_OFF).GetCheck(), 1);
    EXPECT_EQ(SettingRadio(VOX_PHONE_ON).GetCheck(), 1);
    Click(IDC_SUBPAGE_SECOND);
    ASSERT_EQ(m_main.Page(), PAGE_SPEED_DIAL);
    EXPECT_EQ(UiText(m_main.m_speedDialPage.m_numberEdits[0]), "0123");
    EXPECT_EQ(UiText(m_main.m_speedDialPage.m_numberEdits[1]), "");
    m_main.m_speedDialPage.m_numberEdits[1].SetWindowText("+4930123");
    PumpMessages();
    Click(IDC_ACTION);
    ASSERT_EQ(m_main.Page(), PAGE_SPEED_DIAL) << StatusLine().str();
    EXPECT_EQ(chip.Key(0x2281), Units("+4930123"));
    EXPECT_EQ(chip.Key(0x2280), Units("0123"));
    EXPECT_EQ(UiText(m_main.m_speedDialPage.m_numberEdits[1]), "+4930123");

    // Update to 4.4: the archive holds the numbers and EDR off.
    Click(IDC_PAGE_UPDATE);
    Tick(500);
    UpdateFromLocalFile(chip, "YORSKE#4D10", 4, 4, 0x0005);
    const std::string archive = m_programFolder.ReadFile("IMG/YORSKE.kolvuarch");
    EXPECT_NE(archive.find("keySpeedDial02=+4930123\r\n"), std::string::npos) << archive;
    EXPECT_NE(archive.find("keyEDR=1\r\n"), std::string::npos) << archive;

    Click(IDC_PAGE_RESTORE);
    Tick(500);
    ASSERT_TRUE(m_main.m_restorePage.m_job.m_backupAvailable) << StatusLine().str();
    EXPECT_EQ(RestoreRow(2), "EDR (Enhanced Data Rate):|Disabled");
    EXPECT_TRUE(m_main.m_actionButton.IsWindowEnabled());
    // The archive's speed-dial sub-page.
    Click(IDC_SUBPAGE_SECOND);
    EXPECT_EQ(RestoreRow(0), "Speed Dial 1:|0123");
    EXPECT_EQ(RestoreRow(1), "Speed Dial 2:|+4930123");
    EXPECT_EQ(RestoreRow(2), "Speed Dial 3:|Empty");
    EXPECT_EQ(RestoreRow(3), "");
    chip.HoldEvents(true);
    Click(IDC_ACTION);
    WaitForBackupDownload();
    PlayChip(chip);
    // The fresh 4.3 firmware starts with EDR on, no VOX and no numbers.
    chip.SetKey(0x02A4, VersionKey(4, 3));
    chip.SetKey(0x028E, {0, 0});
    chip.SetKey(0x2280, Units(""));
    chip.SetKey(0x2281, Units(""));
    RunToEnd(m_main.m_updatePage.m_job);
    EXPECT_EQ(StatusLine(), "Firmware restored successfully");
    EXPECT_EQ(chip.Key(0x028E)[0] & 0x0005, 0x0005);
    EXPECT_EQ(chip.Key(0x2280), Units("0123"));
    EXPECT_EQ(chip.Key(0x2281), Units("+4930123"));
    Click(IDC_PAGE_SETTING);
    EXPECT_EQ(SettingRadio(EDR_OFF).GetCheck(), 1);
    Click(IDC_SUBPAGE_SECOND);
    ASSERT_EQ(m_main.Page(), PAGE_SPEED_DIAL);
    EXPECT_EQ(UiText(m_main.m_speedDialPage.m_numberEdits[1]), "+4930123");
}

// A download that breaks off leaves the headset in DFU mode: UPDATE again
// finds no run-mode headset and sends the user to WELCOME; recognised again
// (firmware-management mode), the update brings it back in run mode.
TEST_F(DfuRoadTest, YorskeUpdateRetriedAfterABrokenDownload)
{
    SimulatedChip& chip = UpdateWithAFailingDownload();
    RunToEnd(m_main.m_updatePage.m_job);
    EXPECT_EQ(StatusLine(), "Failed to update firmware. Cannot update firmware");
    EXPECT_FALSE(m_main.StatusIsNormal());
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_TRUE(chip.InDfuMode());
    EXPECT_EQ(chip.InstalledFirmware(), "");
    EXPECT_TRUE(m_main.m_actionButton.IsWindowEnabled());

    chip.FailStep(SimulatedChip::Step::Download, 0);
    const size_t boxes = m_boxes.size();
    Click(IDC_ACTION);
    RunToEnd(m_main.m_updatePage.m_job);
    ASSERT_EQ(m_boxes.size(), boxes + 1);
    EXPECT_EQ(m_boxes[boxes], GetTextRecognizedDeviceNotConnected(UI_LANG_ENGLISH));
    EXPECT_EQ(m_main.Page(), PAGE_WELCOME);
    EXPECT_EQ(StatusLine(), "Failed to update firmware. Not the recognized device[9][2]o");
    EXPECT_EQ(chip.StartedSteps().size(), 2u) << "nothing started for the second press";

    StartAndRecognise();
    EXPECT_EQ(m_main.Device().m_deviceStatusWord, 0xCD10);
    UpdateFromLocalFile(chip, "YORSKE#4D10", 4, 2, 0x0001);
    EXPECT_FALSE(chip.InDfuMode());
    EXPECT_EQ(HeaderVersion(), "v4.2");
    EXPECT_NE(m_programFolder.ReadFile("IMG/YORSKE.kolvuarch").find("keyDeviceVersion=3.2\r\n"),
              std::string::npos)
        << "the archive of the first attempt stays for a restore";
}

// A failed run on a headset whose version key the road cleared: the check
// that gives the key back runs before the window is idle again. Its hold is
// taken before the flashing run gives the window back, so ACTION (or a
// recognition) cannot start while it works on the headset.
TEST_F(DfuRoadTest, HeldKeysCheckAfterAFailedRunHoldsTheWindowUntilItHasReported)
{
    SimulatedChip& chip = UpdateWithAFailingDownload();
    UpdateJob& job = m_main.m_updatePage.m_job;
    ASSERT_TRUE(job.m_done) << StatusLine();
    ASSERT_NE(job.m_state, JOB_IDLE) << "the progress timer has not ended the job yet";
    ASSERT_TRUE(HeldDfuKeys::AnyHeld()) << "the road cleared the version key and holds its bytes";

    // The progress timer ends the failed job; the check's report is not handled yet.
    {
        NoWindowThreadWaits guard;
        m_main.m_updatePage.SendMessage(WM_TIMER, UPDATE_TIMER_PROGRESS);
    }
    EXPECT_EQ(job.m_state, JOB_IDLE);
    ASSERT_TRUE(m_main.m_updatePage.DeviceChecksUnderWay()) << "the held key's check runs";
    EXPECT_TRUE(m_main.IsBusy()) << "the check holds the window";
    EXPECT_EQ(m_main.WindowRuns().Going(), 1) << "the check alone: the flashing run gave the window back";
    m_main.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ACTION, BN_CLICKED),
                       reinterpret_cast<LPARAM>(m_main.m_actionButton.GetSafeHwnd()));
    m_main.m_updatePage.StartUpdate();
    EXPECT_EQ(job.m_state, JOB_IDLE) << "ACTION starts nothing while the check works";
    EXPECT_EQ(m_main.WindowRuns().Going(), 1);

    AwaitDeviceChecks(m_main.m_updatePage);
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_EQ(m_main.WindowRuns().Going(), 0);
    EXPECT_TRUE(m_main.m_actionButton.IsWindowEnabled());
    EXPECT_EQ(StatusLine(), "Failed to update firmware. Cannot update firmware");
    EXPECT_EQ(chip.InstalledFirmware(), "");
}

// EDR switched on after an update to 4.2, then the archive of 3.2 restored:
// the restore view promises EDR disabled, and the restored headset has it so.
TEST_F(DfuRoadTest, YorskeRestoreBringsBackTheArchivedEdrChangedAfterTheUpdate)
{
    SimulatedChip& chip = Attach(0x4D10, "YORSKE", 3, 2);
    chip.SetKey(0x00EF, EdrMask(false));
    m_server.Serve(std::string(SERVER_FOLDER) + "Firmware", "");
    m_server.Serve(std::string(SERVER_FOLDER) + "Revisions", "YORSKE:v3.2:English:YORSKE_v3.2.img\n");
    m_server.Serve(std::string(SERVER_FOLDER) + "YORSKE_v3.2.img", DfuFile::Compose("YORSKE#4D10", "3.2"));
    StartAndRecognise();
    UpdateFromLocalFile(chip, "YORSKE#4D10", 4, 2, 0x0004); // EDR stays off
    Click(IDC_PAGE_SETTING);
    ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING);
    EXPECT_EQ(SettingRadio(EDR_OFF).GetCheck(), 1);
    ClickOn(m_main.m_settingPage, EDR_ON);
    Click(IDC_ACTION);
    EXPECT_EQ(chip.Key(0x00EF), EdrMask(true));
    EXPECT_EQ(chip.Key(0x028E)[0] & 0x0004, 0);

    Click(IDC_PAGE_RESTORE);
    Tick(500);
    ASSERT_TRUE(m_main.m_restorePage.m_job.m_backupAvailable) << StatusLine().str();
    EXPECT_EQ(RestoreRow(2), "EDR (Enhanced Data Rate):|Disabled");
    chip.HoldEvents(true);
    Click(IDC_ACTION);
    WaitForBackupDownload();
    PlayChip(chip);
    chip.SetKey(0x02A4, VersionKey(3, 2));
    RunToEnd(m_main.m_updatePage.m_job);
    EXPECT_EQ(StatusLine(), "Firmware restored successfully");
    EXPECT_EQ(chip.Key(0x00EF), EdrMask(false));
    EXPECT_EQ(m_main.Device().m_deviceSettings.m_edrOff, 0);
    Click(IDC_PAGE_SETTING);
    EXPECT_EQ(SettingRadio(EDR_OFF).GetCheck(), 1);
}

// Every product of the three families with the EDR record of older firmware:
// recognised over the library, EDR shown as read, updated to 4.2 and back.
class DfuFamilyRoadTest : public DfuRoadFixture, public ::testing::WithParamInterface<int>
{
};

TEST_P(DfuFamilyRoadTest, RecognisedShownAndUpdated)
{
    const WORD productId = static_cast<WORD>(GetParam());
    CString keyName;
    GetProductName(keyName, productId, TRUE);
    SimulatedChip& chip = Attach(productId, keyName.str().c_str(), 3, 3);
    chip.SetKey(0x00EF, EdrMask(true));
    m_server.Serve(std::string(SERVER_FOLDER) + "Firmware", "");

    ClickOn(m_main.m_selectionPage, IDC_WELCOME_START);
    DeviceEdit(m_main)->m_productId = productId; // the build's target
    Click(IDC_NEXT);
    ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE) << StatusLine().str();
    Tick(500);
    EXPECT_EQ(HeaderName(), keyName);
    EXPECT_EQ(HeaderVersion(), "v3.3");
    Click(IDC_PAGE_SETTING);
    ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING);
    EXPECT_EQ(SettingRadio(EDR_ON).GetCheck(), 1);
    EXPECT_EQ(SettingRadio(EDR_OFF).GetCheck(), 0);

    Click(IDC_PAGE_UPDATE);
    Tick(500);
    char identification[64];
    std::snprintf(identification, sizeof identification, "%s#%04X", keyName.str().c_str(), productId);
    UpdateFromLocalFile(chip, identification, 4, 2, 0x0004);
    EXPECT_EQ(HeaderVersion(), "v4.2");
    EXPECT_EQ(m_main.Device().m_deviceStatusWord, productId);
    Click(IDC_PAGE_SETTING);
    EXPECT_EQ(SettingRadio(EDR_OFF).GetCheck(), 1);
}

INSTANTIATE_TEST_SUITE_P(Families, DfuFamilyRoadTest,
                         ::testing::Values(0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D50, 0x5010, 0x5060, 0x5061,
                                           0x5020, 0x5070, 0x5030, 0x5080, 0x5040, 0x5050));
} // namespace
