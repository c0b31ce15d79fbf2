#include "platform/usb/HidHandle.h"
#include "platform/usb/HidConnection.h"
#include "platform/usb/LinuxHidBackend.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
// A device node that answers every call with a fixed count and counts its
// connections still open.
std::atomic<int> g_openConnections{0};

class EchoConnection : public HidConnection
{
public:
    EchoConnection() { ++g_openConnections; }
    ~EchoConnection() override { --g_openConnections; }
    int Write(const BYTE*, size_t length) override { return static_cast<int>(length); }
    int Read(BYTE* data, size_t length, DWORD) override
    {
        data[0] = 0x21;
        return static_cast<int>(length);
    }
    int SetOutputReport(const BYTE*, size_t length) override { return static_cast<int>(length); }
    int GetInputReport(BYTE*, size_t length) override { return static_cast<int>(length); }
};

class OneDeviceBackend : public HidBackend
{
public:
    OneDeviceBackend() { SetHidBackend(this); }
    ~OneDeviceBackend() override { SetHidBackend(nullptr); }

    std::vector<HidInterfaceInfo> EnumerateHidInterfaces() override
    {
        return {{"/dev/one", 1, 2, 0xFF00, 1}};
    }
    std::unique_ptr<HidConnection> OpenHidInterface(const std::string& path, HidOpenStatus& status) override
    {
        if (path == "/dev/locked")
        {
            status = HID_OPEN_NO_PERMISSION;
            return nullptr;
        }
        if (path != "/dev/one")
        {
            status = HID_OPEN_NOT_FOUND;
            return nullptr;
        }
        status = HID_OPEN_OK;
        return std::make_unique<EchoConnection>();
    }
    BOOL EnumerateUsbDevices(std::vector<UsbDeviceInfo>& devices) override
    {
        devices.push_back({1, 2, 3, FormatUsbHardwareId(1, 2, 3)});
        return TRUE;
    }
};
} // namespace

TEST(HidHandle, CallsReachTheInstalledBackend)
{
    OneDeviceBackend backend;
    ASSERT_EQ(HidEnumerateInterfaces().size(), 1u);
    std::vector<UsbDeviceInfo> devices{{9, 9, 9, "stale"}};
    ASSERT_TRUE(UsbEnumerateDevices(devices));
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].hardwareId, "USB\\VID_0001&PID_0002&REV_0003");

    HANDLE handle = HidOpen("/dev/one");
    ASSERT_NE(handle, nullptr);
    EXPECT_NE(handle, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastHidOpenStatus(), HID_OPEN_OK);
    BYTE buffer[8] = {};
    EXPECT_EQ(HidWrite(handle, buffer, sizeof buffer), 8);
    EXPECT_EQ(HidRead(handle, buffer, sizeof buffer, 10), 8);
    EXPECT_EQ(buffer[0], 0x21);
    EXPECT_TRUE(HidSetOutputReport(handle, buffer, sizeof buffer));
    EXPECT_TRUE(HidGetInputReport(handle, buffer, sizeof buffer));

    EXPECT_TRUE(CloseHandle(handle));
    EXPECT_EQ(g_openConnections, 0);
    EXPECT_FALSE(CloseHandle(handle));
}

TEST(HidHandle, ClosedNullAndUnknownHandlesFail)
{
    OneDeviceBackend backend;
    HANDLE closed = HidOpen("/dev/one");
    CloseHandle(closed);
    BYTE buffer[8] = {};
    for (HANDLE handle :
         {closed, static_cast<HANDLE>(nullptr), INVALID_HANDLE_VALUE, reinterpret_cast<HANDLE>(8)})
    {
        EXPECT_EQ(HidWrite(handle, buffer, sizeof buffer), -1);
        EXPECT_EQ(HidRead(handle, buffer, sizeof buffer, 0), -1);
        EXPECT_FALSE(HidSetOutputReport(handle, buffer, sizeof buffer));
        EXPECT_FALSE(HidGetInputReport(handle, buffer, sizeof buffer));
        EXPECT_FALSE(CloseHandle(handle));
    }
    HANDLE reopened = HidOpen("/dev/one");
    EXPECT_NE(reopened, closed) << "handle numbers are not reused";
    CloseHandle(reopened);
}

TEST(HidHandle, OpenSaysWhyItFailed)
{
    OneDeviceBackend backend;
    EXPECT_EQ(HidOpen("/dev/locked"), nullptr);
    EXPECT_EQ(GetLastHidOpenStatus(), HID_OPEN_NO_PERMISSION);
    EXPECT_EQ(HidOpen("/dev/none"), nullptr);
    EXPECT_EQ(GetLastHidOpenStatus(), HID_OPEN_NOT_FOUND);
    EXPECT_EQ(HidOpen(""), nullptr);
    EXPECT_EQ(GetLastHidOpenStatus(), HID_OPEN_NOT_FOUND);
    EXPECT_EQ(HidOpen(nullptr), nullptr);
}

TEST(HidHandle, TheRealBackendServesWhenNoneIsInstalled)
{
    SetHidBackend(nullptr);
    EXPECT_NE(dynamic_cast<LinuxHidBackend*>(&CurrentHidBackend()), nullptr);
    {
        OneDeviceBackend backend;
        EXPECT_EQ(&CurrentHidBackend(), &backend);
    }
    EXPECT_NE(dynamic_cast<LinuxHidBackend*>(&CurrentHidBackend()), nullptr);
}

TEST(LinuxHidBackend, MissingNodeIsNotFound)
{
    EXPECT_EQ(HidOpen("/dev/hidraw-that-does-not-exist"), nullptr);
    EXPECT_EQ(GetLastHidOpenStatus(), HID_OPEN_NOT_FOUND);
}

TEST(LinuxHidBackend, UsbDevicesCarryTheirHardwareIdText)
{
    std::vector<UsbDeviceInfo> devices;
    if (!UsbEnumerateDevices(devices))
        GTEST_SKIP() << "no device list on this machine";
    for (const UsbDeviceInfo& device : devices)
        EXPECT_EQ(device.hardwareId, FormatUsbHardwareId(device.vendorId, device.productId, device.revision));
}
