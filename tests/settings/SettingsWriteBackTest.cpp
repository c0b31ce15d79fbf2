// The save frame around a scripted writer: the writer runs on the save's
// worker, the page goes on when the run reports, and the success and failure
// paths ask the host for what the Parts' frame asks, in order.
#include "platform/ui/MessageLoop.h"
#include "settings/SettingsSave.h"
#include "settings/SettingsSaveRun.h"
#include "tests/settings/SaveReportWindow.h"
#include "tests/support/NoWindowThreadWaits.h"
#include "tests/support/SettleDeviceRuns.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
// What ScriptedWriter hands back as the run's result; each test sets it before starting a save,
// and it is atomic because the worker reads it while the test thread may set it.
std::atomic<BOOL> g_writerResult{TRUE};
std::atomic<int> g_writerCalls{0};
std::thread::id g_writerThread;

// Takes its time as a device does, notes its thread and keeps a device value
// in the record, as the key-63 writer does.
BOOL ScriptedWriter(ConnectedDevice& device, const DeviceSettings& working)
{
    // Save later compares this with the test's own thread to show the write ran on the save's
    // worker; it is read only after SettleDeviceRuns, once the worker is done.
    g_writerThread = std::this_thread::get_id();
    // The 20 ms keeps the run alive past Start, so IsRunning is still true when Save checks it and
    // the last test's second Start meets a running save.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ++g_writerCalls;
    // Slot 29 is written into the device's record by the writer itself, so the success test can
    // see that this value survives when the working record is adopted.
    device.m_deviceSettings.m_settings[29] = working.m_settings[29];
    return g_writerResult;
}

// A recognised 0x4D10 with no HID handle open.
struct RecognisedDevice : ConnectedDevice
{
    RecognisedDevice()
    {
        // Both fields take 0x4D10; the failure test expects the status text formatted with this
        // same number.
        m_productId = 0x4D10;
        m_deviceStatusWord = 0x4D10;
    }
};

class SettingsWriteBackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitUiApplication();
        ASSERT_TRUE(m_window.CreateHidden());
        // The count is global and outlives each test, so it restarts at zero here for the checks
        // on how many times the writer ran.
        g_writerCalls = 0;
    }
    void TearDown() override { m_window.DestroyWindow(); }

    // Starts the save and waits as the user does; the window's thread never waits meanwhile.
    void Save(RecordingHost& host, ConnectedDevice& device, const DeviceSettings& working, int pendingPage,
              int currentPage)
    {
        NoWindowThreadWaits guard;
        ASSERT_TRUE(m_window.Start(host, device, working, pendingPage, currentPage, ScriptedWriter));
        EXPECT_TRUE(m_window.save.IsRunning());
        // Only "begin" is recorded before the worker reports; every later host call comes from
        // handling that report.
        EXPECT_EQ(host.m_calls, std::vector<std::string>{"begin"}) << "the page goes on at once";
        ASSERT_TRUE(SettleDeviceRuns());
        EXPECT_FALSE(m_window.save.IsRunning());
        EXPECT_NE(g_writerThread, std::this_thread::get_id()) << "the device is written on a worker";
    }

    SaveReportWindow m_window;
};
} // namespace

TEST_F(SettingsWriteBackTest, SuccessAdoptsTheWorkingRecordKeepsTheVersionsAndRecognisesAgain)
{
    struct Row
    {
        int pendingPage;
        int currentPage;
        int returnPage;
    };
    // The return page follows the rows: with pendingPage 0 it is currentPage (0,5 gives 5; 0,7
    // gives 7), otherwise it is 100 plus pendingPage (1 gives 101, 7 gives 107) whatever the
    // current page.
    for (const Row& row : {Row{0, 5, 5}, Row{1, 5, 101}, Row{7, 6, 107}, Row{0, 7, 7}})
    {
        SCOPED_TRACE(row.pendingPage);
        RecognisedDevice device;
        // The device's versions differ from the working record's firmware 9.9, so the checks at
        // the end show that adoption keeps the device's own versions.
        device.m_deviceSettings.m_firmwareVersion = {4, 1, 0, 0};
        device.m_deviceSettings.m_deviceVersion01 = {2, 3, 0, 0};
        DeviceSettings working;
        working.m_firmwareVersion = {9, 9, 0, 0};
        working.m_voxPhone = 1;
        working.m_settings[0] = 0x1234;
        working.m_settings[29] = 0x00040000;
        working.m_speedDialNumbers[1] = "112";
        RecordingHost host;
        g_writerResult = TRUE;
        Save(host, device, working, row.pendingPage, row.currentPage);
        EXPECT_EQ(m_window.finished.back(), TRUE);
        EXPECT_EQ(host.m_calls, (std::vector<std::string>{"begin", "keep record", "end busy", "keep record",
                                                          "recognise " + std::to_string(row.returnPage)}));
        EXPECT_EQ(device.m_deviceSettings.m_voxPhone, 1);
        EXPECT_EQ(device.m_deviceSettings.m_settings[0], 0x1234);
        EXPECT_EQ(device.m_deviceSettings.m_settings[29], 0x00040000)
            << "what the writer kept of the device's own values comes back with the report";
        EXPECT_EQ(device.m_deviceSettings.m_speedDialNumbers[1], "112");
        EXPECT_EQ(device.m_deviceSettings.m_firmwareVersion.m_major, 4);
        EXPECT_EQ(device.m_deviceSettings.m_deviceVersion01.m_minor, 3);
    }
}

