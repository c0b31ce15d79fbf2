// The simulated headsets behind the platform's HID and USB interface. While it
// lives it is the device backend, so the code under test reaches it through
// the same handles and lists as real hardware. Devices are added from plain
// setups and can vanish and come back under another product id; USB-only
// devices (no HID interface) can be listed for the USB scan.
#pragma once

#include "tests/support/SimulatedHidDevice.h"

class SimulatedHeadset : public HidBackend
{
public:
    SimulatedHeadset();
    ~SimulatedHeadset() override;
    SimulatedHeadset(const SimulatedHeadset&) = delete;
    SimulatedHeadset& operator=(const SimulatedHeadset&) = delete;

    // Adds a present HID interface; it stays valid while the headset lives.
    SimulatedHidDevice& AddDevice(SimulatedDeviceSetup setup);
    // The first device with this product id (present or not), or nullptr.
    SimulatedHidDevice* FindDevice(WORD productId);
    // Lists a USB device by its hardware-id text only.
    void AddUsbDevice(std::string hardwareId);
    void SetUsbListFails(bool fails);

    std::vector<HidInterfaceInfo> EnumerateHidInterfaces() override;
    std::unique_ptr<HidConnection> OpenHidInterface(const std::string& path, HidOpenStatus& status) override;
    BOOL EnumerateUsbDevices(std::vector<UsbDeviceInfo>& devices) override;

private:
    // Restored when this headset goes, so headsets may nest.
    HidBackend* m_previous;
    std::shared_ptr<std::recursive_mutex> m_mutex;
    std::vector<std::shared_ptr<SimulatedHidDevice>> m_devices;
    std::vector<std::string> m_usbHardwareIds;
    bool m_usbListFails = false;
};
