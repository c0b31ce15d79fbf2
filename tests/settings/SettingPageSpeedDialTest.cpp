// Page 7, speed-dial numbers, entered headless: typed numbers filtered and cut,
// DEFAULT, CANCEL and the change test, the inactive note, and ACTION writing
// through the speed-dial writer to the simulated headset, with the success
// and failure roads of the write-back frame; the saves write on their
// workers and the window's thread never waits.
#include "appservices/CDialogMessageBox.h"
#include "model/WizardPage.h"
#include "platform/ui/MessageLoop.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "settings/CDialogDeviceSetting.h"
#include "settings/CDialogDeviceSettingSecond.h"
#include "settings/CDialogDeviceSettingSpeedDial.h"
#include "tests/settings/SettingsWriterRig.h"
#include "tests/support/ModalHook.h"
#include "tests/support/NoWindowThreadWaits.h"
#include "tests/support/SettleDeviceRuns.h"
#include "tests/support/host/HostDeviceEdit.h"
#include "tests/support/host/PageHostFake.h"
#include "text/TextArrays.h"
#include "text/TextFunctions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Fixture that builds a fake main window with all three setting pages as children of its page
// area, and drives the speed-dial page through its edit boxes and command buttons. Each test gets
// a fresh rig, host and pages.
class SettingPageSpeedDialTest : public ::testing::Test
{
protected:
    // Resources are registered once per suite, before any dialog template such as
    // IDD_DEVICE_SETTING_SPEEDDIAL is created.
    static void SetUpTestSuite() { RegisterProgramResources(); }
    void SetUp() override
    {
        // The host must exist first because every page is created inside its m_pageArea. A failed
        // assertion ends SetUp before any page is built.
        ASSERT_TRUE(main.Create());
        // All three pages are created although most tests here touch only speed dial, because
        // SettingPageActionTest reuses this setup to drive the other two.
        ASSERT_TRUE(settingPage.Create(IDD_DEVICE_SETTING, &main.m_pageArea));
        ASSERT_TRUE(settingSecondPage.Create(IDD_DEVICE_SETTING_SECOND, &main.m_pageArea));
        ASSERT_TRUE(speedDialPage.Create(IDD_DEVICE_SETTING_SPEEDDIAL, &main.m_pageArea));
        // Showing the host matters because IsWindowVisible reports a child as visible only when
        // all its parents are visible too.
        main.ShowWindow(SW_SHOW);
    }
    // Puts the product and firmware into both the host's product id and the device record, marks
    // the speed-dial page as shown, then enters it so it reads the prepared record. Pumping
    // afterwards lets posted messages settle before the test reads any control. With the defaults
    // the firmware is 1.0.
    void Enter(int productId, int major = 1, int minor = 0)
    {
        DeviceEdit(main)->m_productId = productId;
        DeviceEdit(main)->m_deviceSettings.m_productId = productId;
        DeviceEdit(main)->m_deviceSettings.m_firmwareVersion.m_major = major;
        DeviceEdit(main)->m_deviceSettings.m_firmwareVersion.m_minor = minor;
        main.PageShown(PAGE_SPEED_DIAL);
        page().ShowWindow(SW_SHOW);
        page().EnterPage();
        PumpMessages();
    }
    CDialogDeviceSettingSpeedDial& page() { return speedDialPage; }
    // Reads the page's working record rather than the edit box, so a test sees what the edit
    // handling stored after filtering.
    const CString& Number(int slot) { return page().m_workingSettings.m_speedDialNumbers[slot]; }
    // The tests read Number right after this call without pumping, so the page's filtering has
    // already run by the time SetWindowText returns.
    void Type(int slot, const char* text) { page().m_numberEdits[slot].SetWindowText(text); }
    // Sends BN_CLICKED as the button itself would, with the control's handle in lParam. The id
    // must name a control on the page, because GetDlgItem's result is dereferenced.
    void Command(UINT id)
    {
        page().SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                           reinterpret_cast<LPARAM>(page().GetDlgItem(static_cast<int>(id))->m_hWnd));
    }

    // Declared before the host and pages, so by C++ member order it is destroyed after them.
    SettingsWriterRig rig;
    PageHostFake main;
    // Each page takes the host in its braces, so main has to be declared above the pages.
    CDialogDeviceSetting settingPage{main};
    CDialogDeviceSettingSecond settingSecondPage{main};
    CDialogDeviceSettingSpeedDial speedDialPage{main};
    // The saves write on their workers; the window's thread never waits.
    NoWindowThreadWaits noWaits;
};

