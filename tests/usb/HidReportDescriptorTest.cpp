#include "platform/usb/HidReportDescriptor.h"

#include <gtest/gtest.h>

#include <vector>

TEST(HidReportDescriptor, FindsReportIdItemsOnly)
{
    struct DescriptorRow
    {
        const char* name;
        std::vector<BYTE> bytes;
        BOOL usesIds;
    };
    const DescriptorRow rows[] = {
        {"vendor collection with report ids",
         {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x01, 0x95, 0x3E, 0x91, 0x02, 0x85, 0x02, 0x81,
          0x02, 0xC0},
         TRUE},
        {"no report ids", {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x95, 0x40, 0x81, 0x02, 0xC0}, FALSE},
        {"0x85 inside item data", {0x06, 0x85, 0xFF, 0x27, 0x85, 0x85, 0x85, 0x85}, FALSE},
        {"0x85 inside a long item", {0xFE, 0x02, 0x10, 0x85, 0x85, 0x09, 0x01}, FALSE},
        {"truncated item", {0x06, 0x00}, FALSE},
        {"empty", {}, FALSE},
    };
    for (const DescriptorRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ReportDescriptorUsesReportIds(row.bytes.data(), row.bytes.size()), row.usesIds);
    }
}

TEST(HidReportDescriptor, UnreadableNodePassesBuffersUnchanged)
{
    EXPECT_TRUE(HidrawNodeUsesReportIds("/dev/hidraw-that-does-not-exist"));
}
