// Value-cell rules of models 0x5580 to 0x5550, 0x3560, 0x3570 and 0x3110:
// whole settings words and legacy fields, and the HD speaker accessory that
// turns Audio Boost on and remakes its row.
#include "gridrules/GridValueRules.h"
#include "gridrules/GridValueRulesRows.h"

namespace
{
using enum RowStore;
using enum LayoutEnd;

// clang-format off
const RowLayout k5580Below20 = {{}, {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {4, VoicePrompt}, {5, FmStationGuide}, {6, HighQualityA2dp}, {7, Sidetone}, {8, Zarerozo}}, Closed};
// Model 0x5570 below 1.4 and model 0x5530 from 2.0 also take this table, so an edit here changes
// the rules of three models.
const RowLayout k5580Below26 = {{4}, {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {7, VoicePrompt}, {8, FmStationGuide}, {9, Sidetone}, {10, Zarerozo}}, Closed};
// From 2.6 Audio Boost moves from row 0 to row 10 and HD Speaker Accessory takes row 11. VOX Phone
// therefore becomes row 0, and the skipped rows are 3 and 12.
const RowLayout k5580From26 = {{3, 12}, {{0, VoxPhone}, {1, VoxIntercom}, {2, Rirurivu}, {4, HdVoice}, {5, HdIntercom}, {6, VoicePrompt}, {7, FmStationGuide}, {8, Sidetone}, {9, Zarerozo}, {10, AudioBoost}, {11, HdSpeakerAccessoryWord1Bit9}}, Closed};
// This is the 2.6 table without FM Station Guide. Sidetone rises to row 7 and the trailing skipped
// row moves from 12 to 11.
const RowLayout k5570From14A4 = {{3, 11}, {{0, VoxPhone}, {1, VoxIntercom}, {2, Rirurivu}, {4, HdVoice}, {5, HdIntercom}, {6, VoicePrompt}, {7, Sidetone}, {8, Zarerozo}, {9, AudioBoost}, {10, HdSpeakerAccessoryWord1Bit9}}, Closed};
// These are the k5580Below26 rows moved down one place, with Auto Start Recording in row 0, so the
// skipped row is 5.
const RowLayout k5576 = {{5}, {{0, AutoStartRecording}, {1, AudioBoost}, {2, VoxPhone}, {3, VoxIntercom}, {4, Rirurivu}, {6, HdVoice}, {7, HdIntercom}, {8, VoicePrompt}, {9, FmStationGuide}, {10, Sidetone}, {11, Zarerozo}}, Closed};
const RowLayout k5530Below14 = {{}, {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {4, VoicePrompt}, {5, HighQualityA2dp}, {6, Sidetone}, {7, Zarerozo}}, Closed};
const RowLayout k5530Below20 = {{}, {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdVoice}, {4, HdIntercom}, {5, VoicePrompt}, {6, FmStationGuide}, {7, HighQualityA2dp}, {8, Sidetone}, {9, Zarerozo}}, Closed};
const RowLayout k5530From21A4 = {{4}, {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {7, VoicePrompt}, {8, Sidetone}, {9, Zarerozo}}, Closed};
// Below 1.2 HD Intercom is row 1. From 1.2 to below 2.0 it is gone and each later row moves up
// one. From 2.0 row 1 holds the Rirurivu entry and row 2 is skipped.
const RowLayout k5550Below12 = {{}, {{0, AudioBoost}, {1, HdIntercom}, {2, VoicePrompt}, {3, FmStationGuide}, {4, HighQualityA2dp}, {5, Zarerozo}}, Closed};
const RowLayout k5550Below20 = {{}, {{0, AudioBoost}, {1, VoicePrompt}, {2, FmStationGuide}, {3, HighQualityA2dp}, {4, Zarerozo}}, Closed};
const RowLayout k5550From20 = {{2}, {{0, AudioBoost}, {1, RirurivuTwoDependents}, {3, HdVoice}, {4, VoicePrompt}, {5, FmStationGuide}, {6, Zarerozo}}, Closed};
// The model 0x3110 tables store single bits. From 1.1 the BluetoothIntercomRirurivuBit entry takes
// row 3, and each row from 3 onward moves down one.
const RowLayout k3110Below11 = {{10, 11, 13}, {{0, AudioBoostBit}, {1, VoxPhoneBit}, {2, VoxIntercomBit}, {3, HdIntercomBit}, {4, VoicePromptBit}, {5, HighQualityA2dpBit}, {6, SidetoneBit}, {7, ZarerozoBit}, {8, FmStationGuideBit}, {9, GuestModeBit}, {12, VaroduvBit}, {14, VoiceCommandBit}}};
const RowLayout k3110Below21 = {{11, 12, 14}, {{0, AudioBoostBit}, {1, VoxPhoneBit}, {2, VoxIntercomBit}, {3, BluetoothIntercomRirurivuBit}, {4, HdIntercomBit}, {5, VoicePromptBit}, {6, HighQualityA2dpBit}, {7, SidetoneBit}, {8, ZarerozoBit}, {9, FmStationGuideBit}, {10, GuestModeBit}, {13, VaroduvBit}, {15, VoiceCommandBit}}};
// From 2.1 row 0 is skipped and Audio Boost moves to row 1.
const RowLayout k3110Below30 = {{0, 12, 13, 15}, {{1, AudioBoostBit}, {2, VoxPhoneBit}, {3, VoxIntercomBit}, {4, BluetoothIntercomRirurivuBit}, {5, HdIntercomBit}, {6, VoicePromptBit}, {7, HighQualityA2dpBit}, {8, SidetoneBit}, {9, ZarerozoBit}, {10, FmStationGuideBit}, {11, GuestModeBit}, {14, VaroduvBit}, {16, VoiceCommandBit}}};
// From 3.0 Guest Mode is gone, so each row from 11 on moves up one; Varoduv, for example, goes
// from row 14 to row 13.
const RowLayout k3110Below31 = {{0, 11, 12, 14}, {{1, AudioBoostBit}, {2, VoxPhoneBit}, {3, VoxIntercomBit}, {4, BluetoothIntercomRirurivuBit}, {5, HdIntercomBit}, {6, VoicePromptBit}, {7, HighQualityA2dpBit}, {8, SidetoneBit}, {9, ZarerozoBit}, {10, FmStationGuideBit}, {13, VaroduvBit}, {15, VoiceCommandBit}}};
// From 3.1 Audio Boost leaves row 1 for row 14 in the A4 table or row 15 in the other, with HD
// Speaker Accessory right after it. The A4 table also lacks FM Station Guide, so its rows from 9
// on carry numbers one lower.
const RowLayout k3110Below34A4 = {{0, 9, 10, 12, 16}, {{1, VoxPhoneBit}, {2, VoxIntercomBit}, {3, BluetoothIntercomRirurivuBit}, {4, HdIntercomBit}, {5, VoicePromptBit}, {6, HighQualityA2dpBit}, {7, SidetoneBit}, {8, ZarerozoBit}, {11, VaroduvBit}, {13, VoiceCommandBit}, {14, AudioBoostBit}, {15, HdSpeakerAccessoryBit}}};
const RowLayout k3110Below34 = {{0, 10, 11, 13, 17}, {{1, VoxPhoneBit}, {2, VoxIntercomBit}, {3, BluetoothIntercomRirurivuBit}, {4, HdIntercomBit}, {5, VoicePromptBit}, {6, HighQualityA2dpBit}, {7, SidetoneBit}, {8, ZarerozoBit}, {9, FmStationGuideBit}, {12, VaroduvBit}, {14, VoiceCommandBit}, {15, AudioBoostBit}, {16, HdSpeakerAccessoryBit}}};
// From 3.4 the rows below 3.4 and Revu Reach-Out at the end.
const RowLayout k3110From34A4 = {{0, 9, 10, 12, 16}, {{17, RevuReachOutBit}}, Open, &k3110Below34A4};
const RowLayout k3110From34 = {{0, 10, 11, 13, 17}, {{18, RevuReachOutBit}}, Open, &k3110Below34};
// clang-format on

