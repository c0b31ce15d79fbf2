/*
 * Makes a set of simulated HID devices the HID backend: the constructor remembers the current
 * backend and installs this one, and the destructor reinstalls the remembered one. One recursive
 * mutex is created here and shared with every device, so the headset's lists and each device's
 * state are guarded together. It must be recursive because the headset calls locking device
 * methods such as IsPresent while it already holds the mutex. Enumeration and opening see only
 * present devices, while FindDevice searches them all.
 */
#include "tests/support/SimulatedHeadset.h"

#include "platform/usb/HidConnection.h"

SimulatedHeadset::SimulatedHeadset()
    : m_previous(&CurrentHidBackend()), m_mutex(std::make_shared<std::recursive_mutex>())
{
    SetHidBackend(this);
}

SimulatedHeadset::~SimulatedHeadset()
{
    SetHidBackend(m_previous);
}

SimulatedHidDevice& SimulatedHeadset::AddDevice(SimulatedDeviceSetup setup)
{
    std::lock_guard<std::recursive_mutex> lock(*m_mutex);
    m_devices.push_back(std::make_shared<SimulatedHidDevice>(m_mutex, std::move(setup)));
    // The reference stays valid because the headset keeps a shared_ptr to each device and never
    // removes one.
    return *m_devices.back();
}

SimulatedHidDevice* SimulatedHeadset::FindDevice(WORD productId)
{
    std::lock_guard<std::recursive_mutex> lock(*m_mutex);
    for (const std::shared_ptr<SimulatedHidDevice>& device : m_devices)
    {
        // Matches the current product id, which SetProductId may have changed since the device was
        // added.
        if (device->Info().productId == productId)
            return device.get();
    }
    return nullptr;
}

void SimulatedHeadset::AddUsbDevice(std::string hardwareId)
{
    std::lock_guard<std::recursive_mutex> lock(*m_mutex);
    m_usbHardwareIds.push_back(std::move(hardwareId));
}

void SimulatedHeadset::SetUsbListFails(bool fails)
{
    std::lock_guard<std::recursive_mutex> lock(*m_mutex);
    m_usbListFails = fails;
}

std::vector<HidInterfaceInfo> SimulatedHeadset::EnumerateHidInterfaces()
{
    std::lock_guard<std::recursive_mutex> lock(*m_mutex);
    std::vector<HidInterfaceInfo> interfaces;
    for (const std::shared_ptr<SimulatedHidDevice>& device : m_devices)
    {
        if (device->IsPresent())
            interfaces.push_back(device->Info());
    }
    return interfaces;
}

std::unique_ptr<HidConnection> SimulatedHeadset::OpenHidInterface(const std::string& path,
                                                                  HidOpenStatus& status)
{
    std::lock_guard<std::recursive_mutex> lock(*m_mutex);
    for (const std::shared_ptr<SimulatedHidDevice>& device : m_devices)
    {
        if (device->IsPresent() && device->Info().path == path)
            return device->Open(status);
    }
    // Also reached when a device with this path exists but is unplugged.
    status = HID_OPEN_NOT_FOUND;
    return nullptr;
}

BOOL SimulatedHeadset::EnumerateUsbDevices(std::vector<UsbDeviceInfo>& devices)
{
    std::lock_guard<std::recursive_mutex> lock(*m_mutex);
    // A failing list leaves the caller's vector untouched.
    if (m_usbListFails)
        return FALSE;
    // Entries are appended to what the caller passed in: HID devices come first, then the
    // hardware-id-only entries with all ids zero.
    for (const std::shared_ptr<SimulatedHidDevice>& device : m_devices)
    {
        if (!device->IsPresent())
            continue;
        const SimulatedDeviceSetup& setup = device->Setup();
        devices.push_back({setup.vendorId, setup.productId, setup.revision,
                           FormatUsbHardwareId(setup.vendorId, setup.productId, setup.revision)});
    }
    for (const std::string& hardwareId : m_usbHardwareIds)
        devices.push_back({0, 0, 0, hardwareId});
    return TRUE;
}
