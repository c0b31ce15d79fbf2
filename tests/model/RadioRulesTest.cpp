/*
 * Checks CheckFmFrequency and RadioTransmitGainToIndex. CheckFmFrequency answers 0 for a valid
 * frequency and 1 for a frequency outside the region's band or for any unknown region. It answers
 * 2 for some in-band values, such as 8760 in region 1, which lies between the valid 8750 and 8770.
 */
#include "model/RadioRules.h"

#include <gtest/gtest.h>

namespace
{
struct FrequencyRow
{
    int region;
    int frequency;
    int result;
};

TEST(RadioRulesTest, ChecksFrequenciesAgainstTheRegionBand)
{
    const FrequencyRow rows[] = {
        {1, 8760, 2}, {1, 8770, 0},  {1, 8750, 0},  {1, 10790, 0}, {1, 10800, 1}, {0, 8760, 0},
        {0, 8765, 2}, {0, 10800, 0}, {0, 10810, 1}, {2, 10800, 0}, {3, 10790, 0}, {3, 10780, 2},
        {4, 9000, 0}, {5, 9500, 0},  {5, 9510, 1},  {5, 9490, 0},
    };
    for (const FrequencyRow& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "region " << row.region << " frequency " << row.frequency);
        EXPECT_EQ(row.result, CheckFmFrequency(row.region, row.frequency));
    }
    // g_fmRegionLimits holds each region's lower limit in its first FM_REGION_COUNT entries and
    // the upper limits in the next ones; both ends count as valid, and 8740 lies below every band.
    for (int region = 0; region < FM_REGION_COUNT; ++region)
    {
        EXPECT_EQ(1, CheckFmFrequency(region, 8740)) << "region " << region;
        EXPECT_EQ(0, CheckFmFrequency(region, g_fmRegionLimits[region])) << "region " << region;
        EXPECT_EQ(0, CheckFmFrequency(region, g_fmRegionLimits[FM_REGION_COUNT + region]))
            << "region " << region;
    }
}

TEST(RadioRulesTest, UnknownRegionIsNeverValid)
{
    for (int region : {-1, 6, 41, 0x56E9, -2147483647 - 1})
        EXPECT_EQ(1, CheckFmFrequency(region, 9000)) << "region " << region;
}

TEST(RadioRulesTest, MapsRadioTransmitGainToChoice)
{
    // Only 12, 15 and 17 map to choices 0, 1 and 2; any other gain, 0 and negatives included,
    // falls back to choice 1.
    const int rows[][2] = {{12, 0}, {15, 1}, {17, 2}, {0, 1}, {13, 1}, {-12, 1}};
    for (const auto& row : rows)
        EXPECT_EQ(row[1], RadioTransmitGainToIndex(row[0])) << "gain " << row[0];
}
} // namespace
