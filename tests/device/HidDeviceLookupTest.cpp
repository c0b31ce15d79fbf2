/*
 * Tests how the HID device layer finds headsets. ScanUsbDevices counts the accepted USB hardware
 * ids and stores product ids up to a given capacity. FindSingleInterfaceDevice opens a
 * one-interface model into the first handle. FindDualInterfaceDevice opens two interfaces and
 * fills a DeviceSettings record with their versions. Each case builds its devices on a
 * SimulatedHeadset in scope, calls a finder, then checks the handles, the caller's values left
 * alone on failure, the last open status and the requests each simulated device received.
 */
#include "device/HidDeviceLookup.h"
#include "model/DeviceSettings.h"
#include "platform/usb/MakerUsbVendorId.h"
#include "tests/device/HidTestFixture.h"

namespace
{
// Every id built here carries revision 0x0100, so the rows differ only in vendor and product.
std::string HardwareId(WORD vendorId, WORD productId)
{
    return FormatUsbHardwareId(vendorId, productId, 0x0100);
}
} // namespace

TEST(ScanUsbDevices, CountsAcceptedIdsAndStoresUpToTheCapacity)
{
    struct ScanRow
    {
        const char* name;
        std::vector<std::string> hardwareIds;
        int count;
        std::vector<int> stored;
    };
    const std::string maker = HardwareId(MAKER_USB_VENDOR_ID, 0x4D10);
    // Each row gives the ids attached, the count expected and both slots afterwards; -1 marks a
    // slot the scan left untouched. With three accepted ids and a capacity of 2, the count is 3
    // but only 0x4D10 and 0x5060 are stored.
    const ScanRow rows[] = {
        {"nothing attached", {}, 0, {-1, -1}},
        {"three accepted with capacity 2",
         {HardwareId(MAKER_USB_VENDOR_ID, 0x4D10), HardwareId(MAKER_USB_VENDOR_ID, 0x5060),
          HardwareId(MAKER_USB_VENDOR_ID, 0x0001)},
         3,
         {0x4D10, 0x5060}},
        {"firmware-management form", {HardwareId(MAKER_USB_VENDOR_ID, 0xCD10)}, 1, {0xCD10, -1}},
        {"special ids", {HardwareId(MAKER_USB_VENDOR_ID, 0xFFFF)}, 1, {0xFFFF, -1}},
        {"unknown product", {HardwareId(MAKER_USB_VENDOR_ID, 0x4D11)}, 0, {-1, -1}},
        {"single-interface product is no DFU device", {HardwareId(MAKER_USB_VENDOR_ID, 0x3142)}, 0, {-1, -1}},
        {"bit 15 on an extra id", {HardwareId(MAKER_USB_VENDOR_ID, 0x8001)}, 0, {-1, -1}},
        {"another vendor", {HardwareId(0x1234, 0x4D10)}, 0, {-1, -1}},
        {"lower case", {"usb\\vid_2e7a&pid_4d30&rev_0100"}, 1, {0x4D30, -1}},
        {"no product id", {"USB\\VID_2E7A&REV_0100"}, 0, {-1, -1}},
        {"hardware id longer than its buffer", {maker + std::string(256, 'X')}, 0, {-1, -1}},
        {"leading zeros", {"USB\\VID_00002E7A&PID_04D10"}, 1, {0x4D10, -1}},
        {"a vendor id past 16 bits", {"USB\\VID_12342E7A&PID_4D10"}, 0, {-1, -1}},
    };
    for (const ScanRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Each row gets a fresh headset, so no row sees the devices of an earlier one.
        SimulatedHeadset headset;
        for (const std::string& id : row.hardwareIds)
            headset.AddUsbDevice(id);
        int ids[2] = {-1, -1};
        EXPECT_EQ(ScanUsbDevices(ids, 2), row.count);
        EXPECT_EQ(std::vector<int>(ids, ids + 2), row.stored);
    }
}

TEST(ScanUsbDevices, AFailedListCountsNothing)
{
    SimulatedHeadset headset;
    headset.AddUsbDevice(HardwareId(MAKER_USB_VENDOR_ID, 0x4D10));
    headset.SetUsbListFails(true);
    int ids[2] = {-1, -1};
    // A failed list must leave the slots as they were, not only return a count of zero.
    EXPECT_EQ(ScanUsbDevices(ids, 2), 0);
    EXPECT_EQ(ids[0], -1);
}

