// The devices and the connected device that the setting writers work on: a
// fake clock, the simulated headsets behind the HID interface and the
// simulated chips behind the DFU library, and the ConnectedDevice holding the
// recognised device's handles and record.
#pragma once

#include "device/DfuDeviceLoop.h"
#include "model/ConnectedDevice.h"
#include "model/DeviceSettings.h"
#include "platform/usb/HidHandle.h"
#include "platform/usb/MakerUsbVendorId.h"
#include "settings/SettingsWriteBack.h"
#include "tests/support/FakeClock.h"
#include "tests/support/SimulatedChipBus.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/WindowThreadWaitsAllowed.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

// One rig per case: constructing it installs the clock and both device
// backends, destroying it closes the handles and puts the backends back.
class SettingsWriterRig
{
public:
    SettingsWriterRig() = default;
    ~SettingsWriterRig() { m_device.CloseHidHandles(); }
    SettingsWriterRig(const SettingsWriterRig&) = delete;
    SettingsWriterRig& operator=(const SettingsWriterRig&) = delete;

    // A recognised single-interface headset whose version answer (and the
    // record's firmware and first-unit versions) are version; its interface
    // opened into the first handle.
    SimulatedHidDevice& AddHeadset(WORD productId, FirmwareVersion version = {1, 0, 0, 0})
    {
        SimulatedHidDevice& device = m_headset.AddDevice(Setup(productId, version));
        m_device.m_productId = productId;
        m_device.m_deviceSettings.m_productId = productId;
        m_device.m_deviceSettings.m_firmwareVersion = version;
        m_device.m_deviceSettings.m_deviceVersion01 = version;
        m_device.m_hidHandle = HidOpen(device.Info().path.c_str());
        EXPECT_NE(m_device.m_hidHandle, nullptr);
        return device;
    }
    // The second interface of a two-interface headset, opened into the second
    // handle; its version becomes the record's second-unit version.
    SimulatedHidDevice& AddSecondInterface(WORD productId, FirmwareVersion version)
    {
        SimulatedHidDevice& device = m_headset.AddDevice(Setup(productId, version));
        m_device.m_deviceSettings.m_deviceVersion02 = version;
        m_device.m_hidHandle2 = HidOpen(device.Info().path.c_str());
        EXPECT_NE(m_device.m_hidHandle2, nullptr);
        return device;
    }
    // A recognised device of the DFU road in run mode: on USB and as a chip
    // whose store holds its product id and the version key versionWords
    // (d0 d1 d2 d3 as two words, low byte first).
    SimulatedChip& AddDfuDevice(WORD productId, FirmwareVersion recorded, std::vector<WORD> versionWords)
    {
        m_headset.AddUsbDevice(UsbId(productId));
        SimulatedChip& chip = m_bus.Attach(MAKER_USB_VENDOR_ID, productId);
        chip.SetKey(DFU_KEY_PRODUCT_ID, {productId});
        if (!versionWords.empty())
            chip.SetKey(DFU_KEY_VERSION, versionWords);
        m_device.m_productId = productId;
        m_device.m_deviceStatusWord = productId;
        m_device.m_deviceSettings.m_productId = productId;
        m_device.m_deviceSettings.m_firmwareVersion = recorded;
        return chip;
    }
    static std::string UsbId(WORD productId)
    {
        char text[64];
        std::snprintf(text, sizeof text, "USB\\VID_%04X&PID_%04X&REV_0100", MAKER_USB_VENDOR_ID, productId);
        return text;
    }
    static SimulatedDeviceSetup Setup(WORD productId, FirmwareVersion version)
    {
        SimulatedDeviceSetup setup;
        setup.productId = productId;
        setup.version = {static_cast<BYTE>(version.m_major), static_cast<BYTE>(version.m_minor),
                         static_cast<BYTE>(version.m_releaseType), static_cast<BYTE>(version.m_number)};
        return setup;
    }
    // Answers every request of the command with a refusal.
    static void Refuse(SimulatedHidDevice& device, BYTE command)
    {
        device.OnCommand(command, [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
                         { return BYTE{2}; });
    }
    static void RefuseReport(SimulatedHidDevice& device, BYTE command)
    {
        device.OnReport(command, [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
                        { return BYTE{2}; });
    }
    // Each request the interface received, in order, starts with the expected
    // bytes (the version and state queries included).
    static void ExpectRequests(const SimulatedHidDevice& device,
                               const std::vector<std::vector<BYTE>>& expected)
    {
        std::vector<SimulatedTransfer> received = device.Received();
        ASSERT_EQ(received.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
        {
            SCOPED_TRACE(i);
            ASSERT_GE(received[i].bytes.size(), expected[i].size());
            EXPECT_EQ(
                std::vector<BYTE>(received[i].bytes.begin(), received[i].bytes.begin() + expected[i].size()),
                expected[i]);
        }
    }
    // The key writes the chip received, as (key, bytes).
    static std::vector<std::pair<WORD, std::vector<BYTE>>> KeyWrites(const SimulatedChip& chip)
    {
        std::vector<std::pair<WORD, std::vector<BYTE>>> writes;
        for (const SimulatedChip::KeyWrite& write : chip.Writes())
            writes.emplace_back(write.key, write.bytes);
        return writes;
    }

    // The writers' own tests call them straight from the test's thread, which
    // stands in for the save's worker; a page test that holds a rig guards its
    // window's thread itself (NoWindowThreadWaits).
    WindowThreadWaitsAllowed m_writerWaits;
    FakeClock m_clock;
    SimulatedHeadset m_headset;
    SimulatedChipBus m_bus;
    ConnectedDevice m_device;
};
