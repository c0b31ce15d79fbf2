/*
 * Exercises the device state queries. QueryVariantCode sends command 3 to the HidTest fixture's
 * simulated device and reads a code from the answer. UpdateVariantCode decides from a
 * ConnectedDevice whether that question is needed at all. The address checks compare the first six
 * hex characters of an address text with per-product thresholds and ranges. A handler set with
 * OnCommand stays in force until it is replaced, and ReceivedCommands counts every command 3 since
 * the fixture started, so later checks measure the increase.
 */
#include "device/DeviceStateQueries.h"
#include "model/ConnectedDevice.h"
#include "tests/device/HidTestFixture.h"

TEST_F(HidTest, VariantCodeIsAskedOnceMoreAfterAFailure)
{
    int calls = 0;
    // The handler fails the first request with status 2 and answers the second, so exactly one
    // retry must follow a failure; answer[5] and answer[6] give the code 0 * 256 + 27 = 27.
    m_device->OnCommand(3,
                        [&](SimulatedHidDevice&, const std::vector<BYTE>& request, std::vector<BYTE>& answer)
                        {
                            // Every attempt, the retry included, must carry 5 at byte 2 of the
                            // request.
                            EXPECT_EQ(request[2], 5);
                            answer[4] = 1;
                            answer[5] = 0x00; // high byte on the wire
                            answer[6] = 27;
                            return BYTE(++calls == 1 ? 2 : 0);
                        });
    EXPECT_EQ(QueryVariantCode(m_handle), 27);
    // Two calls and no more: one retry after the failure, not a loop until success.
    EXPECT_EQ(calls, 2);

    // With a handler that always fails, the query gives up after its single retry and reports 0.
    m_device->OnCommand(3, [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
                        { return BYTE{2}; });
    EXPECT_EQ(QueryVariantCode(m_handle), 0);
    // Four in all: two from the first part, and here the ask plus its one retry.
    EXPECT_EQ(m_device->ReceivedCommands(3).size(), 4u);
}

TEST_F(HidTest, VariantCodeOfAGoneDeviceIsZero)
{
    // A device gone from the bus yields 0, the same value as a failed question.
    m_device->Unplug();
    EXPECT_EQ(QueryVariantCode(m_handle), 0);
}

// What a recognition hands back: the code of a device recognised in run mode
// whose picture depends on it, asked over its open interface unless the
// device, still recognised, already holds one; -1 for every other device.
TEST_F(HidTest, VariantCodeIsAskedOncePerRecognisedDevice)
{
    // recognizedBefore and codeBefore are the device's state before the call; code is the
    // m_variantCode expected afterwards, and asked is how many command 3 requests the call must
    // send.
    struct Row
    {
        const char* what;
        BOOL recognizedBefore;
        BOOL recognized;
        int statusWord;
        int product;
        int codeBefore;
        int code;
        size_t asked;
    };
    // Each row changes one condition. The firmware-management row keeps product 0x4210, but its
    // status word 0xC210 differs and it gets -1 with no question. A newly recognised device with a
    // code left from before is asked again and ends with 5.
    const Row rows[] = {
        {"newly recognised", FALSE, TRUE, 0x4210, 0x4210, -1, 5, 1},
        {"newly recognised, a code left from before", FALSE, TRUE, 0x4210, 0x4210, 16, 5, 1},
        {"still recognised, its code known", TRUE, TRUE, 0x4210, 0x4210, 16, 16, 0},
        {"still recognised, never asked", TRUE, TRUE, 0x4210, 0x4210, -1, 5, 1},
        {"a product with one picture", FALSE, TRUE, 0x4D10, 0x4D10, -1, -1, 0},
        {"firmware-management mode", FALSE, TRUE, 0xC210, 0x4210, -1, -1, 0},
        {"no longer recognised", TRUE, FALSE, 0x4210, 0x4210, 16, -1, 0},
        {"still recognised, now another product", TRUE, TRUE, 0x4D10, 0x4D10, 16, -1, 0},
    };
    m_device->OnCommand(3,
                        [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& answer)
                        {
                            answer[4] = 1;
                            answer[5] = 0x00;
                            answer[6] = 5;
                            return BYTE{0};
                        });
    // ReceivedCommands accumulates over all rows, so each row is measured against the count the
    // row before it left.
    size_t askedBefore = 0;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        // A fresh device per row, so only the fields set below differ from their defaults.
        ConnectedDevice device;
        device.m_hidHandle = m_handle;
        device.m_deviceRecognized = row.recognized;
        device.m_deviceStatusWord = row.statusWord;
        device.m_deviceSettings.m_productId = row.product;
        device.m_variantCode = row.codeBefore;
        UpdateVariantCode(device, row.recognizedBefore);
        EXPECT_EQ(device.m_variantCode, row.code);
        const size_t asked = m_device->ReceivedCommands(3).size();
        EXPECT_EQ(asked - askedBefore, row.asked);
        askedBefore = asked;
    }
}

