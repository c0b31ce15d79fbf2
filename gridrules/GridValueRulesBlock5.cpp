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
constexpr RowRule k3134Below11[] = {{2, VoxPhoneBit}, {3, VoxIntercomBit}, {4, BluetoothIntercomRirurivuInterlock}, {5, HdIntercomInterlock}, {6, HdVoiceInterlock}, {7, VoicePromptBit}, {8, SidetoneBit}, {9, ZarerozoBit}, {10, FmStationGuideBit}, {13, VaroduvBit}};
constexpr RowRule k3134Low[] = {{2, AudioBoostBit}, {3, VoxPhoneBit}, {4, VoxIntercomBit}, {5, BluetoothIntercomRirurivuInterlock}, {6, HdIntercomInterlock}, {7, HdVoiceInterlock}, {8, VoiceAssistant}, {9, VoicePromptBit}, {10, SidetoneBit}, {11, ZarerozoBit}, {12, FmStationGuideBit}, {15, VaroduvBit}, {17, RevuReachOutWord4Bit9}};
constexpr RowRule k3134High[] = {{1, MicrophoneType}, {4, AudioBoostBit}, {5, VoxPhoneBit}, {6, VoxIntercomBit}, {7, BluetoothIntercomRirurivuInterlock}, {8, HdIntercomInterlock}, {9, HdVoiceInterlock}, {10, VoiceAssistant}, {11, VoicePromptBit}, {12, SidetoneBit}, {13, ZarerozoBit}, {14, FmStationGuideBit}, {17, VaroduvBit}, {19, RevuReachOutWord4Bit9}};
constexpr RowRule k3223[] = {{3, AudioBoostBit}, {4, VoxPhoneBit}, {5, VoxIntercomBit}, {6, BluetoothIntercomRirurivuInterlock}, {7, HdIntercomInterlock}, {8, HdVoiceInterlock}, {9, VoiceAssistant}, {10, VoicePromptBit}, {11, SidetoneBit}, {12, ZarerozoBit}, {15, VaroduvBit}, {17, RevuReachOutWord4Bit9}};
constexpr RowRule k3214Low[] = {{2, VoxPhoneBit}, {3, VoxIntercomBit}, {4, BluetoothIntercomRirurivuInterlock}, {5, HdIntercomInterlock}, {6, HdVoiceInterlock}, {7, VoicePromptBit}, {8, SidetoneBit}, {9, ZarerozoBit}, {10, FmStationGuideBit}, {13, VaroduvBit}, {15, VoiceAssistant}, {16, RevuReachOutWord4Bit9}};
constexpr RowRule k3214High[] = {{1, MicrophoneType}, {4, VoxPhoneBit}, {5, VoxIntercomBit}, {6, BluetoothIntercomRirurivuInterlock}, {7, HdIntercomInterlock}, {8, HdVoiceInterlock}, {9, VoicePromptBit}, {10, SidetoneBit}, {11, ZarerozoBit}, {12, FmStationGuideBit}, {15, VaroduvBit}, {17, VoiceAssistant}, {18, RevuReachOutWord4Bit9}};
constexpr RowRule k3217Low[] = {{2, VoxPhoneBit}, {3, VoxIntercomBit}, {4, BluetoothIntercomRirurivuInterlock}, {5, HdIntercomInterlock}, {6, HdVoiceInterlock}, {7, VoicePromptBit}, {8, SidetoneBit}, {9, ZarerozoBit}, {10, FmStationGuideBit}, {13, VaroduvBit}, {15, RevuReachOutWord4Bit9}};
constexpr RowRule k3217High[] = {{1, MicrophoneType}, {4, VoxPhoneBit}, {5, VoxIntercomBit}, {6, BluetoothIntercomRirurivuInterlock}, {7, HdIntercomInterlock}, {8, HdVoiceInterlock}, {9, VoicePromptBit}, {10, SidetoneBit}, {11, ZarerozoBit}, {12, FmStationGuideBit}, {15, VaroduvBit}, {17, RevuReachOutWord4Bit9}};
constexpr RowRule k3260[] = {{2, VoxPhoneBit}, {3, VoxIntercomBit}, {4, HdIntercomInterlock}, {5, HdVoiceInterlock}, {6, VoicePromptBit}, {7, SidetoneBit}, {8, ZarerozoBit}, {9, FmStationGuideBit}, {12, VaroduvBit}};
constexpr RowRule k3320[] = {{2, VoxPhoneBit}, {3, VoxIntercomBit}, {4, BluetoothIntercomRirurivuInterlock}, {5, HdIntercomInterlock}, {6, HdVoiceInterlock}, {7, VoicePromptBit}, {8, SidetoneBit}, {9, ZarerozoBit}, {10, FmStationGuideBit}, {13, VaroduvBit}, {15, AdvancedFeatures}};
constexpr RowRule k3310[] = {{1, HdSpeakerAccessory}, {3, VoxPhoneBit}, {4, VoxIntercomBit}, {5, BluetoothIntercomRirurivuInterlock}, {6, HdIntercomInterlock}, {7, HdVoiceInterlock}, {8, VoicePromptBit}, {9, SidetoneBit}, {10, ZarerozoBit}, {11, FmStationGuideBit}, {14, VaroduvBit}, {16, AdvancedFeatures}};
// clang-format on

