// A single-interface headset (0x3142) with a full setup and its companion
// (0x3120), which shows up once the headset has received command 0x50, behind
// a fake clock; the headset's vendor interface is open as the probe leaves it.
#pragma once

#include "device/HidTransport.h"
#include "model/DeviceSettings.h"
#include "platform/usb/HidHandle.h"
#include "tests/support/FakeClock.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/SingleInterfaceHeadset.h"
#include "tests/support/WindowThreadWaitsAllowed.h"

#include <gtest/gtest.h>

class HidRoadTest : public ::testing::Test
{
protected:
    static constexpr WORD PRODUCT = 0x3142;

    static SimulatedDeviceSetup HeadsetSetup() { return FullHeadsetSetup(); }

    void SetUp() override
    {
        m_device = &m_headset.AddDevice(HeadsetSetup());
        m_companion = &AddCompanion(m_headset, *m_device);
        m_handle = OpenHidDevice(PRODUCT);
        ASSERT_NE(m_handle, nullptr);
    }
    void TearDown() override
    {
        if (m_handle)
            CloseHandle(m_handle);
    }

    // Answers the command with a failure status.
    static void Refuse(SimulatedHidDevice& device, BYTE command)
    {
        device.OnCommand(command, [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
                         { return BYTE{2}; });
    }
    // Answers word reads of one key with a failure status, others from the setup.
    static void RefuseKey(SimulatedHidDevice& device, BYTE key)
    {
        device.OnCommand(
            3,
            [key](SimulatedHidDevice& self, const std::vector<BYTE>& request, std::vector<BYTE>& answer)
            {
                if (request[2] == key)
                    return BYTE{2};
                std::vector<WORD> words = self.SettingWords(request[2]);
                answer[4] = static_cast<BYTE>(words.size());
                for (size_t i = 0; i < words.size() && 6 + 2 * i < answer.size(); ++i)
                {
                    answer[5 + 2 * i] = static_cast<BYTE>(words[i] >> 8);
                    answer[6 + 2 * i] = static_cast<BYTE>(words[i]);
                }
                return BYTE{0};
            });
    }

    // Unit tests of the device layer's roads call them straight from the
    // test's thread, which stands in for the worker of a run; a page test built
    // on this fixture guards its window's thread itself (NoWindowThreadWaits).
    WindowThreadWaitsAllowed m_deviceLayerWaits;
    FakeClock m_clock;
    SimulatedHeadset m_headset;
    SimulatedHidDevice* m_device = nullptr;
    SimulatedHidDevice* m_companion = nullptr;
    HANDLE m_handle = nullptr;
};

// Every member of two records that the recognition writes.
inline void ExpectSameRecord(const DeviceSettings& expected, const DeviceSettings& actual)
{
    EXPECT_EQ(expected.m_managerVersionMajor, actual.m_managerVersionMajor);
    EXPECT_EQ(expected.m_managerVersionMinor, actual.m_managerVersionMinor);
    EXPECT_EQ(expected.m_productId, actual.m_productId);
    EXPECT_EQ(expected.m_modelName, actual.m_modelName);
    EXPECT_EQ(expected.m_buildNumber, actual.m_buildNumber);
    EXPECT_EQ(expected.m_bluetoothAddress, actual.m_bluetoothAddress);
    EXPECT_EQ(expected.m_hardwareVersionText, actual.m_hardwareVersionText);
    EXPECT_EQ(expected.m_firmwareVersion.m_major, actual.m_firmwareVersion.m_major);
    EXPECT_EQ(expected.m_firmwareVersion.m_minor, actual.m_firmwareVersion.m_minor);
    EXPECT_EQ(expected.m_firmwareVersion.m_releaseType, actual.m_firmwareVersion.m_releaseType);
    EXPECT_EQ(expected.m_firmwareVersion.m_number, actual.m_firmwareVersion.m_number);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(expected.m_versionExtra[i], actual.m_versionExtra[i]) << "extra " << i;
    EXPECT_EQ(expected.m_deviceVersion01.m_major, actual.m_deviceVersion01.m_major);
    EXPECT_EQ(expected.m_deviceVersion02.m_major, actual.m_deviceVersion02.m_major);
    EXPECT_EQ(expected.m_voxPhone, actual.m_voxPhone);
    EXPECT_EQ(expected.m_edrOff, actual.m_edrOff);
    EXPECT_EQ(expected.m_radioTransmitGain, actual.m_radioTransmitGain);
    EXPECT_EQ(expected.m_audioChannelTimeout, actual.m_audioChannelTimeout);
    for (int i = 0; i < SETTINGS_WORD_COUNT; ++i)
        EXPECT_EQ(expected.m_settings[i], actual.m_settings[i]) << "word " << i;
    for (int i = 0; i < SPEED_DIAL_COUNT; ++i)
        EXPECT_EQ(expected.m_speedDialNumbers[i], actual.m_speedDialNumbers[i]) << "number " << i;
}

// A record whose every field holds a value no read gives, to see what a stage leaves alone.
inline DeviceSettings MarkedRecord()
{
    DeviceSettings record;
    record.m_productId = 0x7777;
    record.m_modelName = "before";
    record.m_buildNumber = "before";
    record.m_bluetoothAddress = "0123456789AB";
    record.m_firmwareVersion = {7, 7, 7, 7};
    record.m_versionExtra[0] = 7;
    record.m_voxPhone = 1;
    record.m_edrOff = 1;
    record.m_radioTransmitGain = 17;
    record.m_audioChannelTimeout = 30;
    for (int i = 0; i < SETTINGS_WORD_COUNT; ++i)
        record.m_settings[i] = 700 + i;
    for (int i = 0; i < SPEED_DIAL_COUNT; ++i)
        record.m_speedDialNumbers[i] = "999";
    return record;
}