TEST(ScanUsbDevices, ListsHidDevicesAsUsbDevicesToo)
{
    SimulatedHeadset headset;
    SimulatedDeviceSetup setup;
    setup.productId = 0x4D10;
    SimulatedHidDevice& device = headset.AddDevice(setup);
    // The second scan writes from slot 0 again, so ids[0] holds the product id the device has
    // after it is plugged back in.
    int ids[2] = {0, 0};
    EXPECT_EQ(ScanUsbDevices(ids, 2), 1);
    // The device restarts in firmware-management form.
    device.Unplug();
    device.SetProductId(0xCD10);
    device.Plug();
    EXPECT_EQ(ScanUsbDevices(ids, 2), 1);
    EXPECT_EQ(ids[0], 0xCD10);
}

class SingleInterfaceTest : public ::testing::Test
{
protected:
    // An empty path is passed on as it is; only the test that needs two devices of one product
    // gives each its own path.
    SimulatedHidDevice& Add(WORD productId, const std::string& path = "")
    {
        SimulatedDeviceSetup setup;
        setup.productId = productId;
        setup.path = path;
        return m_headset.AddDevice(setup);
    }
    // Closes whatever the finders left in either handle, including the last opened handle that a
    // failed find leaves with the caller.
    void TearDown() override
    {
        for (HANDLE handle : {m_first, m_second})
        {
            if (handle)
                CloseHandle(handle);
        }
    }

    // Unit tests of the device layer: they call it straight from the test's
    // thread, which stands in for the worker of a run.
    WindowThreadWaitsAllowed m_deviceLayerWaits;
    FakeClock m_clock;
    SimulatedHeadset m_headset;
    HANDLE m_first = nullptr;
    HANDLE m_second = nullptr;
    // Some tests preset this to check that a failed find leaves it unchanged.
    int m_productId = 0;
};

TEST_F(SingleInterfaceTest, OpensEitherModelIntoTheFirstHandle)
{
    // 0x5345 is added first, but the single-interface finder passes over it and takes 0x3143.
    Add(0x5345);
    SimulatedHidDevice& device = Add(0x3143);
    device.Setup().usagePage = 0x000C; // the finder goes by the ids alone
    ASSERT_TRUE(FindSingleInterfaceDevice(m_first, m_second, m_productId));
    EXPECT_EQ(m_productId, 0x3143);
    HidCommandResponse answer{};
    HidCommandRequest request{};
    request[0] = 1;
    request[1] = 1;
    // One request sent through m_first reaches the chosen device, which shows that m_first is that
    // device's handle.
    EXPECT_TRUE(HidExchange(m_first, request, answer));
    EXPECT_EQ(device.Received().size(), 1u);
}

TEST_F(SingleInterfaceTest, NothingToOpenChangesNothing)
{
    // An open that fails leaves the product id and the first handle as they were.
    Add(0x3142).Faults().openFault = SIM_OPEN_FAILS;
    m_productId = 0x1111;
    EXPECT_FALSE(FindSingleInterfaceDevice(m_first, m_second, m_productId));
    EXPECT_EQ(m_productId, 0x1111);
    EXPECT_EQ(m_first, nullptr);

    // With a headset that holds no device, the last open status is not found, which is distinct
    // from the permission case below.
    SimulatedHeadset empty;
    EXPECT_FALSE(FindSingleInterfaceDevice(m_first, m_second, m_productId));
    EXPECT_EQ(GetLastHidOpenStatus(), HID_OPEN_NOT_FOUND);
}

TEST_F(SingleInterfaceTest, ReportsMissingPermission)
{
    Add(0x3142).Faults().openFault = SIM_OPEN_NO_PERMISSION;
    EXPECT_FALSE(FindSingleInterfaceDevice(m_first, m_second, m_productId));
    EXPECT_EQ(GetLastHidOpenStatus(), HID_OPEN_NO_PERMISSION);
}

TEST_F(SingleInterfaceTest, ClosesTheHandleItReplaces)
{
    Add(0x3142);
    ASSERT_TRUE(FindSingleInterfaceDevice(m_first, m_second, m_productId));
    HANDLE earlier = m_first;
    // A second find over a filled m_first opens a new handle and closes the old one, so closing
    // the old one again fails.
    ASSERT_TRUE(FindSingleInterfaceDevice(m_first, m_second, m_productId));
    EXPECT_NE(m_first, earlier);
    EXPECT_FALSE(CloseHandle(earlier)) << "the replaced handle was closed already";
}

