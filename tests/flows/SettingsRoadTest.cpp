// The settings road through the real main window: from the WELCOME page to
// the recognition of a headset on the vendor HID interface, its DEVICE SETTING
// pages (the grid and the FM presets) edited and saved, the device's stored
// words checked, and the page shown again after a fresh recognition; DEFAULT,
// CANCEL, the leave question and an unplug in the middle of a save; DEFAULT on
// firmware that is not written every word the headset holds. Each save writes
// the headset on its worker: the window's thread waits for none of it.
#include "app/CUpdaterDlg.h"
#include "appservices/CDialogMessageBox.h"
#include "appservices/ServerAccess.h"
#include "device/HidSettingsRead.h"
#include "device/HidTransport.h"
#include "grid/CCellComboBox.h"
#include "grid/GridTypes.h"
#include "model/ProductTables.h"
#include "model/WizardPage.h"
#include "platform/ui/MessageLoop.h"
#include "platform/usb/HidHandle.h"
#include "platform/usb/MakerUsbVendorId.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "res/SettingPageIds.h"
#include "tests/support/AwaitRecognition.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ModalHook.h"
#include "tests/support/NoWindowThreadWaits.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/SettleListDownloads.h"
#include "tests/support/SettleSettingsSaves.h"
#include "tests/support/SimulatedChipBus.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/SingleInterfaceHeadset.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiDriver.h"
#include "tests/support/host/HostDeviceEdit.h"

#include <gtest/gtest.h>

#include <clocale>
#include <deque>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr WORD HEADSET = 0x3142;
constexpr const char* MODEL_NAME = "VEDRAN CITY DUO";

// Grid rows of this headset from firmware 1.0.5 on.
enum GridRow
{
    ROW_UNIT_LANGUAGE,
    ROW_SIDETONE,
    ROW_FM_STATION_GUIDE,
    ROW_VOLUME_MANAGEMENT,
    ROW_MIC_SENSITIVITY,
    ROW_FM_RADIO,
    ROW_SMARTPHONE,
    GRID_ROWS,
};

// Settings words as the headset keeps them under key 4: sidetone on (word 0
// bit 8), station guide off (bit 12), volume management on (word 1 bit 6
// clear), microphone sensitivity 2 (word 1 bits 7..9), unit language 2.
const std::vector<WORD> kMainWords = {0x0100, 0x0100, 0x0000, 0x0002};

// What a message box showed.
struct ShownBox
{
    std::string text;
    std::string cancelCaption; // empty: no Cancel button
    std::string okCaption;
    int iconKind;
    long width, height;
};

std::vector<WORD> Words(std::initializer_list<int> values)
{
    std::vector<WORD> words;
    for (int value : values)
        words.push_back(static_cast<WORD>(value));
    return words;
}
} // namespace

// The main window on the WELCOME page, a local server without lists (the
// update page finds nothing newer), and the device side: the simulated HID
// headsets with the USB scan, and the chip bus behind the DFU library.
class SettingsRoadWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterProgramResources(); }

    void SetUp() override
    {
        SetServerOrigin(m_server.Origin());
        ASSERT_TRUE(m_main.Create(IDD_UPDATER_DIALOG));
        m_main.ShowWindow(SW_SHOW);
        Tick(100); // timer 1 enters the WELCOME page
        ASSERT_EQ(m_main.Page(), PAGE_WELCOME);
    }
    void TearDown() override
    {
        m_main.DestroyWindow();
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
    CWnd& MainItem(int id) { return *m_main.GetDlgItem(id); }
    // A click on a control of the main window, as the user makes it.
    void Press(int id)
    {
        UiClick(MainItem(id));
        PumpMessages();
        // A save the click started writes on its worker; the user waits for it.
        ASSERT_TRUE(SettleSettingsSaves());
        AwaitRecognition(m_main);
    }
    // ACTION on a setting page: the click, the save's device writes and the
    // recognition that follows keep off the window's thread; the user waits
    // for their ends.
    void PressSave()
    {
        NoWindowThreadWaits guard;
        m_main.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ACTION, BN_CLICKED),
                           reinterpret_cast<LPARAM>(MainItem(IDC_ACTION).m_hWnd));
        ASSERT_TRUE(WaitForSettingsSavesToReport());
        PumpMessages();
        ASSERT_TRUE(SettleSettingsSaves());
        AwaitRecognition(m_main);
    }
    static std::string TextOf(CWnd& wnd)
    {
        CString text;
        wnd.GetWindowText(text);
        return text.str();
    }
    std::string StatusLine() { return TextOf(m_main.m_statusText); }

    // WELCOME's NEXT, NEXT on the recognition page (the device is recognised
    // and the update page loads its list), then NEXT to the setting page.
    void RecognizeAndOpenSettings(int settingPage = PAGE_DEVICE_SETTING)
    {
        ASSERT_EQ(m_main.Page(), PAGE_WELCOME);
        Press(IDC_NEXT);
        ASSERT_EQ(m_main.Page(), PAGE_RECOGNITION);
        Press(IDC_NEXT);
        ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE) << StatusLine();
        Tick(500); // timer 201: the server's list
        ASSERT_FALSE(m_main.IsBusy());
        Press(IDC_NEXT);
        ASSERT_EQ(m_main.Page(), settingPage);
    }

    // Answers the message boxes that go modal, in order (OK once the list is
    // used up), and keeps what each showed.
    std::deque<int> m_answers;
    std::vector<ShownBox> m_boxes;

    TempProgramFolder m_programFolder;
    FakeClock m_clock;
    LocalHttpServer m_server;
    SimulatedHeadset m_headset;
    SimulatedChipBus m_bus;
    CUpdaterDlg m_main;
    ScopedModalHook m_hook{
        [this](CDialog& dialog)
        {
            int answer = IDOK;
            if (!m_answers.empty())
            {
                answer = m_answers.front();
                m_answers.pop_front();
            }
            if (auto* box = dynamic_cast<CDialogMessageBox*>(&dialog))
                m_boxes.push_back({box->m_text.str(),
                                   box->m_hasCancelButton ? box->m_cancelButtonText.str() : "",
                                   box->m_okButtonText.str(), box->m_iconKind,
                                   static_cast<long>(box->m_size.cx), static_cast<long>(box->m_size.cy)});
            dialog.EndDialog(answer);
        }};
};

// The road of a single-interface headset on the vendor HID interface, whose
// main settings are in the grid and which has the FM page.
class SettingsRoadTest : public SettingsRoadWindow
{
protected:
    void SetUp() override
    {
        SettingsRoadWindow::SetUp();
        m_device = &m_headset.AddDevice(HeadsetSetup());
        m_companion = &AddCompanion(m_headset, *m_device);
    }

    static SimulatedDeviceSetup HeadsetSetup()
    {
        SimulatedDeviceSetup setup;
        setup.productId = HEADSET;
        setup.version = {2, 1, 0, 5, 9, 1, 0, 0};
        setup.address = {0x00, 0x1A, 0x7D, 0x12, 0x34, 0x56};
        std::vector<WORD> name = {0x0000};
        for (const char* c = MODEL_NAME; *c; ++c)
            name.push_back(static_cast<WORD>(*c));
        setup.settings[0x1D] = name;
        setup.settings[4] = kMainWords;
        setup.settings[9] = {0x0003}; // FM radio and smartphone connection on
        // FM block: tag, current frequency and preset, presets 1..10, RDS AF on, region Europe.
        setup.settings[0x15] = {0x66E9, 10110, 3,    8750, 8800, 8850, 8900, 8950,
                                9000,   9050,  9100, 9150, 9200, 1,    4};
        setup.settings[0x5A] = {'1', '2', '3'};
        return setup;
    }