// Traces three inputs through the edit filter: a letter is dropped, phone punctuation and spaces
// are dropped while +, # and * stay, and a 21-digit string loses its last digit.
TEST_F(SettingPageSpeedDialTest, TypedNumbersKeepOnlyDialCharactersAndTwentyOfThem)
{
    Enter(0x3136);
    Type(0, "0123a");
    EXPECT_EQ(Number(0), "0123");
    Type(1, "+1 (555) 123-4567 #*");
    EXPECT_EQ(Number(1), "+15551234567#*");
    // Twenty-one digits, one over the limit, so only the final '1' is cut.
    Type(2, "123456789012345678901");
    EXPECT_EQ(Number(2), "12345678901234567890");
    CString shown;
    // The text shown in the box is cut too, so the box and the record agree.
    page().m_numberEdits[2].GetWindowText(shown);
    EXPECT_EQ(shown, "12345678901234567890");
}

// Command 1172 empties every slot, so it acts as DEFAULT. Command 1173 brings back the record's
// numbers, so it acts as CANCEL.
TEST_F(SettingPageSpeedDialTest, DefaultEmptiesCancelRestoresAndOnlyNumbersCount)
{
    // Slot 1 is left empty, so the restore is checked on a mix of filled and empty slots.
    DeviceEdit(main)->m_deviceSettings.m_speedDialNumbers[0] = "112";
    DeviceEdit(main)->m_deviceSettings.m_speedDialNumbers[2] = "*99#";
    Enter(0x3136);
    EXPECT_EQ(page().HasPendingChanges(), 0);
    // A field other than the numbers is changed to show that the change test ignores it.
    page().m_workingSettings.m_voxPhone = 1;
    EXPECT_EQ(page().IsModified(), 0) << "only the numbers count here";
    Command(1172);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_TRUE(Number(slot).IsEmpty()) << slot;
    // After the emptying the working copy differs from the record's "112" and "*99#", so a change
    // is pending.
    EXPECT_EQ(page().HasPendingChanges(), 1);
    Command(1173);
    EXPECT_EQ(Number(0), "112");
    EXPECT_EQ(Number(2), "*99#");
    EXPECT_EQ(page().HasPendingChanges(), 0);
}

// With the smartphone-connection word at 0, firmware 1.2 shows the inactive note and disables the
// edits and DEFAULT. Firmware 1.1 with the same word leaves the note empty and the edits enabled.
TEST_F(SettingPageSpeedDialTest, NumbersAreInactiveWithoutSmartphoneConnection)
{
    DeviceEdit(main)->m_deviceSettings.m_settings[WORD_SMARTPHONE_CONNECTION] = 0;
    Enter(0x3136, 1, 2);
    CString note;
    page().m_note.GetWindowText(note);
    EXPECT_EQ(note, g_textSpeedDialSettingsInactiveNote[UI_LANG_ENGLISH]);
    EXPECT_FALSE(page().m_numberEdits[0].IsWindowEnabled());
    EXPECT_FALSE(page().m_defaultButton.IsWindowEnabled());
    // Entering again with minor version 1 re-reads the record and clears the note set by the
    // previous entry.
    Enter(0x3136, 1, 1);
    page().m_note.GetWindowText(note);
    EXPECT_TRUE(note.IsEmpty());
    EXPECT_TRUE(page().m_numberEdits[0].IsWindowEnabled());
}

