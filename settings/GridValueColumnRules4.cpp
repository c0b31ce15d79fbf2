// Value-cell rules of the intercoms 0x5410 to 0x5416 and the helmets 0x6010
// to 0x6024: legacy fields and whole settings words; Varoduv or Rirurivu in
// word 24 disables its dependent rows while on.
#include "settings/GridValueColumnRules.h"
#include "settings/GridValueRules.h"

namespace
{
using enum ColumnSetting;

// clang-format off
// Rule set 1: Varoduv without dependent rows.
constexpr ColumnRowRule k5410Before11[] = {
    {0, AudioBoostWord18},
    {2, VoxPhoneField},
    {3, Word24Alone},
    {5, VoicePromptField},
    {6, SidetoneField},
};

// Rule set 2: Varoduv locks HD Voice.
constexpr ColumnRowRule k5410Before20[] = {
    {0, AudioBoostWord18},
    {2, VoxPhoneField},
    {3, Word24OneBelow},
    {4, HdVoiceWord22},
    {6, VoicePromptField},
    {7, SidetoneField},
};

// Rule set 3: Varoduv locks Audio Source Priority, HD Voice and HD Intercom.
constexpr ColumnRowRule kTwelveRows[] = {
    {0, AudioBoostWord18},
    {2, VoxPhoneField},
    {3, VoxIntercomField},
    {4, Word24ThreeBelow},
    {6, HdVoiceWord22},
    {7, HdIntercomWord20},
    {9, VoicePromptField},
    {10, SidetoneField},
    {11, ZarerozoOffField},
};

// Rule set 4: Varoduv locks Audio Source Priority and HD Intercom.
constexpr ColumnRowRule kTwelveRowsWithGuide[] = {
    {0, AudioBoostWord18},
    {2, VoxPhoneField},
    {3, VoxIntercomField},
    {4, Word24TwoBelow},
    {6, HdIntercomWord20},
    {8, VoicePromptField},
    {9, FmStationGuideWord21},
    {10, SidetoneField},
    {11, ZarerozoOffField},
};

// Rule set 5.
constexpr ColumnRowRule kThirteenRows[] = {
    {0, AudioBoostWord18},
    {2, VoxPhoneField},
    {3, VoxIntercomField},
    {4, Word24ThreeBelow},
    {6, HdVoiceWord22},
    {7, HdIntercomWord20},
    {9, VoicePromptField},
    {10, FmStationGuideWord21},
    {11, SidetoneField},
    {12, ZarerozoOffField},
};

// Rule set 6: no Varoduv row.
constexpr ColumnRowRule k5416Before11[] = {
    {0, AudioBoostWord18},
    {2, VoxPhoneField},
    {3, VoxIntercomField},
    {5, HdIntercomWord20},
    {7, VoicePromptField},
    {8, FmStationGuideWord21},
    {9, SidetoneField},
    {10, ZarerozoOffField},
};

// Rule set 7.
constexpr ColumnRowRule kHelmetFirst[] = {
    {0, AudioBoostWord18},
    {1, VoxPhoneField},
    {2, VoxIntercomField},
    {3, HdIntercomWord20},
    {5, VoicePromptField},
    {6, HighQualityA2dpField},
    {7, SidetoneField},
    {8, ZarerozoOffField},
};

// Rule set 8: Smart Navi System first.
constexpr ColumnRowRule kHelmetSmartNavi[] = {
    {0, SmartNaviSystemWord30},
    {1, AudioBoostWord18},
    {2, VoxPhoneField},
    {3, VoxIntercomField},
    {4, HdIntercomWord20},
    {6, VoicePromptField},
    {7, HighQualityA2dpField},
    {8, SidetoneField},
    {9, ZarerozoOffField},
};

// Rule set 9: Rirurivu locks Smart Navi System and HD Intercom.
constexpr ColumnRowRule kHelmetRirurivu[] = {
    {0, Word24SmartNaviAndHdIntercom},
    {1, SmartNaviSystemWord30},
    {2, AutoOnOffWord31},
    {3, AudioBoostWord18},
    {4, VoxPhoneField},
    {5, VoxIntercomField},
    {6, HdIntercomWord20},
    {8, VoicePromptField},
    {9, SidetoneField},
    {10, ZarerozoOffField},
};

// Rule set 10.
constexpr ColumnRowRule kHelmetSixRows[] = {
    {0, SmartNaviSystemWord30},
    {1, VoxPhoneField},
    {3, VoicePromptField},
    {4, SidetoneField},
    {5, ZarerozoOffField},
};
// clang-format on

constexpr int VARIANT_FULL = 4;

void RuleSet3(GridValueClick& c)
{
    ApplyColumnRange(c, 12, {1, 5, 8}, kTwelveRows);
}

void RuleSet4(GridValueClick& c)
{
    ApplyColumnRange(c, 12, {1, 5, 7}, kTwelveRowsWithGuide);
}

void RuleSet5(GridValueClick& c)
{
    ApplyColumnRange(c, 13, {1, 5, 8}, kThirteenRows);
}

void RuleSet7(GridValueClick& c)
{
    ApplyColumnRange(c, 9, {4}, kHelmetFirst);
}

void RuleSet8(GridValueClick& c)
{
    ApplyColumnRange(c, 10, {5}, kHelmetSmartNavi);
}

void Model5410(GridValueClick& c)
{
    if (c.Below(1, 1))
        ApplyColumnRange(c, 7, {1, 4}, k5410Before11);
    else if (c.Below(2, 0))
        ApplyColumnRange(c, 8, {1, 5}, k5410Before20);
    else
        RuleSet3(c);
}

void Model5412(GridValueClick& c)
{
    if (c.Below(1, 1))
        RuleSet4(c);
    else if (c.Below(1, 2))
        RuleSet5(c);
    else if (c.VariantA() == VARIANT_FULL)
        RuleSet3(c);
    else
        RuleSet5(c);
}

void Model5414(GridValueClick& c)
{
    if (c.Below(1, 1))
        RuleSet4(c);
    else
        RuleSet5(c);
}

void Model5418(GridValueClick& c)
{
    if (c.VariantA() == VARIANT_FULL)
        RuleSet3(c);
    else
        RuleSet5(c);
}

void Model5416(GridValueClick& c)
{
    if (c.Below(1, 1))
        ApplyColumnRange(c, 11, {1, 4, 6}, k5416Before11);
    else if (c.Below(1, 2))
        RuleSet4(c);
    else
        RuleSet5(c);
}

void HelmetsFrom(GridValueClick& c, int major, int minor)
{
    if (c.Below(major, minor))
        RuleSet7(c);
    else
        RuleSet8(c);
}
} // namespace