    CConfigListCtrl& Grid() { return m_main.m_settingPage.m_settingsGrid; }
    // Each grid row's value: a check box's text ("0": the Enable side marked),
    // a list's selected line as a number.
    std::vector<std::string> GridValues()
    {
        std::vector<std::string> values;
        for (int row = 0; row < Grid().GetItemCount(); ++row)
        {
            if (auto* combo = dynamic_cast<CCellComboBox*>(Grid().GetCell(row, 2)))
                values.push_back("list " + std::to_string(combo->GetCurSel()));
            else
                values.push_back(Grid().GetItemText(row, 2).str());
        }
        return values;
    }
    // A click on the unmarked half of a check-box cell.
    void ToggleCell(int row)
    {
        CRect cell;
        ASSERT_TRUE(Grid().GetSubItemRect(row, 2, LVIR_LABEL, cell));
        const bool enableMarked = Grid().GetItemText(row, 2) == "0";
        UiClickAt(Grid(), CPoint(cell.CenterPoint().x + (enableMarked ? 40 : -40), cell.CenterPoint().y));
        PumpMessages();
    }
    // Opens a list cell with a click and picks a line of its pop-up list.
    void PickInCell(int row, int line)
    {
        CRect cell;
        ASSERT_TRUE(Grid().GetSubItemRect(row, 2, LVIR_LABEL, cell));
        UiClickAt(Grid(), cell.CenterPoint());
        PumpMessages();
        ASSERT_EQ(Grid().m_activeCell, Grid().GetCell(row, 2)) << "the click opened the list";
        Grid().SendMessage(WM_APP_CELL_POPUP, CELL_POPUP_SELECT, line);
        PumpMessages();
    }

    std::map<BYTE, std::vector<WORD>> DeviceWords() { return m_device->Setup().settings; }
    size_t WritesReceived() { return m_device->ReceivedCommands(4).size(); }

    SimulatedHidDevice* m_device = nullptr;
    SimulatedHidDevice* m_companion = nullptr;
};

TEST_F(SettingsRoadTest, GridEditsAreSavedToTheHeadsetAndShownAfterANewRecognition)
{
    RecognizeAndOpenSettings();
    EXPECT_EQ(TextOf(m_main.m_deviceNameText), MODEL_NAME);
    EXPECT_EQ(TextOf(m_main.m_deviceVersionText), "v2.1");
    ASSERT_TRUE(Grid().IsWindowVisible()) << "this headset's settings are in the grid";
    ASSERT_EQ(Grid().GetItemCount(), GRID_ROWS);
    EXPECT_EQ(Grid().GetItemText(ROW_SIDETONE, 1), "Sidetone");
    const std::vector<std::string> stored = {"list 2", "0", "1", "0", "list 1", "0", "0"};
    EXPECT_EQ(GridValues(), stored) << "the page shows what the headset holds";
    EXPECT_EQ(TextOf(m_main.m_actionButton), "SAVE");
    EXPECT_FALSE(m_main.m_actionButton.IsWindowEnabled()) << "nothing to save yet";

    ToggleCell(ROW_SIDETONE);
    ToggleCell(ROW_FM_STATION_GUIDE);
    PickInCell(ROW_MIC_SENSITIVITY, 3);
    const std::vector<std::string> edited = {"list 2", "1", "0", "0", "list 3", "0", "0"};
    EXPECT_EQ(GridValues(), edited);
    ASSERT_TRUE(m_main.m_actionButton.IsWindowEnabled());

    std::map<BYTE, std::vector<WORD>> expected = DeviceWords();
    expected[4] = Words({0x1000, 4 << 7, 0x0000, 0x0002});
    PressSave();

    EXPECT_EQ(DeviceWords(), expected) << "exactly the edited words changed on the headset";
    EXPECT_EQ(m_main.Page(), PAGE_DEVICE_SETTING) << "the save comes back to the page";
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_TRUE(m_main.StatusIsNormal());
    EXPECT_EQ(StatusLine(), "Device setting saved successfully");
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(GridValues(), edited) << "read back from the headset";
    EXPECT_FALSE(m_main.m_actionButton.IsWindowEnabled());

    // Away to the WELCOME page and back through a new recognition.
    Press(IDC_PAGE_WELCOME);
    ASSERT_EQ(m_main.Page(), PAGE_WELCOME);
    EXPECT_TRUE(m_boxes.empty()) << "no question without changes";
    RecognizeAndOpenSettings();
    EXPECT_EQ(GridValues(), edited);
    EXPECT_EQ(DeviceWords(), expected);
}

TEST_F(SettingsRoadTest, FmPresetsAreSavedToTheHeadsetAndTheFmPageComesBack)
{
    RecognizeAndOpenSettings();
    ASSERT_TRUE(m_main.m_subPageButtonSecond.IsWindowEnabled()) << "the FM Radio tab";
    Press(IDC_SUBPAGE_SECOND);
    ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING_SECOND);
    CDialogDeviceSettingSecond& fm = m_main.m_settingSecondPage;
    EXPECT_EQ(fm.m_regionList.GetCurSel(), 4);
    EXPECT_EQ(TextOf(fm.m_presetEdits[0]), "87.5");
    EXPECT_EQ(TextOf(fm.m_presetEdits[9]), "92.0");
    EXPECT_EQ(fm.m_rdsEnable.GetCheck(), BST_CHECKED);
    EXPECT_FALSE(m_main.m_actionButton.IsWindowEnabled());

    UiClick(fm.m_presetChecks[9]); // preset 10 off
    UiClick(fm.m_rdsDisable);
    // Preset 2 typed in MHz, taken when the focus moves on.
    fm.m_presetEdits[1].SetFocus();
    fm.m_presetEdits[1].SetWindowText("101.5");
    fm.m_regionList.SetFocus();
    PumpMessages();
    EXPECT_EQ(TextOf(fm.m_presetEdits[9]), "Empty");
    EXPECT_EQ(TextOf(fm.m_presetEdits[1]), "101.5");
    ASSERT_TRUE(m_main.m_actionButton.IsWindowEnabled());

    std::map<BYTE, std::vector<WORD>> expected = DeviceWords();
    expected[0x15] = {0x66E9, 10110, 3, 8750, 10150, 8850, 8900, 8950, 9000, 9050, 9100, 9150, 0, 0, 4};
    PressSave();

    EXPECT_EQ(DeviceWords(), expected) << "only the FM block changed on the headset";
    EXPECT_EQ(m_main.Page(), PAGE_DEVICE_SETTING_SECOND);
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_EQ(StatusLine(), "Device setting saved successfully");
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(TextOf(fm.m_presetEdits[1]), "101.5") << "read back from the headset";
    EXPECT_EQ(TextOf(fm.m_presetEdits[9]), "Empty");
    EXPECT_EQ(fm.m_presetChecks[9].GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(fm.m_rdsDisable.GetCheck(), BST_CHECKED);
    EXPECT_FALSE(m_main.m_actionButton.IsWindowEnabled());

    // The first tab leads back to the grid, which still shows the headset's words.
    Press(IDC_SUBPAGE_FIRST);
    ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING);
    EXPECT_EQ(GridValues(), std::vector<std::string>({"list 2", "0", "1", "0", "list 1", "0", "0"}));

    // A change on the grid, then the FM tab: YES saves it and the FM page follows.
    ToggleCell(ROW_SIDETONE);
    m_answers = {IDOK};
    Press(IDC_SUBPAGE_SECOND);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "Would you like to save DEVICE SETTING changes?");
    EXPECT_EQ(m_device->SettingWords(4).at(0), 0x0000);
    EXPECT_EQ(m_main.Page(), PAGE_DEVICE_SETTING_SECOND);
    EXPECT_EQ(StatusLine(), "Device setting saved successfully");
    EXPECT_EQ(TextOf(fm.m_presetEdits[1]), "101.5");

    // A change on the FM page, then WELCOME: NO leaves the headset's block as it was.
    UiClick(fm.m_presetChecks[0]);
    EXPECT_EQ(TextOf(fm.m_presetEdits[0]), "Empty");
    m_answers = {IDCANCEL};
    Press(IDC_PAGE_WELCOME);
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes[1].text, "Would you like to save DEVICE SETTING changes?");
    EXPECT_EQ(m_main.Page(), PAGE_WELCOME);
    EXPECT_EQ(DeviceWords()[0x15], expected[0x15]);
}

