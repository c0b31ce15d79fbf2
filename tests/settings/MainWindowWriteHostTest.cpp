// A setting page's save through the main window's host: busy from the start
// while the device is written on the save's worker, the re-recognition after
// success, and the failure texts, box and WELCOME page after a failure; the
// window's thread never waits for the device.
#include "settings/MainWindowWriteHost.h"
#include "appservices/CDialogMessageBox.h"
#include "device/HidTransport.h"
#include "platform/usb/HidHandle.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "settings/CDialogDeviceSetting.h"
#include "settings/MainPageWriter.h"
#include "settings/SettingsSaveRun.h"
#include "tests/support/FakeClock.h"
#include "tests/support/GateRun.h"
#include "tests/support/ModalHook.h"
#include "tests/support/NoWindowThreadWaits.h"
#include "tests/support/SettleDeviceRuns.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/host/HostDeviceEdit.h"
#include "tests/support/host/PageHostFake.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace
{
// The command id that each WriteSettingsFromPage call in these tests passes in the same place, so
// the three calls stay alike.
constexpr UINT SETTING_PAGE_CANCEL = 1036;

// Set to the test's thread before each save and overwritten by ObservedWriter when the writer
// runs, so Write can tell whether the device was written on another thread.
std::thread::id g_writerThread;

// The main page's writer, noting the thread it runs on.
BOOL ObservedWriter(ConnectedDevice& device, const DeviceSettings& working)
{
    // Noted before writing, so a write that fails, as after an unplug, still shows its thread.
    g_writerThread = std::this_thread::get_id();
    // The real writer's result goes back unchanged.
    return WriteMainPageSettings(device, working);
}

// The setting page with its save's report handed to the host under test.
class ReportedSettingPage : public CDialogDeviceSetting
{
public:
    // The host is kept as m_testHost for the report handler, as well as being handed to the base
    // page.
    explicit ReportedSettingPage(MainWindowHost& host) : CDialogDeviceSetting(host), m_testHost(host) {}

    MainWindowHost& m_testHost;
    // The one save that both WriteSettingsFromPage and the report handler get, so a report is
    // finished against the save that started it.
    SettingsSave m_testSave;

protected:
    // Reached through the message map for WM_APP_SETTINGS_SAVE. The report rides in WPARAM, and
    // each report adds one entry holding FinishSettingsSaveFromPage's result.
    LRESULT OnTestSaveReport(WPARAM report, LPARAM)
    {
        m_finished.push_back(FinishSettingsSaveFromPage(m_testHost, m_testSave, report));
        return 0;
    }

public:
    // Write expects exactly one entry after a save and returns the last one; an empty vector means
    // no report came.
    std::vector<BOOL> m_finished;

    DECLARE_MESSAGE_MAP()
};

// WM_APP_SETTINGS_SAVE goes to the test handler; every other message falls through to
// CDialogDeviceSetting's map.
BEGIN_MESSAGE_MAP(ReportedSettingPage, CDialogDeviceSetting)
ON_MESSAGE(WM_APP_SETTINGS_SAVE, &ReportedSettingPage::OnTestSaveReport)
END_MESSAGE_MAP()
} // namespace

class MainWindowWriteHostTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterProgramResources(); }
    void SetUp() override
    {
        // The page is created inside the main window's page area, so the main window must exist
        // first.
        ASSERT_TRUE(m_main.Create());
        ASSERT_TRUE(m_settingPage.Create(IDD_DEVICE_SETTING, &m_main.m_pageArea));
        SimulatedDeviceSetup setup;
        setup.productId = 0x3142;
        setup.version = {1, 3, 0, 0};
        // The simulated headset carries the same product id and version as the record set below,
        // so the save finds the device it expects.
        m_device = &m_headset.AddDevice(setup);
        // The main window's device state is set by hand, as a recognition would leave it.
        DeviceEdit(m_main)->m_productId = 0x3142;
        DeviceEdit(m_main)->m_deviceStatusWord = 0x3142;
        DeviceEdit(m_main)->m_deviceRecognized = TRUE;
        // Opens a handle to the simulated device; TearDown closes it.
        DeviceEdit(m_main)->m_hidHandle = OpenHidDevice(0x3142);
        DeviceEdit(m_main)->m_deviceSettings.m_productId = 0x3142;
        DeviceEdit(m_main)->m_deviceSettings.m_firmwareVersion = {1, 3, 0, 0};
        DeviceEdit(m_main)->m_deviceSettings.m_deviceVersion01 = {1, 3, 0, 0};
        m_main.PageShown(PAGE_DEVICE_SETTING);
        // The working copy starts as the device record and differs only in sidetone, so there is
        // one change to save. After a failed save the record's sidetone must still read 0.
        m_settingPage.m_workingSettings.CopyFrom(m_main.Device().m_deviceSettings, TRUE);
        m_settingPage.m_workingSettings.SetSidetone(1);
    }
    void TearDown() override { DeviceEdit(m_main)->CloseHidHandles(); }
    // Starts the save, notes what the main window shows while it runs, and
    // waits for its report as the user does. TRUE when the device took it.
    BOOL Write()
    {
        ReportedSettingPage& page = m_settingPage;
        // Reset to this thread so that the worker check below fails if the writer never runs.
        g_writerThread = std::this_thread::get_id();
        EXPECT_TRUE(WriteSettingsFromPage(
            m_main, page, page.m_testSave, SETTING_PAGE_CANCEL, [&page] { page.UpdateControls(); },
            page.m_workingSettings, page.m_pendingPage, ObservedWriter));
        // Read right after the start and before the runs settle, so they show the window while the
        // worker writes.
        m_busyDuringWrite = m_main.IsBusy();
        m_statusDuringWrite = m_main.GetStatusText();
        // Lets the save's worker finish and its report reach the page before the checks.
        EXPECT_TRUE(SettleDeviceRuns());
        EXPECT_NE(g_writerThread, std::this_thread::get_id()) << "the device is written on a worker";
        EXPECT_EQ(page.m_finished.size(), 1u);
        return page.m_finished.empty() ? FALSE : page.m_finished.back();
    }

    FakeClock m_clock;
    SimulatedHeadset m_headset;
    SimulatedHidDevice* m_device = nullptr;
    PageHostFake m_main;
    // Built from m_main, which is declared above and so is constructed first.
    ReportedSettingPage m_settingPage{m_main};
    BOOL m_busyDuringWrite = FALSE;
    CString m_statusDuringWrite;
    // Declared last, so it is constructed after every other member and destroyed before them.
    NoWindowThreadWaits m_noWaits;
};

TEST_F(MainWindowWriteHostTest, SuccessIsWrittenWhileBusyAndRecognisesAgainWithTheReturnPage)
{
    // With page 3 pending, the recognition that follows the save is asked to return there.
    m_settingPage.m_pendingPage = 3;
    // Ends any modal dialog at once; a count of zero afterwards shows that success opens no box.
    ScopedModalHook hook([](CDialog& dialog) { dialog.EndDialog(IDOK); });
    EXPECT_TRUE(Write());
    EXPECT_TRUE(m_busyDuringWrite);
    EXPECT_EQ(m_statusDuringWrite, "On saving device setting.");
    EXPECT_EQ(hook.Count(), 0);
    // Busy ends once the report has been handled.
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_EQ(m_device->SettingWords(4).at(2), 0x1000);
    EXPECT_EQ(m_main.m_pageChanges, std::vector<std::string>{"ShowRecognitionPage(0, null, 103)"})
        << "recognised again without a record to write, returning to page 3";
}

