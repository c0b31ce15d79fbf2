// Value-cell rules of the headsets 0x3330 and 0x3116: every setting is one bit
// of a settings word; the HD speaker accessory of 0x3330 allows the Audio
// Equalizer, and Rirurivu of 0x3116 locks HD Intercom.
#include "settings/GridValueColumnRules.h"
#include "settings/GridValueRules.h"

namespace
{
using enum ColumnSetting;

// clang-format off
// Row 2 is the Audio Equalizer.
constexpr ColumnRowRule k3330[] = {
    {1, HdSpeakerAccessoryEqualizerBelow},
    {3, VoxPhone},
    {4, VoxIntercom},
    {5, Rirurivu},
    {6, HdIntercom},
    {7, HdVoice},
    {8, VoicePrompt},
    {9, Sidetone},
    {10, Zarerozo},
    {11, FmStationGuide},
    {14, Varoduv},
    {16, AdvancedFeatures},
};

// Row 5 is HD Intercom.
constexpr ColumnRowRule k3116Before20[] = {
    {1, AudioBoost},
    {2, VoxPhone},
    {3, VoxIntercom},
    {4, RirurivuHdIntercomBelow},
    {5, HdIntercom},
    {6, VoicePrompt},
    {7, HighQualityA2dp},
    {8, Sidetone},
    {9, Zarerozo},
    {10, FmStationGuide},
    {11, GuestMode},
    {14, Varoduv},
    {16, VoiceCommand},
};

// No Guest Mode row.
constexpr ColumnRowRule k3116From20[] = {
    {1, AudioBoost},
    {2, VoxPhone},
    {3, VoxIntercom},
    {4, RirurivuHdIntercomBelow},
    {5, HdIntercom},
    {6, VoicePrompt},
    {7, HighQualityA2dp},
    {8, Sidetone},
    {9, Zarerozo},
    {10, FmStationGuide},
    {13, Varoduv},
    {15, VoiceCommand},
};
// clang-format on
} // namespace

bool ApplyValueColumnRules2(GridValueClick& c)
{
    // Model 0x3330, laid out as model 0x3310
    if (c.IsProduct({0x3330}))
        ApplyColumnLayout(c, {0, 2, 12, 13, 15}, k3330);
    // Model 0x3116 before 2.0
    else if (c.IsProduct({0x3116}) && c.Below(2, 0))
        ApplyColumnLayout(c, {0, 12, 13, 15}, k3116Before20);
    // Model 0x3116 from 2.0
    else if (c.IsProduct({0x3116}))
        ApplyColumnLayout(c, {0, 11, 12, 14}, k3116From20);
    else
        return false;
    return true;
}
