#include "platform/serial/FtdiDevice.h"

#include <gtest/gtest.h>

namespace
{
class FtdiDeviceTest : public ::testing::Test
{
protected:
    void TearDown() override { SetFtdiAdaptersForTesting(nullptr); }
};

TEST_F(FtdiDeviceTest, OpensByIndexAndGivesThePortNode)
{
    std::vector<FtdiAdapter> adapters = {{"/sys/usb1/1-1", "/dev/ttyUSB3"},
                                         {"/sys/usb1/1-2", "/dev/ttyUSB0"}};
    SetFtdiAdaptersForTesting(&adapters);
    FtdiDevice device;
    CString port;
    ASSERT_TRUE(device.Open(0));
    ASSERT_TRUE(device.GetComPort(port));
    EXPECT_EQ(port, "/dev/ttyUSB3");
    ASSERT_TRUE(device.Open(1));
    ASSERT_TRUE(device.GetComPort(port));
    EXPECT_EQ(port, "/dev/ttyUSB0");
    EXPECT_FALSE(device.Open(2));
    EXPECT_FALSE(device.GetComPort(port));
}

TEST_F(FtdiDeviceTest, NoConverterOrNoPort)
{
    std::vector<FtdiAdapter> none;
    SetFtdiAdaptersForTesting(&none);
    FtdiDevice device;
    EXPECT_FALSE(device.Open(0));

    std::vector<FtdiAdapter> withoutDriver = {{"/sys/usb1/1-1", ""}};
    SetFtdiAdaptersForTesting(&withoutDriver);
    ASSERT_TRUE(device.Open(0));
    CString port = "unchanged";
    EXPECT_FALSE(device.GetComPort(port));
    EXPECT_EQ(port, "unchanged");
    device.Close();
    EXPECT_FALSE(device.GetComPort(port));
}

TEST_F(FtdiDeviceTest, TheSystemListHoldsOnlyConvertersWithTheirPorts)
{
    // Whatever this machine has: every listed converter is listed once, in path order.
    std::vector<FtdiAdapter> adapters = EnumerateFtdiAdapters();
    for (size_t i = 1; i < adapters.size(); ++i)
        EXPECT_LT(adapters[i - 1].usbPath, adapters[i].usbPath);
    for (const FtdiAdapter& adapter : adapters)
        EXPECT_TRUE(adapter.portNode.IsEmpty() || adapter.portNode.Find("/dev/") == 0);
}
} // namespace