const RowLayout& Layout5580(const GridValueClick& c)
{
    // The thresholds rise. Firmware 2.3 fails Below(2, 0), passes Below(2, 6) and gets
    // k5580Below26.
    if (c.Below(2, 0))
        return k5580Below20;
    if (c.Below(2, 6))
        return k5580Below26;
    return k5580From26;
}

const RowLayout& Layout5570(const GridValueClick& c)
{
    // Below 1.4 model 0x5570 uses the 0x5580 table for 2.0 to below 2.6. From 1.4 it uses the 2.6
    // table or its variant A 4 form.
    if (c.Below(1, 4))
        return k5580Below26;
    return ByVariantA(c, k5570From14A4, k5580From26);
}

const RowLayout& Layout5530(const GridValueClick& c)
{
    if (c.Below(1, 4))
        return k5530Below14;
    if (c.Below(2, 0))
        return k5530Below20;
    // From 2.0 to below 2.1 every variant gets k5580Below26. From 2.1, variant A 4 switches to the
    // form without FM Station Guide.
    if (c.Below(2, 1))
        return k5580Below26;
    return ByVariantA(c, k5530From21A4, k5580Below26);
}

const RowLayout& Layout5550(const GridValueClick& c)
{
    if (c.Below(1, 2))
        return k5550Below12;
    if (c.Below(2, 0))
        return k5550Below20;
    return k5550From20;
}

// Model 0x3110's layouts are open: any row they do not skip refreshes.
const RowLayout& Layout3110(const GridValueClick& c)
{
    // Firmware 3.2 fails each test up to Below(3, 1) and passes Below(3, 4), getting a Below34
    // table chosen by variant A.
    if (c.Below(1, 1))
        return k3110Below11;
    if (c.Below(2, 1))
        return k3110Below21;
    if (c.Below(3, 0))
        return k3110Below30;
    if (c.Below(3, 1))
        return k3110Below31;
    if (c.Below(3, 4))
        return ByVariantA(c, k3110Below34A4, k3110Below34);
    return ByVariantA(c, k3110From34A4, k3110From34);
}

// The layout of the clicked product, or null when no group of this block names it.
const RowLayout* LayoutOf(const GridValueClick& c)
{
    if (c.IsProduct({0x5580}))
        return &Layout5580(c);
    if (c.IsProduct({0x5570}))
        return &Layout5570(c);
    if (c.IsProduct({0x5576}))
        return &k5576;
    if (c.IsProduct({0x5530}))
        return &Layout5530(c);
    // Model 0x5532, as model 0x5530 from 1.4 below 2.0
    if (c.IsProduct({0x5532}))
        return &k5530Below20;
    if (c.IsProduct({0x5550}))
        return &Layout5550(c);
    // Models 0x3560 and 0x3570: combo rows only
    if (c.IsProduct({0x3560}) || c.IsProduct({0x3570}))
        return &kNoValueRows;
    if (c.IsProduct({0x3110}))
        return &Layout3110(c);
    return nullptr;
}
} // namespace

bool ApplyValueRulesBlock2(GridValueClick& c)
{
    return ApplyLayout(c, LayoutOf(c));
}
