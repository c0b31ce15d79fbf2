// Value-cell rules of the headsets 0x3217, 0x3232 and 0x3233, 0x3162 and
// 0x3900, 0x3260, and 0x3156, 0x3213 and 0x3240: every setting is one bit of
// a settings word.
#include "settings/GridValueColumnRules.h"
#include "settings/GridValueRules.h"

namespace
{
using enum ColumnSetting;

// clang-format off
// The fifteen rows of 0x3162, 0x3900, 0x3156, 0x3213, 0x3240 and of 0x3217
// at variant levels 0 to 7 (which adds Davo Reach-Out as row 15).
constexpr ColumnRowRule kFifteenRows[] = {
    {2, VoxPhone},
    {3, VoxIntercom},
    {4, Rirurivu},
    {5, HdIntercom},
    {6, HdVoice},
    {7, VoicePrompt},
    {8, Sidetone},
    {9, Zarerozo},
    {10, FmStationGuide},
    {13, Varoduv},
};

constexpr ColumnRowRule k3217Low[] = {
    {2, VoxPhone},
    {3, VoxIntercom},
    {4, Rirurivu},
    {5, HdIntercom},
    {6, HdVoice},
    {7, VoicePrompt},
    {8, Sidetone},
    {9, Zarerozo},
    {10, FmStationGuide},
    {13, Varoduv},
    {15, DavoReachOut},
};

constexpr ColumnRowRule k3217High[] = {
    {1, MicrophoneType},
    {4, VoxPhone},
    {5, VoxIntercom},
    {6, Rirurivu},
    {7, HdIntercom},
    {8, HdVoice},
    {9, VoicePrompt},
    {10, Sidetone},
    {11, Zarerozo},
    {12, FmStationGuide},
    {15, Varoduv},
    {17, DavoReachOut},
};

constexpr ColumnRowRule k3232[] = {
    {2, AudioBoost},
    {3, VoxPhone},
    {4, VoxIntercom},
    {5, Rirurivu},
    {6, HdIntercom},
    {7, HdVoice},
    {8, VoiceAssistant},
    {9, VoicePrompt},
    {10, Sidetone},
    {11, Zarerozo},
    {12, FmStationGuide},
    {15, Varoduv},
    {17, DavoReachOut},
};

// No Rirurivu row.
constexpr ColumnRowRule k3260[] = {
    {2, VoxPhone},
    {3, VoxIntercom},
    {4, HdIntercom},
    {5, HdVoice},
    {6, VoicePrompt},
    {7, Sidetone},
    {8, Zarerozo},
    {9, FmStationGuide},
    {12, Varoduv},
};
// clang-format on

void Model3217(GridValueClick& c)
{
    if (c.LevelLow())
        ApplyColumnLayout(c, {0, 1, 11, 12, 14}, k3217Low);
    else if (c.LevelHigh())
        ApplyColumnLayout(c, {0, 2, 3, 13, 14, 16}, k3217High);
}
} // namespace

bool ApplyValueColumnRules1(GridValueClick& c)
{
    // Model 0x3217, by variant level
    if (c.IsProduct({0x3217}))
        Model3217(c);
    // Models 0x3232, 0x3233
    else if (c.IsProduct({0x3232, 0x3233}))
        ApplyColumnLayout(c, {0, 1, 13, 14, 16}, k3232);
    // Models 0x3162, 0x3900
    else if (c.IsProduct({0x3162, 0x3900}))
        ApplyColumnLayout(c, {0, 1, 11, 12, 14}, kFifteenRows);
    // Model 0x3260
    else if (c.IsProduct({0x3260}))
        ApplyColumnLayout(c, {0, 1, 10, 11, 13}, k3260);
    // Models 0x3156, 0x3213, 0x3240, as models 0x3162
    else if (c.IsProduct({0x3156, 0x3213, 0x3240}))
        ApplyColumnLayout(c, {0, 1, 11, 12, 14}, kFifteenRows);
    else
        return false;
    return true;
}
