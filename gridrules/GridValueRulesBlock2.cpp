// Value-cell rules of models 0x5580 to 0x5550, 0x3560, 0x3570 and 0x3110:
// whole settings words and legacy fields, and the HD speaker accessory that
// turns Audio Boost on and remakes its row.
#include "gridrules/GridValueRules.h"
#include "gridrules/GridValueRulesRows.h"

namespace
{
using enum RowStore;

// clang-format off
constexpr RowRule k5580Below20[] = {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {4, VoicePrompt}, {5, FmStationGuide}, {6, HighQualityA2dp}, {7, Sidetone}, {8, Zarerozo}};
constexpr RowRule k5580Below26[] = {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {7, VoicePrompt}, {8, FmStationGuide}, {9, Sidetone}, {10, Zarerozo}};
constexpr RowRule k5580From26[] = {{0, VoxPhone}, {1, VoxIntercom}, {2, Rirurivu}, {4, HdVoice}, {5, HdIntercom}, {6, VoicePrompt}, {7, FmStationGuide}, {8, Sidetone}, {9, Zarerozo}, {10, AudioBoost}, {11, HdSpeakerAccessoryWord1Bit9}};
constexpr RowRule k5570From14A4[] = {{0, VoxPhone}, {1, VoxIntercom}, {2, Rirurivu}, {4, HdVoice}, {5, HdIntercom}, {6, VoicePrompt}, {7, Sidetone}, {8, Zarerozo}, {9, AudioBoost}, {10, HdSpeakerAccessoryWord1Bit9}};
constexpr RowRule k5576[] = {{0, AutoStartRecording}, {1, AudioBoost}, {2, VoxPhone}, {3, VoxIntercom}, {4, Rirurivu}, {6, HdVoice}, {7, HdIntercom}, {8, VoicePrompt}, {9, FmStationGuide}, {10, Sidetone}, {11, Zarerozo}};
constexpr RowRule k5530Below14[] = {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {4, VoicePrompt}, {5, HighQualityA2dp}, {6, Sidetone}, {7, Zarerozo}};
constexpr RowRule k5530Below20[] = {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdVoice}, {4, HdIntercom}, {5, VoicePrompt}, {6, FmStationGuide}, {7, HighQualityA2dp}, {8, Sidetone}, {9, Zarerozo}};
constexpr RowRule k5530From21A4[] = {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {7, VoicePrompt}, {8, Sidetone}, {9, Zarerozo}};
constexpr RowRule k5550Below12[] = {{0, AudioBoost}, {1, HdIntercom}, {2, VoicePrompt}, {3, FmStationGuide}, {4, HighQualityA2dp}, {5, Zarerozo}};
constexpr RowRule k5550Below20[] = {{0, AudioBoost}, {1, VoicePrompt}, {2, FmStationGuide}, {3, HighQualityA2dp}, {4, Zarerozo}};
constexpr RowRule k5550From20[] = {{0, AudioBoost}, {1, RirurivuTwoDependents}, {3, HdVoice}, {4, VoicePrompt}, {5, FmStationGuide}, {6, Zarerozo}};

constexpr RowRule k3110Below11[] = {{0, AudioBoostBit}, {1, VoxPhoneBit}, {2, VoxIntercomBit}, {3, HdIntercomBit}, {4, VoicePromptBit}, {5, HighQualityA2dpBit}, {6, SidetoneBit}, {7, ZarerozoBit}, {8, FmStationGuideBit}, {9, GuestModeBit}, {12, VaroduvBit}, {14, VoiceCommandBit}};
constexpr RowRule k3110Below21[] = {{0, AudioBoostBit}, {1, VoxPhoneBit}, {2, VoxIntercomBit}, {3, BluetoothIntercomRirurivuBit}, {4, HdIntercomBit}, {5, VoicePromptBit}, {6, HighQualityA2dpBit}, {7, SidetoneBit}, {8, ZarerozoBit}, {9, FmStationGuideBit}, {10, GuestModeBit}, {13, VaroduvBit}, {15, VoiceCommandBit}};
constexpr RowRule k3110Below30[] = {{1, AudioBoostBit}, {2, VoxPhoneBit}, {3, VoxIntercomBit}, {4, BluetoothIntercomRirurivuBit}, {5, HdIntercomBit}, {6, VoicePromptBit}, {7, HighQualityA2dpBit}, {8, SidetoneBit}, {9, ZarerozoBit}, {10, FmStationGuideBit}, {11, GuestModeBit}, {14, VaroduvBit}, {16, VoiceCommandBit}};
constexpr RowRule k3110Below31[] = {{1, AudioBoostBit}, {2, VoxPhoneBit}, {3, VoxIntercomBit}, {4, BluetoothIntercomRirurivuBit}, {5, HdIntercomBit}, {6, VoicePromptBit}, {7, HighQualityA2dpBit}, {8, SidetoneBit}, {9, ZarerozoBit}, {10, FmStationGuideBit}, {13, VaroduvBit}, {15, VoiceCommandBit}};
constexpr RowRule k3110Below34A4[] = {{1, VoxPhoneBit}, {2, VoxIntercomBit}, {3, BluetoothIntercomRirurivuBit}, {4, HdIntercomBit}, {5, VoicePromptBit}, {6, HighQualityA2dpBit}, {7, SidetoneBit}, {8, ZarerozoBit}, {11, VaroduvBit}, {13, VoiceCommandBit}, {14, AudioBoostBit}, {15, HdSpeakerAccessoryBit}};
constexpr RowRule k3110Below34[] = {{1, VoxPhoneBit}, {2, VoxIntercomBit}, {3, BluetoothIntercomRirurivuBit}, {4, HdIntercomBit}, {5, VoicePromptBit}, {6, HighQualityA2dpBit}, {7, SidetoneBit}, {8, ZarerozoBit}, {9, FmStationGuideBit}, {12, VaroduvBit}, {14, VoiceCommandBit}, {15, AudioBoostBit}, {16, HdSpeakerAccessoryBit}};
constexpr RowRule k3110From34A4[] = {{1, VoxPhoneBit}, {2, VoxIntercomBit}, {3, BluetoothIntercomRirurivuBit}, {4, HdIntercomBit}, {5, VoicePromptBit}, {6, HighQualityA2dpBit}, {7, SidetoneBit}, {8, ZarerozoBit}, {11, VaroduvBit}, {13, VoiceCommandBit}, {14, AudioBoostBit}, {15, HdSpeakerAccessoryBit}, {17, RevuReachOutBit}};
constexpr RowRule k3110From34[] = {{1, VoxPhoneBit}, {2, VoxIntercomBit}, {3, BluetoothIntercomRirurivuBit}, {4, HdIntercomBit}, {5, VoicePromptBit}, {6, HighQualityA2dpBit}, {7, SidetoneBit}, {8, ZarerozoBit}, {9, FmStationGuideBit}, {12, VaroduvBit}, {14, VoiceCommandBit}, {15, AudioBoostBit}, {16, HdSpeakerAccessoryBit}, {18, RevuReachOutBit}};
// clang-format on

