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
using enum LayoutEnd;

// clang-format off
const RowLayout k3146 = {{0, 10, 11, 13, 17}, {{1, VoxPhoneBit}, {2, VoxIntercomBit}, {3, BluetoothIntercomRirurivuBit}, {4, HdIntercomBit}, {5, VoicePromptBit}, {6, HighQualityA2dpBit}, {7, SidetoneBit}, {8, ZarerozoBit}, {9, FmStationGuideBit}, {12, VaroduvBit}, {14, VoiceCommandBit}, {15, AudioBoostBit}, {16, HdSpeakerAccessoryBit}}};
const RowLayout k3140 = {{0, 11, 12, 14}, {{1, AudioBoostBit}, {2, VoxPhoneBit}, {3, VoxIntercomBit}, {4, BluetoothIntercomRirurivuBit}, {5, HdIntercomBit}, {6, VoicePromptBit}, {7, HighQualityA2dpBit}, {8, SidetoneBit}, {9, ZarerozoBit}, {10, FmStationGuideBit}, {13, VaroduvBit}, {15, VoiceCommandBit}}};
const RowLayout k3112Below11 = {{10, 11, 13}, {{0, AudioBoostBit}, {1, VoxPhoneBit}, {2, VoxIntercomBit}, {3, HdIntercomBit}, {4, VoicePromptBit}, {5, HighQualityA2dpBit}, {6, SidetoneBit}, {7, ZarerozoBit}, {8, FmStationGuideBit}, {9, GuestModeBit}, {12, VaroduvBit}, {14, VoiceCommandBit}}};
const RowLayout k3112Below30 = {{11, 12, 14}, {{0, AudioBoostBit}, {1, VoxPhoneBit}, {2, VoxIntercomBit}, {3, BluetoothIntercomRirurivuBit}, {4, HdIntercomBit}, {5, VoicePromptBit}, {6, HighQualityA2dpBit}, {7, SidetoneBit}, {8, ZarerozoBit}, {9, FmStationGuideBit}, {10, GuestModeBit}, {13, VaroduvBit}, {15, VoiceCommandBit}}};
const RowLayout k3112Below31 = {{10, 11, 13}, {{0, AudioBoostBit}, {1, VoxPhoneBit}, {2, VoxIntercomBit}, {3, BluetoothIntercomRirurivuBit}, {4, HdIntercomBit}, {5, VoicePromptBit}, {6, HighQualityA2dpBit}, {7, SidetoneBit}, {8, ZarerozoBit}, {9, FmStationGuideBit}, {12, VaroduvBit}, {14, VoiceCommandBit}}};
const RowLayout k3112From33 = {{9, 10, 12, 15, 16}, {{0, VoxPhoneBit}, {1, VoxIntercomBit}, {2, BluetoothIntercomRirurivuBit}, {3, HdIntercomBit}, {4, VoicePromptBit}, {5, HighQualityA2dpBit}, {6, SidetoneBit}, {7, ZarerozoBit}, {8, FmStationGuideBit}, {11, VaroduvBit}, {13, VoiceCommandBit}, {14, AudioBoostBit}}};
// Below 3.3 the 3.3 rows and HD Speaker Accessory in row 15.
const RowLayout k3112Below33 = {{9, 10, 12, 16}, {{15, HdSpeakerAccessoryBit}}, Open, &k3112From33};
const RowLayout k3128A4 = {{0}, {{1, VoicePromptBit}, {2, SidetoneBit}, {3, ZarerozoBit}}};
// The variant 4 rows and FM Station Guide.
const RowLayout k3128 = {{0}, {{4, FmStationGuideBit}}, Open, &k3128A4};
const RowLayout k3124A4 = {{0}, {{1, VoicePromptBit}, {2, SidetoneBit}, {3, VoiceCommandBit}}};
const RowLayout k3124 = {{0}, {{1, VoicePromptBit}, {2, SidetoneBit}, {3, FmStationGuideBit}, {4, VoiceCommandBit}}};
const RowLayout k321B = {{0, 3, 6}, {{1, VoxPhone}, {2, VoxIntercom}, {4, HdVoice}, {5, HdIntercom}, {7, VoicePrompt}, {8, FmStationGuide}, {9, Sidetone}}};
const RowLayout k6042 = {{0, 3, 6, 10}, {{1, VoxPhone}, {2, VoxIntercom}, {4, HdVoice}, {5, HdIntercom}, {7, VoicePrompt}, {8, Sidetone}, {9, AutoOffWord1}}};
const RowLayout k5590A4 = {{0, 4, 7}, {{1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {8, VoicePrompt}}};
// The variant 4 rows and FM Station Guide.
const RowLayout k5590 = {{0, 4, 7}, {{9, FmStationGuide}}, Open, &k5590A4};
const RowLayout k3085 = {{0}, {{1, VoicePrompt}}};
const RowLayout k5552 = {{0, 2}, {{1, HdVoiceWord0}, {3, VoicePromptBit}, {4, FmStationGuideBit}}};
const RowLayout k3350 = {{3, 6, 9}, {{0, VoxPhone}, {1, VoxIntercom}, {2, Rirurivu}, {4, HdVoice}, {5, HdIntercom}, {7, VoicePrompt}, {8, Sidetone}}};
const RowLayout k3410 = {{3, 6, 10, 11}, {{0, VoxPhone}, {1, VoxIntercom}, {2, Rirurivu}, {4, HdVoice}, {5, HdIntercom}, {7, VoicePrompt}, {8, FmStationGuide}, {9, Sidetone}}};
// Model 0x3370, models 0x5441 and 0x5451: rows 0 to 10 of model 0x3410.
const RowLayout k3370 = {{3, 6, 10}, {}, Open, &k3410};
const RowLayout k3701 = {{3, 8}, {{0, VoxPhone}, {1, VoxIntercom}, {2, Rirurivu}, {4, HdVoice}, {5, HdIntercom}, {6, VoicePrompt}, {7, Sidetone}}};
const RowLayout k5443 = {{0, 4, 8}, {{1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {7, Sidetone}, {9, VoicePrompt}}};
const RowLayout k5595 = {{0, 4}, {{1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {7, VoicePrompt}}};
// clang-format on

const RowLayout& Layout3112Below30(const GridValueClick& c)
{
    return c.Below(1, 1) ? k3112Below11 : k3112Below30;
}

const RowLayout& Layout3112(const GridValueClick& c)
{
    if (c.Below(3, 0))
        return Layout3112Below30(c);
    if (c.Below(3, 1))
        return k3112Below31;
    if (c.Below(3, 3))
        return k3112Below33;
    return k3112From33;
}

// Model 0x3114 keeps the 3.0 layout of model 0x3112 from 3.0 on.
const RowLayout& Layout3114(const GridValueClick& c)
{
    return c.Below(3, 0) ? Layout3112Below30(c) : k3112Below31;
}

// The layout of the clicked product, or null when no group of this block names it.
const RowLayout* LayoutOf(const GridValueClick& c)
{
    if (c.IsProduct({0x3146}))
        return &k3146;
    if (c.IsProduct({0x3140}))
        return &k3140;
    if (c.IsProduct({0x3112}))
        return &Layout3112(c);
    if (c.IsProduct({0x3114}))
        return &Layout3114(c);
    if (c.IsProduct({0x3128}))
        return &ByVariantA(c, k3128A4, k3128);
    // Models 0x3124, 0x3126
    if (c.IsProduct({0x3124, 0x3126}))
        return &ByVariantA(c, k3124A4, k3124);
    // Model 0x3152, as models 0x3124 and 0x3126 with variant A 4
    if (c.IsProduct({0x3152}))
        return &k3124A4;
    // Model 0x3144, as models 0x3124 and 0x3126
    if (c.IsProduct({0x3144}))
        return &ByVariantA(c, k3124A4, k3124);
    // Model 0x3127, as model 0x3112 from 1.1 below 3.0
    if (c.IsProduct({0x3127}))
        return &k3112Below30;
    if (c.IsProduct({0x321B}))
        return &k321B;
    if (c.IsProduct({0x6042}))
        return &k6042;
    if (c.IsProduct({0x5590}))
        return &ByVariantA(c, k5590A4, k5590);
    if (c.IsProduct({0x3085}))
        return &k3085;
    if (c.IsProduct({0x5552, 0x55533}))
        return &k5552;
    if (c.IsProduct({0x3350, 0x3360}))
        return &k3350;
    if (c.IsProduct({0x3410}))
        return &k3410;
    // Model 0x3370, then models 0x5441 and 0x5451
    if (c.IsProduct({0x3370}) || c.IsProduct({0x5441, 0x5451}))
        return &k3370;
    // Model 0x3380, as models 0x3350 and 0x3360
    if (c.IsProduct({0x3380}))
        return &k3350;
    if (c.IsProduct({0x3701}))
        return &k3701;
    if (c.IsProduct({0x5443, 0x5440}))
        return &k5443;
    // Models 0x6900, 0x6910, 0x5442, 0x5444, 0x5445, as model 0x5590
    if (c.IsProduct({0x6900, 0x6910, 0x5442, 0x5444, 0x5445}))
        return &ByVariantA(c, k5590A4, k5590);
    if (c.IsProduct({0x5595, 0x5598}))
        return &k5595;
    return nullptr;
}
} // namespace

bool ApplyValueRulesBlock3(GridValueClick& c)
{
    return ApplyLayout(c, LayoutOf(c));
}