TEST_F(SettingsRoadTest, AnFmPresetTypedBeyondWhatANumberCanHoldIsRefused)
{
    RecognizeAndOpenSettings();
    Press(IDC_SUBPAGE_SECOND);
    ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING_SECOND);
    CDialogDeviceSettingSecond& fm = m_main.m_settingSecondPage;
    const std::string invalid = "FM Radio preset is not valid. Enter valid value again.";
    const std::string outOfRange =
        "FM Radio preset should be between 87.5 MHz and 108.0 MHz. Enter valid value again.";
    const struct
    {
        const char* typed;
        const std::string& box;
    } cases[] = {{"inf", invalid},      {"-Infinity", invalid},    {"nan", invalid},
                 {"1e30", outOfRange},  {"-99999999", outOfRange}, {"21474837", outOfRange},
                 {"1e308", outOfRange}, {"-1e40", outOfRange}};
    for (const auto& c : cases)
    {
        m_boxes.clear();
        fm.m_presetEdits[1].SetFocus();
        fm.m_presetEdits[1].SetWindowText(c.typed);
        fm.m_regionList.SetFocus();
        PumpMessages();
        ASSERT_EQ(m_boxes.size(), 1u) << c.typed;
        EXPECT_EQ(m_boxes[0].text, c.box) << c.typed;
        EXPECT_EQ(TextOf(fm.m_presetEdits[1]), "88.0") << c.typed << ": the stored preset is shown again";
        EXPECT_EQ(fm.m_workingSettings.m_settings[WORD_FM_FIRST_PRESET + 1], 8800) << c.typed;
        EXPECT_FALSE(m_main.m_actionButton.IsWindowEnabled()) << c.typed;
    }
}

// The settings road under a German locale, which the program takes from the
// environment at start: the FM page writes and reads MHz with a decimal comma.
class SettingsRoadGermanTest : public SettingsRoadTest
{
protected:
    void SetUp() override
    {
        m_formerLocale = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed; scripts/install-deps.sh generates it";
        std::setlocale(LC_ALL, m_formerLocale.c_str());
        SettingsRoadTest::SetUp();
    }
    void TearDown() override
    {
        if (!IsSkipped())
            SettingsRoadTest::TearDown();
        std::setlocale(LC_ALL, m_formerLocale.c_str());
    }

    ScopedEnvironment m_language{"LC_ALL", "de_DE.UTF-8"};
    std::string m_formerLocale;
};

TEST_F(SettingsRoadGermanTest, AnFmPresetWithADecimalCommaIsStoredAsItIsShown)
{
    RecognizeAndOpenSettings();
    Press(IDC_SUBPAGE_SECOND);
    ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING_SECOND);
    CDialogDeviceSettingSecond& fm = m_main.m_settingSecondPage;
    EXPECT_EQ(TextOf(fm.m_presetEdits[0]), "87,5");

    // Preset 2 typed with a comma, taken when the focus moves on.
    fm.m_presetEdits[1].SetFocus();
    fm.m_presetEdits[1].SetWindowText("98,1");
    fm.m_regionList.SetFocus();
    PumpMessages();
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(TextOf(fm.m_presetEdits[1]), "98,1");
    ASSERT_TRUE(m_main.m_actionButton.IsWindowEnabled());

    std::map<BYTE, std::vector<WORD>> expected = DeviceWords();
    expected[0x15][4] = 9810;
    PressSave();
    EXPECT_EQ(DeviceWords(), expected);
    EXPECT_EQ(StatusLine(), "Device setting saved successfully");
    EXPECT_EQ(TextOf(fm.m_presetEdits[1]), "98,1") << "read back from the headset";
    EXPECT_TRUE(m_boxes.empty());
}

// A headset whose Audio Boost row shares settings word 0 with its intercom
// rows, entered as the recognition leaves it: the row keeps the state the
// click gave it when a later click builds the grid anew.
class SettingsRoadAudioBoostTest : public SettingsRoadTest
{
protected:
    static constexpr int ROW_AUDIO_BOOST = 4;
    static constexpr int ROW_HD_INTERCOM = 8;

    void EnterRecognizedHeadset()
    {
        constexpr WORD id = 0x3221;
        DeviceEdit(m_main)->m_productId = id;
        DeviceEdit(m_main)->m_deviceStatusWord = id;
        DeviceEdit(m_main)->m_deviceRecognized = TRUE;
        DeviceEdit(m_main)->m_deviceSettings.m_productId = id;
        DeviceEdit(m_main)->m_deviceSettings.m_firmwareVersion = {1, 0, 0, 0};
        {
            DeviceEdit device(m_main);
            GetSettingSubPages(id, 1, 0, &device->m_subPageCount, device->m_subPageKinds,
                               &device->m_subPageIndex, 0);
        }
        m_main.ShowDeviceSettingPage(TRUE);
        PumpMessages();
    }
};

TEST_F(SettingsRoadAudioBoostTest, TheAudioBoostRowKeepsItsClickWhenTheGridIsBuiltAnew)
{
    EnterRecognizedHeadset();
    ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING);
    ASSERT_EQ(Grid().GetItemText(ROW_AUDIO_BOOST, 1), "Audio Boost");
    ASSERT_EQ(Grid().GetItemText(ROW_HD_INTERCOM, 1), "HD Intercom");
    ASSERT_EQ(GridValues()[ROW_AUDIO_BOOST], "0");
    ToggleCell(ROW_AUDIO_BOOST);
    EXPECT_EQ(GridValues()[ROW_AUDIO_BOOST], "1");

    // HD Intercom switched on clears the intercom it excludes and builds the grid anew.
    ToggleCell(ROW_HD_INTERCOM);
    EXPECT_EQ(GridValues()[ROW_HD_INTERCOM], "0");
    EXPECT_EQ(GridValues()[ROW_AUDIO_BOOST], "1") << "the row shows what the save will write";
    EXPECT_EQ(m_main.m_settingPage.m_workingSettings.m_settings[0], 0x0C00);
    EXPECT_TRUE(m_main.m_actionButton.IsWindowEnabled());
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(SettingsRoadTest, CancelBringsBackTheHeadsetsValuesAndDefaultSavesTheModelDefaults)
{
    RecognizeAndOpenSettings();
    const std::vector<std::string> stored = GridValues();
    ToggleCell(ROW_SIDETONE);
    ToggleCell(ROW_VOLUME_MANAGEMENT);
    ASSERT_TRUE(m_main.m_actionButton.IsWindowEnabled());
    UiClick(m_main.m_settingPage.m_cancelButton);
    EXPECT_EQ(GridValues(), stored);
    EXPECT_FALSE(m_main.m_actionButton.IsWindowEnabled());

    // DEFAULT: the model's defaults, the unit language kept as the headset has it.
    DeviceSettings defaults;
    CopySettingsWithModelDefaults(defaults, m_main.Device().m_deviceSettings);
    defaults.m_settings[3] = m_main.Device().m_deviceSettings.m_settings[3];
    UiClick(m_main.m_settingPage.m_defaultButton);
    EXPECT_EQ(GridValues()[ROW_UNIT_LANGUAGE], "list 2");
    std::map<BYTE, std::vector<WORD>> expected = DeviceWords();
    for (int i = 0; i < 4; ++i)
        expected[4][i] = static_cast<WORD>(defaults.m_settings[i]);
    expected[9] = {static_cast<WORD>((defaults.m_settings[39] ? 1 : 0) | (defaults.m_settings[40] ? 2 : 0))};
    ASSERT_NE(expected, DeviceWords()) << "the defaults differ from what the headset holds";
    const std::vector<std::string> shownDefaults = GridValues();
    ASSERT_TRUE(m_main.m_actionButton.IsWindowEnabled());
    PressSave();
    EXPECT_EQ(DeviceWords(), expected);
    EXPECT_EQ(m_main.Page(), PAGE_DEVICE_SETTING);
    EXPECT_EQ(StatusLine(), "Device setting saved successfully");
    EXPECT_EQ(GridValues(), shownDefaults);
}

