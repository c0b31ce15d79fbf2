#include "tests/support/SimulatedUsbBus.h"

#include "tests/support/SimulatedUsbHandle.h"

#include <chrono>
#include <thread>

SimulatedUsbChip& SimulatedUsbBus::Attach(WORD vendorId, WORD productId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string location = "1-" + std::to_string(m_chips.size() + 1);
    m_chips.push_back(std::make_shared<SimulatedUsbChip>(location, vendorId, productId));
    return *m_chips.back();
}

std::vector<std::shared_ptr<SimulatedUsbChip>> SimulatedUsbBus::Chips() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_chips;
}

std::vector<std::pair<WORD, WORD>> SimulatedUsbBus::UsbIds() const
{
    std::vector<std::pair<WORD, WORD>> ids;
    for (const auto& chip : Chips())
    {
        if (chip->IsOnBus())
            ids.emplace_back(chip->VendorId(), chip->UsbProductId());
    }
    return ids;
}

void SimulatedUsbBus::PaceWith(std::function<bool()> ready)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ready = std::move(ready);
}

void SimulatedUsbBus::Pace() const
{
    for (int wait = 0; wait < 30000; ++wait)
    {
        std::function<bool()> ready;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ready = m_ready;
        }
        if (!ready || ready())
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool SimulatedUsbBus::ListDevices(WORD vendorId, std::vector<UsbDeviceDescription>& devices)
{
    Pace();
    devices.clear();
    for (const auto& chip : Chips())
    {
        UsbDeviceDescription device;
        if (chip->VendorId() == vendorId && chip->Describe(device))
            devices.push_back(std::move(device));
    }
    return true;
}

std::unique_ptr<UsbDeviceHandle> SimulatedUsbBus::Open(const std::string& location, UsbStatus& status)
{
    Pace();
    status = USB_GONE;
    for (const auto& chip : Chips())
    {
        if (chip->Location() != location)
            continue;
        int generation = 0;
        status = chip->Open(generation);
        if (status == USB_OK)
            return std::make_unique<SimulatedUsbHandle>(*this, chip, generation);
        return nullptr;
    }
    return nullptr;
}
