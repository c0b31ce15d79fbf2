#include "platform/dfu/UsbDfuBackend.h"

#include "platform/core/CString.h"
#include "platform/dfu/DfuControl.h"
#include "platform/dfu/HciPersistentStore.h"
#include "platform/dfu/UsbDfuInterfaces.h"
#include "platform/dfu/UsbDfuSession.h"

#include <algorithm>

namespace
{
using Result = DFUEngine::Result;

// The location at the end of a device path.
std::string LocationOfPath(const CStringX& path)
{
    std::string text = CString(path.GetBuffer()).Trim().str();
    const size_t hash = text.rfind('#');
    return hash == std::string::npos ? std::string() : text.substr(hash + 1);
}

Result OpenFailure(UsbStatus status)
{
    switch (status)
    {
    case USB_NO_ACCESS:
        return Result(Result::NO_ACCESS,
                      "The device is there, but the user may not open it (udev rules missing)");
    case USB_GONE:
        return Result(Result::NO_DEVICE, "The device is not on the bus");
    default:
        return Result(Result::REFUSED, "The device cannot be opened");
    }
}
} // namespace

UsbDfuBackend::UsbDfuBackend(UsbBus& bus, WORD vendorId) : m_bus(bus), m_vendorId(vendorId) {}

std::vector<UsbDeviceDescription> UsbDfuBackend::MakerDevices()
{
    std::vector<UsbDeviceDescription> devices;
    m_bus.ListDevices(m_vendorId, devices); // a bus that cannot be read lists none
    devices.erase(std::remove_if(devices.begin(), devices.end(),
                                 [](const UsbDeviceDescription& device) { return !IsDfuCapable(device); }),
                  devices.end());
    return devices;
}

bool UsbDfuBackend::FindDevice(const std::string& location, UsbDeviceDescription& device)
{
    for (UsbDeviceDescription& candidate : MakerDevices())
    {
        if (candidate.location == location)
        {
            device = std::move(candidate);
            return true;
        }
    }
    return false;
}

std::vector<CStringX> UsbDfuBackend::DeviceNames()
{
    std::vector<CStringX> names;
    for (const UsbDeviceDescription& device : MakerDevices())
        names.emplace_back(device.location.c_str());
    return names;
}

CStringX UsbDfuBackend::DevicePath(const CStringX& name)
{
    UsbDeviceDescription device;
    if (!FindDevice(name.GetBuffer(), device))
        return CStringX();
    return CStringX(CString::Formatted("\\\\?\\usb#vid_%04x&pid_%04x#%s", device.vendorId, device.productId,
                                       device.location.c_str()));
}

Result UsbDfuBackend::Connect(const CStringX& path, std::shared_ptr<DfuDeviceLink>& link)
{
    UsbDeviceDescription device;
    if (!FindDevice(LocationOfPath(path), device))
        return Result(Result::NO_DEVICE, "No such device");
    const UsbInterfaceInfo* hci = FindHciInterface(device);
    if (!hci)
        return Result(Result::REFUSED, "A device in DFU mode has no persistent-store access");
    UsbStatus status = USB_FAILED;
    std::unique_ptr<UsbDeviceHandle> handle = m_bus.Open(device.location, status);
    if (!handle)
        return OpenFailure(status);
    // The kernel's Bluetooth driver holds the HCI interface; it lets go while
    // the store is connected and gets it back when the connection closes.
    status = handle->ClaimInterface(hci->number, true);
    if (status != USB_OK)
        return OpenFailure(status);
    link = std::make_shared<HciPersistentStore>(std::move(handle), hci->interruptIn);
    return Result();
}

Result UsbDfuBackend::Bind(const CStringX& name, std::unique_ptr<DfuEngineSession>& session)
{
    UsbDeviceDescription device;
    if (!FindDevice(name.GetBuffer(), device))
        return Result(Result::NO_DEVICE, "No such device");
    if (!FindDfuInterface(device, DFU_PROTOCOL_RUN_TIME) && !IsInDfuMode(device))
        return Result(Result::REFUSED, "The device has no DFU interface");
    session = std::make_unique<UsbDfuSession>(*this, device.location);
    return Result();
}

Result UsbDfuBackend::LeaveDfuMode(const CStringX& name)
{
    UsbDeviceDescription device;
    if (!FindDevice(name.GetBuffer(), device))
        return Result(Result::NO_DEVICE, "No such device");
    const UsbInterfaceInfo* dfu = FindDfuInterface(device, DFU_PROTOCOL_DFU_MODE);
    if (!dfu)
        return Result(Result::NOT_IN_DFU_MODE, "The device is not in DFU mode");
    UsbStatus status = USB_FAILED;
    std::unique_ptr<UsbDeviceHandle> handle = m_bus.Open(device.location, status);
    if (!handle)
        return OpenFailure(status);
    status = handle->ClaimInterface(dfu->number, false);
    if (status != USB_OK)
        return OpenFailure(status);
    // DFU 1.1: an error is cleared and an abort takes any other state to
    // dfuIDLE, from which a USB reset leaves DFU mode for the firmware.
    DfuControl control(*handle, dfu->number);
    DfuStatus state;
    if (control.GetStatus(state) == USB_OK && state.state == DFU_ERROR)
        control.ClearStatus();
    control.Abort();
    handle->Reset();
    return Result();
}
