// Value-cell rules of the first model groups of the chain: model 0x4210 and
// the models that share its word-2 layout, model 0x6838 and model 0x321D.
// Each layout is a table of what a click on each of its rows does.
#include "gridrules/GridValueRules.h"
#include "model/DeviceSettings.h"

namespace
{
enum RowEffect
{
    STORE,                   // the setter takes the box's unchecked state
    RIRURIVU,                // Rirurivu, with the rows first..second depending on it
    HD_SPEAKER_ACCESSORY,    // the accessory, with the Audio Boost row first, the equalizer row second
    WORD_BITS,               // mask second of word first, set while the box is unchecked
    WORD_BITS_WHILE_CHECKED, // mask second of word first, set while the box is checked
};

// What a click on one row does.
struct RowRule
{
    int row;
    RowEffect effect;
    void (DeviceSettings::*store)(int);
    int first;
    int second;
};

constexpr RowRule Store(int row, void (DeviceSettings::*setter)(int))
{
    return {row, STORE, setter, 0, 0};
}

constexpr RowRule Rirurivu(int row, int firstDependent, int lastDependent)
{
    return {row, RIRURIVU, nullptr, firstDependent, lastDependent};
}

constexpr RowRule HdSpeakerAccessory(int row, int audioBoostRow, int equalizerRow)
{
    return {row, HD_SPEAKER_ACCESSORY, nullptr, audioBoostRow, equalizerRow};
}

constexpr RowRule WordBits(int row, int word, int mask)
{
    return {row, WORD_BITS, nullptr, word, mask};
}

constexpr RowRule WordBitsWhileChecked(int row, int word, int mask)
{
    return {row, WORD_BITS_WHILE_CHECKED, nullptr, word, mask};
}

// The rows a layout skips (a click there changes nothing), its rules and the
// layout whose rules it also has; a row without a rule only counts as a change.
struct RowLayout
{
    std::initializer_list<int> skippedRows;
    std::initializer_list<RowRule> rules;
    const RowLayout* sharedRules = nullptr;
};

// clang-format off
// Model 0x4210, first firmware: Rirurivu with its overlay row.
const RowLayout k4210A = {{3}, {
    Store(0, &DeviceSettings::SetVoxPhoneWord2Bit15),
    Store(1, &DeviceSettings::SetSidetone),
    Rirurivu(2, 3, 3),
}};

// Model 0x4210 from 1.1: Motion Sensor Sensitivity and Navigation App Support.
const RowLayout k4210B = {{2, 4}, {
    Store(0, &DeviceSettings::SetVoxPhoneWord2Bit15),
    Store(1, &DeviceSettings::SetSidetone),
    Rirurivu(3, 4, 5),
    Store(5, &DeviceSettings::SetNavigationAppSupport),
}};

// Model 0x4210 from 1.2: the intercom settings follow Rirurivu.
const RowLayout k4210C = {{1, 4}, {
    Rirurivu(0, 1, 2),
    Store(2, &DeviceSettings::SetNavigationAppSupport),
    Store(3, &DeviceSettings::SetAudioBoostWord2Bit7),
    Store(5, &DeviceSettings::SetVoxPhoneWord2Bit15),
    Store(6, &DeviceSettings::SetHdIntercom),
    Store(7, &DeviceSettings::SetEightWayIntercom),
    Store(8, &DeviceSettings::SetVoicePromptWord2Bit10),
    Store(9, &DeviceSettings::SetSidetone),
    Store(10, &DeviceSettings::SetZarerozo),
}};

// Model 0x4210 from 1.5: Smart Volume Control and FM Station Guide added.
const RowLayout k4210D = {{1, 4, 5}, {
    Rirurivu(0, 1, 2),
    Store(2, &DeviceSettings::SetNavigationAppSupport),
    Store(3, &DeviceSettings::SetAudioBoostWord2Bit7),
    Store(6, &DeviceSettings::SetVoxPhoneWord2Bit15),
    Store(7, &DeviceSettings::SetHdIntercom),
    Store(8, &DeviceSettings::SetEightWayIntercom),
    Store(9, &DeviceSettings::SetVoicePromptWord2Bit10),
    Store(10, &DeviceSettings::SetFmStationGuideWord2Bit5),
    Store(11, &DeviceSettings::SetSidetone),
    Store(12, &DeviceSettings::SetZarerozo),
}};

// Model 0x4210 in mode 1 from 2.5: Audio Boost moved down to row 12, Speakers
// and Audio Equalizer at the end.
const RowLayout k4210E = {{1, 3, 4, 13, 14}, {
    Rirurivu(0, 1, 2),
    Store(2, &DeviceSettings::SetNavigationAppSupport),
    Store(5, &DeviceSettings::SetVoxPhoneWord2Bit15),
    Store(6, &DeviceSettings::SetHdIntercom),
    Store(7, &DeviceSettings::SetEightWayIntercom),
    Store(8, &DeviceSettings::SetVoicePromptWord2Bit10),
    Store(9, &DeviceSettings::SetFmStationGuideWord2Bit5),
    Store(10, &DeviceSettings::SetSidetone),
    Store(11, &DeviceSettings::SetZarerozo),
    Store(12, &DeviceSettings::SetAudioBoostWord2Bit7),
}};

// Model 0x4210 in other modes from 2.0 type 2 number 3: the rows of the mode 1
// layout from 2.5 and HD Speaker Accessory.
const RowLayout k4210F = {{1, 3, 4, 14}, {
    HdSpeakerAccessory(13, 12, 14),
}, &k4210E};

// Model 0x4210 from 2.2, variants A 4 and B 5: no FM Station Guide.
const RowLayout k4210G = {{1, 3, 4, 13}, {
    Rirurivu(0, 1, 2),
    Store(2, &DeviceSettings::SetNavigationAppSupport),
    Store(5, &DeviceSettings::SetVoxPhoneWord2Bit15),
    Store(6, &DeviceSettings::SetHdIntercom),
    Store(7, &DeviceSettings::SetEightWayIntercom),
    Store(8, &DeviceSettings::SetVoicePromptWord2Bit10),
    Store(9, &DeviceSettings::SetSidetone),
    Store(10, &DeviceSettings::SetZarerozo),
    Store(11, &DeviceSettings::SetAudioBoostWord2Bit7),
    HdSpeakerAccessory(12, 11, 13),
}};

// Model 0x4210 from 2.2, variants A 4 and B 6: no motion sensor, no FM Station Guide.
const RowLayout k4210H = {{1, 3, 12}, {
    Rirurivu(0, 1, 2),
    Store(2, &DeviceSettings::SetNavigationAppSupport),
    Store(4, &DeviceSettings::SetVoxPhoneWord2Bit15),
    Store(5, &DeviceSettings::SetHdIntercom),
    Store(6, &DeviceSettings::SetEightWayIntercom),
    Store(7, &DeviceSettings::SetVoicePromptWord2Bit10),
    Store(8, &DeviceSettings::SetSidetone),
    Store(9, &DeviceSettings::SetZarerozo),
    Store(10, &DeviceSettings::SetAudioBoostWord2Bit7),
    HdSpeakerAccessory(11, 10, 12),
}};

// Model 0x4210 from 2.2, variants A 3 and B 6: no motion sensor.
const RowLayout k4210I = {{1, 3, 13}, {
    Rirurivu(0, 1, 2),
    Store(2, &DeviceSettings::SetNavigationAppSupport),
    Store(4, &DeviceSettings::SetVoxPhoneWord2Bit15),
    Store(5, &DeviceSettings::SetHdIntercom),
    Store(6, &DeviceSettings::SetEightWayIntercom),
    Store(7, &DeviceSettings::SetVoicePromptWord2Bit10),
    Store(8, &DeviceSettings::SetFmStationGuideWord2Bit5),
    Store(9, &DeviceSettings::SetSidetone),
    Store(10, &DeviceSettings::SetZarerozo),
    Store(11, &DeviceSettings::SetAudioBoostWord2Bit7),
    HdSpeakerAccessory(12, 11, 13),
}};

// Models 0x4310, 0x4350 and 0x4330: Varoduv Volume Management is stored where
// model 0x4210 keeps Navigation App Support.
const RowLayout k4310 = {{1, 4}, {
    Rirurivu(0, 1, 2),
    Store(2, &DeviceSettings::SetNavigationAppSupport),
    Store(3, &DeviceSettings::SetAudioBoostWord2Bit7),
    Store(5, &DeviceSettings::SetVoxPhoneWord2Bit15),
    Store(6, &DeviceSettings::SetHdIntercom),
    Store(7, &DeviceSettings::SetEightWayIntercom),
    Store(8, &DeviceSettings::SetVoicePromptWord2Bit10),
    Store(9, &DeviceSettings::SetFmStationGuideWord2Bit5),
    Store(10, &DeviceSettings::SetSidetone),
    Store(11, &DeviceSettings::SetZarerozo),
    Store(12, &DeviceSettings::SetVoiceCommand),
}};

// Model 0x4610: the 0x4310 rows and White LED Always On in word 4 bit 0x8000.
const RowLayout k4610 = {{1, 4}, {
    Store(13, &DeviceSettings::SetHdSpeakerAccessoryWord4Bit15),
}, &k4310};

// Model 0x6838: settings word 0.
const RowLayout k6838 = {{0, 1, 4, 6}, {
    Store(2, &DeviceSettings::SetVoxPhoneWord0Bit0),
    Store(3, &DeviceSettings::SetVoicePromptWord0Bit1),
    Store(5, &DeviceSettings::SetVaroduvVolumeManagement),
    Store(7, &DeviceSettings::SetRevuReachOut),
    Store(8, &DeviceSettings::SetAutoPowerOff),
}};

// Model 0x321D: single bits of words 0 and 3; Voice Prompt set while checked.
const RowLayout k321D = {{0, 1, 9}, {
    WordBits(2, 0, 0x0001),
    WordBits(3, 0, 0x0002),
    WordBits(4, 0, 0x0800),
    WordBits(5, 3, 0x0400),
    WordBitsWhileChecked(6, 0, 0x0008),
    WordBits(7, 0, 0x0100),
    WordBits(8, 0, 0x1000),
}};

// Models 0x4410 and 0x4430: the 0x4310 layout without VOX Phone.
const RowLayout k4410 = {{1, 4}, {
    Rirurivu(0, 1, 2),
    Store(2, &DeviceSettings::SetNavigationAppSupport),
    Store(3, &DeviceSettings::SetAudioBoostWord2Bit7),
    Store(5, &DeviceSettings::SetHdIntercom),
    Store(6, &DeviceSettings::SetEightWayIntercom),
    Store(7, &DeviceSettings::SetVoicePromptWord2Bit10),
    Store(8, &DeviceSettings::SetFmStationGuideWord2Bit5),
    Store(9, &DeviceSettings::SetSidetone),
    Store(10, &DeviceSettings::SetZarerozo),
    Store(11, &DeviceSettings::SetVoiceCommand),
}};
// clang-format on

// Rirurivu on (box unchecked) enables the rows that depend on it.
void ClickRirurivu(GridValueClick& c, int firstDependent, int lastDependent)
{
    DeviceSettings& w = c.Working();
    w.SetRirurivu(c.Unchecked());
    for (int row = firstDependent; row <= lastDependent; ++row)
        c.DisableRow(row, !w.GetRirurivu());
}

// The HD speaker accessory excludes Audio Boost (the row above) and allows the
// Audio Equalizer (the row below); switching it on clears Audio Boost.
void ClickHdSpeakerAccessory(GridValueClick& c, int audioBoostRow, int equalizerRow)
{
    DeviceSettings& w = c.Working();
    w.SetHdSpeakerAccessoryWord4Bit15(c.Unchecked());
    c.DisableRow(audioBoostRow, c.Unchecked());
    c.DisableRow(equalizerRow, c.Checked());
    if (w.GetAudioBoostWord2Bit7() && w.GetHdSpeakerAccessoryWord4Bit15())
    {
        w.SetAudioBoostWord2Bit7(0);
        c.MakeAudioBoostRow(audioBoostRow, w.GetAudioBoostWord2Bit7() ? 0 : 1,
                            w.GetHdSpeakerAccessoryWord4Bit15());
    }
}

void ApplyRowRule(GridValueClick& c, const RowRule& rule)
{
    switch (rule.effect)
    {
    case STORE:
        (c.Working().*rule.store)(c.Unchecked());
        return;
    case RIRURIVU:
        ClickRirurivu(c, rule.first, rule.second);
        return;
    case HD_SPEAKER_ACCESSORY:
        ClickHdSpeakerAccessory(c, rule.first, rule.second);
        return;
    case WORD_BITS:
        c.SetWordBits(rule.first, rule.second, c.Unchecked());
        return;
    case WORD_BITS_WHILE_CHECKED:
        c.SetWordBits(rule.first, rule.second, c.Checked());
        return;
    }
}

void ApplyLayout(GridValueClick& c, const RowLayout& layout)
{
    if (!c.Begin(layout.skippedRows))
        return;
    for (const RowLayout* rules = &layout; rules != nullptr; rules = rules->sharedRules)
    {
        for (const RowRule& rule : rules->rules)
        {
            if (rule.row == c.Row())
            {
                ApplyRowRule(c, rule);
                return;
            }
        }
    }
}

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
    const RowLayout* layout = LayoutOf(c);
    if (layout == nullptr)
        return false;
    ApplyLayout(c, *layout);
    return true;
}
