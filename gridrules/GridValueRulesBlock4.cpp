// Value-cell rules of models 0x5596 to 0x3221: legacy fields and whole words,
// the word-0 setters of the 0x68xx family, bits of words 0 to 4, and the
// intercom settings of the 0x31xx and 0x32xx models that exclude each other
// (switching one on rebuilds the grid).
#include "gridrules/GridValueRules.h"
#include "gridrules/GridValueRulesRows.h"

namespace
{
using enum RowStore;
using enum LayoutEnd;

// clang-format off
const RowLayout k5596 = {{0, 1, 5}, {{2, VoxPhone}, {3, VoxIntercom}, {4, Rirurivu}, {6, HdVoice}, {7, HdIntercom}, {8, VoicePrompt}}};
// Group 2: every row but row 1 is skipped.
const RowLayout k6481 = {{0}, {{1, RirurivuAlone}}, Closed};
const RowLayout k5591A4 = {{0, 4, 7}, {{1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {8, VoicePrompt}}};
// The variant 4 rows and FM Station Guide.
const RowLayout k5591 = {{0, 4, 7}, {{9, FmStationGuide}}, Open, &k5591A4};
const RowLayout k5592A4 = {{3, 6}, {{0, VoxPhone}, {1, VoxIntercom}, {2, Rirurivu}, {4, HdVoice}, {5, HdIntercom}, {7, VoicePrompt}}};
// The variant 4 rows and FM Station Guide.
const RowLayout k5592 = {{3, 6}, {{8, FmStationGuide}}, Open, &k5592A4};
const RowLayout k4023Below23 = {{3}, {{0, VoxPhone}, {1, HdVoice}, {2, HdIntercom}, {4, VoicePrompt}, {5, RirurivuRows1And2}}};
const RowLayout k4023From23 = {{4}, {{0, VoxPhone}, {1, RirurivuTwoDependents}, {2, HdVoice}, {3, HdIntercom}, {5, VoicePrompt}}};
const RowLayout k3052 = {{3}, {{0, VoxPhone}, {1, HdVoice}, {2, HdIntercom}, {4, VoicePrompt}}};
const RowLayout k6038 = {{8, 10}, {{0, AudioBoost}, {1, HdIntercom}, {2, Sidetone}, {3, Zarerozo}, {4, SmartNaviSystem}, {5, AutoOffWord1Bit11}, {6, SimpleMode}, {7, VoxPhone}, {9, VoicePrompt}}};
const RowLayout k4D16 = {{}, {{0, VoxPhoneBit}, {1, Word0Bit2}, {2, HighQualityA2dpBit}, {3, SidetoneBit}}};
const RowLayout k3150A4 = {{0}, {{1, VoicePromptBit}}};
const RowLayout k3150 = {{0}, {{1, VoicePromptBit}, {2, FmStationGuideBit}}};
const RowLayout k4D76 = {{}, {{0, VoxPhoneBit}, {1, VoxIntercomBit}, {2, Word0Bit2}, {3, HighQualityA2dpBit}, {4, SidetoneBit}}};
const RowLayout k6801 = {{0}, {{1, VoicePromptWord0}}};
const RowLayout k6814 = {{0}, {{1, VoicePromptWord0}, {2, AdaptiveLight}}};
const RowLayout k6804 = {{0, 2}, {{1, VoicePromptWord0}, {3, RevuReachOutWord0}}};
const RowLayout k6840 = {{0, 3}, {{1, VoxPhoneWord0}, {2, VoicePromptWord0}, {4, RevuReachOutWord0}}};
const RowLayout k6808 = {{0, 1, 4, 6}, {{2, VoxPhoneWord0}, {3, VoicePromptWord0}, {5, VaroduvWord0}}};
// The 0x6808 rows and one more, in row 7; model 0x683A one more again, in row 8.
const RowLayout k6806 = {{0, 1, 4, 6}, {{7, FmStationGuideWord0Bit3}}, Open, &k6808};
const RowLayout k68215 = {{0, 1, 4, 6}, {{7, RevuReachOutWord0}}, Open, &k6808};
const RowLayout k683A = {{0, 1, 4, 6}, {{8, AutoPowerOffWord0}}, Open, &k68215};
const RowLayout k6821 = {{0, 3, 5}, {{1, VoxPhoneWord0}, {2, VoicePromptWord0}, {4, VaroduvWord0}, {6, AudioBoostWord0Bit7}, {7, RevuReachOutWord0}, {8, AutoOnOff}}};
const RowLayout k6812 = {{0, 3, 5}, {{1, VoxPhoneWord0}, {2, VoicePromptWord0}, {4, VaroduvWord0}, {6, RevuReachOutWord0}}};
const RowLayout k5553 = {{0, 4}, {{1, HdVoiceWord0}, {2, VoicePromptBit}, {3, FmStationGuideBit}}};
const RowLayout k5600 = {{0, 5, 7}, {{1, VoxPhoneBit}, {2, HdVoiceWord0}, {3, VoicePromptBit}, {4, FmStationGuideBit}, {6, VaroduvWord1Bit10}, {8, RevuReachOutWord2Bit5}}};
const RowLayout k6510 = {{0, 4, 6}, {{1, VoxPhoneBit}, {2, HdVoiceWord0}, {3, VoicePromptBit}, {5, VaroduvWord1Bit10}}};
const RowLayout k3170 = {{0, 1, 11, 12, 14}, {{2, VoxPhoneBit}, {3, VoxIntercomBit}, {4, BluetoothIntercomRirurivuInterlock}, {5, HdIntercomInterlock}, {6, HdVoiceInterlock}, {7, VoicePromptBit}, {8, SidetoneBit}, {9, ZarerozoBit}, {10, FmStationGuideBit}, {13, VaroduvBit}, {15, RevuReachOutWord4Bit9}}};
const RowLayout k3264 = {{0, 1, 13, 14, 16}, {{2, AudioBoostBit}, {3, VoxPhoneBit}, {4, VoxIntercomBit}, {5, BluetoothIntercomRirurivuInterlock}, {6, HdIntercomInterlock}, {7, HdVoiceInterlock}, {8, VoiceAssistant}, {9, VoicePromptBit}, {10, SidetoneBit}, {11, ZarerozoBit}, {12, FmStationGuideBit}, {15, VaroduvBit}}};
const RowLayout k3211A4Low = {{0, 1, 10, 11, 13}, {{2, VoxPhoneBit}, {3, VoxIntercomBit}, {4, BluetoothIntercomRirurivuInterlock}, {5, HdIntercomInterlock}, {6, HdVoiceInterlock}, {7, VoicePromptBit}, {8, SidetoneBit}, {9, ZarerozoBit}, {12, VaroduvBit}, {14, RevuReachOutWord4Bit9}, {15, AudioBoostBit}}};
const RowLayout k3211A4High = {{0, 2, 3, 12, 13, 15}, {{1, MicrophoneType}, {4, VoxPhoneBit}, {5, VoxIntercomBit}, {6, BluetoothIntercomRirurivuInterlock}, {7, HdIntercomInterlock}, {8, HdVoiceInterlock}, {9, VoicePromptBit}, {10, SidetoneBit}, {11, ZarerozoBit}, {14, VaroduvBit}, {16, RevuReachOutWord4Bit9}, {17, AudioBoostBit}}};
// The 0x3170 rows and Audio Boost at the end.
const RowLayout k3211Low = {{0, 1, 11, 12, 14}, {{16, AudioBoostBit}}, Open, &k3170};
const RowLayout k3211High = {{0, 2, 3, 13, 14, 16}, {{1, MicrophoneType}, {4, VoxPhoneBit}, {5, VoxIntercomBit}, {6, BluetoothIntercomRirurivuInterlock}, {7, HdIntercomInterlock}, {8, HdVoiceInterlock}, {9, VoicePromptBit}, {10, SidetoneBit}, {11, ZarerozoBit}, {12, FmStationGuideBit}, {15, VaroduvBit}, {17, RevuReachOutWord4Bit9}, {18, AudioBoostBit}}};
const RowLayout k3215 = {{0, 3, 12, 13, 15}, {{1, AudioBoostBit}, {2, SpeakerTypeAccessory}, {4, VoxPhoneBit}, {5, VoxIntercomBit}, {6, BluetoothIntercomRirurivuNoHdVoice}, {7, HdIntercomInterlock}, {8, VoicePromptBit}, {9, SidetoneBit}, {10, ZarerozoBit}, {11, FmStationGuideBit}, {14, VaroduvBit}, {17, RevuReachOutWord4Bit9}}};
// The 0x3264 rows and Revu Reach-Out at the end.
const RowLayout k3212Low = {{0, 1, 13, 14, 16}, {{17, RevuReachOutWord4Bit9}}, Open, &k3264};
const RowLayout k3221 = {{0, 2, 3, 15, 16, 18}, {{1, MicrophoneType}, {4, AudioBoostBit}, {5, VoxPhoneBit}, {6, VoxIntercomBit}, {7, BluetoothIntercomRirurivuInterlock}, {8, HdIntercomInterlock}, {9, HdVoiceInterlock}, {10, VoiceAssistant}, {11, VoicePromptBit}, {12, SidetoneBit}, {13, ZarerozoBit}, {14, FmStationGuideBit}, {17, VaroduvBit}}};
// The 0x3221 rows and Revu Reach-Out at the end.
const RowLayout k3212High = {{0, 2, 3, 15, 16, 18}, {{19, RevuReachOutWord4Bit9}}, Open, &k3221};
// clang-format on

const RowLayout& Layout3211(const GridValueClick& c)
{
    if (c.VariantA() == 4)
        return ByLevel(c, k3211A4Low, k3211A4High);
    return ByLevel(c, k3211Low, k3211High);
}

// Groups 1 to 11: legacy fields, whole words and bits of word 0.
const RowLayout* LayoutOfFirstGroups(const GridValueClick& c)
{
    if (c.IsProduct({0x5596}))
        return &k5596;
    if (c.IsProduct({0x6481, 0x6620, 0x6491, 0x6461}))
        return &k6481;
    if (c.IsProduct({0x5591, 0x5597, 0x5593}))
        return &ByVariantA(c, k5591A4, k5591);
    if (c.IsProduct({0x5592, 0x5594}))
        return &ByVariantA(c, k5592A4, k5592);
    if (c.IsProduct({0x4023}))
        return c.Below(2, 3) ? &k4023Below23 : &k4023From23;
    // Model 0x6322: the rows of model 0x4023 below 2.3.
    if (c.IsProduct({0x6322}))
        return &k4023Below23;
    if (c.IsProduct({0x3052, 0x3072, 0x3082}))
        return &k3052;
    if (c.IsProduct({0x6038, 0x6039}))
        return &k6038;
    if (c.IsProduct({0x4D16, 0x4D06, 0x4D86}))
        return &k4D16;
    if (c.IsProduct({0x3150}))
        return &ByVariantA(c, k3150A4, k3150);
    if (c.IsProduct({0x4D76}))
        return &k4D76;
    return nullptr;
}

// Groups 12 to 30: the word-0 setters of the 0x68xx family and bits of words 0 to 2.
const RowLayout* LayoutOfWord0Groups(const GridValueClick& c)
{
    if (c.IsProduct({0x6801, 0x6816, 0x6807, 0x6805, 0x6817, 0x6802, 0x6803}))
        return &k6801;
    // 13, 14: model 0x6814, then model 0x6831
    if (c.IsProduct({0x6814}) || c.IsProduct({0x6831}))
        return &k6814;
    // 15, 16: model 0x6824, then models 0x6815, 0x6822, as group 12
    if (c.IsProduct({0x6824}) || c.IsProduct({0x6815, 0x6822}))
        return &k6801;
    if (c.IsProduct({0x6804}))
        return &k6804;
    if (c.IsProduct({0x68215, 0x68265}))
        return &k68215;
    if (c.IsProduct({0x683A, 0x6846, 0x6847, 0x6848}))
        return &k683A;
    // 20: models 0x6800 to 0x6810, as group 18
    if (c.IsProduct({0x6800, 0x6829, 0x6830, 0x6A04, 0x6A01, 0x6A02, 0x6A03, 0x6A010, 0x6828, 0x6810}))
        return &k68215;
    // 21, 22: model 0x6840, then model 0x6839
    if (c.IsProduct({0x6840}) || c.IsProduct({0x6839}))
        return &k6840;
    if (c.IsProduct({0x6806}))
        return &k6806;
    if (c.IsProduct({0x6808}))
        return &k6808;
    if (c.IsProduct({0x6821, 0x6825}))
        return &k6821;
    if (c.IsProduct({0x6812}))
        return &k6812;
    // 27: models 0x5630, 0x5632: one combo row
    if (c.IsProduct({0x5630, 0x5632}))
        return &kNoValueRows;
    if (c.IsProduct({0x5553}))
        return &k5553;
    if (c.IsProduct({0x5600}))
        return &k5600;
    if (c.IsProduct({0x6510, 0x6500}))
        return &k6510;
    return nullptr;
}

// Groups 31 to 36: the intercom settings that exclude each other.
const RowLayout* LayoutOfInterlockGroups(const GridValueClick& c)
{
    if (c.IsProduct({0x3170}))
        return &k3170;
    if (c.IsProduct({0x3264}))
        return &k3264;
    if (c.IsProduct({0x3211}))
        return &Layout3211(c);
    if (c.IsProduct({0x3215}))
        return &k3215;
    if (c.IsProduct({0x3212, 0x321A, 0x3216, 0x3219}))
        return &ByLevel(c, k3212Low, k3212High);
    if (c.IsProduct({0x3221}))
        return &k3221;
    return nullptr;
}

// The layout of the clicked product, or null when no group of this block names it.
const RowLayout* LayoutOf(const GridValueClick& c)
{
    if (const RowLayout* layout = LayoutOfFirstGroups(c))
        return layout;
    if (const RowLayout* layout = LayoutOfWord0Groups(c))
        return layout;
    return LayoutOfInterlockGroups(c);
}
} // namespace

bool ApplyValueRulesBlock4(GridValueClick& c)
{
    return ApplyLayout(c, LayoutOf(c));
}
