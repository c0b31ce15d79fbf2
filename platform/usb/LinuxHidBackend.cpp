#include "platform/usb/LinuxHidBackend.h"

#include "platform/usb/HidConnection.h"
#include "platform/usb/HidReportDescriptor.h"

#include <hidapi.h>
#include <libudev.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
void InitHidapiOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { hid_init(); });
}

// hidraw leaves the report id out of the input reports of a device that
// declares none; the callers expect it in byte 0 all the same.
class HidapiConnection : public HidConnection
{
public:
    HidapiConnection(hid_device* device, bool usesReportIds)
        : m_device(device), m_usesReportIds(usesReportIds)
    {
    }
    ~HidapiConnection() override { hid_close(m_device); }

    int Write(const BYTE* data, size_t length) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return hid_write(m_device, data, length);
    }

    int Read(BYTE* data, size_t length, DWORD timeoutMs) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        int timeout = timeoutMs > INT_MAX ? INT_MAX : static_cast<int>(timeoutMs);
        if (m_usesReportIds)
            return hid_read_timeout(m_device, data, length, timeout);
        if (length == 0)
            return -1;
        int count = hid_read_timeout(m_device, data + 1, length - 1, timeout);
        if (count <= 0)
            return count;
        data[0] = 0;
        return count + 1;
    }

    int SetOutputReport(const BYTE* data, size_t length) override
    {
        // hidraw sends an output report over the interrupt OUT endpoint when the
        // interface has one, and as a SET_REPORT(Output) request otherwise.
        std::lock_guard<std::mutex> lock(m_mutex);
        return hid_write(m_device, data, length);
    }

    int GetInputReport(BYTE* data, size_t length) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return hid_get_input_report(m_device, data, length);
    }

private:
    std::mutex m_mutex;
    hid_device* m_device;
    bool m_usesReportIds;
};

HidOpenStatus ReasonOpenFailed(const std::string& path)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return HID_OPEN_NOT_FOUND;
    if (access(path.c_str(), R_OK | W_OK) != 0 && errno == EACCES)
        return HID_OPEN_NO_PERMISSION;
    return HID_OPEN_FAILED;
}

WORD HexAttribute(udev_device* device, const char* name, bool& ok)
{
    const char* text = udev_device_get_sysattr_value(device, name);
    if (!text)
    {
        ok = false;
        return 0;
    }
    char* end = nullptr;
    unsigned long value = strtoul(text, &end, 16);
    ok = end != text && value <= 0xFFFF;
    return static_cast<WORD>(value);
}

bool ReadUsbDevice(udev* context, const char* syspath, UsbDeviceInfo& info)
{
    udev_device* device = udev_device_new_from_syspath(context, syspath);
    if (!device)
        return false;
    bool ok = true;
    info.vendorId = HexAttribute(device, "idVendor", ok);
    info.productId = HexAttribute(device, "idProduct", ok);
    info.revision = HexAttribute(device, "bcdDevice", ok);
    udev_device_unref(device);
    if (ok)
        info.hardwareId = FormatUsbHardwareId(info.vendorId, info.productId, info.revision);
    return ok;
}
} // namespace

std::vector<HidInterfaceInfo> LinuxHidBackend::EnumerateHidInterfaces()
{
    InitHidapiOnce();
    std::vector<HidInterfaceInfo> interfaces;
    hid_device_info* list = hid_enumerate(0, 0);
    for (hid_device_info* it = list; it; it = it->next)
    {
        if (!it->path)
            continue;
        interfaces.push_back({it->path, it->vendor_id, it->product_id, it->usage_page, it->usage});
    }
    hid_free_enumeration(list);
    return interfaces;
}

std::unique_ptr<HidConnection> LinuxHidBackend::OpenHidInterface(const std::string& path,
                                                                 HidOpenStatus& status)
{
    InitHidapiOnce();
    hid_device* device = hid_open_path(path.c_str());
    if (!device)
    {
        status = ReasonOpenFailed(path);
        return nullptr;
    }
    status = HID_OPEN_OK;
    return std::make_unique<HidapiConnection>(device, HidrawNodeUsesReportIds(path));
}

BOOL LinuxHidBackend::EnumerateUsbDevices(std::vector<UsbDeviceInfo>& devices)
{
    udev* context = udev_new();
    if (!context)
        return FALSE;
    udev_enumerate* enumerate = udev_enumerate_new(context);
    BOOL listed = enumerate && udev_enumerate_add_match_subsystem(enumerate, "usb") >= 0 &&
                  udev_enumerate_add_match_property(enumerate, "DEVTYPE", "usb_device") >= 0 &&
                  udev_enumerate_scan_devices(enumerate) >= 0;
    if (listed)
    {
        udev_list_entry* entry;
        udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate))
        {
            UsbDeviceInfo info;
            if (ReadUsbDevice(context, udev_list_entry_get_name(entry), info))
                devices.push_back(info);
        }
    }
    if (enumerate)
        udev_enumerate_unref(enumerate);
    udev_unref(context);
    return listed;
}