TEST_F(SettingsRoadTest, LeavingWithChangesAsksAndNoDiscardsWhileYesSavesThenGoesOn)
{
    RecognizeAndOpenSettings();
    const std::map<BYTE, std::vector<WORD>> stored = DeviceWords();
    const size_t writesBefore = WritesReceived();

    ToggleCell(ROW_SIDETONE);
    m_answers = {IDCANCEL}; // NO
    Press(IDC_PAGE_WELCOME);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "Would you like to save DEVICE SETTING changes?");
    EXPECT_EQ(m_boxes[0].cancelCaption, "NO");
    EXPECT_EQ(m_boxes[0].okCaption, "YES");
    EXPECT_EQ(m_main.Page(), PAGE_WELCOME);
    EXPECT_FALSE(m_main.Device().m_deviceRecognized);
    EXPECT_EQ(WritesReceived(), writesBefore) << "NO writes nothing";
    EXPECT_EQ(DeviceWords(), stored);

    RecognizeAndOpenSettings();
    EXPECT_EQ(GridValues()[ROW_SIDETONE], "0") << "the discarded change is gone";

    // YES on the way back to the update page: saved, then the update page.
    ToggleCell(ROW_SIDETONE);
    m_answers = {IDOK};
    Press(IDC_BACK);
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes[1].text, "Would you like to save DEVICE SETTING changes?");
    std::map<BYTE, std::vector<WORD>> expected = stored;
    expected[4][0] = 0x0000;
    EXPECT_EQ(DeviceWords(), expected);
    EXPECT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE) << "the page the user asked for";
    EXPECT_TRUE(m_main.Device().m_deviceRecognized);
    EXPECT_EQ(StatusLine(), "Device setting saved successfully");
    EXPECT_EQ(m_boxes.size(), 2u);

    // YES on the way to the WELCOME page.
    Tick(500);
    Press(IDC_NEXT);
    ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING);
    EXPECT_EQ(GridValues()[ROW_SIDETONE], "1");
    ToggleCell(ROW_SIDETONE);
    m_answers = {IDOK};
    Press(IDC_PAGE_WELCOME);
    EXPECT_EQ(DeviceWords(), stored);
    EXPECT_EQ(m_main.Page(), PAGE_WELCOME);
    EXPECT_EQ(StatusLine(), "Device setting saved successfully");
    EXPECT_EQ(m_boxes.size(), 3u) << "asked once";
    EXPECT_FALSE(m_main.IsBusy());
}

TEST_F(SettingsRoadTest, UnplugDuringASaveShowsTheFailureAndSavesNothing)
{
    RecognizeAndOpenSettings();
    const std::map<BYTE, std::vector<WORD>> stored = DeviceWords();
    ToggleCell(ROW_SIDETONE);
    // The save asks the version, writes key 9, then key 4: the headset is gone with that request.
    m_device->Faults().unplugAfterRequests = static_cast<int>(m_device->Received().size()) + 3;
    // OK to the failure; the page still holds the change, so the WELCOME page
    // asks to save it: YES fails the same way, then NO.
    m_answers = {IDOK, IDOK, IDOK, IDCANCEL};
    PressSave();

    ASSERT_FALSE(m_device->IsPresent());
    ASSERT_EQ(m_device->ReceivedCommands(4).back()[2], 4) << "it vanished with the key-4 write";
    EXPECT_EQ(DeviceWords()[4], stored.at(4)) << "the headset took nothing";
    ASSERT_EQ(m_boxes.size(), 4u);
    const std::string failure = "Recognized device is not connected or is not the same as the connected "
                                "device.\nSelect appropriate device.\n";
    for (size_t i : {0u, 2u})
    {
        EXPECT_EQ(m_boxes[i].text, failure);
        EXPECT_EQ(m_boxes[i].iconKind, 1);
        EXPECT_EQ(m_boxes[i].cancelCaption, "");
        EXPECT_EQ(m_boxes[i].okCaption, "OK");
        EXPECT_EQ(m_boxes[i + 1].text, "Would you like to save DEVICE SETTING changes?");
    }
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_EQ(m_main.Page(), PAGE_WELCOME);
    EXPECT_FALSE(m_main.Device().m_deviceRecognized);
    EXPECT_EQ(StatusLine(), "Failed to save device setting. Not the recognized device");
    EXPECT_FALSE(m_main.StatusIsNormal());

    // Plugged in again and recognised: the page shows what the headset still holds.
    m_device->Plug();
    RecognizeAndOpenSettings();
    EXPECT_EQ(GridValues()[ROW_SIDETONE], "0");
    EXPECT_FALSE(m_main.m_actionButton.IsWindowEnabled());
    EXPECT_EQ(m_boxes.size(), 4u);
}

// The road of this build's target headset behind the DFU library, from
// firmware 4.2 on: classic rows on the first page, then the speed-dial page.
class SettingsRoadChipTest : public SettingsRoadWindow
{
protected:
    static constexpr WORD TARGET = 0x4D10;
    static constexpr WORD KEY_FEATURE_BITS = 0x028E;
    static constexpr WORD KEY_EDR_MASK = 0x00EF;

    void SetUp() override
    {
        SettingsRoadWindow::SetUp();
        m_headset.AddUsbDevice(FormatUsbHardwareId(MAKER_USB_VENDOR_ID, TARGET, 0x0100));
        m_chip = &m_bus.Attach(MAKER_USB_VENDOR_ID, TARGET);
        m_chip->SetKey(0x02A3, {TARGET});
        m_chip->SetKey(0x0001, {0x0012, 0x3456, 0x007D, 0x001A}); // address 001A7D 123456
        m_chip->SetKeyBytes(0x0108, "YORSKE 2");
        m_chip->SetKey(0x02A4, {43, 0}); // firmware 4.3
        // VOX Intercom (bit 1), PLC (bit 4) and Microphone Boosting (bit 6) on; EDR on (bit 2 clear).
        m_chip->SetKey(KEY_FEATURE_BITS, {0x0052, 0x0000});
        m_chip->SetKey(0x2280, Units("112"));
        m_chip->SetKey(0x2282, Units("0049301234"));
    }

    // A speed-dial number as the store keeps it: one unit per character.
    static std::vector<WORD> Units(const char* text)
    {
        std::vector<WORD> units;
        for (const char* c = text; *c; ++c)
            units.push_back(static_cast<BYTE>(*c));
        return units;
    }
    // The keys that the chip's store holds, each with its words.
    std::map<WORD, std::vector<WORD>> StoredKeys(std::initializer_list<WORD> keys)
    {
        std::map<WORD, std::vector<WORD>> stored;
        for (WORD key : keys)
            if (m_chip->HasKey(key))
                stored[key] = m_chip->Key(key);
        return stored;
    }
    std::vector<WORD> WrittenKeys()
    {
        std::vector<WORD> keys;
        for (const SimulatedChip::KeyWrite& write : m_chip->Writes())
            keys.push_back(write.key);
        return keys;
    }
    CButton& Radio(int id) { return *static_cast<CButton*>(m_main.m_settingPage.GetDlgItem(id)); }

    SimulatedChip* m_chip = nullptr;
};

