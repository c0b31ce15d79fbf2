// The small part of USB that the DFU library's backend needs: the devices on
// the bus with their interfaces, and an open device (UsbDeviceHandle) for
// control and interrupt transfers. The real bus wraps libusb (LibusbBus);
// tests put a simulated one in its place.
#pragma once

#include "platform/core/WinTypes.h"
#include "platform/dfu/UsbDeviceHandle.h"
#include "platform/dfu/UsbStatus.h"

#include <memory>
#include <string>
#include <vector>

struct UsbInterfaceInfo
{
    BYTE number = 0;
    BYTE interfaceClass = 0;
    BYTE subClass = 0;
    BYTE protocol = 0;
    BYTE interruptIn = 0;    // address of the first interrupt IN endpoint; 0 when there is none
    std::vector<BYTE> extra; // the class-specific descriptors that follow the interface descriptor
    // Those that follow the descriptors of its other alternate settings, one after another.
    std::vector<BYTE> alternateExtra;
};

struct UsbDeviceDescription
{
    // "<bus>-<port>[.<port>...]": where the device is plugged in. It stays the
    // same while the device re-enumerates on that port (e.g. into DFU mode).
    std::string location;
    WORD vendorId = 0;
    WORD productId = 0;
    std::vector<UsbInterfaceInfo> interfaces; // of the active configuration, first alternate settings
    // The class-specific descriptors that follow the configuration descriptor.
    std::vector<BYTE> configurationExtra;
};

class UsbBus
{
public:
    virtual ~UsbBus() = default;
    // The devices of the vendor present, in bus order; false (and none) when
    // the bus cannot be read. Other vendors' devices are passed over before
    // their configurations are read.
    virtual bool ListDevices(WORD vendorId, std::vector<UsbDeviceDescription>& devices) = 0;
    // Opens the device at location; on failure returns nullptr with the reason
    // in status (USB_GONE for no device there).
    virtual std::unique_ptr<UsbDeviceHandle> Open(const std::string& location, UsbStatus& status) = 0;
};