// A plain TEST without the fixture: these two answers need no device.
TEST(DeviceStateQueries, FixedAnswers)
{
    EXPECT_EQ(QueryVariantA(), 3);
    EXPECT_EQ(QueryDeviceMode(), 0);
}

// Each pair of neighbouring addresses pins a product's threshold. For 0x4D10, 2C9BD1 is not above
// and 2C9BD2 is, and the lower-case 2c9bd2 counts the same. The empty text and "xyz" are not
// above, and for 0x4210 not even FFFFFF is.
TEST(DeviceStateQueries, AddressThresholds)
{
    struct ThresholdRow
    {
        int productId;
        const char* address;
        BOOL above;
    };
    // clang-format off
    const ThresholdRow rows[] = {
        {0x4D10, "2C9BD1", FALSE}, {0x4D10, "2C9BD2", TRUE}, {0x4D10, "2c9bd2", TRUE},
        {0x4D40, "2C9BD2", TRUE},
        {0x4D05, "2DD49E", FALSE}, {0x4D55, "2DD49F", TRUE},
        {0x5050, "2DE43F", TRUE}, {0x4D15, "2DE43E", FALSE},
        {0x4D85, "2E037F", TRUE},
        {0x4D50, "2CAF5A", TRUE}, {0x4D20, "2CAF59", FALSE},
        {0x6110, "34FD7E", TRUE}, {0x6120, "358E08", FALSE}, {0x6120, "358E09", TRUE},
        {0x4210, "FFFFFF", FALSE},
        // Only the first six characters count.
        {0x4D10, "2C9BD1F", FALSE},
        {0x4D10, "", FALSE}, {0x4D10, "xyz", FALSE},
    };
    // clang-format on
    for (const ThresholdRow& row : rows)
    {
        // The product id goes into the trace in hex, so a failing row reads as it does in the
        // table.
        SCOPED_TRACE(testing::Message() << std::hex << row.productId << " " << row.address);
        EXPECT_EQ(IsAddressAboveThreshold(row.productId, row.address), row.above);
    }
}

// 3323F1 and 333584 are both inside, while their outer neighbours are not. 3330001 is inside
// because its first six characters, 333000, are. The same address under product 0x5061 is outside.
TEST(DeviceStateQueries, AddressRangeIncludesBothBounds)
{
    struct RangeRow
    {
        int productId;
        const char* address;
        BOOL inside;
    };
    const RangeRow rows[] = {
        {0x5060, "3323F1", TRUE},  {0x5060, "333584", TRUE},  {0x5060, "333585", FALSE},
        {0x5060, "3323F0", FALSE}, {0x5060, "3330001", TRUE}, {0x5061, "3323F1", FALSE},
    };
    for (const RangeRow& row : rows)
    {
        SCOPED_TRACE(testing::Message() << std::hex << row.productId << " " << row.address);
        EXPECT_EQ(MatchesAddressRange(row.productId, row.address), row.inside);
    }
}
