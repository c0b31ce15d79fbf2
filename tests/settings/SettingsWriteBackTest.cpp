#include "settings/SettingsWriteBack.h"
#include "tests/settings/RecordingWriteHost.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
BOOL g_writerResult = TRUE;
int g_writerCalls = 0;

BOOL ScriptedWriter(ConnectedDevice&, const DeviceSettings&)
{
    ++g_writerCalls;
    return g_writerResult;
}

// A recognised 0x4D10 with no HID handle open.
struct RecognisedDevice : ConnectedDevice
{
    RecognisedDevice()
    {
        m_productId = 0x4D10;
        m_deviceStatusWord = 0x4D10;
    }
};
} // namespace

TEST(SettingsWriteBackTest, SuccessAdoptsTheWorkingRecordKeepsTheVersionsAndRecognisesAgain)
{
    struct Row
    {
        int pendingPage;
        int currentPage;
        int returnPage;
    };
    for (const Row& row : {Row{0, 5, 5}, Row{1, 5, 101}, Row{7, 6, 107}, Row{0, 7, 7}})
    {
        SCOPED_TRACE(row.pendingPage);
        RecognisedDevice device;
        device.m_deviceSettings.m_firmwareVersion = {4, 1, 0, 0};
        device.m_deviceSettings.m_deviceVersion01 = {2, 3, 0, 0};
        DeviceSettings working;
        working.m_firmwareVersion = {9, 9, 0, 0};
        working.m_voxPhone = 1;
        working.m_settings[0] = 0x1234;
        working.m_speedDialNumbers[1] = "112";
        RecordingHost host;
        g_writerResult = TRUE;
        EXPECT_TRUE(
            RunSettingsWrite(host, device, working, row.pendingPage, row.currentPage, ScriptedWriter));
        EXPECT_EQ(host.m_calls, (std::vector<std::string>{"begin", "end busy",
                                                          "recognise " + std::to_string(row.returnPage)}));
        EXPECT_EQ(device.m_deviceSettings.m_voxPhone, 1);
        EXPECT_EQ(device.m_deviceSettings.m_settings[0], 0x1234);
        EXPECT_EQ(device.m_deviceSettings.m_speedDialNumbers[1], "112");
        EXPECT_EQ(device.m_deviceSettings.m_firmwareVersion.m_major, 4);
        EXPECT_EQ(device.m_deviceSettings.m_deviceVersion01.m_minor, 3);
    }
}

TEST(SettingsWriteBackTest, FailureCancelsTellsTheUserInEveryLanguageAndGoesToWelcome)
{
    RecognisedDevice device;
    device.m_deviceSettings.m_voxPhone = 0;
    DeviceSettings working;
    working.m_voxPhone = 1;
    RecordingHost host;
    g_writerResult = FALSE;
    g_writerCalls = 0;
    EXPECT_FALSE(RunSettingsWrite(host, device, working, 1, 5, ScriptedWriter));
    EXPECT_EQ(g_writerCalls, 1);
    EXPECT_EQ(host.m_calls, (std::vector<std::string>{"begin", "cancel", "failure status", "end busy", "box",
                                                      "welcome", "failure status"}));
    EXPECT_EQ(device.m_deviceSettings.m_voxPhone, 0);
    EXPECT_EQ(host.m_statusTexts[UI_LANG_ENGLISH],
              "Failed to save device setting. Not the recognized device");
    EXPECT_EQ(host.m_boxText,
              "Recognized device is not connected or is not the same as the connected device.\n"
              "Select appropriate device.\n");
    EXPECT_EQ(host.m_okCaption, "OK");
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(language);
        EXPECT_EQ(host.m_statusTexts[language], FormatSettingsWriteFailure(5, 0x4D10, language));
        if (language != UI_LANG_ENGLISH)
        {
            EXPECT_NE(host.m_statusTexts[language], host.m_statusTexts[UI_LANG_ENGLISH]);
        }
    }
}

TEST(SettingsWriteBackTest, FailureBoxIsInTheUiLanguage)
{
    RecognisedDevice device;
    RecordingHost host;
    host.m_language = UI_LANG_GERMAN;
    g_writerResult = FALSE;
    RunSettingsWrite(host, device, DeviceSettings(), 0, 6, ScriptedWriter);
    EXPECT_NE(host.m_boxText,
              "Recognized device is not connected or is not the same as the connected device.\n"
              "Select appropriate device.\n");
    EXPECT_FALSE(host.m_boxText.IsEmpty());
    EXPECT_NE(host.m_okCaption, "");
}

TEST(SettingsWriteBackTest, ASaveAnsweredOnTheWayToWelcomeKeepsItsOwnStatus)
{
    // The WELCOME page asks about the page's changes; YES saves them, with the device back.
    struct AskingHost : RecordingHost
    {
        RecognisedDevice* device = nullptr;
        RecordingHost nested;
        void ShowWelcomePage() override
        {
            RecordingHost::ShowWelcomePage();
            g_writerResult = TRUE;
            RunSettingsWrite(nested, *device, DeviceSettings(), 1, 5, ScriptedWriter);
        }
    };
    RecognisedDevice device;
    AskingHost host;
    host.device = &device;
    g_writerResult = FALSE;
    EXPECT_FALSE(RunSettingsWrite(host, device, DeviceSettings(), 0, 5, ScriptedWriter));
    EXPECT_EQ(host.nested.m_calls.back(), "recognise 101");
    EXPECT_EQ(host.m_calls.back(), "welcome") << "the failure is not put back over the save";
}