void Layout3134Below11(GridValueClick& c)
{
    ApplyLayout(c, {0, 1, 11, 12, 14}, k3134Below11);
}

void Layout3134Low(GridValueClick& c)
{
    ApplyLayout(c, {0, 1, 13, 14, 16}, k3134Low);
}

// Below 1.1 one layout; from 1.1 one per variant level range (none outside 0 to 15).
void Models3134(GridValueClick& c)
{
    if (c.Below(1, 1))
        Layout3134Below11(c);
    else if (c.LevelLow())
        Layout3134Low(c);
    else if (c.LevelHigh())
        ApplyLayout(c, {0, 2, 3, 15, 16, 18}, k3134High);
}

void Model3214(GridValueClick& c)
{
    if (c.LevelLow())
        ApplyLayout(c, {0, 1, 11, 12, 14}, k3214Low);
    else if (c.LevelHigh())
        ApplyLayout(c, {0, 2, 3, 13, 14, 16}, k3214High);
}

void Model3217(GridValueClick& c)
{
    if (c.LevelLow())
        ApplyLayout(c, {0, 1, 11, 12, 14}, k3217Low);
    else if (c.LevelHigh())
        ApplyLayout(c, {0, 2, 3, 13, 14, 16}, k3217High);
}
} // namespace

bool ApplyValueRulesBlock5(GridValueClick& c)
{
    // Models 0x3134, 0x3132
    if (c.IsProduct({0x3134, 0x3132}))
        Models3134(c);
    // Models 0x32640, 0x3210, 0x321C, 0x3218, as models 0x3134 and 0x3132
    else if (c.IsProduct({0x32640, 0x3210, 0x321C, 0x3218}))
        Models3134(c);
    // Model 0x3223
    else if (c.IsProduct({0x3223}))
        ApplyLayout(c, {0, 1, 2, 13, 14, 16}, k3223);
    // Model 0x3214
    else if (c.IsProduct({0x3214}))
        Model3214(c);
    // Model 0x3217
    else if (c.IsProduct({0x3217}))
        Model3217(c);
    // Models 0x3232, 0x3233, as models 0x3134 and 0x3132 from 1.1 at levels 0 to 7
    else if (c.IsProduct({0x3232, 0x3233}))
        Layout3134Low(c);
    // Models 0x3162, 0x3900, as models 0x3134 and 0x3132 below 1.1
    else if (c.IsProduct({0x3162, 0x3900}))
        Layout3134Below11(c);
    // Model 0x3260: no Bluetooth Intercom Rirurivu row, its bit still cleared
    else if (c.IsProduct({0x3260}))
        ApplyLayout(c, {0, 1, 10, 11, 13}, k3260);
    // Models 0x3156, 0x3213, 0x3240, as models 0x3134 and 0x3132 below 1.1
    else if (c.IsProduct({0x3156, 0x3213, 0x3240}))
        Layout3134Below11(c);
    // Models 0x3148, 0x3154, as models 0x3134 and 0x3132 from 1.1 at levels 0 to 7
    else if (c.IsProduct({0x3148, 0x3154}))
        Layout3134Low(c);
    // Model 0x3320
    else if (c.IsProduct({0x3320}))
        ApplyLayout(c, {0, 1, 11, 12, 14}, k3320);
    // Model 0x3310
    else if (c.IsProduct({0x3310}))
        ApplyLayout(c, {0, 2, 12, 13, 15}, k3310);
    else
        return false;
    return true;
}
