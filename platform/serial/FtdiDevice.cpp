#include "platform/serial/FtdiDevice.h"

#include <libudev.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace
{
std::atomic<const std::vector<FtdiAdapter>*> g_testAdapters{nullptr};

bool IsFtdiUsbDevice(udev_device* device)
{
    const char* vendor = udev_device_get_sysattr_value(device, "idVendor");
    return vendor && std::strtol(vendor, nullptr, 16) == FTDI_USB_VENDOR_ID;
}

// The first tty device node below the USB device, in path order.
CString FindPortNode(udev* context, udev_device* usbDevice)
{
    CString node;
    udev_enumerate* enumerate = udev_enumerate_new(context);
    if (enumerate && udev_enumerate_add_match_subsystem(enumerate, "tty") >= 0 &&
        udev_enumerate_add_match_parent(enumerate, usbDevice) >= 0 &&
        udev_enumerate_scan_devices(enumerate) >= 0)
    {
        udev_list_entry* entry;
        udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate))
        {
            udev_device* tty = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
            const char* devnode = tty ? udev_device_get_devnode(tty) : nullptr;
            if (devnode)
                node = devnode;
            if (tty)
                udev_device_unref(tty);
            if (!node.IsEmpty())
                break;
        }
    }
    if (enumerate)
        udev_enumerate_unref(enumerate);
    return node;
}

void ListAdapters(udev* context, std::vector<FtdiAdapter>& adapters)
{
    udev_enumerate* enumerate = udev_enumerate_new(context);
    if (enumerate && udev_enumerate_add_match_subsystem(enumerate, "usb") >= 0 &&
        udev_enumerate_add_match_property(enumerate, "DEVTYPE", "usb_device") >= 0 &&
        udev_enumerate_scan_devices(enumerate) >= 0)
    {
        udev_list_entry* entry;
        udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate))
        {
            udev_device* device = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
            if (!device)
                continue;
            if (IsFtdiUsbDevice(device))
                adapters.push_back({udev_device_get_syspath(device), FindPortNode(context, device)});
            udev_device_unref(device);
        }
    }
    if (enumerate)
        udev_enumerate_unref(enumerate);
}
} // namespace

std::vector<FtdiAdapter> EnumerateFtdiAdapters()
{
    if (const std::vector<FtdiAdapter>* adapters = g_testAdapters.load())
        return *adapters;
    std::vector<FtdiAdapter> adapters;
    if (udev* context = udev_new())
    {
        ListAdapters(context, adapters);
        udev_unref(context);
    }
    std::sort(adapters.begin(), adapters.end(),
              [](const FtdiAdapter& a, const FtdiAdapter& b) { return a.usbPath < b.usbPath; });
    return adapters;
}

void SetFtdiAdaptersForTesting(const std::vector<FtdiAdapter>* adapters)
{
    g_testAdapters = adapters;
}

BOOL FtdiDevice::Open(int index)
{
    Close();
    std::vector<FtdiAdapter> adapters = EnumerateFtdiAdapters();
    if (index < 0 || index >= static_cast<int>(adapters.size()))
        return FALSE;
    m_adapter = adapters[static_cast<size_t>(index)];
    m_open = TRUE;
    return TRUE;
}

BOOL FtdiDevice::GetComPort(CString& portNode) const
{
    if (!m_open || m_adapter.portNode.IsEmpty())
        return FALSE;
    portNode = m_adapter.portNode;
    return TRUE;
}

void FtdiDevice::Close()
{
    m_open = FALSE;
    m_adapter = FtdiAdapter();
}