bool ApplyValueColumnRules4(GridValueClick& c)
{
    // Model 0x5410, by firmware
    if (c.IsProduct({0x5410}))
        Model5410(c);
    // Model 0x5412, by firmware, from 1.2 by variant A
    else if (c.IsProduct({0x5412}))
        Model5412(c);
    // Model 0x5414, by firmware
    else if (c.IsProduct({0x5414}))
        Model5414(c);
    // Model 0x5420
    else if (c.IsProduct({0x5420}))
        RuleSet5(c);
    // Model 0x5418, by variant A
    else if (c.IsProduct({0x5418}))
        Model5418(c);
    // Model 0x5416, by firmware
    else if (c.IsProduct({0x5416}))
        Model5416(c);
    // Models 0x6010, 0x6012: Smart Navi System from 1.2
    else if (c.IsProduct({0x6010, 0x6012}))
        HelmetsFrom(c, 1, 2);
    // Models 0x6014, 0x6016: the same
    else if (c.IsProduct({0x6014, 0x6016}))
        HelmetsFrom(c, 1, 2);
    // Model 0x6026
    else if (c.IsProduct({0x6026}))
        RuleSet8(c);
    // Models 0x6028, 0x6030, 0x6032, 0x6036
    else if (c.IsProduct({0x6028, 0x6030, 0x6032, 0x6036}))
        ApplyColumnRange(c, 11, {7}, kHelmetRirurivu);
    // Model 0x6034
    else if (c.IsProduct({0x6034}))
        ApplyColumnRange(c, 11, {7}, kHelmetRirurivu);
    // Model 0x6018: Smart Navi System from 1.1
    else if (c.IsProduct({0x6018}))
        HelmetsFrom(c, 1, 1);
    // Models 0x6020, 0x6022, 0x6024
    else if (c.IsProduct({0x6020, 0x6022, 0x6024}))
        ApplyColumnRange(c, 6, {2}, kHelmetSixRows);
    else
        return false;
    return true;
}
