// The FM band of each FM region, the check of a frequency against it, and the
// legacy Radio Transmit Gain as a choice index.
#pragma once

// FM regions, as settings word 41 holds them: Worldwide, Americas, Asia,
// Australia, Europe, Japan.
constexpr int FM_REGION_COUNT = 6;

// All six minimums, then all six maximums, then all six steps, in units of
// 10 kHz: region r has its minimum at [r], maximum at [6 + r], step at [12 + r].
extern const int g_fmRegionLimits[3 * FM_REGION_COUNT];

// 0 valid; 1 outside the region's band (also for a region outside 0..5);
// 2 inside the band but off the step grid that starts at the band minimum.
int CheckFmFrequency(int region, int frequency);

// Low (12) gives 0, High (17) gives 2, every other value 1 (Medium).
int RadioTransmitGainToIndex(int value);
