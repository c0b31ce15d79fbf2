/*
 * Walks the DFU library's device list and keeps the paths whose USB vendor id is the maker's and
 * whose product id the scan accepts. It connects those devices and reads the product id and
 * firmware version keys from each one's persistent store. CheckDfuDevices compares these values
 * with a settings record and runs a payload for each device that matches. WithFirstDfuDevice and
 * ReadRunningDfuVersion use only the first such device, while ReadDfuVersion and
 * ReadDfuAddressText read an already connected one. Each loop holds an OpenTransport, so the
 * library's USB transport is open only while the loop runs.
 */
#include "device/DfuDeviceLoop.h"

#include "device/DfuPersistentStore.h"
#include "device/DfuRecognitionVersionCodes.h"
#include "device/HidDeviceLookup.h"
#include "model/DeviceSettings.h"
#include "platform/dfu/CStringListX.h"
#include "platform/dfu/DFUEngine.h"
#include "platform/dfu/DFURequestsUSB.h"
#include "platform/dfu/DFUTransportCOM.h"
#include "platform/dfu/DFUTransportUSB.h"
#include "platform/usb/MakerUsbVendorId.h"

#include <array>
#include <cctype>
#include <iterator>

namespace
{
// CheckDfuDevices counts a path with this product id against deviceLimit but never connects it.
constexpr int NOT_CONNECTABLE_ID = 0xFFFF;
// Used as the product id when the product id key cannot be read; it is one of the three ids for
// which ReadVersion reads the older version-code key.
constexpr int UNREADABLE_PRODUCT_ID = 0x4D10;
// For this product the version key holds four bytes in reverse order, d3 first, and a read key
// counts as a version even when d0 is zero.
constexpr int FOUR_PART_VERSION_ID = 0x3020;

// The hexadecimal number of the 4 characters after at (fewer when the text
// ends or a character is no digit).
int FourHexDigits(const std::string& text, std::string::size_type at)
{
    int value = 0;
    for (std::string::size_type i = at; i < at + 4 && i < text.size(); ++i)
    {
        char c = text[i];
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            break;
        // (c | 0x20) turns A-F into a-f, so "1aF0" gives 1*4096 + 10*256 + 15*16 + 0 = 0x1AF0,
        // while "1G" stops after the first digit and gives 1.
        value = value * 16 + (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    return value;
}

// The vendor and product id in a device path: "VID_" at a position above 0,
// then "PID_" searched from there. FALSE when either is missing.
BOOL ParseUsbIds(const CStringX& path, int& vendorId, int& productId)
{
    std::string text = path.GetBuffer();
    // The text is upper-cased, so lowercase "vid_" and "pid_" also match and the hex letters are
    // always A-F.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string::size_type vid = text.find("VID_");
    // A "VID_" at position 0 is rejected, and the search for "PID_" starts at the vendor id, so a
    // "PID_" before it is never seen.
    if (vid == std::string::npos || vid == 0)
        return FALSE;
    std::string::size_type pid = text.find("PID_", vid);
    if (pid == std::string::npos)
        return FALSE;
    vendorId = FourHexDigits(text, vid + 4);
    productId = FourHexDigits(text, pid + 4);
    return TRUE;
}

// TRUE only when the vendor id is the maker's and the scan accepts the product id; productId is
// still set whenever both ids parse, even when the result is FALSE.
BOOL IsMakerDfuDevice(const CStringX& path, int& productId)
{
    int vendorId = 0;
    return ParseUsbIds(path, vendorId, productId) && vendorId == MAKER_USB_VENDOR_ID &&
           IsScanAcceptedProductId(productId);
}

int ReadProductId(DFUTransportCOM& transport)
{
    std::array<BYTE, 2> bytes{};
    if (!transport.BCCMDGetPS(DFU_KEY_PRODUCT_ID, bytes.data(), static_cast<UINT>(bytes.size()), nullptr))
        return UNREADABLE_PRODUCT_ID;
    // The low byte comes first, so the bytes 0x10, 0x4D give 0x4D10.
    return bytes[0] | bytes[1] << 8;
}

// reading (when given) tells whether the version key held a version, was
// empty, or the device was lost while it was read.
FirmwareVersion ReadVersion(DFUTransportCOM& transport, int productId, DfuVersionReading* reading = nullptr)
{
    std::array<BYTE, 4> d{};
    DFUEngine::Result result = transport.BCCMDGetPS(DFU_KEY_VERSION, d.data(), 4, nullptr);
    BOOL read = static_cast<bool>(result);
    // A lost link decides the reading before the key's content does; otherwise a read key whose d0
    // is zero counts as cleared, except for the four-part product.
    if (reading && IsLinkLost(result))
        *reading = DFU_VERSION_NOT_REACHABLE;
    else if (reading)
        *reading = read && (d[0] != 0 || productId == FOUR_PART_VERSION_ID) ? DFU_VERSION_READ
                                                                            : DFU_VERSION_KEY_CLEARED;
    if (productId == FOUR_PART_VERSION_ID)
        return read ? FirmwareVersion{d[3], d[2], d[1], d[0]} : FirmwareVersion{1, 0, 1, 0};
    FirmwareVersion version;
    int code = 0;
    if (read && d[0] != 0)
    {
        // d0 is the version code, d3 the release type and d2 the number; d1 is not used here.
        code = d[0];
        version.m_releaseType = d[3];
        version.m_number = d[2];
    }
    else
    {
        std::array<BYTE, 2> first{};
        // Only these three ids read the version-code key; any other product takes its default
        // code.
        BOOL older = productId == 0x4D10 || productId == 0x4D30 || productId == 0x4D40;
        DFUEngine::Result olderRead;
        if (older)
            olderRead = transport.BCCMDGetPS(DFU_KEY_VERSION_CODE, first.data(), 2, nullptr);
        // A link lost on this second read replaces the reading set above.
        if (reading && IsLinkLost(olderRead))
            *reading = DFU_VERSION_NOT_REACHABLE;
        if (older && olderRead)
            code = first[0];
        else
            code = GetDfuDefaultVersionCode(productId);
    }
    // Code 23 gives version 2.3, and code 5 gives 0.5.
    version.m_major = code / 10;
    version.m_minor = code % 10;
    return version;
}

// The transport opened for the loop and closed at its every end.
class OpenTransport
{
public:
    // init and deinit follow this object's lifetime, so every return from the loops below, and any
    // exception thrown by a payload, closes the transport.
    OpenTransport() { DFUTransportUSB::init(); }
    ~OpenTransport() { DFUTransportUSB::deinit(); }
    OpenTransport(const OpenTransport&) = delete;
    OpenTransport& operator=(const OpenTransport&) = delete;
};
} // namespace

DfuDeviceCheck CheckDfuDevices(const DeviceSettings& record, int deviceLimit,
                               const std::function<void(DFUTransportCOM& transport)>& payload)
{
    OpenTransport open;
    CStringListX names;
    DFURequestsUSB::EnumerateDevices(names);
    // One transport object serves every device in turn, and ConnectDevice is handed it again for
    // each path.
    DFUTransportCOM transport;
    int counted = 0;
    for (CStringListX::Position position = names.GetHeadPosition(); position;)
    {
        CStringX path = DFUTransportUSB::PathInternal(names.GetNext(position));
        int usbProductId = 0;
        if (!IsMakerDfuDevice(path, usbProductId))
            continue;
        // The count rises before connecting, so with deviceLimit 2 the third maker DFU device ends
        // the loop, and the result is DFU_DEVICES_MATCH whatever that device holds.
        if (deviceLimit > 0 && ++counted > deviceLimit)
            break;
        if (usbProductId == NOT_CONNECTABLE_ID || !DFURequestsUSB::ConnectDevice(path, transport))
            continue;
        int productId = ReadProductId(transport);
        // The first mismatch returns at once, and payloads already run on earlier devices stay
        // written.
        if (productId != record.m_productId)
            return DFU_DEVICE_OTHER_PRODUCT;
        FirmwareVersion version = ReadVersion(transport, productId);
        if (record.CompareFirmwareVersionFull(version.m_major, version.m_minor, version.m_releaseType,
                                              version.m_number) != 0)
            return DFU_DEVICE_OTHER_VERSION;
        if (payload)
            payload(transport);
    }
    // Also the result when no maker DFU device is on the bus or none of them connects.
    return DFU_DEVICES_MATCH;
}

BOOL WithFirstDfuDevice(const std::function<void(DFUTransportCOM& transport)>& use)
{
    OpenTransport open;
    CStringListX names;
    DFURequestsUSB::EnumerateDevices(names);
    for (CStringListX::Position position = names.GetHeadPosition(); position;)
    {
        CStringX path = DFUTransportUSB::PathInternal(names.GetNext(position));
        int productId = 0;
        if (!IsMakerDfuDevice(path, productId))
            continue;
        // Unlike CheckDfuDevices, this also tries a 0xFFFF path, and a failed connection ends the
        // search instead of moving on to the next device.
        DFUTransportCOM transport;
        if (!DFURequestsUSB::ConnectDevice(path, transport))
            return FALSE;
        use(transport);
        return TRUE;
    }
    return FALSE;
}

DfuVersionReading ReadRunningDfuVersion(FirmwareVersion& version)
{
    // Stays NOT_REACHABLE when no device is found or none connects, because the lambda then never
    // runs.
    DfuVersionReading reading = DFU_VERSION_NOT_REACHABLE;
    WithFirstDfuDevice([&](DFUTransportCOM& transport) { reading = ReadDfuVersion(transport, version); });
    return reading;
}

DfuVersionReading ReadDfuVersion(DFUTransportCOM& transport, FirmwareVersion& version)
{
    std::array<BYTE, 2> bytes{};
    DFUEngine::Result result =
        transport.BCCMDGetPS(DFU_KEY_PRODUCT_ID, bytes.data(), static_cast<UINT>(bytes.size()), nullptr);
    // A lost link returns before version is touched; a missing or refused key goes on with the
    // product id 0x4D10.
    if (IsLinkLost(result))
        return DFU_VERSION_NOT_REACHABLE;
    DfuVersionReading reading = DFU_VERSION_NOT_REACHABLE;
    version = ReadVersion(transport, result ? bytes[0] | bytes[1] << 8 : UNREADABLE_PRODUCT_ID, &reading);
    return reading;
}

CString FormatDfuAddressText(const BYTE (&address)[DFU_ADDRESS_BYTES])
{
    // Bytes 1 and 5 are not shown, so address bytes 00 to 07 give "070604[000302]".
    return CString::Formatted("%02X%02X%02X[%02X%02X%02X]", address[7], address[6], address[4], address[0],
                              address[3], address[2]);
}

BOOL ReadDfuAddressText(DFUTransportCOM& transport, CString& text)
{
    BYTE address[DFU_ADDRESS_BYTES] = {};
    DFUEngine::Result result = transport.BCCMDGetPS(DFU_KEY_ADDRESS, address, DFU_ADDRESS_BYTES, nullptr);
    if (IsLinkLost(result))
        return FALSE;
    // A read that fails without losing the link gives empty text and still returns TRUE.
    text = result ? FormatDfuAddressText(address) : CString();
    return TRUE;
}
