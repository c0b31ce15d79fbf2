// Row counts of every model group of the first chain that has rows, at the
// firmware versions and device variants where its list changes.
#include "ArchivedSettingsRecordingList.h"

#include <gtest/gtest.h>

namespace
{
struct CountCase
{
    int productId;
    int major;
    int minor;
    int variantA;
    size_t rows;
};

// clang-format off
const CountCase kCounts[] = {
    // 0x4210 generations, the 0x4310 family, 0x4610, 0x4410/0x4430
    {0x4210, 1, 0, 3, 4}, {0x4210, 1, 1, 3, 6}, {0x4210, 1, 2, 3, 11}, {0x4210, 1, 4, 3, 11},
    {0x4210, 1, 5, 3, 13}, {0x4210, 2, 0, 4, 13},
    {0x4310, 1, 0, 3, 13}, {0x4350, 1, 0, 3, 13}, {0x4330, 1, 0, 3, 13}, {0x4510, 1, 0, 3, 13},
    {0x4530, 1, 0, 3, 13}, {0x2030, 1, 0, 3, 13}, {0x4610, 1, 0, 3, 14}, {0x4410, 1, 0, 3, 12},
    {0x4430, 1, 0, 3, 12},
    // the 0x5424 family, 0x5426, 0x3300
    {0x5424, 1, 0, 4, 13}, {0x5424, 1, 0, 3, 14}, {0x5434, 1, 0, 4, 13}, {0x5430, 1, 0, 0, 14},
    {0x5432, 1, 0, 4, 13}, {0x5428, 1, 0, 3, 14}, {0x5426, 1, 0, 4, 12}, {0x5426, 1, 0, 3, 13},
    {0x3300, 1, 0, 4, 11}, {0x3300, 1, 0, 3, 11},
    // 0x5520 generations, 0x6112, 0x6114, 0x5534/0x5538
    {0x5520, 1, 0, 3, 8}, {0x5520, 1, 1, 3, 9}, {0x5520, 1, 3, 3, 10}, {0x5520, 1, 10, 3, 10},
    {0x5520, 2, 0, 4, 12}, {0x6112, 0, 0, 3, 12}, {0x6114, 3, 0, 3, 8}, {0x5534, 1, 0, 4, 11},
    {0x5534, 1, 0, 3, 12}, {0x5538, 1, 0, 4, 11}, {0x5538, 1, 0, 3, 12},
    // 0x6310/0x6340, 0x3080, 0x3070, 0x6320, 0x6335, 0x6330
    {0x6310, 1, 0, 3, 2}, {0x6340, 1, 0, 3, 2}, {0x3080, 1, 0, 3, 3}, {0x3070, 1, 0, 4, 3},
    {0x3070, 1, 0, 3, 4}, {0x6320, 1, 0, 3, 6}, {0x6335, 1, 0, 4, 6}, {0x6330, 1, 0, 3, 6},
    // 0x5526, 0x5720, the 0x5610 family
    {0x5526, 1, 9, 3, 10}, {0x5526, 2, 0, 3, 12}, {0x5720, 2, 0, 3, 10}, {0x5610, 1, 0, 3, 7},
    {0x5611, 1, 1, 3, 8}, {0x5612, 1, 9, 3, 8}, {0x5620, 2, 0, 3, 11}, {0x5621, 2, 0, 3, 11},
    // 0x5510 generations
    {0x5510, 1, 9, 3, 18}, {0x5510, 2, 0, 3, 22}, {0x5510, 2, 1, 3, 22}, {0x5510, 2, 2, 3, 23},
    {0x5510, 2, 10, 3, 23}, {0x5510, 3, 0, 3, 25},
    // 0x5580, 0x5570, 0x5576, 0x5530, 0x5532, 0x5550
    {0x5580, 1, 9, 3, 9}, {0x5580, 2, 0, 3, 11}, {0x5580, 2, 6, 3, 13}, {0x5580, 2, 10, 4, 13},
    {0x5570, 1, 3, 4, 11}, {0x5570, 1, 4, 4, 12}, {0x5570, 1, 4, 3, 13}, {0x5576, 1, 0, 4, 12},
    {0x5530, 1, 3, 3, 8}, {0x5530, 1, 4, 3, 10}, {0x5530, 2, 0, 4, 11}, {0x5530, 2, 1, 4, 10},
    {0x5530, 2, 1, 3, 11}, {0x5532, 3, 0, 4, 10}, {0x5550, 1, 1, 3, 6}, {0x5550, 1, 2, 3, 5},
    {0x5550, 2, 0, 3, 7},
    // 0x3560, 0x3570, 0x3500, 0x3540: nothing below their first archived firmware
    {0x3560, 1, 0, 3, 0}, {0x3560, 1, 1, 3, 2}, {0x3570, 0, 9, 3, 0}, {0x3570, 1, 1, 3, 1},
    {0x3500, 1, 9, 3, 0}, {0x3500, 2, 1, 3, 0}, {0x3500, 2, 2, 3, 1}, {0x3500, 3, 0, 3, 1},
    {0x3540, 0, 0, 3, 1},
    // 0x3110, 0x3146, 0x3140, 0x3112, 0x3114
    {0x3110, 1, 0, 3, 15}, {0x3110, 1, 1, 3, 16}, {0x3110, 2, 0, 3, 16}, {0x3110, 2, 1, 3, 17},
    {0x3110, 2, 10, 3, 17}, {0x3110, 3, 0, 4, 16}, {0x3110, 3, 1, 4, 17}, {0x3110, 3, 1, 3, 18},
    {0x3146, 0, 0, 4, 18}, {0x3140, 0, 0, 4, 16}, {0x3112, 1, 0, 3, 15}, {0x3112, 2, 9, 3, 16},
    {0x3112, 3, 0, 3, 15}, {0x3112, 3, 1, 4, 17}, {0x3114, 1, 0, 3, 15}, {0x3114, 1, 1, 3, 16},
    {0x3114, 3, 0, 3, 15}, {0x3114, 4, 5, 4, 15},
};
// clang-format on
} // namespace

