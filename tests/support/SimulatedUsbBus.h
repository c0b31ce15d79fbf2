// A USB bus of simulated chips, in the order of attachment; chip n sits at
// location "1-n". UsbIds gives the ids of the chips on the bus now, for a
// simulated USB scan that sees them leave and come back.
//
// A test may pace the bus: every call on it or on its devices first waits
// (up to 30 seconds) until the pace function says the caller may go on, as
// a real device's time lets a window handle each report before the next.
#pragma once

#include "platform/dfu/UsbBus.h"
#include "tests/support/SimulatedUsbChip.h"

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class SimulatedUsbBus : public UsbBus
{
public:
    SimulatedUsbChip& Attach(WORD vendorId, WORD productId);
    std::vector<std::pair<WORD, WORD>> UsbIds() const;
    // nullptr: no pacing.
    void PaceWith(std::function<bool()> ready);
    void Pace() const;

    bool ListDevices(WORD vendorId, std::vector<UsbDeviceDescription>& devices) override;
    std::unique_ptr<UsbDeviceHandle> Open(const std::string& location, UsbStatus& status) override;

private:
    std::vector<std::shared_ptr<SimulatedUsbChip>> Chips() const;

    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<SimulatedUsbChip>> m_chips;
    std::function<bool()> m_ready;
};
