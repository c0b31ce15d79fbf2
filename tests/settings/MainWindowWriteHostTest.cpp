// A setting page's write through the main window's host: busy while the
// device is written, the re-recognition after success, and the failure texts,
// box and WELCOME page after a failure.
#include "settings/MainWindowWriteHost.h"
#include "appservices/CDialogMessageBox.h"
#include "device/HidTransport.h"
#include "platform/usb/HidHandle.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "settings/CDialogDeviceSetting.h"
#include "settings/MainPageWriter.h"
#include "tests/support/FakeClock.h"
#include "tests/support/ModalHook.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/host/PageHostFake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr UINT SETTING_PAGE_CANCEL = 1036;

PageHostFake* g_main = nullptr;
BOOL g_busyDuringWrite = FALSE;
CString g_statusDuringWrite;

// The main page's writer, noting what the main window showed meanwhile.
BOOL ObservedWriter(ConnectedDevice& device, const DeviceSettings& working)
{
    g_busyDuringWrite = g_main->m_busy;
    g_statusDuringWrite = g_main->GetStatusText();
    return WriteMainPageSettings(device, working);
}
} // namespace

class MainWindowWriteHostTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterProgramResources(); }
    void SetUp() override
    {
        ASSERT_TRUE(m_main.Create());
        ASSERT_TRUE(m_settingPage.Create(IDD_DEVICE_SETTING, &m_main.m_pageArea));
        g_main = &m_main;
        SimulatedDeviceSetup setup;
        setup.productId = 0x3142;
        setup.version = {1, 3, 0, 0};
        m_device = &m_headset.AddDevice(setup);
        m_main.m_device.m_productId = 0x3142;
        m_main.m_device.m_deviceStatusWord = 0x3142;
        m_main.m_device.m_deviceRecognized = TRUE;
        m_main.m_device.m_hidHandle = OpenHidDevice(0x3142);
        m_main.m_device.m_deviceSettings.m_productId = 0x3142;
        m_main.m_device.m_deviceSettings.m_firmwareVersion = {1, 3, 0, 0};
        m_main.m_device.m_deviceSettings.m_deviceVersion01 = {1, 3, 0, 0};
        m_main.m_page = PAGE_DEVICE_SETTING;
        m_settingPage.m_workingSettings.CopyFrom(m_main.m_device.m_deviceSettings, TRUE);
        m_settingPage.m_workingSettings.SetSidetone(1);
    }
    void TearDown() override
    {
        m_main.m_device.CloseHidHandles();
        g_main = nullptr;
    }
    BOOL Write()
    {
        CDialogDeviceSetting& page = m_settingPage;
        return WriteSettingsFromPage(
            page, SETTING_PAGE_CANCEL, [&page] { page.UpdateControls(); }, page.m_workingSettings,
            page.m_pendingPage, ObservedWriter);
    }

    FakeClock m_clock;
    SimulatedHeadset m_headset;
    SimulatedHidDevice* m_device = nullptr;
    PageHostFake m_main;
    CDialogDeviceSetting m_settingPage;
};

TEST_F(MainWindowWriteHostTest, SuccessIsWrittenWhileBusyAndRecognisesAgainWithTheReturnPage)
{
    m_settingPage.m_pendingPage = 3;
    ScopedModalHook hook([](CDialog& dialog) { dialog.EndDialog(IDOK); });
    EXPECT_TRUE(Write());
    EXPECT_TRUE(g_busyDuringWrite);
    EXPECT_EQ(g_statusDuringWrite, "On saving device setting.");
    EXPECT_EQ(hook.Count(), 0);
    EXPECT_FALSE(m_main.m_busy);
    EXPECT_EQ(m_device->SettingWords(4).at(2), 0x1000);
    EXPECT_EQ(m_main.m_pageChanges, std::vector<std::string>{"ShowRecognitionPage(0, null, 103)"})
        << "recognised again without a record to write, returning to page 3";
}

TEST_F(MainWindowWriteHostTest, FailureShowsTheTextsAndTheBoxThenLeavesForWelcome)
{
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
            boxes.push_back({box.m_text, box.m_iconKind, box.m_hasCancelButton, box.m_okButtonText,
                             box.m_size, m_main.m_statusTexts[UI_LANG_ENGLISH], m_main.m_busy});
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
    EXPECT_FALSE(boxes[0].busy);
    EXPECT_FALSE(m_main.m_busy);
    EXPECT_EQ(m_main.m_device.m_deviceSettings.GetSidetone(), 0);
    EXPECT_EQ(m_main.m_pageChanges, std::vector<std::string>{"GoToPage(1)"}) << "no recognition";
}
