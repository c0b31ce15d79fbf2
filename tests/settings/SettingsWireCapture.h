// What a setting page's writer sends to the simulated headset (both
// interfaces) and chip of one product and firmware version, request by
// request as they took them: the bytes the save puts on the wire, for tests
// that hold a page's change test against them. Each save meets devices of
// its own, as fresh as the headset the page was entered with.
#pragma once

#include "model/DeviceSettings.h"
#include "platform/core/Clock.h"
#include "settings/SettingsWriteBack.h"
#include "tests/settings/SettingsWriterRig.h"

#include <vector>

using SettingsWire = std::vector<std::vector<BYTE>>;

class SettingsWireCapture
{
public:
    SettingsWireCapture(SettingsWriter writer, int productId, const FirmwareVersion& version)
        : m_writer(writer), m_productId(productId), m_version(version)
    {
    }

    // Each request the interfaces and the chip took while the writer sent
    // working to a device whose record is device; written is the writer's
    // answer. A fake clock the caller installed is installed again after.
    SettingsWire Save(const DeviceSettings& device, const DeviceSettings& working, BOOL& written) const
    {
        Clock* callers = CurrentClock().IsFake() ? &CurrentClock() : nullptr;
        SettingsWire sent = SaveOnFreshDevices(device, working, written);
        SetClock(callers);
        return sent;
    }

private:
    SettingsWire SaveOnFreshDevices(const DeviceSettings& device, const DeviceSettings& working,
                                    BOOL& written) const
    {
        SettingsWriterRig rig;
        const WORD id = static_cast<WORD>(m_productId);
        const SimulatedHidDevice& first = rig.AddHeadset(id, m_version);
        const SimulatedHidDevice& second = rig.AddSecondInterface(id, m_version);
        const SimulatedChip& chip = rig.AddDfuDevice(id, m_version, ChipVersionKey(m_version));
        rig.m_device.m_deviceSettings = device;
        rig.m_device.m_deviceSettings.m_deviceVersion01 = device.m_firmwareVersion;
        rig.m_device.m_deviceSettings.m_deviceVersion02 = device.m_firmwareVersion;
        written = m_writer(rig.m_device, working);
        SettingsWire sent;
        for (const SimulatedHidDevice* interface : {&first, &second})
            for (const SimulatedTransfer& transfer : interface->Received())
                sent.push_back(transfer.bytes);
        for (const SimulatedChip::KeyWrite& write : chip.Writes())
        {
            sent.push_back({static_cast<BYTE>(write.key), static_cast<BYTE>(write.key >> 8)});
            sent.back().insert(sent.back().end(), write.bytes.begin(), write.bytes.end());
        }
        return sent;
    }
    // The chip's version key (d0 d1 d2 d3 as two words, low byte first); none
    // for 0.0, which the road's fallback gives the products without a default.
    static std::vector<WORD> ChipVersionKey(const FirmwareVersion& version)
    {
        const int code = version.m_major * 10 + version.m_minor;
        if (code == 0)
            return {};
        return {static_cast<WORD>(code), static_cast<WORD>(version.m_number | version.m_releaseType << 8)};
    }

    SettingsWriter m_writer;
    int m_productId;
    FirmwareVersion m_version;
};
