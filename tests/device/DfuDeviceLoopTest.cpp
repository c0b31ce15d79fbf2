/*
 * Tests CheckDfuDevices, which walks the chips on a simulated DFU bus and compares each chip's
 * product key and firmware version with a DeviceSettings record. It passes over chips of another
 * vendor, chips outside the DFU family and chips that refuse to connect. Matching chips are handed
 * to the callback, and the result code tells match, other version or other product. The bus must
 * be deinited as often as it was inited.
 */
#include "device/DfuDeviceLoop.h"
#include "model/DeviceSettings.h"
#include "platform/dfu/DFUTransportCOM.h"
#include "platform/usb/MakerUsbVendorId.h"
#include "tests/support/SimulatedChipBus.h"

#include <gtest/gtest.h>

TEST(DfuDeviceLoopTest, VersionComesFromTheStoreOrTheProductsDefault)
{
    struct Row
    {
        const char* name;
        WORD productId;
        std::vector<WORD> versionKey; // empty: not set
        std::vector<WORD> codeKey;    // key 0x0293; empty: not set
        FirmwareVersion expected;
    };
    const Row rows[] = {
        {"version key", 0x4D10, {0x0021, 0x0104}, {}, {3, 3, 1, 4}},
        {"older model's code key", 0x4D10, {0x0000}, {31}, {3, 1, 0, 0}},
        {"older model's default", 0x4D40, {}, {}, {4, 3, 0, 0}},
        {"table default", 0x4D55, {}, {}, {2, 0, 0, 0}},
        {"four-part model", 0x3020, {0x0102, 0x0304}, {}, {3, 4, 1, 2}},
        {"four-part model without key", 0x3020, {}, {}, {1, 0, 1, 0}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SimulatedChipBus bus;
        SimulatedChip& chip = bus.Attach(MAKER_USB_VENDOR_ID, row.productId);
        chip.SetKey(DFU_KEY_PRODUCT_ID, {row.productId});
        if (!row.versionKey.empty())
            chip.SetKey(DFU_KEY_VERSION, row.versionKey);
        if (!row.codeKey.empty())
            chip.SetKey(DFU_KEY_VERSION_CODE, row.codeKey);
        DeviceSettings record;
        record.m_productId = row.productId;
        // The record already holds the version the loop must derive, so DFU_DEVICES_MATCH shows
        // the store key or the product's default was read as expected.
        record.m_firmwareVersion = row.expected;
        int payloads = 0;
        EXPECT_EQ(CheckDfuDevices(record, 0, [&](DFUTransportCOM&) { ++payloads; }), DFU_DEVICES_MATCH);
        EXPECT_EQ(payloads, 1);
        // One minor step off must turn the answer into DFU_DEVICE_OTHER_VERSION.
        record.m_firmwareVersion.m_minor += 1;
        EXPECT_EQ(CheckDfuDevices(record, 0, nullptr), DFU_DEVICE_OTHER_VERSION);
        EXPECT_EQ(bus.InitCalls(), bus.DeinitCalls());
    }
}

TEST(DfuDeviceLoopTest, ForeignAndUnconnectableDevicesAreSkippedAndTheLimitEndsTheLoop)
{
    SimulatedChipBus bus;
    bus.Attach(0x1234, 0x4D10);                                  // another maker
    bus.Attach(MAKER_USB_VENDOR_ID, 0x6A01);                     // not of the DFU family
    bus.Attach(MAKER_USB_VENDOR_ID, 0x4D10).RefuseConnect(true); // does not connect
    for (int i = 0; i < 2; ++i)
        bus.Attach(MAKER_USB_VENDOR_ID, 0x4D10).SetKey(DFU_KEY_PRODUCT_ID, {0x4D10});
    DeviceSettings record;
    record.m_productId = 0x4D10;
    record.m_firmwareVersion = {3, 0, 0, 0};

    int payloads = 0;
    EXPECT_EQ(CheckDfuDevices(record, 0, [&](DFUTransportCOM&) { ++payloads; }), DFU_DEVICES_MATCH);
    EXPECT_EQ(payloads, 2);
    payloads = 0;
    // With 0 both matching chips get the payload; with 2 only one does.
    EXPECT_EQ(CheckDfuDevices(record, 2, [&](DFUTransportCOM&) { ++payloads; }), DFU_DEVICES_MATCH);
    EXPECT_EQ(payloads, 1);

    // No chip carries 0x4D30, so the answer is DFU_DEVICE_OTHER_PRODUCT.
    record.m_productId = 0x4D30;
    EXPECT_EQ(CheckDfuDevices(record, 0, nullptr), DFU_DEVICE_OTHER_PRODUCT);
}
