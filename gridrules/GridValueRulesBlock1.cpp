// Value-cell rules of the first model groups of the chain: model 0x4210 and
// the models that share its word-2 layout, model 0x6838 and model 0x321D.
// Each layout is a table of what a click on each of its rows does.
#include "gridrules/GridValueRules.h"
#include "gridrules/GridValueRulesRows.h"

namespace
{
using enum RowStore;

// clang-format off
// Model 0x4210, first firmware: Rirurivu with its overlay row.
const RowLayout k4210A = {{3}, {
    {0, VoxPhoneWord2},
    {1, SidetoneWord2},
    {2, RirurivuWord2OneDependent},
}};

// Model 0x4210 from 1.1: Motion Sensor Sensitivity and Navigation App Support.
const RowLayout k4210B = {{2, 4}, {
    {0, VoxPhoneWord2},
    {1, SidetoneWord2},
    {3, RirurivuWord2},
    {5, NavigationAppSupport},
}};

// Model 0x4210 from 1.2: the intercom settings follow Rirurivu.
const RowLayout k4210C = {{1, 4}, {
    {0, RirurivuWord2},
    {2, NavigationAppSupport},
    {3, AudioBoostWord2},
    {5, VoxPhoneWord2},
    {6, HdIntercomWord2},
    {7, EightWayIntercom},
    {8, VoicePromptWord2},
    {9, SidetoneWord2},
    {10, ZarerozoWord2},
}};

// Model 0x4210 from 1.5: Smart Volume Control and FM Station Guide added.
const RowLayout k4210D = {{1, 4, 5}, {
    {0, RirurivuWord2},
    {2, NavigationAppSupport},
    {3, AudioBoostWord2},
    {6, VoxPhoneWord2},
    {7, HdIntercomWord2},
    {8, EightWayIntercom},
    {9, VoicePromptWord2},
    {10, FmStationGuideWord2},
    {11, SidetoneWord2},
    {12, ZarerozoWord2},
}};

// Model 0x4210 in mode 1 from 2.5: Audio Boost moved down to row 12, Speakers
// and Audio Equalizer at the end.
const RowLayout k4210E = {{1, 3, 4, 13, 14}, {
    {0, RirurivuWord2},
    {2, NavigationAppSupport},
    {5, VoxPhoneWord2},
    {6, HdIntercomWord2},
    {7, EightWayIntercom},
    {8, VoicePromptWord2},
    {9, FmStationGuideWord2},
    {10, SidetoneWord2},
    {11, ZarerozoWord2},
    {12, AudioBoostWord2},
}};

// Model 0x4210 in other modes from 2.0 type 2 number 3: the rows of the mode 1
// layout from 2.5 and HD Speaker Accessory.
const RowLayout k4210F = {{1, 3, 4, 14}, {
    {13, HdSpeakerAccessoryWord4},
}, LayoutEnd::Open, &k4210E};

// Model 0x4210 from 2.2, variants A 4 and B 5: no FM Station Guide.
const RowLayout k4210G = {{1, 3, 4, 13}, {
    {0, RirurivuWord2},
    {2, NavigationAppSupport},
    {5, VoxPhoneWord2},
    {6, HdIntercomWord2},
    {7, EightWayIntercom},
    {8, VoicePromptWord2},
    {9, SidetoneWord2},
    {10, ZarerozoWord2},
    {11, AudioBoostWord2},
    {12, HdSpeakerAccessoryWord4},
}};

// Model 0x4210 from 2.2, variants A 4 and B 6: no motion sensor, no FM Station Guide.
const RowLayout k4210H = {{1, 3, 12}, {
    {0, RirurivuWord2},
    {2, NavigationAppSupport},
    {4, VoxPhoneWord2},
    {5, HdIntercomWord2},
    {6, EightWayIntercom},
    {7, VoicePromptWord2},
    {8, SidetoneWord2},
    {9, ZarerozoWord2},
    {10, AudioBoostWord2},
    {11, HdSpeakerAccessoryWord4},
}};

// Model 0x4210 from 2.2, variants A 3 and B 6: no motion sensor.
const RowLayout k4210I = {{1, 3, 13}, {
    {0, RirurivuWord2},
    {2, NavigationAppSupport},
    {4, VoxPhoneWord2},
    {5, HdIntercomWord2},
    {6, EightWayIntercom},
    {7, VoicePromptWord2},
    {8, FmStationGuideWord2},
    {9, SidetoneWord2},
    {10, ZarerozoWord2},
    {11, AudioBoostWord2},
    {12, HdSpeakerAccessoryWord4},
}};

// Models 0x4310, 0x4350 and 0x4330: Varoduv Volume Management is stored where
// model 0x4210 keeps Navigation App Support.
const RowLayout k4310 = {{1, 4}, {
    {0, RirurivuWord2},
    {2, NavigationAppSupport},
    {3, AudioBoostWord2},
    {5, VoxPhoneWord2},
    {6, HdIntercomWord2},
    {7, EightWayIntercom},
    {8, VoicePromptWord2},
    {9, FmStationGuideWord2},
    {10, SidetoneWord2},
    {11, ZarerozoWord2},
    {12, VoiceCommandWord2},
}};

// Model 0x4610: the 0x4310 rows and White LED Always On in word 4 bit 0x8000.
const RowLayout k4610 = {{1, 4}, {
    {13, WhiteLedAlwaysOn},
}, LayoutEnd::Open, &k4310};

// Model 0x6838: settings word 0.
const RowLayout k6838 = {{0, 1, 4, 6}, {
    {2, VoxPhoneWord0},
    {3, VoicePromptWord0},
    {5, VaroduvWord0},
    {7, RevuReachOutWord0},
    {8, AutoPowerOffWord0},
}};

// Model 0x321D: single bits of words 0 and 3; Voice Prompt set while checked.
const RowLayout k321D = {{0, 1, 9}, {
    {2, VoxPhoneBit},
    {3, VoxIntercomBit},
    {4, HdIntercomBit},
    {5, HdVoiceWord3Bit10},
    {6, VoicePromptBit},
    {7, SidetoneBit},
    {8, FmStationGuideBit},
}};

// Models 0x4410 and 0x4430: the 0x4310 layout without VOX Phone.
const RowLayout k4410 = {{1, 4}, {
    {0, RirurivuWord2},
    {2, NavigationAppSupport},
    {3, AudioBoostWord2},
    {5, HdIntercomWord2},
    {6, EightWayIntercom},
    {7, VoicePromptWord2},
    {8, FmStationGuideWord2},
    {9, SidetoneWord2},
    {10, ZarerozoWord2},
    {11, VoiceCommandWord2},
}};
// clang-format on

const RowLayout& Layout4210(const GridValueClick& c)
{
    if (c.Mode() == 1)
    {
        if (c.Below(1, 1))
            return k4210A;
        if (c.Below(1, 2))
            return k4210B;
        if (c.Below(1, 5))
            return k4210C;
        if (c.Below(2, 5))
            return k4210D;
        return k4210E;
    }
    if (c.Below(1, 1))
        return k4210A;
    if (c.Below(1, 2))
        return k4210B;
    if (c.Below(1, 5))
        return k4210C;
    if (c.BelowTwoZeroTypeTwoNumberThree())
        return k4210D;
    if (c.Below(2, 2))
        return k4210F;
    if (c.VariantA() == 4 && c.VariantB() == 5)
        return k4210G;
    if (c.VariantA() == 4 && c.VariantB() == 6)
        return k4210H;
    if (c.VariantA() == 3 && c.VariantB() == 6)
        return k4210I;
    return k4210F;
}

// The layout of the clicked product, or null when no group of this block names it.
const RowLayout* LayoutOf(const GridValueClick& c)
{
    if (c.IsProduct({0x4210}))
        return &Layout4210(c);
    // The 0x4310 layout is shared by the models of several groups.
    if (c.IsProduct({0x4310, 0x4350, 0x4330, 0x4510, 0x4530, 0x2030}))
        return &k4310;
    if (c.IsProduct({0x6838}))
        return &k6838;
    if (c.IsProduct({0x4610}))
        return &k4610;
    if (c.IsProduct({0x321D}))
        return &k321D;
    if (c.IsProduct({0x4410, 0x4430}))
        return &k4410;
    return nullptr;
}
} // namespace

bool ApplyValueRulesBlock1(GridValueClick& c)
{
    return ApplyLayout(c, LayoutOf(c));
}
