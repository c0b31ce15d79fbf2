/*
 * Walks an HID report descriptor item by item, looking for a Report ID item. It applies the same
 * test to a hidraw node by reading that node's descriptor from sysfs.
 */
#include "platform/usb/HidReportDescriptor.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace
{
constexpr BYTE kLongItemPrefix = 0xFE;
constexpr BYTE kReportIdTag = 0x84; // global item "Report ID", size bits cleared
} // namespace

BOOL ReportDescriptorUsesReportIds(const BYTE* descriptor, size_t length)
{
    size_t i = 0;
    while (i < length)
    {
        BYTE prefix = descriptor[i];
        if (prefix == kLongItemPrefix)
        {
            // Long item: data size in the next byte, then its tag, then the data.
            if (i + 1 >= length)
                return FALSE;
            // Skips the prefix, size and tag bytes plus the data; a size byte of 5 advances i by
            // 8.
            i += 3 + descriptor[i + 1];
            continue;
        }
        // Masking off the two size bits matches a Report ID item of any data size; for example,
        // prefix 0x85 gives 0x84.
        if ((prefix & 0xFC) == kReportIdTag)
            return TRUE;
        size_t size = prefix & 0x03;
        // Size code 3 means 4 data bytes; prefix 0x75, with size code 1, advances i by 2.
        i += 1 + (size == 3 ? 4 : size);
    }
    return FALSE;
}

BOOL HidrawNodeUsesReportIds(const std::string& devicePath)
{
    std::string::size_type slash = devicePath.rfind('/');
    // Uses the last path component, so /dev/hidraw3 reads
    // /sys/class/hidraw/hidraw3/device/report_descriptor.
    std::string node = slash == std::string::npos ? devicePath : devicePath.substr(slash + 1);
    std::ifstream file("/sys/class/hidraw/" + node + "/device/report_descriptor", std::ios::binary);
    if (!file)
        return TRUE;
    std::vector<BYTE> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.empty())
        return TRUE;
    return ReportDescriptorUsesReportIds(bytes.data(), bytes.size());
}