// The save is a run of the window's runs: it holds the headset and the
// window until its report is handled, and a save while another run works on
// the headset is refused with nothing done.
TEST_F(MainWindowWriteHostTest, TheSaveIsARunOfTheWindowAndWaitsForNoOtherRunOnTheHeadset)
{
    ReportedSettingPage& page = m_settingPage;
    const CString statusBefore = m_main.GetStatusText();
    // Another run holds the headset under the same RunClaim the save uses, so the save below must
    // be refused.
    GateRun* other = m_main.WindowRuns().Start(std::make_unique<GateRun>(), RunClaim{true, nullptr}, false);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(WriteSettingsFromPage(
        m_main, page, page.m_testSave, SETTING_PAGE_CANCEL, [&page] { page.UpdateControls(); },
        page.m_workingSettings, page.m_pendingPage, ObservedWriter));
    // The refusal leaves no running save, no busy state and the old status text.
    EXPECT_FALSE(page.m_testSave.IsRunning());
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_EQ(m_main.GetStatusText(), statusBefore);
    // The other run is opened and ended, which frees the headset; settling then shows the refused
    // save wrote nothing.
    other->Open();
    m_main.WindowRuns().Ended(other);
    ASSERT_TRUE(SettleDeviceRuns());
    EXPECT_TRUE(m_device->SettingWords(4).empty()) << "nothing was written";

    ScopedModalHook hook([](CDialog& dialog) { dialog.EndDialog(IDOK); });
    ASSERT_TRUE(WriteSettingsFromPage(
        m_main, page, page.m_testSave, SETTING_PAGE_CANCEL, [&page] { page.UpdateControls(); },
        page.m_workingSettings, page.m_pendingPage, ObservedWriter));
    EXPECT_TRUE(m_main.IsBusy());
    // While the save runs, it holds the headset claim itself.
    EXPECT_TRUE(m_main.WindowRuns().IsClaimed(RunClaim{true, nullptr}));
    ASSERT_TRUE(SettleDeviceRuns());
    // After settling, the claim is released and no run is left going.
    EXPECT_FALSE(m_main.WindowRuns().IsClaimed(RunClaim{true, nullptr}));
    EXPECT_EQ(m_main.WindowRuns().Going(), 0);
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_EQ(m_device->SettingWords(4).at(2), 0x1000);
}

TEST_F(MainWindowWriteHostTest, FailureShowsTheTextsAndTheBoxThenLeavesForWelcome)
{
    // Unplugged before the save, so the writer fails.
    m_device->Unplug();
    struct Box
    {
        CString text;
        int iconKind;
        BOOL hasCancel;
        CString ok;
        SIZE size;
        CString status;
        BOOL busy;
    };
    std::vector<Box> boxes;
    ScopedModalHook hook(
        [&](CDialog& dialog)
        {
            auto& box = static_cast<CDialogMessageBox&>(dialog);
            // The status and the busy flag are read while the box is up, showing what the window
            // shows behind it.
            boxes.push_back({box.m_text, box.m_iconKind, box.m_hasCancelButton, box.m_okButtonText,
                             box.m_size, m_main.GetStatusText(UI_LANG_ENGLISH), m_main.IsBusy()});
            dialog.EndDialog(IDOK);
        });
    EXPECT_FALSE(Write());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "Recognized device is not connected or is not the same as the connected device.\n"
              "Select appropriate device.\n");
    EXPECT_EQ(boxes[0].iconKind, 1);
    EXPECT_FALSE(boxes[0].hasCancel);
    EXPECT_EQ(boxes[0].ok, "OK");
    EXPECT_EQ(boxes[0].size.cx, 400);
    EXPECT_EQ(boxes[0].size.cy, 165);
    EXPECT_EQ(boxes[0].status, "Failed to save device setting. Not the recognized device");
    // The box comes only after busy has ended.
    EXPECT_FALSE(boxes[0].busy);
    EXPECT_FALSE(m_main.IsBusy());
    // The device record keeps its old sidetone: a failed save keeps none of the working values.
    EXPECT_EQ(m_main.Device().m_deviceSettings.GetSidetone(), 0);
    // The failure leaves for page 1 without a recognition.
    EXPECT_EQ(m_main.m_pageChanges, std::vector<std::string>{"GoToPage(1)"}) << "no recognition";
}