TEST_F(SettingPageSpeedDialTest, ActionWritesTheNumbersAndRecognisesTheDeviceAgain)
{
    // The headset's record and open handle are handed to the host, so the page's save talks to
    // this simulated device.
    SimulatedHidDevice& device = rig.AddHeadset(0x3136, {1, 0, 0, 0});
    DeviceEdit(main)->m_deviceSettings = rig.m_device.m_deviceSettings;
    DeviceEdit(main)->m_hidHandle = rig.m_device.m_hidHandle;
    rig.m_device.m_hidHandle = nullptr; // the main window closes it now
    Enter(0x3136);
    Type(0, "112");
    // Slot 1 is emptied, so an empty number is written alongside the new one.
    Type(1, "");
    // WriteSettings returns before the device is touched. The host is busy and no page change has
    // been made yet.
    page().WriteSettings();
    EXPECT_TRUE(main.IsBusy()) << "the page goes on at once, busy until the save reports";
    EXPECT_TRUE(main.m_pageChanges.empty());
    // Waits for the worker's save and its report. The assertion stops the test if they never
    // settle.
    ASSERT_TRUE(SettleDeviceRuns());
    std::vector<SimulatedTransfer> received = device.Received();
    ASSERT_EQ(received.size(), 4u) << "the version query and three numbers";
    // Checks the first ten bytes of the second transfer. After the leading bytes, the typed "112"
    // appears with a zero byte before each character.
    EXPECT_EQ(std::vector<BYTE>(received[1].bytes.begin(), received[1].bytes.begin() + 10),
              (std::vector<BYTE>{0x01, 0x04, 0x5A, 3, 0x00, '1', 0x00, '1', 0x00, '2'}));
    // The last argument is 7, the number of this speed-dial page.
    EXPECT_EQ(main.m_pageChanges, std::vector<std::string>{"ShowRecognitionPage(0, null, 7)"})
        << "the device is recognised again, then shown on this page";
    // Busy is cleared only once the save has reported.
    EXPECT_FALSE(main.IsBusy());
}

TEST_F(SettingPageSpeedDialTest, AFailedWriteRestoresTheNumbersAndShowsTheWelcomePage)
{
    SimulatedHidDevice& device = rig.AddHeadset(0x3136, {1, 0, 0, 0});
    DeviceEdit(main)->m_deviceSettings = rig.m_device.m_deviceSettings;
    // The record holds a number different from the one typed, so a restore can be seen after the
    // failure.
    DeviceEdit(main)->m_deviceSettings.m_speedDialNumbers[0] = "555";
    DeviceEdit(main)->m_hidHandle = rig.m_device.m_hidHandle;
    rig.m_device.m_hidHandle = nullptr;
    Enter(0x3136);
    Type(0, "112");
    // Unplugged after entering, so the page loaded normally but the write finds no device.
    device.Unplug();
    CString boxText;
    // The hook answers the modal box with OK and keeps its text. Count then shows that exactly one
    // box appeared.
    ScopedModalHook hook(
        [&](CDialog& dialog)
        {
            boxText = static_cast<CDialogMessageBox&>(dialog).m_text;
            dialog.EndDialog(IDOK);
        });
    page().WriteSettings();
    ASSERT_TRUE(SettleDeviceRuns());
    EXPECT_EQ(hook.Count(), 1);
    EXPECT_EQ(boxText, GetTextRecognizedDeviceNotConnected(UI_LANG_ENGLISH));
    // The failure leads to GoToPage(1) instead of a recognition run.
    EXPECT_EQ(main.m_pageChanges, std::vector<std::string>{"GoToPage(1)"}) << "no recognition";
    EXPECT_EQ(Number(0), "555") << "the page's CANCEL ran";
    EXPECT_FALSE(main.IsBusy());
}

// ACTION on the other two setting pages, through their writers.
class SettingPageActionTest : public SettingPageSpeedDialTest
{
protected:
    // Copies the product id from the host's device record, marks the page shown, then shows and
    // enters the matching page. Any value other than PAGE_DEVICE_SETTING enters the second page.
    void EnterPage(int page)
    {
        DeviceEdit(main)->m_productId = main.Device().m_deviceSettings.m_productId;
        main.PageShown(page);
        if (page == PAGE_DEVICE_SETTING)
        {
            settingPage.ShowWindow(SW_SHOW);
            settingPage.EnterPage();
        }
        else
        {
            settingSecondPage.ShowWindow(SW_SHOW);
            settingSecondPage.EnterPage();
        }
        PumpMessages();
    }
};

