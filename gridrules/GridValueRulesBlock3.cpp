// Value-cell rules of models 0x3146 to 0x5598: bits of words 0, 1 and 3 (the
// 0x31xx family, whose HD speaker accessory turns Audio Boost on), the legacy
// fields and whole words of the 0x55xx and 0x33xx families, and bits of word 0
// for models 0x5552 and 0x55533. Any row a layout neither skips nor lists
// refreshes only.
#include "gridrules/GridValueRules.h"
#include "gridrules/GridValueRulesRows.h"

namespace
{
using enum RowStore;

// clang-format off
constexpr RowRule k3146[] = {{1, VoxPhoneBit}, {2, VoxIntercomBit}, {3, BluetoothIntercomRirurivuBit}, {4, HdIntercomBit}, {5, VoicePromptBit}, {6, HighQualityA2dpBit}, {7, SidetoneBit}, {8, ZarerozoBit}, {9, FmStationGuideBit}, {12, VaroduvBit}, {14, VoiceCommandBit}, {15, AudioBoostBit}, {16, HdSpeakerAccessoryBit}};
constexpr RowRule k3140[] = {{1, AudioBoostBit}, {2, VoxPhoneBit}, {3, VoxIntercomBit}, {4, BluetoothIntercomRirurivuBit}, {5, HdIntercomBit}, {6, VoicePromptBit}, {7, HighQualityA2dpBit}, {8, SidetoneBit}, {9, ZarerozoBit}, {10, FmStationGuideBit}, {13, VaroduvBit}, {15, VoiceCommandBit}};

constexpr RowRule k3112Below11[] = {{0, AudioBoostBit}, {1, VoxPhoneBit}, {2, VoxIntercomBit}, {3, HdIntercomBit}, {4, VoicePromptBit}, {5, HighQualityA2dpBit}, {6, SidetoneBit}, {7, ZarerozoBit}, {8, FmStationGuideBit}, {9, GuestModeBit}, {12, VaroduvBit}, {14, VoiceCommandBit}};
constexpr RowRule k3112Below30[] = {{0, AudioBoostBit}, {1, VoxPhoneBit}, {2, VoxIntercomBit}, {3, BluetoothIntercomRirurivuBit}, {4, HdIntercomBit}, {5, VoicePromptBit}, {6, HighQualityA2dpBit}, {7, SidetoneBit}, {8, ZarerozoBit}, {9, FmStationGuideBit}, {10, GuestModeBit}, {13, VaroduvBit}, {15, VoiceCommandBit}};
constexpr RowRule k3112Below31[] = {{0, AudioBoostBit}, {1, VoxPhoneBit}, {2, VoxIntercomBit}, {3, BluetoothIntercomRirurivuBit}, {4, HdIntercomBit}, {5, VoicePromptBit}, {6, HighQualityA2dpBit}, {7, SidetoneBit}, {8, ZarerozoBit}, {9, FmStationGuideBit}, {12, VaroduvBit}, {14, VoiceCommandBit}};
constexpr RowRule k3112Below33[] = {{0, VoxPhoneBit}, {1, VoxIntercomBit}, {2, BluetoothIntercomRirurivuBit}, {3, HdIntercomBit}, {4, VoicePromptBit}, {5, HighQualityA2dpBit}, {6, SidetoneBit}, {7, ZarerozoBit}, {8, FmStationGuideBit}, {11, VaroduvBit}, {13, VoiceCommandBit}, {14, AudioBoostBit}, {15, HdSpeakerAccessoryBit}};
constexpr RowRule k3112From33[] = {{0, VoxPhoneBit}, {1, VoxIntercomBit}, {2, BluetoothIntercomRirurivuBit}, {3, HdIntercomBit}, {4, VoicePromptBit}, {5, HighQualityA2dpBit}, {6, SidetoneBit}, {7, ZarerozoBit}, {8, FmStationGuideBit}, {11, VaroduvBit}, {13, VoiceCommandBit}, {14, AudioBoostBit}};

constexpr RowRule k3128A4[] = {{1, VoicePromptBit}, {2, SidetoneBit}, {3, ZarerozoBit}};
constexpr RowRule k3128[] = {{1, VoicePromptBit}, {2, SidetoneBit}, {3, ZarerozoBit}, {4, FmStationGuideBit}};
constexpr RowRule k3124A4[] = {{1, VoicePromptBit}, {2, SidetoneBit}, {3, VoiceCommandBit}};
constexpr RowRule k3124[] = {{1, VoicePromptBit}, {2, SidetoneBit}, {3, FmStationGuideBit}, {4, VoiceCommandBit}};

constexpr RowRule k321B[] = {{1, VoxPhone}, {2, VoxIntercom}, {4, HdVoice}, {5, HdIntercom}, {7, VoicePrompt}, {8, FmStationGuide}, {9, Sidetone}};
constexpr RowRule k6042[] = {{1, VoxPhone}, {2, VoxIntercom}, {4, HdVoice}, {5, HdIntercom}, {7, VoicePrompt}, {8, Sidetone}, {9, AutoOffWord1}};
constexpr RowRule k5590A4[] = {{1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {8, VoicePrompt}};
constexpr RowRule k5590[] = {{1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {8, VoicePrompt}, {9, FmStationGuide}};
constexpr RowRule k3085[] = {{1, VoicePrompt}};
constexpr RowRule k5552[] = {{1, HdVoiceWord0}, {3, VoicePromptBit}, {4, FmStationGuideBit}};
constexpr RowRule k3350[] = {{0, VoxPhone}, {1, VoxIntercom}, {2, Rirurivu}, {4, HdVoice}, {5, HdIntercom}, {7, VoicePrompt}, {8, Sidetone}};
constexpr RowRule k3410[] = {{0, VoxPhone}, {1, VoxIntercom}, {2, Rirurivu}, {4, HdVoice}, {5, HdIntercom}, {7, VoicePrompt}, {8, FmStationGuide}, {9, Sidetone}};
constexpr RowRule k3701[] = {{0, VoxPhone}, {1, VoxIntercom}, {2, Rirurivu}, {4, HdVoice}, {5, HdIntercom}, {6, VoicePrompt}, {7, Sidetone}};
constexpr RowRule k5443[] = {{1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {7, Sidetone}, {9, VoicePrompt}};
constexpr RowRule k5595[] = {{1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {7, VoicePrompt}};
// clang-format on

void Model3112Below30(GridValueClick& c)
{
    if (c.Below(1, 1))
        ApplyLayout(c, {10, 11, 13}, k3112Below11);
    else
        ApplyLayout(c, {11, 12, 14}, k3112Below30);
}

void Model3112(GridValueClick& c)
{
    if (c.Below(3, 0))
        Model3112Below30(c);
    else if (c.Below(3, 1))
        ApplyLayout(c, {10, 11, 13}, k3112Below31);
    else if (c.Below(3, 3))
        ApplyLayout(c, {9, 10, 12, 16}, k3112Below33);
    else
        ApplyLayout(c, {9, 10, 12, 15, 16}, k3112From33);
}

// Model 0x3114 keeps the 3.0 layout of model 0x3112 from 3.0 on.
void Model3114(GridValueClick& c)
{
    if (c.Below(3, 0))
        Model3112Below30(c);
    else
        ApplyLayout(c, {10, 11, 13}, k3112Below31);
}

void Models3124(GridValueClick& c)
{
    if (c.VariantA() == 4)
        ApplyLayout(c, {0}, k3124A4);
    else
        ApplyLayout(c, {0}, k3124);
}

void Models5590(GridValueClick& c)
{
    if (c.VariantA() == 4)
        ApplyLayout(c, {0, 4, 7}, k5590A4);
    else
        ApplyLayout(c, {0, 4, 7}, k5590);
}
} // namespace

bool ApplyValueRulesBlock3(GridValueClick& c)
{
    // Model 0x3146
    if (c.IsProduct({0x3146}))
        ApplyLayout(c, {0, 10, 11, 13, 17}, k3146);
    // Model 0x3140
    else if (c.IsProduct({0x3140}))
        ApplyLayout(c, {0, 11, 12, 14}, k3140);
    // Model 0x3112
    else if (c.IsProduct({0x3112}))
        Model3112(c);
    // Model 0x3114
    else if (c.IsProduct({0x3114}))
        Model3114(c);
    // Model 0x3128
    else if (c.IsProduct({0x3128}))
        ApplyLayout(c, {0}, c.VariantA() == 4 ? std::span<const RowRule>(k3128A4) : k3128);
    // Models 0x3124, 0x3126
    else if (c.IsProduct({0x3124, 0x3126}))
        Models3124(c);
    // Model 0x3152, as models 0x3124 and 0x3126 with variant A 4
    else if (c.IsProduct({0x3152}))
        ApplyLayout(c, {0}, k3124A4);
    // Model 0x3144, as models 0x3124 and 0x3126
    else if (c.IsProduct({0x3144}))
        Models3124(c);
    // Model 0x3127, as model 0x3112 from 1.1 below 3.0
    else if (c.IsProduct({0x3127}))
        ApplyLayout(c, {11, 12, 14}, k3112Below30);
    // Model 0x321B
    else if (c.IsProduct({0x321B}))
        ApplyLayout(c, {0, 3, 6}, k321B);
    // Model 0x6042
    else if (c.IsProduct({0x6042}))
        ApplyLayout(c, {0, 3, 6, 10}, k6042);
    // Model 0x5590
    else if (c.IsProduct({0x5590}))
        Models5590(c);
    // Model 0x3085
    else if (c.IsProduct({0x3085}))
        ApplyLayout(c, {0}, k3085);
    // Models 0x5552, 0x55533
    else if (c.IsProduct({0x5552, 0x55533}))
        ApplyLayout(c, {0, 2}, k5552);
    // Models 0x3350, 0x3360
    else if (c.IsProduct({0x3350, 0x3360}))
        ApplyLayout(c, {3, 6, 9}, k3350);
    // Model 0x3410
    else if (c.IsProduct({0x3410}))
        ApplyLayout(c, {3, 6, 10, 11}, k3410);
    // Model 0x3370, then models 0x5441 and 0x5451: rows 0 to 10 of model 0x3410
    else if (c.IsProduct({0x3370}) || c.IsProduct({0x5441, 0x5451}))
        ApplyLayout(c, {3, 6, 10}, k3410);
    // Model 0x3380, as models 0x3350 and 0x3360
    else if (c.IsProduct({0x3380}))
        ApplyLayout(c, {3, 6, 9}, k3350);
    // Model 0x3701
    else if (c.IsProduct({0x3701}))
        ApplyLayout(c, {3, 8}, k3701);
    // Models 0x5443, 0x5440
    else if (c.IsProduct({0x5443, 0x5440}))
        ApplyLayout(c, {0, 4, 8}, k5443);
    // Models 0x6900, 0x6910, 0x5442, 0x5444, 0x5445, as model 0x5590
    else if (c.IsProduct({0x6900, 0x6910, 0x5442, 0x5444, 0x5445}))
        Models5590(c);
    // Models 0x5595, 0x5598
    else if (c.IsProduct({0x5595, 0x5598}))
        ApplyLayout(c, {0, 4}, k5595);
    else
        return false;
    return true;
}
