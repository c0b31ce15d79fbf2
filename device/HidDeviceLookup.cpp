#include "device/HidDeviceLookup.h"

#include "device/HidTransport.h"
#include "model/DeviceSettings.h"
#include "platform/usb/HidHandle.h"
#include "platform/usb/MakerUsbVendorId.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

namespace
{
constexpr int FIRMWARE_MODE_BIT = 0x8000;
// A hardware id is read into a buffer of this many bytes.
constexpr size_t HARDWARE_ID_BUFFER = 256;

// clang-format off
// The DFU family; each is accepted plain and in firmware-management form.
const WORD g_scanFamilyIds[] = {
    0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D21, 0x4D50, 0x4040, 0x4D05, 0x4D35, 0x4D55,
    0x4D15, 0x4D85, 0x4D45, 0x4D65, 0x6420, 0x6470, 0x6440, 0x6450, 0x6430, 0x4020,
    0x4021, 0x4030, 0x4010, 0x5010, 0x5060, 0x5061, 0x5011, 0x5020, 0x5070, 0x5030,
    0x5080, 0x4D75, 0x5040, 0x5050, 0x4110, 0x4113, 0x5210, 0x5310, 0x3010, 0x3020,
    0x4120,
};
// Accepted as they are; 0x6021, 0x6023 and 0x6025 are the ids that 0x6020,
// 0x6022 and 0x6024 show once they have restarted into DFU mode for an update.
const WORD g_scanExtraIds[] = {0x0001, 0xFFFF, 0x6021, 0x6023, 0x6025};

const WORD g_singleInterfaceIds[] = {0x3142, 0x3143};
const WORD g_dualInterfaceIds[] = {0x5345, 0x5346, 0xD340};
// clang-format on

constexpr WORD NO_VERSION_QUERY_ID = 0xD340;
constexpr BYTE COMMAND_VERSION = 1;
constexpr BYTE COMMAND_AFTER_VERSION = 0x30;
constexpr BYTE FALLBACK_VERSION[] = {1, 0, 0, 0};
constexpr int INTERFACE_RELEASE_TYPE = 2;

template <size_t N> bool Contains(const WORD (&ids)[N], int id)
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// The hexadecimal number after marker, up to the first character that is no
// hexadecimal digit; -1 without the marker. Large numbers stop growing past 16 bits.
int HexAfter(const std::string& text, const char* marker)
{
    std::string::size_type at = text.find(marker);
    if (at == std::string::npos)
        return -1;
    int value = 0;
    for (std::string::size_type i = at + std::char_traits<char>::length(marker);
         i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i])); ++i)
    {
        char c = text[i];
        int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (c | 0x20) - 'a' + 10;
        value = std::min(value * 16 + digit, 0x10000);
    }
    return value;
}

void ReplaceHandle(HANDLE& slot, HANDLE handle)
{
    if (slot && slot != handle)
        CloseHandle(slot);
    slot = handle;
}

// The maker's interfaces of the given products, each path once, in the system's order.
template <typename Visit> void ForEachMakerInterface(const WORD* ids, size_t count, Visit visit)
{
    std::set<std::string> seen;
    for (const HidInterfaceInfo& info : HidEnumerateInterfaces())
    {
        if (info.vendorId != MAKER_USB_VENDOR_ID ||
            std::find(ids, ids + count, info.productId) == ids + count)
            continue;
        if (info.path.size() + 1 > static_cast<size_t>(HID_PATH_CHARS) || !seen.insert(info.path).second)
            continue;
        if (visit(info))
            return;
    }
}

// The interface's version as major, minor, release type 2, number and fifth
// number; 1, 0, 2, 0, 0 when it does not tell (0xD340 is not asked).
void ReadInterfaceVersion(HANDLE& handle, int productId, FirmwareVersion& version, int& fifth)
{
    HidCommandRequest request{};
    HidCommandResponse answer{};
    request[0] = 1;
    request[1] = COMMAND_VERSION;
    const BYTE* numbers = FALLBACK_VERSION;
    if (productId != NO_VERSION_QUERY_ID)
    {
        if (HidExchange(handle, request, answer))
            numbers = &answer[3];
        request[1] = COMMAND_AFTER_VERSION;
        HidCommandResponse ignored{};
        HidExchange(handle, request, ignored);
    }
    version = {numbers[0], numbers[1], INTERFACE_RELEASE_TYPE, numbers[2]};
    fifth = numbers[3];
}
} // namespace

BOOL IsScanAcceptedProductId(int productId)
{
    return Contains(g_scanExtraIds, productId) || Contains(g_scanFamilyIds, productId) ||
           ((productId & FIRMWARE_MODE_BIT) && Contains(g_scanFamilyIds, productId & ~FIRMWARE_MODE_BIT));
}

int ScanUsbDevices(int* ids, int capacity)
{
    std::vector<UsbDeviceInfo> devices;
    if (!UsbEnumerateDevices(devices))
        return 0;
    int count = 0;
    for (const UsbDeviceInfo& device : devices)
    {
        if (device.hardwareId.size() >= HARDWARE_ID_BUFFER)
            continue;
        std::string text = device.hardwareId;
        std::transform(text.begin(), text.end(), text.begin(),
                       [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
        int vendorId = HexAfter(text, "VID_");
        int productId = HexAfter(text, "PID_");
        if (vendorId != MAKER_USB_VENDOR_ID || productId < 0 || !IsScanAcceptedProductId(productId))
            continue;
        if (ids && count < capacity)
            ids[count] = productId;
        ++count;
    }
    return count;
}

BOOL FindSingleInterfaceDevice(HANDLE& firstHandle, const HANDLE& secondHandle, int& productId)
{
    SetLastHidOpenStatus(HID_OPEN_NOT_FOUND);
    BOOL found = FALSE;
    ForEachMakerInterface(g_singleInterfaceIds, std::size(g_singleInterfaceIds),
                          [&](const HidInterfaceInfo& info)
                          {
                              HANDLE handle = HidOpen(info.path.c_str());
                              if (!handle)
                                  return false;
                              ReplaceHandle(firstHandle, handle);
                              if (secondHandle)
                                  return false;
                              productId = info.productId;
                              found = TRUE;
                              return true;
                          });
    return found;
}

BOOL FindDualInterfaceDevice(HANDLE& firstHandle, HANDLE& secondHandle, DeviceSettings& record)
{
    SetLastHidOpenStatus(HID_OPEN_NOT_FOUND);
    BOOL found = FALSE;
    ForEachMakerInterface(g_dualInterfaceIds, std::size(g_dualInterfaceIds),
                          [&](const HidInterfaceInfo& info)
                          {
                              HANDLE handle = HidOpen(info.path.c_str());
                              if (!handle)
                                  return false;
                              if (!firstHandle)
                              {
                                  firstHandle = handle;
                                  ReadInterfaceVersion(firstHandle, info.productId, record.m_firmwareVersion,
                                                       record.m_versionExtra[0]);
                                  record.m_deviceVersion01 = record.m_firmwareVersion;
                                  record.m_deviceVersion01Extra = record.m_versionExtra[0];
                              }
                              else
                              {
                                  ReplaceHandle(secondHandle, handle);
                                  ReadInterfaceVersion(secondHandle, info.productId, record.m_deviceVersion02,
                                                       record.m_deviceVersion02Extra);
                              }
                              found = firstHandle && secondHandle;
                              return found != FALSE;
                          });
    return found;
}