TEST_F(SettingsRoadChipTest, ClassicRowsAndSpeedDialNumbersAreSavedToTheHeadset)
{
    RecognizeAndOpenSettings();
    EXPECT_EQ(TextOf(m_main.m_deviceNameText), "YORSKE 2");
    EXPECT_EQ(TextOf(m_main.m_deviceVersionText), "v4.3");
    CDialogDeviceSetting& page = m_main.m_settingPage;
    ASSERT_FALSE(page.m_settingsGrid.IsWindowVisible()) << "this headset has the classic rows";
    // VOX Phone, VOX Intercom, EDR and Microphone Boosting as the headset holds them.
    EXPECT_EQ(Radio(1039).GetCheck(), BST_CHECKED);
    EXPECT_EQ(Radio(1041).GetCheck(), BST_CHECKED);
    EXPECT_EQ(Radio(1045).GetCheck(), BST_CHECKED);
    EXPECT_EQ(Radio(1058).GetCheck(), BST_CHECKED);
    EXPECT_FALSE(m_main.m_actionButton.IsWindowEnabled());

    UiClick(Radio(1038)); // VOX Phone: Enable
    UiClick(Radio(1046)); // EDR: Disable
    ASSERT_TRUE(m_main.m_actionButton.IsWindowEnabled());
    const std::vector<WORD> numbers[] = {Units("112"), Units("0049301234")};
    PressSave();

    EXPECT_EQ(WrittenKeys(), (std::vector<WORD>{KEY_EDR_MASK, KEY_FEATURE_BITS}));
    EXPECT_EQ(m_chip->Key(KEY_FEATURE_BITS), (std::vector<WORD>{0x0057, 0x0000}));
    EXPECT_EQ(m_chip->Key(KEY_EDR_MASK), (std::vector<WORD>{0xFEFF, 0xF88F, 0x1E18, 0x8359}));
    EXPECT_EQ(m_chip->Key(0x2280), numbers[0]);
    EXPECT_EQ(m_chip->Key(0x2282), numbers[1]);
    EXPECT_EQ(m_main.Page(), PAGE_DEVICE_SETTING);
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_EQ(StatusLine(), "Device setting saved successfully");
    EXPECT_EQ(Radio(1038).GetCheck(), BST_CHECKED) << "read back from the headset";
    EXPECT_EQ(Radio(1046).GetCheck(), BST_CHECKED);
    EXPECT_EQ(Radio(1041).GetCheck(), BST_CHECKED);
    EXPECT_FALSE(m_main.m_actionButton.IsWindowEnabled());
    EXPECT_TRUE(m_boxes.empty());

    // The second tab: the speed-dial page with the headset's numbers.
    ASSERT_TRUE(m_main.m_subPageButtonSecond.IsWindowEnabled());
    Press(IDC_SUBPAGE_SECOND);
    ASSERT_EQ(m_main.Page(), PAGE_SPEED_DIAL);
    CDialogDeviceSettingSpeedDial& dial = m_main.m_speedDialPage;
    EXPECT_EQ(TextOf(dial.m_numberEdits[0]), "112");
    EXPECT_EQ(TextOf(dial.m_numberEdits[1]), "");
    EXPECT_EQ(TextOf(dial.m_numberEdits[2]), "0049301234");
    dial.m_numberEdits[1].SetWindowText("+49 (30) 555-1234");
    PumpMessages();
    EXPECT_EQ(TextOf(dial.m_numberEdits[1]), "+49305551234");
    ASSERT_TRUE(m_main.m_actionButton.IsWindowEnabled());
    const std::vector<WORD> featureBits = m_chip->Key(KEY_FEATURE_BITS);
    const size_t writesBefore = m_chip->Writes().size();
    PressSave();

    std::vector<WORD> second = Units("+49305551234");
    std::vector<WORD> written = WrittenKeys();
    EXPECT_EQ(std::vector<WORD>(written.begin() + static_cast<long>(writesBefore), written.end()),
              (std::vector<WORD>{0x2280, 0x2281, 0x2282}));
    auto unitsOf = [this](WORD key)
    {
        std::vector<WORD> units = m_chip->Key(key);
        while (!units.empty() && units.back() == 0)
            units.pop_back();
        return units;
    };
    EXPECT_EQ(unitsOf(0x2280), numbers[0]);
    EXPECT_EQ(unitsOf(0x2281), second);
    EXPECT_EQ(unitsOf(0x2282), numbers[1]);
    EXPECT_EQ(m_chip->Key(KEY_FEATURE_BITS), featureBits) << "the first page's settings stay";
    EXPECT_EQ(m_main.Page(), PAGE_SPEED_DIAL);
    EXPECT_EQ(StatusLine(), "Device setting saved successfully");
    EXPECT_EQ(TextOf(dial.m_numberEdits[1]), "+49305551234") << "read back from the headset";
    EXPECT_FALSE(m_main.m_actionButton.IsWindowEnabled());

    // DEFAULT empties the numbers; CANCEL brings the headset's back.
    UiClick(dial.m_defaultButton);
    EXPECT_EQ(TextOf(dial.m_numberEdits[0]), "");
    EXPECT_TRUE(m_main.m_actionButton.IsWindowEnabled());
    UiClick(dial.m_cancelButton);
    EXPECT_EQ(TextOf(dial.m_numberEdits[0]), "112");
    EXPECT_FALSE(m_main.m_actionButton.IsWindowEnabled());
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(SettingsRoadTest, FmRadioSwitchedOffInTheGridGreysTheFmPageOut)
{
    RecognizeAndOpenSettings();
    ToggleCell(ROW_FM_RADIO);
    PressSave();
    EXPECT_EQ(m_device->SettingWords(9), std::vector<WORD>{0x0002}) << "smartphone connection alone";
    EXPECT_EQ(m_device->SettingWords(4), kMainWords);
    EXPECT_EQ(GridValues()[ROW_FM_RADIO], "1");

    Press(IDC_SUBPAGE_SECOND);
    ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING_SECOND);
    CDialogDeviceSettingSecond& fm = m_main.m_settingSecondPage;
    EXPECT_EQ(TextOf(fm.m_note),
              "The FM Radio settings are only active when the FM Radio feature is enabled.");
    EXPECT_FALSE(fm.m_regionList.IsWindowEnabled());
    EXPECT_FALSE(fm.m_presetChecks[0].IsWindowEnabled());
    EXPECT_FALSE(fm.m_defaultButton.IsWindowEnabled());
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(SettingsRoadTest, KeysAfterAGridClickPressNoButtonAndKeepTheEdit)
{
    RecognizeAndOpenSettings();
    ToggleCell(ROW_SIDETONE);
    PickInCell(ROW_MIC_SENSITIVITY, 3);
    const std::vector<std::string> edited = GridValues();
    const DeviceSettings working = m_main.m_settingPage.m_workingSettings;
    ASSERT_TRUE(m_main.m_actionButton.IsWindowEnabled());
    CWnd* focus = CWnd::GetFocus();
    EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, static_cast<int>(IDC_SETTING_GRID))
        << "the grid keeps the focus through the refresh";

    for (UINT key : {VK_SPACE, VK_RETURN, VK_ESCAPE})
    {
        UiPressKey(m_main, key);
        EXPECT_FALSE(m_main.m_settingPage.m_workingSettings.DiffersFrom(working, FALSE)) << "key " << key;
        EXPECT_EQ(GridValues(), edited) << "key " << key;
        EXPECT_TRUE(m_main.IsWindowVisible()) << "key " << key;
        EXPECT_EQ(m_main.Page(), PAGE_DEVICE_SETTING) << "key " << key;
    }
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(m_main.m_actionButton.IsWindowEnabled()) << "the edit is still there to save";
}

// A headset of the report-protocol family whose VOX Sensitivity lives in
// settings word 14, written under a key of its own: entered as a recognition
// of another build leaves the main window, its vendor interface open.
class SettingsRoadVoxSensitivityTest : public SettingsRoadTest
{
protected:
    static constexpr WORD HEADSET_5420 = 0x5420;
    static constexpr int ROW_VOX_SENSITIVITY = 8;
    static constexpr BYTE KEY_VOX_SENSITIVITY = 20;

    void SetUp() override
    {
        SettingsRoadTest::SetUp();
        SimulatedDeviceSetup setup;
        setup.productId = HEADSET_5420;
        setup.version = {1, 0, 0, 0};
        setup.settings[KEY_VOX_SENSITIVITY] = {3};
        m_headset5420 = &m_headset.AddDevice(setup);
    }