TEST(ArchivedSettingsRowCounts, EachModelGroupShowsItsRowCountInTheBasicView)
{
    for (const CountCase& c : kCounts)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.productId << std::dec << " v" << c.major << "."
                                        << c.minor << " variant " << c.variantA);
        ArchivedListCase fill{
            .productId = c.productId, .major = c.major, .minor = c.minor, .variantA = c.variantA};
        // A VOX sensitivity level of 1 (a level of 0 reads outside the level names).
        DeviceSettings archived = ArchivedRecord(fill);
        archived.m_settings[14] = 1;
        archived.m_settings[1] = 1;
        RecordingArchivedList list = FillArchivedList(fill, archived);
        EXPECT_EQ(list.rows.size(), c.rows);
        EXPECT_EQ(list.hideCalls, 0);
        for (const RecordingArchivedList::Row& row : list.rows)
        {
            EXPECT_EQ(row[1], ":");
            EXPECT_FALSE(row[0].empty());
            EXPECT_FALSE(row[2].empty());
        }
    }
}

TEST(ArchivedSettingsRowCounts, EveryOtherViewHidesTheListWithoutRows)
{
    for (const CountCase& c : kCounts)
    {
        for (int kind : {int{SUBPAGE_SPEED_DIAL}, int{SUBPAGE_SECOND}})
        {
            SCOPED_TRACE(testing::Message() << std::hex << c.productId << std::dec << " v" << c.major << "."
                                            << c.minor << " kind " << kind);
            ArchivedListCase fill{.productId = c.productId,
                                  .major = c.major,
                                  .minor = c.minor,
                                  .variantA = c.variantA,
                                  .subPageKind = kind};
            RecordingArchivedList list = FillArchivedList(fill, ArchivedRecord(fill));
            EXPECT_TRUE(list.rows.empty());
            EXPECT_EQ(list.hideCalls, 1);
            EXPECT_EQ(list.speedDialCalls, 0);
        }
    }
}
