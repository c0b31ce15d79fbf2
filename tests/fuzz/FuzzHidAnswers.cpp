// A headset's answers over its vendor HID interface, read by the recognition
// (identity, settings, FM block and speed dial) and by the report requests,
// through the HID backend seam on the fake clock. The input is the device's
// side: each answer is a length byte and that many bytes; when the input is
// used up the device stays silent.
#include "device/HidIdentity.h"
#include "device/HidSettingsRead.h"
#include "device/HidTransport.h"
#include "platform/usb/HidBackend.h"
#include "platform/usb/HidConnection.h"
#include "platform/usb/HidHandle.h"
#include "platform/usb/MakerUsbVendorId.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/FakeClock.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr WORD kProductId = 0x3142;

// The device's answers, handed out one by one.
class Answers
{
public:
    void Reset(const uint8_t* data, size_t size)
    {
        m_data = data;
        m_size = size;
        m_at = 0;
    }
    // The next answer into buffer (zero-filled first); its length, or -1 when
    // the input is used up.
    int Next(BYTE* buffer, size_t length)
    {
        std::fill_n(buffer, length, 0);
        if (m_at >= m_size)
            return -1;
        size_t count = std::min<size_t>({m_data[m_at++], m_size - m_at, length});
        std::memcpy(buffer, m_data + m_at, count);
        m_at += count;
        return static_cast<int>(count);
    }

private:
    const uint8_t* m_data = nullptr;
    size_t m_size = 0;
    size_t m_at = 0;
};

Answers g_answers;

class FuzzConnection : public HidConnection
{
public:
    int Write(const BYTE*, size_t length) override { return static_cast<int>(length); }
    int Read(BYTE* data, size_t length, DWORD timeoutMs) override
    {
        int count = g_answers.Next(data, length);
        if (count >= 0)
            return count;
        Sleep(timeoutMs); // silence: the read times out
        return 0;
    }
    int SetOutputReport(const BYTE*, size_t length) override { return static_cast<int>(length); }
    int GetInputReport(BYTE* data, size_t length) override
    {
        BYTE id = length > 0 ? data[0] : 0;
        int count = g_answers.Next(data, length);
        if (count < 0)
        {
            if (length >= 2)
                data[0] = id; // nothing new: an empty report
            return static_cast<int>(length);
        }
        return static_cast<int>(length);
    }
};

class FuzzBackend : public HidBackend
{
public:
    std::vector<HidInterfaceInfo> EnumerateHidInterfaces() override
    {
        HidInterfaceInfo info;
        info.path = "/dev/hidraw-fuzz";
        info.vendorId = MAKER_USB_VENDOR_ID;
        info.productId = kProductId;
        info.usagePage = 0xFF00;
        info.usage = 1;
        return {info};
    }
    std::unique_ptr<HidConnection> OpenHidInterface(const std::string&, HidOpenStatus& status) override
    {
        status = HID_OPEN_OK;
        return std::make_unique<FuzzConnection>();
    }
    BOOL EnumerateUsbDevices(std::vector<UsbDeviceInfo>& devices) override
    {
        devices.clear();
        return TRUE;
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FakeClock clock;
    static FuzzBackend backend;
    SetHidBackend(&backend);
    g_answers.Reset(data, size);
    HANDLE handle = OpenHidDevice(kProductId);
    FUZZ_CHECK(handle != nullptr);
    DeviceSettings record;
    HidDeviceVariants variants;
    IdentifyOverHid(handle, kProductId, record, variants);
    ReadIdentityOverHid(handle, record);
    ReadDeviceOverHid(handle, record);
    HidOutputReport report{};
    report[0] = 1;
    report[2] = 3;
    HidReportAnswer answer{};
    answer[1] = 58;
    HidReportRequest(handle, report, answer, 500);
    HidReportAnswer tableAnswer{};
    HidTableRequest(handle, report, tableAnswer);
    CloseHandle(handle);
    SetHidBackend(nullptr);
    return 0;
}