    void EnterRecognizedHeadset()
    {
        DeviceEdit(m_main)->m_productId = HEADSET_5420;
        DeviceEdit(m_main)->m_deviceStatusWord = HEADSET_5420;
        DeviceEdit(m_main)->m_deviceRecognized = TRUE;
        DeviceEdit(m_main)->m_deviceSettings = DeviceSettings();
        DeviceEdit(m_main)->m_deviceSettings.m_productId = HEADSET_5420;
        DeviceEdit(m_main)->m_deviceSettings.m_firmwareVersion = {1, 0, 0, 0};
        DeviceEdit(m_main)->m_deviceSettings.m_settings[14] = 3; // VOX Sensitivity level 3
        DeviceEdit(m_main)->m_hidHandle = OpenHidDevice(HEADSET_5420);
        ASSERT_NE(m_main.Device().m_hidHandle, nullptr);
        {
            DeviceEdit device(m_main);
            GetSettingSubPages(HEADSET_5420, 1, 0, &device->m_subPageCount, device->m_subPageKinds,
                               &device->m_subPageIndex, 0);
        }
        m_main.ShowDeviceSettingPage(TRUE);
        PumpMessages();
        ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING);
        ASSERT_EQ(Grid().GetItemText(ROW_VOX_SENSITIVITY, 1), "VOX Sensitivity");
        ASSERT_EQ(GridValues()[ROW_VOX_SENSITIVITY], "list 2");
        ASSERT_FALSE(m_main.m_actionButton.IsWindowEnabled());
    }
    std::vector<WORD> StoredVoxSensitivity() { return m_headset5420->Setup().settings[KEY_VOX_SENSITIVITY]; }

    SimulatedHidDevice* m_headset5420 = nullptr;
};

TEST_F(SettingsRoadVoxSensitivityTest, APickLightsSaveAsksOnLeavingAndReachesTheHeadset)
{
    EnterRecognizedHeadset();
    PickInCell(ROW_VOX_SENSITIVITY, 4);
    EXPECT_EQ(GridValues()[ROW_VOX_SENSITIVITY], "list 4");
    EXPECT_TRUE(m_main.m_actionButton.IsWindowEnabled()) << "SAVE lights";

    // Leaving asks; NO drops the pick and writes nothing.
    m_answers = {IDCANCEL};
    Press(IDC_PAGE_WELCOME);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "Would you like to save DEVICE SETTING changes?");
    EXPECT_EQ(m_main.Page(), PAGE_WELCOME);
    EXPECT_TRUE(m_headset5420->ReceivedCommands(4).empty());
    EXPECT_EQ(StoredVoxSensitivity(), std::vector<WORD>{3});

    // Picked again and saved: the headset holds level 5.
    EnterRecognizedHeadset();
    PickInCell(ROW_VOX_SENSITIVITY, 4);
    ASSERT_TRUE(m_main.m_actionButton.IsWindowEnabled());
    PressSave();
    EXPECT_EQ(StoredVoxSensitivity(), std::vector<WORD>{5});
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_EQ(m_boxes.size(), 1u) << "the save failed nowhere";
}

// A headset of the key-4 family whose HD Speaker Accessory lives in settings
// word 4 (bits 0-3: 10 with the accessory, 8 without), which it is written
// only from firmware 1.1 on; before, key 4 carries words 0 to 3. Entered as a
// recognition of another build leaves the main window, its vendor interface
// open.
class SettingsRoadHdSpeakerTest : public SettingsRoadTest
{
protected:
    static constexpr WORD HEADSET_3215 = 0x3215;
    static constexpr int ROW_HD_SPEAKER_ACCESSORY = 2;
    static constexpr BYTE KEY_MAIN = 4;

    void EnterRecognizedHeadset(FirmwareVersion version, std::vector<WORD> stored)
    {
        SimulatedDeviceSetup setup;
        setup.productId = HEADSET_3215;
        setup.version = {static_cast<BYTE>(version.m_major), static_cast<BYTE>(version.m_minor), 0, 0};
        setup.settings[KEY_MAIN] = stored;
        m_headset3215 = &m_headset.AddDevice(setup);

        DeviceEdit(m_main)->m_productId = HEADSET_3215;
        DeviceEdit(m_main)->m_deviceStatusWord = HEADSET_3215;
        DeviceEdit(m_main)->m_deviceRecognized = TRUE;
        DeviceEdit(m_main)->m_deviceSettings = DeviceSettings();
        DeviceEdit(m_main)->m_deviceSettings.m_productId = HEADSET_3215;
        DeviceEdit(m_main)->m_deviceSettings.m_firmwareVersion = version;
        DeviceEdit(m_main)->m_deviceSettings.m_deviceVersion01 = version;
        DeviceEdit(m_main)->m_deviceSettings.m_settings[4] = 10; // the accessory fitted
        DeviceEdit(m_main)->m_hidHandle = OpenHidDevice(HEADSET_3215);
        ASSERT_NE(m_main.Device().m_hidHandle, nullptr);
        {
            DeviceEdit device(m_main);
            GetSettingSubPages(HEADSET_3215, version.m_major, version.m_minor, &device->m_subPageCount,
                               device->m_subPageKinds, &device->m_subPageIndex, 0);
        }
        m_main.ShowDeviceSettingPage(TRUE);
        PumpMessages();
        ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING);
        ASSERT_EQ(Grid().GetItemText(ROW_HD_SPEAKER_ACCESSORY, 1), "HD Speaker Accessory");
        ASSERT_FALSE(m_main.m_actionButton.IsWindowEnabled());
    }
    bool RowOffered(int row) { return (Grid().GetCell(row, 2)->GetStyle() & CELL_STYLE_DISABLED) == 0; }
    std::vector<WORD> StoredMainWords() { return m_headset3215->Setup().settings[KEY_MAIN]; }

    SimulatedHidDevice* m_headset3215 = nullptr;
};

TEST_F(SettingsRoadHdSpeakerTest, BeforeFirmware11TheRowIsShownButNotOffered)
{
    EnterRecognizedHeadset({1, 0, 0, 0}, Words({0, 0, 0, 0}));
    EXPECT_FALSE(RowOffered(ROW_HD_SPEAKER_ACCESSORY));
    const std::vector<std::string> shown = GridValues();

    ToggleCell(ROW_HD_SPEAKER_ACCESSORY);
    EXPECT_EQ(GridValues(), shown) << "a click on the row changes nothing";
    EXPECT_EQ(m_main.m_settingPage.m_workingSettings.m_settings[4], 10);
    EXPECT_FALSE(m_main.m_actionButton.IsWindowEnabled()) << "SAVE stays grey";
    Press(IDC_PAGE_WELCOME);
    EXPECT_EQ(m_main.Page(), PAGE_WELCOME);
    EXPECT_TRUE(m_boxes.empty()) << "leaving asks nothing";
    EXPECT_TRUE(m_headset3215->ReceivedCommands(4).empty());
}

TEST_F(SettingsRoadHdSpeakerTest, FromFirmware11AClickReachesTheHeadset)
{
    EnterRecognizedHeadset({1, 1, 0, 0}, Words({0, 0, 0, 0, 10}));
    EXPECT_TRUE(RowOffered(ROW_HD_SPEAKER_ACCESSORY));
    const std::string before = GridValues()[ROW_HD_SPEAKER_ACCESSORY];

    ToggleCell(ROW_HD_SPEAKER_ACCESSORY);
    EXPECT_NE(GridValues()[ROW_HD_SPEAKER_ACCESSORY], before);
    ASSERT_TRUE(m_main.m_actionButton.IsWindowEnabled()) << "SAVE lights";
    PressSave();
    // The accessory off (8) and, by the rule, Audio Boost on (word 0 bit 10).
    EXPECT_EQ(StoredMainWords(), Words({0x0400, 0, 0, 0, 8}));
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_TRUE(m_boxes.empty()) << "the save failed nowhere";
}

// Headsets of the key-4 family that hold more settings words than their older
// firmware is written: 0x3215 words 0 to 3 before 1.1 (HD Speaker Accessory
// lives in word 4), 0x3170 words 0 and 1 before 1.2 (Audio Equalizer and HD
// Voice live in word 3). Each is recognised with its key-4 words read as the
// program reads them, entered as a recognition of another build leaves the
// main window.
struct DefaultRoadCase
{
    const char* name;
    WORD productId;
    FirmwareVersion version;
    // The first word the save leaves out.
    int firstWordNotWritten;
    // The grid rows that show those words.
    std::vector<int> rowsNotWritten;
};

