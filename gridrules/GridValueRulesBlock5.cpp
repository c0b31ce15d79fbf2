// Value-cell rules of models 0x3134 to 0x3310: bits of words 0, 1, 3 and 4,
// the microphone type of the level 8 to 15 layouts, and the intercom settings
// that exclude each other (switching one on rebuilds the grid).
#include "gridrules/GridValueRules.h"
#include "gridrules/GridValueRulesRows.h"

namespace
{
using enum RowStore;

// clang-format off
// Models 0x3134 and 0x3132 below 1.1, and the models that share that layout
const RowLayout k3134Below11 = {{0, 1, 11, 12, 14}, {{2, VoxPhoneBit}, {3, VoxIntercomBit}, {4, BluetoothIntercomRirurivuInterlock}, {5, HdIntercomInterlock}, {6, HdVoiceInterlock}, {7, VoicePromptBit}, {8, SidetoneBit}, {9, ZarerozoBit}, {10, FmStationGuideBit}, {13, VaroduvBit}}};
const RowLayout k3134Low = {{0, 1, 13, 14, 16}, {{2, AudioBoostBit}, {3, VoxPhoneBit}, {4, VoxIntercomBit}, {5, BluetoothIntercomRirurivuInterlock}, {6, HdIntercomInterlock}, {7, HdVoiceInterlock}, {8, VoiceAssistant}, {9, VoicePromptBit}, {10, SidetoneBit}, {11, ZarerozoBit}, {12, FmStationGuideBit}, {15, VaroduvBit}, {17, RevuReachOutWord4Bit9}}};
const RowLayout k3134High = {{0, 2, 3, 15, 16, 18}, {{1, MicrophoneType}, {4, AudioBoostBit}, {5, VoxPhoneBit}, {6, VoxIntercomBit}, {7, BluetoothIntercomRirurivuInterlock}, {8, HdIntercomInterlock}, {9, HdVoiceInterlock}, {10, VoiceAssistant}, {11, VoicePromptBit}, {12, SidetoneBit}, {13, ZarerozoBit}, {14, FmStationGuideBit}, {17, VaroduvBit}, {19, RevuReachOutWord4Bit9}}};
const RowLayout k3223 = {{0, 1, 2, 13, 14, 16}, {{3, AudioBoostBit}, {4, VoxPhoneBit}, {5, VoxIntercomBit}, {6, BluetoothIntercomRirurivuInterlock}, {7, HdIntercomInterlock}, {8, HdVoiceInterlock}, {9, VoiceAssistant}, {10, VoicePromptBit}, {11, SidetoneBit}, {12, ZarerozoBit}, {15, VaroduvBit}, {17, RevuReachOutWord4Bit9}}};
// The rows below 1.1 and Voice Assistant and Revu Reach-Out at the end.
const RowLayout k3214Low = {{0, 1, 11, 12, 14}, {{15, VoiceAssistant}, {16, RevuReachOutWord4Bit9}}, LayoutEnd::Open, &k3134Below11};
const RowLayout k3214High = {{0, 2, 3, 13, 14, 16}, {{1, MicrophoneType}, {4, VoxPhoneBit}, {5, VoxIntercomBit}, {6, BluetoothIntercomRirurivuInterlock}, {7, HdIntercomInterlock}, {8, HdVoiceInterlock}, {9, VoicePromptBit}, {10, SidetoneBit}, {11, ZarerozoBit}, {12, FmStationGuideBit}, {15, VaroduvBit}, {17, VoiceAssistant}, {18, RevuReachOutWord4Bit9}}};
// The rows below 1.1 and Revu Reach-Out at the end.
const RowLayout k3217Low = {{0, 1, 11, 12, 14}, {{15, RevuReachOutWord4Bit9}}, LayoutEnd::Open, &k3134Below11};
const RowLayout k3217High = {{0, 2, 3, 13, 14, 16}, {{1, MicrophoneType}, {4, VoxPhoneBit}, {5, VoxIntercomBit}, {6, BluetoothIntercomRirurivuInterlock}, {7, HdIntercomInterlock}, {8, HdVoiceInterlock}, {9, VoicePromptBit}, {10, SidetoneBit}, {11, ZarerozoBit}, {12, FmStationGuideBit}, {15, VaroduvBit}, {17, RevuReachOutWord4Bit9}}};
const RowLayout k3260 = {{0, 1, 10, 11, 13}, {{2, VoxPhoneBit}, {3, VoxIntercomBit}, {4, HdIntercomInterlock}, {5, HdVoiceInterlock}, {6, VoicePromptBit}, {7, SidetoneBit}, {8, ZarerozoBit}, {9, FmStationGuideBit}, {12, VaroduvBit}}};
// The rows of model 0x3134 below 1.1 and Advanced Features at the end.
const RowLayout k3320 = {{0, 1, 11, 12, 14}, {{15, AdvancedFeatures}}, LayoutEnd::Open, &k3134Below11};
const RowLayout k3310 = {{0, 2, 12, 13, 15}, {{1, HdSpeakerAccessory}, {3, VoxPhoneBit}, {4, VoxIntercomBit}, {5, BluetoothIntercomRirurivuInterlock}, {6, HdIntercomInterlock}, {7, HdVoiceInterlock}, {8, VoicePromptBit}, {9, SidetoneBit}, {10, ZarerozoBit}, {11, FmStationGuideBit}, {14, VaroduvBit}, {16, AdvancedFeatures}}};
// clang-format on

// Below 1.1 one layout; from 1.1 one per variant level range.
const RowLayout& Layout3134(const GridValueClick& c)
{
    if (c.Below(1, 1))
        return k3134Below11;
    return ByLevel(c, k3134Low, k3134High);
}

// The layout of the clicked product, or null when no group of this block names it.
const RowLayout* LayoutOf(const GridValueClick& c)
{
    // Models 0x3134, 0x3132, then models 0x32640, 0x3210, 0x321C, 0x3218 (same layouts)
    if (c.IsProduct({0x3134, 0x3132}) || c.IsProduct({0x32640, 0x3210, 0x321C, 0x3218}))
        return &Layout3134(c);
    if (c.IsProduct({0x3223}))
        return &k3223;
    if (c.IsProduct({0x3214}))
        return &ByLevel(c, k3214Low, k3214High);
    if (c.IsProduct({0x3217}))
        return &ByLevel(c, k3217Low, k3217High);
    // Models 0x3232, 0x3233, as models 0x3134 and 0x3132 from 1.1 at levels 0 to 7
    if (c.IsProduct({0x3232, 0x3233}))
        return &k3134Low;
    // Models 0x3162, 0x3900, as models 0x3134 and 0x3132 below 1.1
    if (c.IsProduct({0x3162, 0x3900}))
        return &k3134Below11;
    // Model 0x3260: no Bluetooth Intercom Rirurivu row, its bit still cleared
    if (c.IsProduct({0x3260}))
        return &k3260;
    // Models 0x3156, 0x3213, 0x3240, as models 0x3134 and 0x3132 below 1.1
    if (c.IsProduct({0x3156, 0x3213, 0x3240}))
        return &k3134Below11;
    // Models 0x3148, 0x3154, as models 0x3134 and 0x3132 from 1.1 at levels 0 to 7
    if (c.IsProduct({0x3148, 0x3154}))
        return &k3134Low;
    if (c.IsProduct({0x3320}))
        return &k3320;
    if (c.IsProduct({0x3310}))
        return &k3310;
    return nullptr;
}
} // namespace

bool ApplyValueRulesBlock5(GridValueClick& c)
{
    return ApplyLayout(c, LayoutOf(c));
}
