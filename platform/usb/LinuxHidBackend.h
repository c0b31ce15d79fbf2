// The real device backend: HID devices through hidapi on hidraw, USB devices
// through libudev.
#pragma once

#include "platform/usb/HidBackend.h"

class LinuxHidBackend : public HidBackend
{
public:
    std::vector<HidInterfaceInfo> EnumerateHidInterfaces() override;
    std::unique_ptr<HidConnection> OpenHidInterface(const std::string& path, HidOpenStatus& status) override;
    BOOL EnumerateUsbDevices(std::vector<UsbDeviceInfo>& devices) override;
};