void PrintTo(const DefaultRoadCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettingsRoadDefaultTest : public SettingsRoadTest, public ::testing::WithParamInterface<DefaultRoadCase>
{
protected:
    static constexpr BYTE KEY_MAIN = 4;
    // VOX Phone, Sidetone and Zarerozo on (word 0), VOX Sensitivity 1 and
    // volume management off (word 1); in word 3 an Audio Equalizer preset
    // (bits 11 to 13) with HD Voice (bit 10) off; in word 4 no HD speaker
    // accessory. DEFAULT would set word 3's equalizer off and HD Voice on, and
    // word 4's accessory.
    const std::vector<WORD> kStored = {0x0301, 0x0041, 0x0000, 0x3800, 0x0000};

    void AddHeadsetOfCase()
    {
        const DefaultRoadCase& c = GetParam();
        SimulatedDeviceSetup setup;
        setup.productId = c.productId;
        setup.version = {static_cast<BYTE>(c.version.m_major), static_cast<BYTE>(c.version.m_minor), 0, 0};
        setup.settings[KEY_MAIN] = kStored;
        m_headsetOfCase = &m_headset.AddDevice(setup);
    }
    // The recognition's record from what the headset holds, and the page entered.
    void RecognizeAndEnter()
    {
        const DefaultRoadCase& c = GetParam();
        DeviceEdit(m_main)->m_productId = c.productId;
        DeviceEdit(m_main)->m_deviceStatusWord = c.productId;
        DeviceEdit(m_main)->m_deviceRecognized = TRUE;
        if (m_main.Device().m_hidHandle)
            CloseHandle(m_main.Device().m_hidHandle);
        DeviceEdit(m_main)->m_hidHandle = OpenHidDevice(c.productId);
        ASSERT_NE(m_main.Device().m_hidHandle, nullptr);
        DeviceSettings record;
        record.m_productId = c.productId;
        record.m_firmwareVersion = c.version;
        record.m_deviceVersion01 = c.version;
        // As the recognition does it: on a worker, not on the window's thread.
        BOOL read = FALSE;
        HANDLE handle = m_main.Device().m_hidHandle;
        std::thread([&] { read = ReadSettingsOverHid(handle, record); }).join();
        ASSERT_TRUE(read);
        DeviceEdit(m_main)->m_deviceSettings = record;
        {
            DeviceEdit device(m_main);
            GetSettingSubPages(c.productId, c.version.m_major, c.version.m_minor, &device->m_subPageCount,
                               device->m_subPageKinds, &device->m_subPageIndex, 0);
        }
        m_main.ShowDeviceSettingPage(TRUE);
        PumpMessages();
        ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING);
        ASSERT_TRUE(Grid().IsWindowVisible());
        ASSERT_FALSE(m_main.m_actionButton.IsWindowEnabled());
    }
    std::vector<WORD> StoredMainWords() { return m_headsetOfCase->Setup().settings[KEY_MAIN]; }

    SimulatedHidDevice* m_headsetOfCase = nullptr;
};

TEST_P(SettingsRoadDefaultTest, DefaultThenSaveShowsWhatANewRecognitionShows)
{
    AddHeadsetOfCase();
    RecognizeAndEnter();
    const std::vector<std::string> recognized = GridValues();

    UiClick(m_main.m_settingPage.m_defaultButton);
    PumpMessages();
    const std::vector<std::string> defaults = GridValues();
    ASSERT_NE(defaults, recognized) << "DEFAULT changes the written words";
    ASSERT_TRUE(m_main.m_actionButton.IsWindowEnabled()) << "SAVE lights";
    PressSave();
    EXPECT_EQ(StatusLine(), "Device setting saved successfully");
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_TRUE(m_boxes.empty()) << "the save failed nowhere";
    const std::vector<WORD> stored = StoredMainWords();
    ASSERT_EQ(stored.size(), kStored.size());
    EXPECT_NE(stored, kStored) << "the written words took the defaults";
    for (size_t word = static_cast<size_t>(GetParam().firstWordNotWritten); word < kStored.size(); ++word)
        EXPECT_EQ(stored[word], kStored[word]) << "word " << word << " is not written to this firmware";

    // The program's recognition after the save knows these headsets only from
    // another build; the headset is entered again with its words read anew.
    Press(IDC_PAGE_WELCOME);
    ASSERT_EQ(m_main.Page(), PAGE_WELCOME);
    EXPECT_TRUE(m_boxes.empty()) << "nothing left to save";
    RecognizeAndEnter();
    EXPECT_EQ(GridValues(), defaults) << "a new recognition shows what the page showed after DEFAULT";
}

TEST_P(SettingsRoadDefaultTest, AClickOnARowOfAWordNotWrittenChangesNothing)
{
    AddHeadsetOfCase();
    RecognizeAndEnter();
    const std::vector<std::string> shown = GridValues();
    const DeviceSettings record = m_main.m_settingPage.m_workingSettings;
    for (int row : GetParam().rowsNotWritten)
    {
        ASSERT_NE(Grid().GetCell(row, 2)->GetStyle() & CELL_STYLE_DISABLED, 0u)
            << "row " << row << " is greyed";
        if (dynamic_cast<CCellComboBox*>(Grid().GetCell(row, 2)))
        {
            CRect cell;
            ASSERT_TRUE(Grid().GetSubItemRect(row, 2, LVIR_LABEL, cell));
            UiClickAt(Grid(), cell.CenterPoint());
            PumpMessages();
        }
        else
            ToggleCell(row);
        EXPECT_EQ(GridValues(), shown) << "row " << row;
        const DeviceSettings& working = m_main.m_settingPage.m_workingSettings;
        for (int word = 0; word < SETTINGS_WORD_COUNT; ++word)
            EXPECT_EQ(working.m_settings[word], record.m_settings[word])
                << "row " << row << ", word " << word;
        EXPECT_FALSE(m_main.m_actionButton.IsWindowEnabled()) << "row " << row << ": SAVE stays grey";
    }
    Press(IDC_PAGE_WELCOME);
    EXPECT_EQ(m_main.Page(), PAGE_WELCOME);
    EXPECT_TRUE(m_boxes.empty()) << "leaving asks nothing";
    EXPECT_TRUE(m_headsetOfCase->ReceivedCommands(4).empty());
}

INSTANTIATE_TEST_SUITE_P(
    OlderFirmware, SettingsRoadDefaultTest,
    ::testing::Values(DefaultRoadCase{"Headset3215At10", 0x3215, {1, 0, 0, 0}, 4, {2}},
                      DefaultRoadCase{"Headset3170At10", 0x3170, {1, 0, 0, 0}, 2, {0, 1, 6}},
                      DefaultRoadCase{"Headset3170At11", 0x3170, {1, 1, 0, 0}, 2, {0, 1, 6}}),
    [](const ::testing::TestParamInfo<DefaultRoadCase>& info) { return info.param.name; });

// Headset 0x3170 holding HD Voice on (word 3 bit 10): switching Bluetooth
// Intercom on (row 4) switches HD Intercom and HD Voice off. Before 1.2 the save
// sends words 0 and 1 only, so the headset keeps HD Voice on whatever the page
// holds; the click leaves the withheld HD Voice row, the record the program
// keeps after SAVE and the headset in agreement. From 1.2 the headset is sent
// word 3 and HD Voice goes off with the click.
struct IntercomRoadCase
{
    const char* name;
    FirmwareVersion version;
    // word 1 bit 11: Bluetooth Intercom already on
    bool intercomOn;
    // DEFAULT pressed before the click
    bool defaultFirst;
};

