#include "model/RadioRules.h"

// clang-format off
const int g_fmRegionLimits[3 * FM_REGION_COUNT] = {
    // Worldwide Americas Asia  Australia Europe Japan
    8750,        8750,    8750, 8750,     8750,  8750, // minimum
    10800,       10790,   10800, 10790,   10800, 9500, // maximum
    10,          20,      10,   20,       10,    10,   // step
};
// clang-format on

int CheckFmFrequency(int region, int frequency)
{
    // A region read from a device or a file may be anything; no band fits it.
    if (region < 0 || region >= FM_REGION_COUNT)
        return 1;
    int minimum = g_fmRegionLimits[region];
    int maximum = g_fmRegionLimits[FM_REGION_COUNT + region];
    int step = g_fmRegionLimits[2 * FM_REGION_COUNT + region];
    if (frequency < minimum || frequency > maximum)
        return 1;
    return frequency % step == minimum % step ? 0 : 2;
}

int RadioTransmitGainToIndex(int value)
{
    if (value == 12)
        return 0;
    if (value == 17)
        return 2;
    return 1;
}