void Model5580(GridValueClick& c)
{
    if (c.Below(2, 0))
        ApplyClosedLayout(c, {}, k5580Below20);
    else if (c.Below(2, 6))
        ApplyClosedLayout(c, {4}, k5580Below26);
    else
        ApplyClosedLayout(c, {3, 12}, k5580From26);
}

void Model5570(GridValueClick& c)
{
    if (c.Below(1, 4))
        ApplyClosedLayout(c, {4}, k5580Below26);
    else if (c.VariantA() == 4)
        ApplyClosedLayout(c, {3, 11}, k5570From14A4);
    else
        ApplyClosedLayout(c, {3, 12}, k5580From26);
}

void Model5530(GridValueClick& c)
{
    if (c.Below(1, 4))
        ApplyClosedLayout(c, {}, k5530Below14);
    else if (c.Below(2, 0))
        ApplyClosedLayout(c, {}, k5530Below20);
    else if (c.Below(2, 1))
        ApplyClosedLayout(c, {4}, k5580Below26);
    else if (c.VariantA() == 4)
        ApplyClosedLayout(c, {4}, k5530From21A4);
    else
        ApplyClosedLayout(c, {4}, k5580Below26);
}

void Model5550(GridValueClick& c)
{
    if (c.Below(1, 2))
        ApplyClosedLayout(c, {}, k5550Below12);
    else if (c.Below(2, 0))
        ApplyClosedLayout(c, {}, k5550Below20);
    else
        ApplyClosedLayout(c, {2}, k5550From20);
}

// Model 0x3110 has no row range: any row it does not skip refreshes.
void Model3110(GridValueClick& c)
{
    if (c.Below(1, 1))
        ApplyLayout(c, {10, 11, 13}, k3110Below11);
    else if (c.Below(2, 1))
        ApplyLayout(c, {11, 12, 14}, k3110Below21);
    else if (c.Below(3, 0))
        ApplyLayout(c, {0, 12, 13, 15}, k3110Below30);
    else if (c.Below(3, 1))
        ApplyLayout(c, {0, 11, 12, 14}, k3110Below31);
    else if (c.Below(3, 4) && c.VariantA() == 4)
        ApplyLayout(c, {0, 9, 10, 12, 16}, k3110Below34A4);
    else if (c.Below(3, 4))
        ApplyLayout(c, {0, 10, 11, 13, 17}, k3110Below34);
    else if (c.VariantA() == 4)
        ApplyLayout(c, {0, 9, 10, 12, 16}, k3110From34A4);
    else
        ApplyLayout(c, {0, 10, 11, 13, 17}, k3110From34);
}
} // namespace

bool ApplyValueRulesBlock2(GridValueClick& c)
{
    // Model 0x5580
    if (c.IsProduct({0x5580}))
        Model5580(c);
    // Model 0x5570
    else if (c.IsProduct({0x5570}))
        Model5570(c);
    // Model 0x5576
    else if (c.IsProduct({0x5576}))
        ApplyClosedLayout(c, {5}, k5576);
    // Model 0x5530
    else if (c.IsProduct({0x5530}))
        Model5530(c);
    // Model 0x5532, as model 0x5530 from 1.4 below 2.0
    else if (c.IsProduct({0x5532}))
        ApplyClosedLayout(c, {}, k5530Below20);
    // Model 0x5550
    else if (c.IsProduct({0x5550}))
        Model5550(c);
    // Models 0x3560 and 0x3570: combo rows only, nothing to do
    else if (c.IsProduct({0x3560}) || c.IsProduct({0x3570}))
        return true;
    // Model 0x3110
    else if (c.IsProduct({0x3110}))
        Model3110(c);
    else
        return false;
    return true;
}
