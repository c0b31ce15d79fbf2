#include "device/DeviceStateQueries.h"
#include "tests/device/HidTestFixture.h"

TEST_F(HidTest, VariantCodeIsAskedOnceMoreAfterAFailure)
{
    int calls = 0;
    m_device->OnCommand(3,
                        [&](SimulatedHidDevice&, const std::vector<BYTE>& request, std::vector<BYTE>& answer)
                        {
                            EXPECT_EQ(request[2], 5);
                            answer[4] = 1;
                            answer[5] = 0x00; // high byte on the wire
                            answer[6] = 27;
                            return BYTE(++calls == 1 ? 2 : 0);
                        });
    EXPECT_EQ(QueryVariantCode(m_handle), 27);
    EXPECT_EQ(calls, 2);

    m_device->OnCommand(3, [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
                        { return BYTE{2}; });
    EXPECT_EQ(QueryVariantCode(m_handle), 0);
    EXPECT_EQ(m_device->ReceivedCommands(3).size(), 4u);
}

TEST_F(HidTest, VariantCodeOfAGoneDeviceIsZero)
{
    m_device->Unplug();
    EXPECT_EQ(QueryVariantCode(m_handle), 0);
}

TEST(DeviceStateQueries, FixedAnswers)
{
    EXPECT_EQ(QueryVariantA(), 3);
    EXPECT_EQ(QueryDeviceMode(), 0);
}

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
        SCOPED_TRACE(testing::Message() << std::hex << row.productId << " " << row.address);
        EXPECT_EQ(IsAddressAboveThreshold(row.productId, row.address), row.above);
    }
}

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