TEST_F(SettingsWriteBackTest, FailureCancelsTellsTheUserInEveryLanguageAndGoesToWelcome)
{
    RecognisedDevice device;
    // The device starts with 0 and the working record with 1, so a failed save that adopted
    // anything would leave 1 behind.
    device.m_deviceSettings.m_voxPhone = 0;
    DeviceSettings working;
    working.m_voxPhone = 1;
    RecordingHost host;
    g_writerResult = FALSE;
    Save(host, device, working, 1, 5);
    EXPECT_EQ(m_window.finished, std::vector<BOOL>{FALSE});
    EXPECT_EQ(g_writerCalls, 1);
    // "failure status" comes twice: once before the box and once more after the WELCOME page is
    // shown.
    EXPECT_EQ(host.m_calls, (std::vector<std::string>{"begin", "keep record", "cancel", "failure status",
                                                      "end busy", "box", "welcome", "failure status"}));
    EXPECT_EQ(device.m_deviceSettings.m_voxPhone, 0);
    EXPECT_EQ(host.m_writtenStatusTexts[UI_LANG_ENGLISH],
              "Failed to save device setting. Not the recognized device");
    EXPECT_EQ(host.m_boxText,
              "Recognized device is not connected or is not the same as the connected device.\n"
              "Select appropriate device.\n");
    EXPECT_EQ(host.m_okCaption, "OK");
    // Each language's status text is built from the current page 5 and the product 0x4D10, and
    // every language but English must give a text of its own.
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(language);
        EXPECT_EQ(host.m_writtenStatusTexts[language], FormatSettingsWriteFailure(5, 0x4D10, language));
        if (language != UI_LANG_ENGLISH)
        {
            EXPECT_NE(host.m_writtenStatusTexts[language], host.m_writtenStatusTexts[UI_LANG_ENGLISH]);
        }
    }
}

TEST_F(SettingsWriteBackTest, FailureBoxIsInTheUiLanguage)
{
    RecognisedDevice device;
    RecordingHost host;
    host.m_language = UI_LANG_GERMAN;
    g_writerResult = FALSE;
    // With German as the UI language, the box must not fall back to the English text and must not
    // be empty.
    Save(host, device, DeviceSettings(), 0, 6);
    EXPECT_NE(host.m_boxText,
              "Recognized device is not connected or is not the same as the connected device.\n"
              "Select appropriate device.\n");
    EXPECT_FALSE(host.m_boxText.IsEmpty());
    EXPECT_NE(host.m_okCaption, "");
}

TEST_F(SettingsWriteBackTest, ASaveAnsweredOnTheWayToWelcomeKeepsItsOwnStatus)
{
    // The WELCOME page asks about the page's changes; YES saves them again,
    // with the device back, while the failed save's report is still handled.
    struct AskingHost : RecordingHost
    {
        // ShowWelcomePage starts a second save through the same window while the failed save's
        // report is still being handled, with its own nested host.
        SaveReportWindow* window = nullptr;
        RecognisedDevice* device = nullptr;
        RecordingHost nested;
        void ShowWelcomePage() override
        {
            RecordingHost::ShowWelcomePage();
            g_writerResult = TRUE;
            EXPECT_TRUE(window->Start(nested, *device, DeviceSettings(), 1, 5, ScriptedWriter));
        }
    };
    RecognisedDevice device;
    AskingHost host;
    host.window = &m_window;
    host.device = &device;
    g_writerResult = FALSE;
    Save(host, device, DeviceSettings(), 0, 5);
    // The failed save reports FALSE first and the nested save TRUE after it.
    EXPECT_EQ(m_window.finished, (std::vector<BOOL>{FALSE, TRUE}));
    EXPECT_EQ(host.nested.m_calls,
              (std::vector<std::string>{"begin", "keep record", "end busy", "keep record", "recognise 101"}));
    // The failure status that the failure test shows after "welcome" must not be written here,
    // because a newer save has started.
    EXPECT_EQ(host.m_calls.back(), "welcome") << "the failure is not put back over the second save";
}

TEST_F(SettingsWriteBackTest, ASecondStartWhileTheSaveRunsIsRefusedAndAStrayReportChangesNothing)
{
    RecognisedDevice device;
    DeviceSettings working;
    working.m_voxPhone = 1;
    RecordingHost host, second;
    g_writerResult = TRUE;
    ASSERT_TRUE(m_window.Start(host, device, working, 0, 5, ScriptedWriter));
    // A second Start on the running save is refused before it touches its host, so the second host
    // records nothing.
    EXPECT_FALSE(m_window.save.Start(m_window.runs, std::make_unique<ForwardingHost>(second, device), device,
                                     working, 0, 5, ScriptedWriter, m_window.GetSafeHwnd()));
    EXPECT_TRUE(second.m_calls.empty());
    ASSERT_TRUE(SettleDeviceRuns());
    EXPECT_EQ(g_writerCalls, 1);
    EXPECT_EQ(m_window.finished, std::vector<BOOL>{TRUE});

    // The device goes back to 0 before the stray report, so any adoption of the working record
    // would show up as 1.
    device.m_deviceSettings.m_voxPhone = 0;
    m_window.PostMessage(WM_APP_SETTINGS_SAVE, SETTINGS_SAVE_TAKEN);
    PumpMessages();
    EXPECT_EQ(m_window.finished, (std::vector<BOOL>{TRUE, FALSE}));
    EXPECT_EQ(device.m_deviceSettings.m_voxPhone, 0) << "a report without a save adopts nothing";
    // Five calls is the first save's success sequence; the stray report adds none.
    EXPECT_EQ(host.m_calls.size(), 5u);
}