TEST_F(SingleInterfaceTest, ASecondHandleInTheDestinationMakesItFail)
{
    Add(0x3142, "/dev/hidraw-a");
    Add(0x3142, "/dev/hidraw-b");
    // m_second already holds a handle on one of the two devices before the find is called.
    m_second = OpenHidDevice(0x3142);
    ASSERT_NE(m_second, nullptr);
    m_productId = 7;
    EXPECT_FALSE(FindSingleInterfaceDevice(m_first, m_second, m_productId));
    EXPECT_EQ(m_productId, 7);
    EXPECT_NE(m_first, nullptr) << "the last opened handle stays with the caller";
}

class DualInterfaceTest : public SingleInterfaceTest
{
protected:
    // Only the given bytes of the eight are set; the rest stay zero.
    SimulatedHidDevice& AddWithVersion(WORD productId, std::array<BYTE, 8> version)
    {
        SimulatedHidDevice& device = Add(productId);
        device.Setup().version = version;
        return device;
    }
    // The five numbers of a record's version group.
    static std::array<int, 5> Numbers(const FirmwareVersion& version, int fifth)
    {
        return {version.m_major, version.m_minor, version.m_releaseType, version.m_number, fifth};
    }

    DeviceSettings m_record;
};

TEST_F(DualInterfaceTest, OpensBothInterfacesAndReadsTheirVersions)
{
    SimulatedHidDevice& first = AddWithVersion(0x5345, {2, 5, 0, 7});
    SimulatedHidDevice& second = AddWithVersion(0x5345, {3, 1, 9, 4});
    ASSERT_TRUE(FindDualInterfaceDevice(m_first, m_second, m_record));
    // The simulated answer 2,5,0,7 comes out as major 2, minor 5, release type 2, number 0 and
    // fifth value 7, and the second interface's 3,1,9,4 as 3,1,2,9,4. The firmware version and its
    // extra value come from the first interface.
    const std::array<int, 5> firstVersion = {2, 5, 2, 0, 7};
    EXPECT_EQ(Numbers(m_record.m_firmwareVersion, m_record.m_versionExtra[0]), firstVersion);
    EXPECT_EQ(Numbers(m_record.m_deviceVersion01, m_record.m_deviceVersion01Extra), firstVersion);
    EXPECT_EQ(Numbers(m_record.m_deviceVersion02, m_record.m_deviceVersion02Extra),
              (std::array<int, 5>{3, 1, 2, 9, 4}));
    // Each interface is asked twice: command 1 first, then 0x30.
    for (SimulatedHidDevice* device : {&first, &second})
    {
        ASSERT_EQ(device->Received().size(), 2u);
        EXPECT_EQ(device->Received()[0].bytes[1], 1);
        EXPECT_EQ(device->Received()[1].bytes[1], 0x30);
    }
}

TEST_F(DualInterfaceTest, WithoutItsSecondInterfaceItFailsKeepingTheFirst)
{
    AddWithVersion(0x5346, {2, 5, 0, 7});
    // Preset so the check below can show that the version of the missing interface is not written.
    m_record.m_deviceVersion02 = {8, 8, 8, 8};
    EXPECT_FALSE(FindDualInterfaceDevice(m_first, m_second, m_record));
    EXPECT_NE(m_first, nullptr);
    EXPECT_EQ(m_second, nullptr);
    EXPECT_EQ(Numbers(m_record.m_deviceVersion01, m_record.m_deviceVersion01Extra),
              (std::array<int, 5>{2, 5, 2, 0, 7}));
    EXPECT_EQ(m_record.m_deviceVersion02.m_major, 8) << "no second interface, no second version";
}

TEST_F(DualInterfaceTest, FallbackVersionsWithoutAnAnswer)
{
    SimulatedHidDevice& silent = AddWithVersion(0xD340, {9, 9, 9, 9});
    AddWithVersion(0x5345, {}).Faults().noAnswer = true;
    // Preset to 9 to show that the fallback overwrites it with 0. A device that never answers
    // still gives success, with all three version groups set to 1.0, release type 2, number 0 and
    // extra value 0.
    m_record.m_versionExtra[0] = 9;
    ASSERT_TRUE(FindDualInterfaceDevice(m_first, m_second, m_record));
    EXPECT_TRUE(silent.Received().empty()) << "0xD340 is not asked";
    const std::array<int, 5> fallback = {1, 0, 2, 0, 0};
    EXPECT_EQ(Numbers(m_record.m_firmwareVersion, m_record.m_versionExtra[0]), fallback);
    EXPECT_EQ(Numbers(m_record.m_deviceVersion01, m_record.m_deviceVersion01Extra), fallback);
    EXPECT_EQ(Numbers(m_record.m_deviceVersion02, m_record.m_deviceVersion02Extra), fallback);
}