TEST_F(SettingPageActionTest, FmPageWritesItsBlockToTheHeadset)
{
    SimulatedHidDevice& device = rig.AddHeadset(0x5510, {1, 0, 0, 0});
    DeviceEdit(main)->m_deviceSettings = rig.m_device.m_deviceSettings;
    DeviceEdit(main)->m_hidHandle = rig.m_device.m_hidHandle;
    rig.m_device.m_hidHandle = nullptr;
    EnterPage(PAGE_DEVICE_SETTING_SECOND);
    CDialogDeviceSettingSecond& fm = settingSecondPage;
    // SetCheck does not notify the dialog, so the click is then sent by hand for the page to
    // update its working record.
    fm.m_presetChecks[0].SetCheck(1);
    fm.SendMessage(WM_COMMAND, MAKEWPARAM(fm.m_presetChecks[0].GetDlgCtrlID(), BN_CLICKED),
                   reinterpret_cast<LPARAM>(fm.m_presetChecks[0].m_hWnd));
    fm.m_presetEdits[0].SetWindowText("98.1");
    // CommitPresetText moves the edit's text into the working record. The assertion requires that
    // "98.1" is accepted.
    ASSERT_TRUE(fm.CommitPresetText(0));
    EXPECT_EQ(fm.HasPendingChanges(), 1);
    fm.WriteSettings();
    ASSERT_TRUE(SettleDeviceRuns());
    std::vector<SimulatedTransfer> received = device.Received();
    ASSERT_EQ(received.size(), 2u) << "the version query and the FM block";
    // Command 4, key 21, 15 words high byte first: the tag, words 43 and 44, then preset 1.
    EXPECT_EQ(std::vector<BYTE>(received[1].bytes.begin(), received[1].bytes.begin() + 12),
              (std::vector<BYTE>{0x01, 0x04, 0x15, 15, 0x66, 0xE9, 0x00, 0x00, 0x00, 0x00, 0x26, 0x52}));
    // The last argument is 6, the number of this page.
    EXPECT_EQ(main.m_pageChanges, std::vector<std::string>{"ShowRecognitionPage(0, null, 6)"})
        << "the device is recognised again, then shown on this page";
}

TEST_F(SettingPageActionTest, MainPageWritesTheChangedKeyToTheChip)
{
    // The chip version key {40, 0} matches firmware 4.0 (4 × 10 + 0).
    SimulatedChip& chip = rig.AddDfuDevice(0x4D10, {4, 0, 0, 0}, {40, 0});
    DeviceEdit(main)->m_deviceSettings = rig.m_device.m_deviceSettings;
    // No HID handle is handed over here. The expected write arrives as a key write on the chip.
    DeviceEdit(main)->m_deviceStatusWord = rig.m_device.m_deviceStatusWord;
    EnterPage(PAGE_DEVICE_SETTING);
    CDialogDeviceSetting& setting = settingPage;
    CWnd* plcEnable = setting.GetDlgItem(1050);
    setting.SendMessage(WM_COMMAND, MAKEWPARAM(1050, BN_CLICKED),
                        reinterpret_cast<LPARAM>(plcEnable->m_hWnd));
    ASSERT_EQ(setting.m_workingSettings.m_plc, 1);
    // The feature word is read after the click, so the expected bytes include the PLC change.
    WORD feature = setting.m_workingSettings.GetFeatureBitsWord();
    setting.WriteSettings();
    ASSERT_TRUE(SettleDeviceRuns());
    // Exactly one key is written: the feature word low byte first, then two zero bytes.
    EXPECT_EQ(SettingsWriterRig::KeyWrites(chip),
              (std::vector<std::pair<WORD, std::vector<BYTE>>>{
                  {0x028E, {LOBYTE(feature), HIBYTE(feature), 0x00, 0x00}}}));
    // The last argument is 5, the number of this page.
    EXPECT_EQ(main.m_pageChanges, std::vector<std::string>{"ShowRecognitionPage(0, null, 5)"})
        << "the device is recognised again, then shown on this page";
}
