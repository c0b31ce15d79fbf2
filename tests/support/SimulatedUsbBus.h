// A USB bus of simulated chips, in the order of attachment; chip n sits at
// location "1-n". UsbIds gives the ids of the chips on the bus now, for a
// simulated USB scan that sees them leave and come back.
#pragma once

#include "platform/dfu/UsbBus.h"
#include "tests/support/SimulatedUsbChip.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class SimulatedUsbBus : public UsbBus
{
public:
    SimulatedUsbChip& Attach(WORD vendorId, WORD productId);
    std::vector<std::pair<WORD, WORD>> UsbIds() const;
    // Counts the listings made, e.g. to show that a wait polled the bus.
    int Listings() const;

    bool ListDevices(std::vector<UsbDeviceDescription>& devices) override;
    std::unique_ptr<UsbDeviceHandle> Open(const std::string& location, UsbStatus& status) override;

private:
    std::vector<std::shared_ptr<SimulatedUsbChip>> Chips() const;

    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<SimulatedUsbChip>> m_chips;
    int m_listings = 0;
};
