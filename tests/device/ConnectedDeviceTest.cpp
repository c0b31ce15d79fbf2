// The connected device as a value with no window around it: HID handles
// opened on simulated headsets and closed by the device itself, and the
// setting sub-page list it finds the setting pages in.
#include "model/ConnectedDevice.h"
#include "device/HidTransport.h"
#include "model/WizardPage.h"
#include "platform/usb/HidHandle.h"
#include "tests/support/FakeClock.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/WindowThreadWaitsAllowed.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class ConnectedDeviceTest : public ::testing::Test
{
protected:
    // The vendor interface of a new simulated headset of the product, open.
    HANDLE Open(WORD productId)
    {
        SimulatedDeviceSetup setup;
        setup.productId = productId;
        m_headset.AddDevice(setup);
        HANDLE handle = OpenHidDevice(productId);
        EXPECT_NE(handle, nullptr);
        return handle;
    }
    // TRUE when the handle still carries a version query to its device.
    static BOOL Answers(HANDLE handle)
    {
        HidCommandRequest request{};
        request[0] = 1;
        request[1] = 1;
        HidCommandResponse answer{};
        return HidExchange(handle, request, answer);
    }

    // The handles' version queries are the device layer's, called straight
    // from the test's thread as a run's worker would.
    WindowThreadWaitsAllowed m_deviceLayerWaits;
    FakeClock m_clock;
    SimulatedHeadset m_headset;
};

TEST_F(ConnectedDeviceTest, ClosingTheHidHandlesClosesTheOpenOnesAndEmptiesBoth)
{
    struct Row
    {
        const char* name;
        bool firstOpen;
        bool secondOpen;
        bool reset; // ResetHidHandles rather than CloseHidHandles
    };
    const Row rows[] = {
        {"none open", false, false, false},     {"first open", true, false, false},
        {"second open", false, true, false},    {"both open", true, true, false},
        {"both open, reset", true, true, true}, {"first open, reset", true, false, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        ConnectedDevice device;
        device.m_productId = 0x3142;
        if (row.firstOpen)
            device.m_hidHandle = Open(0x3142);
        if (row.secondOpen)
            device.m_hidHandle2 = Open(0x3143);
        std::vector<HANDLE> opened;
        for (HANDLE handle : {device.m_hidHandle, device.m_hidHandle2})
            if (handle)
            {
                EXPECT_TRUE(Answers(handle));
                opened.push_back(handle);
            }

        if (row.reset)
            device.ResetHidHandles();
        else
            device.CloseHidHandles();

        EXPECT_EQ(device.m_hidHandle, nullptr);
        EXPECT_EQ(device.m_hidHandle2, nullptr);
        for (HANDLE handle : opened)
        {
            EXPECT_FALSE(Answers(handle)) << "the device's handle is closed, not only forgotten";
            EXPECT_FALSE(CloseHandle(handle)) << "closed once only";
        }
        EXPECT_EQ(device.m_productId, 0x3142) << "the rest of the device stays";
    }
}

TEST_F(ConnectedDeviceTest, FindsASettingPageOnlyAmongTheListedSubPages)
{
    struct Row
    {
        int count;
        int kinds[MAX_SETTING_SUBPAGES];
        int page;
        int index;
    };
    const Row rows[] = {
        {2, {SUBPAGE_SPEED_DIAL, SUBPAGE_BASIC, 0}, PAGE_DEVICE_SETTING, 1},
        {2, {SUBPAGE_SPEED_DIAL, SUBPAGE_BASIC, 0}, PAGE_SPEED_DIAL, 0},
        {2, {SUBPAGE_SPEED_DIAL, SUBPAGE_BASIC, 0}, PAGE_DEVICE_SETTING_SECOND, -1},
        {3, {SUBPAGE_BASIC, SUBPAGE_SPEED_DIAL, SUBPAGE_SECOND}, PAGE_DEVICE_SETTING_SECOND, 2},
        // A kind beyond the count is not on the list.
        {1, {SUBPAGE_SPEED_DIAL, SUBPAGE_BASIC, 0}, PAGE_DEVICE_SETTING, -1},
        {0, {SUBPAGE_BASIC, 0, 0}, PAGE_DEVICE_SETTING, -1},
        // Pages that are no setting page.
        {3, {SUBPAGE_BASIC, SUBPAGE_SPEED_DIAL, SUBPAGE_SECOND}, PAGE_FIRMWARE_UPDATE, -1},
        {3, {SUBPAGE_BASIC, SUBPAGE_SPEED_DIAL, SUBPAGE_SECOND}, PAGE_NONE, -1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "count " << row.count << ", page " << row.page);
        ConnectedDevice device;
        device.m_subPageCount = row.count;
        for (int i = 0; i < MAX_SETTING_SUBPAGES; ++i)
            device.m_subPageKinds[i] = row.kinds[i];
        EXPECT_EQ(device.FindSubPageIndex(row.page), row.index);
    }
}
} // namespace