void PrintTo(const IntercomRoadCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettingsRoadIntercomTest : public SettingsRoadTest,
                                 public ::testing::WithParamInterface<IntercomRoadCase>
{
protected:
    static constexpr WORD HEADSET_3170 = 0x3170;
    static constexpr BYTE KEY_MAIN = 4;
    static constexpr int ROW_INTERCOM = 4;
    static constexpr int ROW_HD_VOICE = 6;
    static constexpr WORD HD_VOICE = 0x0400;    // word 3
    static constexpr WORD HD_INTERCOM = 0x0800; // word 0
    static constexpr WORD INTERCOM = 0x0800;    // word 1

    void AddHeadset()
    {
        const IntercomRoadCase& c = GetParam();
        SimulatedDeviceSetup setup;
        setup.productId = HEADSET_3170;
        setup.version = {static_cast<BYTE>(c.version.m_major), static_cast<BYTE>(c.version.m_minor), 0, 0};
        // VOX Phone, Sidetone and Zarerozo on, HD Intercom on unless Intercom
        // is; an equalizer preset and HD Voice on in word 3.
        setup.settings[KEY_MAIN] = {static_cast<WORD>(c.intercomOn ? 0x0301 : 0x0301 | HD_INTERCOM),
                                    static_cast<WORD>(c.intercomOn ? 0x0041 | INTERCOM : 0x0041), 0x0000,
                                    static_cast<WORD>(0x1800 | HD_VOICE), 0x0000};
        m_headset3170 = &m_headset.AddDevice(setup);
    }
    // The recognition's record from what the headset holds, and the page
    // entered, as a recognition of another build leaves the main window.
    void RecognizeAndEnter()
    {
        const IntercomRoadCase& c = GetParam();
        DeviceEdit(m_main)->m_productId = HEADSET_3170;
        DeviceEdit(m_main)->m_deviceStatusWord = HEADSET_3170;
        DeviceEdit(m_main)->m_deviceRecognized = TRUE;
        if (m_main.Device().m_hidHandle)
            CloseHandle(m_main.Device().m_hidHandle);
        DeviceEdit(m_main)->m_hidHandle = OpenHidDevice(HEADSET_3170);
        ASSERT_NE(m_main.Device().m_hidHandle, nullptr);
        DeviceSettings record;
        record.m_productId = HEADSET_3170;
        record.m_firmwareVersion = c.version;
        record.m_deviceVersion01 = c.version;
        // As the recognition does it: on a worker, not on the window's thread.
        BOOL read = FALSE;
        HANDLE handle = m_main.Device().m_hidHandle;
        std::thread([&] { read = ReadSettingsOverHid(handle, record); }).join();
        ASSERT_TRUE(read);
        DeviceEdit(m_main)->m_deviceSettings = record;
        {
            DeviceEdit device(m_main);
            GetSettingSubPages(HEADSET_3170, c.version.m_major, c.version.m_minor, &device->m_subPageCount,
                               device->m_subPageKinds, &device->m_subPageIndex, 0);
        }
        m_main.ShowDeviceSettingPage(TRUE);
        PumpMessages();
        ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING);
        ASSERT_EQ(Grid().GetItemText(ROW_INTERCOM, 1).str(), "Bluetooth Intercom Rirurivu\u2122");
        ASSERT_EQ(Grid().GetItemText(ROW_HD_VOICE, 1).str(), "HD Voice");
    }
    // A click on the Enable half of a check-box cell, whatever it shows.
    void ClickEnableHalf(int row)
    {
        CRect cell;
        ASSERT_TRUE(Grid().GetSubItemRect(row, 2, LVIR_LABEL, cell));
        UiClickAt(Grid(), CPoint(cell.CenterPoint().x - 40, cell.CenterPoint().y));
        PumpMessages();
    }
    WORD StoredWord(int word) { return m_headset3170->Setup().settings[KEY_MAIN].at(word); }
    bool SentWord3() { return GetParam().version.m_minor >= 2; }

    SimulatedHidDevice* m_headset3170 = nullptr;
};

TEST_P(SettingsRoadIntercomTest, IntercomOnLeavesHdVoiceAsTheHeadsetThenHoldsIt)
{
    AddHeadset();
    ASSERT_NO_FATAL_FAILURE(RecognizeAndEnter());
    ASSERT_EQ(GridValues()[ROW_HD_VOICE], "0") << "HD Voice on: the Enable side marked";
    if (GetParam().defaultFirst)
    {
        UiClick(m_main.m_settingPage.m_defaultButton);
        PumpMessages();
    }
    ASSERT_NO_FATAL_FAILURE(ClickEnableHalf(ROW_INTERCOM));
    // The page's record, which becomes the program's record of the headset once
    // SAVE has run: Bluetooth Intercom on, HD Intercom off, and HD Voice as the
    // headset holds it before 1.2, off from 1.2.
    const DeviceSettings kept = m_main.m_settingPage.m_workingSettings;
    EXPECT_NE(kept.m_settings[1] & INTERCOM, 0);
    EXPECT_EQ(kept.m_settings[0] & HD_INTERCOM, 0);
    const bool hdVoiceAfter = !SentWord3();
    EXPECT_EQ((kept.m_settings[3] & HD_VOICE) != 0, hdVoiceAfter);
    EXPECT_EQ(GridValues()[ROW_HD_VOICE], hdVoiceAfter ? "0" : "1");
    const std::vector<std::string> shown = GridValues();

    const bool changed = m_main.m_actionButton.IsWindowEnabled();
    EXPECT_EQ(changed, GetParam().defaultFirst || !GetParam().intercomOn || SentWord3())
        << "SAVE lights exactly when a word the headset is sent changed";
    if (changed)
    {
        Press(IDC_ACTION);
        EXPECT_EQ(StatusLine(), "Device setting saved successfully");
        EXPECT_FALSE(m_main.IsBusy());
        EXPECT_TRUE(m_boxes.empty()) << "the save failed nowhere";
    }
    // The headset holds what the program keeps.
    EXPECT_EQ((StoredWord(3) & HD_VOICE) != 0, hdVoiceAfter) << "the headset's HD Voice";
    EXPECT_NE(StoredWord(1) & INTERCOM, 0) << "the headset's Bluetooth Intercom";
    EXPECT_EQ(StoredWord(0) & HD_INTERCOM, 0) << "the headset's HD Intercom";
    for (int word : {0, 1, 3})
        EXPECT_EQ(StoredWord(word), static_cast<WORD>(kept.m_settings[word])) << "word " << word;
    if (!SentWord3())
    {
        EXPECT_EQ(StoredWord(3), 0x1800 | HD_VOICE) << "word 3 is not written to this firmware";
    }

    // A later visit with the headset's words read anew shows what the page showed.
    Press(IDC_PAGE_WELCOME);
    ASSERT_EQ(m_main.Page(), PAGE_WELCOME);
    EXPECT_TRUE(m_boxes.empty()) << "nothing left to save";
    ASSERT_NO_FATAL_FAILURE(RecognizeAndEnter());
    EXPECT_EQ(GridValues(), shown);
}

INSTANTIATE_TEST_SUITE_P(
    Headset3170, SettingsRoadIntercomTest,
    ::testing::Values(IntercomRoadCase{"At10IntercomOn", {1, 0, 0, 0}, false, false},
                      IntercomRoadCase{"At11IntercomOn", {1, 1, 0, 0}, false, false},
                      IntercomRoadCase{"At10EnableClickedAgain", {1, 0, 0, 0}, true, false},
                      IntercomRoadCase{"At11EnableClickedAgain", {1, 1, 0, 0}, true, false},
                      IntercomRoadCase{"At10DefaultThenIntercomOn", {1, 0, 0, 0}, false, true},
                      IntercomRoadCase{"At11DefaultThenIntercomOn", {1, 1, 0, 0}, false, true},
                      IntercomRoadCase{"At12IntercomOn", {1, 2, 0, 0}, false, false},
                      IntercomRoadCase{"At12EnableClickedAgain", {1, 2, 0, 0}, true, false},
                      IntercomRoadCase{"At12DefaultThenIntercomOn", {1, 2, 0, 0}, false, true}),
    [](const ::testing::TestParamInfo<IntercomRoadCase>& info) { return info.param.name; });
