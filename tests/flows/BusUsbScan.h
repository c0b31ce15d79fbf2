// The USB scan of a simulated headset that lists the chips on a simulated bus
// as they are now: a chip that leaves the bus during an update leaves the scan
// too, and comes back under the ids it returns with.
#pragma once

#include "platform/usb/HidBackend.h"
#include "tests/support/SimulatedChipBus.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/SimulatedUsbBus.h"

#include <functional>
#include <utility>
#include <vector>

class BusUsbScan : public SimulatedHeadset
{
public:
    // The chips behind the DFU library's own simulated bus.
    explicit BusUsbScan(const SimulatedChipBus& bus) : m_ids([&bus] { return bus.UsbDevices(); }) {}
    // The chips on the simulated USB bus behind the library's USB backend.
    explicit BusUsbScan(const SimulatedUsbBus& bus) : m_ids([&bus] { return bus.UsbIds(); }) {}

    BOOL EnumerateUsbDevices(std::vector<UsbDeviceInfo>& devices) override
    {
        for (const auto& [vendorId, productId] : m_ids())
            devices.push_back(
                {vendorId, productId, 0x0100, FormatUsbHardwareId(vendorId, productId, 0x0100)});
        return TRUE;
    }

private:
    std::function<std::vector<std::pair<WORD, WORD>>()> m_ids;
};
