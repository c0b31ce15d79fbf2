// The device backend behind every HID handle and USB device list: the real one
// (hidapi on hidraw, libudev) unless a test has installed a simulated one.
#pragma once

#include "platform/core/WinTypes.h"

#include <memory>
#include <string>
#include <vector>

class HidConnection;

// One HID top-level collection as the system lists it. Two collections of one
// device node share a path.
struct HidInterfaceInfo
{
    std::string path;
    WORD vendorId = 0;
    WORD productId = 0;
    WORD usagePage = 0;
    WORD usage = 0;
};

// One present USB device. hardwareId is the device's hardware-id text,
// "USB\VID_xxxx&PID_xxxx&REV_xxxx" with upper-case hexadecimal digits.
struct UsbDeviceInfo
{
    WORD vendorId = 0;
    WORD productId = 0;
    WORD revision = 0;
    std::string hardwareId;
};

// Why the last open on this thread gave no handle.
enum HidOpenStatus
{
    HID_OPEN_OK,
    HID_OPEN_NOT_FOUND,     // no such device
    HID_OPEN_NO_PERMISSION, // the device is there, the user may not open it (udev rules missing)
    HID_OPEN_FAILED,        // any other failure
};

class HidBackend
{
public:
    virtual ~HidBackend() = default;
    // The present HID collections in the system's order.
    virtual std::vector<HidInterfaceInfo> EnumerateHidInterfaces() = 0;
    // Opens a device node for reading and writing, shared with others. On failure
    // returns nullptr and says why in status.
    virtual std::unique_ptr<HidConnection> OpenHidInterface(const std::string& path,
                                                            HidOpenStatus& status) = 0;
    // The present USB devices in the system's order; FALSE when the list cannot be made.
    virtual BOOL EnumerateUsbDevices(std::vector<UsbDeviceInfo>& devices) = 0;
};

// The backend in use; the real one unless a test has installed another.
HidBackend& CurrentHidBackend();
// Installs a backend (nullptr restores the real one). The caller keeps ownership
// and removes it before destroying it.
void SetHidBackend(HidBackend* backend);

// "USB\VID_%04X&PID_%04X&REV_%04X".
std::string FormatUsbHardwareId(WORD vendorId, WORD productId, WORD revision);
