// Value-cell rules of the last block of model groups, from model 0x3330 to
// model 0x6024: bits of words 0, 1 and 3 for the models up to 0x3143, whole
// words and legacy fields from model 0x5710 on, each layout a table of the
// rows it handles.
#include "gridrules/GridValueRules.h"
#include "gridrules/GridValueRulesRows.h"

namespace
{
using enum RowStore;
using enum LayoutEnd;

// clang-format off
// Model 0x3330: the HD Speaker Accessory frees the Audio Equalizer; the
// intercom settings exclude each other.
const RowLayout k3330 = {{0, 2, 12, 13, 15}, {{1, HdSpeakerAccessory}, {3, VoxPhoneBit}, {4, VoxIntercomBit}, {5, BluetoothIntercomRirurivuInterlock}, {6, HdIntercomInterlock}, {7, HdVoiceInterlock}, {8, VoicePromptBit}, {9, SidetoneBit}, {10, ZarerozoBit}, {11, FmStationGuideBit}, {14, VaroduvBit}, {16, AdvancedFeatures}}};

// Model 0x3116: Bluetooth Intercom Rirurivu only disables HD Intercom; Guest
// Mode below 2.0, Voice Command at the end.
const RowLayout k3116Below20 = {{0, 12, 13, 15}, {{1, AudioBoostBit}, {2, VoxPhoneBit}, {3, VoxIntercomBit}, {4, BluetoothIntercomRirurivuBit}, {5, HdIntercomBit}, {6, VoicePromptBit}, {7, HighQualityA2dpBit}, {8, SidetoneBit}, {9, ZarerozoBit}, {10, FmStationGuideBit}, {11, GuestModeBit}, {14, VaroduvBit}, {16, VoiceCommandBit}}};
const RowLayout k3116From20 = {{0, 11, 12, 14}, {{1, AudioBoostBit}, {2, VoxPhoneBit}, {3, VoxIntercomBit}, {4, BluetoothIntercomRirurivuBit}, {5, HdIntercomBit}, {6, VoicePromptBit}, {7, HighQualityA2dpBit}, {8, SidetoneBit}, {9, ZarerozoBit}, {10, FmStationGuideBit}, {13, VaroduvBit}, {15, VoiceCommandBit}}};
const RowLayout k3118 = {{0, 7, 9}, {{1, AudioBoostBit}, {2, VoxPhoneBit}, {3, HdIntercomBit}, {4, VoicePromptBit}, {5, ZarerozoBit}, {6, FmStationGuideBit}, {8, VaroduvBit}}};
// Model 0x3800: Revu Reach-Out in word 3.
const RowLayout k3800 = {{0, 4}, {{1, VoicePromptBit}, {2, SidetoneBit}, {3, FmStationGuideBit}, {5, RevuReachOutWord3Bit10}}};
// Model 0x3136: FM Radio and Smartphone Connection in whole words.
const RowLayout k3136 = {{0, 5, 8}, {{1, VoicePromptBit}, {2, SidetoneBit}, {3, FmStationGuideBit}, {4, VaroduvBit}, {6, FmRadioFeature}, {7, SmartphoneConnection}}};
// Models 0x3142, 0x3143: Rirurivu Volume Management sets word 1 bit 0x0040 while checked.
const RowLayout k3142 = {{0, 4}, {{1, SidetoneBit}, {2, FmStationGuideBit}, {3, RirurivuVolumeManagementBit}, {5, FmRadioFeature}, {6, SmartphoneConnection}}};

// The word-and-field layouts are closed, but for those of models 0x5622 and
// 0x5624 and of model 0x5623 from 1.1 below 2.0.
const RowLayout k5710Below12 = {{}, {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {4, VoicePrompt}, {5, HighQualityA2dp}, {6, Sidetone}, {7, Zarerozo}}, Closed};
const RowLayout k5710From12 = {{}, {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {4, VoicePrompt}, {5, FmStationGuide}, {6, HighQualityA2dp}, {7, Sidetone}, {8, Zarerozo}}, Closed};
const RowLayout k5623From20 = {{4, 7}, {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {8, VoicePrompt}, {9, Sidetone}, {10, Zarerozo}}, Closed};
const RowLayout k5622Below11 = {{1}, {{0, AudioBoost}, {2, VoxPhone}, {3, VoxIntercom}, {4, HdIntercom}, {5, VoicePrompt}, {6, HighQualityA2dp}, {7, Zarerozo}}};
const RowLayout k5622From11 = {{1, 5}, {{0, AudioBoost}, {2, VoxPhone}, {3, VoxIntercom}, {4, HdIntercom}, {6, VoicePrompt}, {7, HighQualityA2dp}, {8, Zarerozo}}};
const RowLayout k5622From20 = {{1, 5, 8}, {{0, AudioBoost}, {2, VoxPhone}, {3, VoxIntercom}, {4, Rirurivu}, {6, HdVoice}, {7, HdIntercom}, {9, VoicePrompt}, {10, FmStationGuide}, {11, Zarerozo}}};
const RowLayout k5624From20 = {{1, 4, 7}, {{0, AudioBoost}, {2, VoxPhone}, {3, VoxIntercom}, {5, HdVoice}, {6, HdIntercom}, {8, VoicePrompt}, {9, Zarerozo}}};
const RowLayout k5524Below11 = {{}, {{0, AudioBoost}, {1, VoicePrompt}, {2, HighQualityA2dp}, {3, Zarerozo}}, Closed};
const RowLayout k5536 = {{}, {{0, AudioBoost}, {1, VoicePrompt}, {2, FmStationGuide}, {3, HighQualityA2dp}, {4, Zarerozo}}, Closed};
const RowLayout k5524From20 = {{2}, {{0, AudioBoost}, {1, RirurivuTwoDependents}, {3, HdVoice}, {4, VoicePrompt}, {5, FmStationGuide}, {6, Zarerozo}}, Closed};
const RowLayout k3030 = {{}, {{0, VoicePrompt}, {1, FmStationGuide}, {2, Zarerozo}}, Closed};
const RowLayout kVoicePromptZarerozo = {{}, {{0, VoicePrompt}, {1, Zarerozo}}, Closed};
const RowLayout kVoicePromptFm = {{}, {{0, VoicePrompt}, {1, FmStationGuide}}, Closed};
const RowLayout kVoicePrompt = {{}, {{0, VoicePrompt}}, Closed};
const RowLayout k6210Below20 = {{}, {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {4, VoicePrompt}, {5, FmStationGuide}, {6, HighQualityA2dp}, {7, Zarerozo}}, Closed};
const RowLayout k6210From20 = {{4}, {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {7, VoicePrompt}, {8, FmStationGuide}, {9, Zarerozo}}, Closed};
const RowLayout k6400 = {{4, 7}, {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {8, VoicePrompt}, {9, FmStationGuide}, {10, Zarerozo}}, Closed};
const RowLayout k5560 = {{}, {{0, FmStationGuide}}, Closed};
const RowLayout k5410Below11 = {{1, 4}, {{0, AudioBoost}, {2, VoxPhone}, {3, RirurivuAlone}, {5, VoicePrompt}, {6, Sidetone}}, Closed};
const RowLayout k5410From11 = {{1, 5}, {{0, AudioBoost}, {2, VoxPhone}, {3, RirurivuOneDependent}, {4, HdVoice}, {6, VoicePrompt}, {7, Sidetone}}, Closed};
// Varoduv in row 4 disabling rows 5 to 7, without FM Station Guide.
const RowLayout kVaroduvNoFm = {{1, 5, 8}, {{0, AudioBoost}, {2, VoxPhone}, {3, VoxIntercom}, {4, Rirurivu}, {6, HdVoice}, {7, HdIntercom}, {9, VoicePrompt}, {10, Sidetone}, {11, Zarerozo}}, Closed};
// Model 0x5412 from 1.2 on variant 4: the rows without FM Station Guide and
// one more, whose click only refreshes.
const RowLayout k5412From12A4 = {{1, 5, 8}, {{12, RefreshOnly}}, Closed, &kVaroduvNoFm};
// Varoduv in row 4 disabling rows 5 and 6, no HD Voice.
const RowLayout kVaroduvNoHdVoice = {{1, 5, 7}, {{0, AudioBoost}, {2, VoxPhone}, {3, VoxIntercom}, {4, RirurivuTwoDependents}, {6, HdIntercom}, {8, VoicePrompt}, {9, FmStationGuide}, {10, Sidetone}, {11, Zarerozo}}, Closed};
// Varoduv in row 4 disabling rows 5 to 7, with FM Station Guide.
const RowLayout kVaroduvFull = {{1, 5, 8}, {{0, AudioBoost}, {2, VoxPhone}, {3, VoxIntercom}, {4, Rirurivu}, {6, HdVoice}, {7, HdIntercom}, {9, VoicePrompt}, {10, FmStationGuide}, {11, Sidetone}, {12, Zarerozo}}, Closed};
const RowLayout k5416Below11 = {{1, 4, 6}, {{0, AudioBoost}, {2, VoxPhone}, {3, VoxIntercom}, {5, HdIntercom}, {7, VoicePrompt}, {8, FmStationGuide}, {9, Sidetone}, {10, Zarerozo}}, Closed};
const RowLayout k6010Below12 = {{4}, {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {5, VoicePrompt}, {6, HighQualityA2dp}, {7, Sidetone}, {8, Zarerozo}}, Closed};
// Model 0x5623 from 1.1 below 2.0: the rows of model 0x6010 below 1.2, open.
const RowLayout k5623From11 = {{4}, {}, Open, &k6010Below12};
const RowLayout kSmartNaviFirst = {{5}, {{0, SmartNaviSystem}, {1, AudioBoost}, {2, VoxPhone}, {3, VoxIntercom}, {4, HdIntercom}, {6, VoicePrompt}, {7, HighQualityA2dp}, {8, Sidetone}, {9, Zarerozo}}, Closed};
const RowLayout k6028 = {{7}, {{0, RirurivuRows1And6}, {1, SmartNaviSystem}, {2, AutoOnOffWord31}, {3, AudioBoost}, {4, VoxPhone}, {5, VoxIntercom}, {6, HdIntercom}, {8, VoicePrompt}, {9, Sidetone}, {10, Zarerozo}}, Closed};
// Model 0x6034: the 0x6028 rows and two rows more.
const RowLayout k6034 = {{7, 11, 12}, {}, Closed, &k6028};
const RowLayout k6020 = {{2}, {{0, SmartNaviSystem}, {1, VoxPhone}, {3, VoicePrompt}, {4, Sidetone}, {5, Zarerozo}}, Closed};
// clang-format on

// Models 0x3116 to 0x3143: bits of words 0, 1 and 3.
const RowLayout* LayoutOfBitGroups(const GridValueClick& c)
{
    if (c.IsProduct({0x3330}))
        return &k3330;
    if (c.IsProduct({0x3116}))
        return c.Below(2, 0) ? &k3116Below20 : &k3116From20;
    if (c.IsProduct({0x3118}))
        return &k3118;
    if (c.IsProduct({0x3800}))
        return &k3800;
    if (c.IsProduct({0x3136}))
        return &k3136;
    if (c.IsProduct({0x3142, 0x3143}))
        return &k3142;
    return nullptr;
}

const RowLayout& Layout5623(const GridValueClick& c)
{
    if (c.Below(1, 1))
        return k5710Below12;
    return c.Below(2, 0) ? k5623From11 : k5623From20;
}

// Models 0x5622, 0x5624: from 2.0 the two differ.
const RowLayout& Layout5622(const GridValueClick& c)
{
    if (c.Below(1, 1))
        return k5622Below11;
    if (c.Below(2, 0))
        return k5622From11;
    return c.IsProduct({0x5622}) ? k5622From20 : k5624From20;
}

const RowLayout& Layout5524(const GridValueClick& c)
{
    if (c.Below(1, 1))
        return k5524Below11;
    return c.Below(2, 0) ? k5536 : k5524From20;
}

// Model 0x3050: no FM Station Guide on variant 4, no Zarerozo from 1.4.
const RowLayout& Layout3050(const GridValueClick& c)
{
    if (c.Below(1, 4))
        return ByVariantA(c, kVoicePromptZarerozo, k3030);
    return ByVariantA(c, kVoicePrompt, kVoicePromptFm);
}

// Models 0x5710 to 0x3040.
const RowLayout* LayoutOfWordGroupsFirst(const GridValueClick& c)
{
    // Model 0x5710: FM Station Guide from 1.2.
    if (c.IsProduct({0x5710}))
        return c.Below(1, 2) ? &k5710Below12 : &k5710From12;
    if (c.IsProduct({0x5623}))
        return &Layout5623(c);
    if (c.IsProduct({0x5622, 0x5624}))
        return &Layout5622(c);
    if (c.IsProduct({0x5524}))
        return &Layout5524(c);
    // Model 0x5536, model 0x5522
    if (c.IsProduct({0x5536}) || c.IsProduct({0x5522}))
        return &k5536;
    if (c.IsProduct({0x3030}))
        return &k3030;
    // Model 0x3032: no FM Station Guide on variant 4.
    if (c.IsProduct({0x3032}))
        return &ByVariantA(c, kVoicePromptZarerozo, k3030);
    if (c.IsProduct({0x3050}))
        return &Layout3050(c);
    // Models 0x3060, 0x3040, as model 0x3030
    if (c.IsProduct({0x3060, 0x3040}))
        return &k3030;
    return nullptr;
}

const RowLayout& Layout5410(const GridValueClick& c)
{
    if (c.Below(1, 1))
        return k5410Below11;
    return c.Below(2, 0) ? k5410From11 : kVaroduvNoFm;
}

// Model 0x5412: from 1.2 no FM Station Guide on variant 4.
const RowLayout& Layout5412(const GridValueClick& c)
{
    if (c.Below(1, 1))
        return kVaroduvNoHdVoice;
    if (c.Below(1, 2))
        return kVaroduvFull;
    return ByVariantA(c, k5412From12A4, kVaroduvFull);
}

// Model 0x5416: Varoduv from 1.1, HD Voice from 1.2.
const RowLayout& Layout5416(const GridValueClick& c)
{
    if (c.Below(1, 1))
        return k5416Below11;
    return c.Below(1, 2) ? kVaroduvNoHdVoice : kVaroduvFull;
}

// Smart Navi System first from the given version.
const RowLayout& SmartNaviFrom(const GridValueClick& c, int major, int minor)
{
    return c.Below(major, minor) ? k6010Below12 : kSmartNaviFirst;
}

// Models 0x6210 to 0x5416.
const RowLayout* LayoutOfWordGroupsSecond(const GridValueClick& c)
{
    if (c.IsProduct({0x6210}))
        return c.Below(2, 0) ? &k6210Below20 : &k6210From20;
    if (c.IsProduct({0x6400}))
        return &k6400;
    // Models 0x5910, 0x5920: FM Station Guide from 1.1.
    if (c.IsProduct({0x5910, 0x5920}))
        return c.Below(1, 1) ? &k5710Below12 : &k5710From12;
    // Model 0x5560, model 0x5562
    if (c.IsProduct({0x5560}) || c.IsProduct({0x5562}))
        return &k5560;
    if (c.IsProduct({0x5410}))
        return &Layout5410(c);
    if (c.IsProduct({0x5412}))
        return &Layout5412(c);
    if (c.IsProduct({0x5414}))
        return c.Below(1, 1) ? &kVaroduvNoHdVoice : &kVaroduvFull;
    if (c.IsProduct({0x5420}))
        return &kVaroduvFull;
    // Model 0x5418: no FM Station Guide on variant 4.
    if (c.IsProduct({0x5418}))
        return &ByVariantA(c, kVaroduvNoFm, kVaroduvFull);
    if (c.IsProduct({0x5416}))
        return &Layout5416(c);
    return nullptr;
}

// Models 0x6010 to 0x6024: Smart Navi System first on the later firmware.
const RowLayout* LayoutOfSmartNaviGroups(const GridValueClick& c)
{
    // Models 0x6010, 0x6012; models 0x6014, 0x6016
    if (c.IsProduct({0x6010, 0x6012}) || c.IsProduct({0x6014, 0x6016}))
        return &SmartNaviFrom(c, 1, 2);
    if (c.IsProduct({0x6026}))
        return &kSmartNaviFirst;
    if (c.IsProduct({0x6028, 0x6030, 0x6032, 0x6036}))
        return &k6028;
    if (c.IsProduct({0x6034}))
        return &k6034;
    if (c.IsProduct({0x6018}))
        return &SmartNaviFrom(c, 1, 1);
    if (c.IsProduct({0x6020, 0x6022, 0x6024}))
        return &k6020;
    return nullptr;
}

// The layout of the clicked product, or null when no group of this block names it.
const RowLayout* LayoutOf(const GridValueClick& c)
{
    for (auto groups :
         {LayoutOfBitGroups, LayoutOfWordGroupsFirst, LayoutOfWordGroupsSecond, LayoutOfSmartNaviGroups})
    {
        if (const RowLayout* layout = groups(c))
            return layout;
    }
    return nullptr;
}
} // namespace

bool ApplyValueRulesBlock6(GridValueClick& c)
{
    return ApplyLayout(c, LayoutOf(c));
}
