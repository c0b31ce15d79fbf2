// Value-cell rules of the headsets 0x3217, 0x3232 and 0x3233, 0x3162 and
// 0x3900, 0x3260, and 0x3156, 0x3213 and 0x3240. Every setting is one bit of
// a settings word; Bluetooth Intercom Rirurivu on one side and HD Intercom and
// HD Voice on the other exclude each other, and switching one side on switches
// the other off and rebuilds the grid.
#include "model/DeviceSettings.h"
#include "settings/GridValueRules.h"

#include <span>

namespace
{
enum class Setting : unsigned char
{
    VoxPhone,       // word 0 bit 0x0001 while unchecked
    VoxIntercom,    // word 0 bit 0x0002 while unchecked
    Rirurivu,       // word 1 bit 0x0800 while unchecked; excludes HD Intercom and HD Voice
    HdIntercom,     // word 0 bit 0x0800 while unchecked; excludes Rirurivu
    HdVoice,        // word 3 bit 0x0400 while unchecked; excludes Rirurivu
    VoicePrompt,    // word 0 bit 0x0008 while checked
    Sidetone,       // word 0 bit 0x0100 while unchecked
    Zarerozo,       // word 0 bit 0x0200 while checked
    AudioBoost,     // word 0 bit 0x0400 while checked
    FmStationGuide, // word 0 bit 0x1000 while unchecked
    Varoduv,        // word 1 bit 0x0040 while unchecked
    VoiceAssistant, // word 4 bit 0x0100 while unchecked
    DavoReachOut,   // word 4 bit 0x0200 while unchecked
    MicrophoneType, // word 4 bits 4 to 7: 9 while unchecked, 8 while checked
};

struct RowRule
{
    int row;
    Setting setting;
};

using enum Setting;

constexpr int RIRURIVU_WORD = 1;
constexpr int RIRURIVU_MASK = 0x0800;
constexpr int HD_INTERCOM_WORD = 0;
constexpr int HD_INTERCOM_MASK = 0x0800;
constexpr int HD_VOICE_WORD = 3;
constexpr int HD_VOICE_MASK = 0x0400;

// Rirurivu switched on switches HD Intercom and HD Voice off.
void StoreRirurivu(GridValueClick& c)
{
    c.SetWordBits(RIRURIVU_WORD, RIRURIVU_MASK, c.Unchecked());
    if (!c.WordBit(RIRURIVU_WORD, RIRURIVU_MASK))
        return;
    c.SetWordBits(HD_INTERCOM_WORD, HD_INTERCOM_MASK, 0);
    c.SetWordBits(HD_VOICE_WORD, HD_VOICE_MASK, 0);
    c.Rebuild();
}

// HD Intercom or HD Voice switched on switches Rirurivu off, also where the
// grid shows no Rirurivu row.
void StoreHdSetting(GridValueClick& c, int word, int mask)
{
    c.SetWordBits(word, mask, c.Unchecked());
    if (!c.WordBit(word, mask))
        return;
    c.SetWordBits(RIRURIVU_WORD, RIRURIVU_MASK, 0);
    c.Rebuild();
}

void Store(GridValueClick& c, Setting setting)
{
    switch (setting)
    {
    case VoxPhone:
        c.SetWordBits(0, 0x0001, c.Unchecked());
        break;
    case VoxIntercom:
        c.SetWordBits(0, 0x0002, c.Unchecked());
        break;
    case Rirurivu:
        StoreRirurivu(c);
        break;
    case HdIntercom:
        StoreHdSetting(c, HD_INTERCOM_WORD, HD_INTERCOM_MASK);
        break;
    case HdVoice:
        StoreHdSetting(c, HD_VOICE_WORD, HD_VOICE_MASK);
        break;
    case VoicePrompt:
        c.SetWordBits(0, 0x0008, c.Checked());
        break;
    case Sidetone:
        c.SetWordBits(0, 0x0100, c.Unchecked());
        break;
    case Zarerozo:
        c.SetWordBits(0, 0x0200, c.Checked());
        break;
    case AudioBoost:
        c.SetWordBits(0, 0x0400, c.Checked());
        break;
    case FmStationGuide:
        c.SetWordBits(0, 0x1000, c.Unchecked());
        break;
    case Varoduv:
        c.SetWordBits(1, 0x0040, c.Unchecked());
        break;
    case VoiceAssistant:
        c.SetWordBits(4, 0x0100, c.Unchecked());
        break;
    case DavoReachOut:
        c.SetWordBits(4, 0x0200, c.Unchecked());
        break;
    case MicrophoneType:
        c.Working().SetAccessoryMic(c.Unchecked());
        break;
    }
}

// Skipped rows change nothing; any other row refreshes, and a row of the
// table stores its box.
void ApplyLayout(GridValueClick& c, std::initializer_list<int> skippedRows, std::span<const RowRule> rules)
{
    if (!c.Begin(skippedRows))
        return;
    for (const RowRule& rule : rules)
    {
        if (rule.row == c.Row())
        {
            Store(c, rule.setting);
            return;
        }
    }
}

// clang-format off
// The fifteen rows of 0x3162, 0x3900, 0x3156, 0x3213, 0x3240 and of 0x3217
// at variant levels 0 to 7 (which adds Davo Reach-Out as row 15).
constexpr RowRule kFifteenRows[] = {
    {2, VoxPhone},
    {3, VoxIntercom},
    {4, Rirurivu},
    {5, HdIntercom},
    {6, HdVoice},
    {7, VoicePrompt},
    {8, Sidetone},
    {9, Zarerozo},
    {10, FmStationGuide},
    {13, Varoduv},
};

constexpr RowRule k3217Low[] = {
    {2, VoxPhone},
    {3, VoxIntercom},
    {4, Rirurivu},
    {5, HdIntercom},
    {6, HdVoice},
    {7, VoicePrompt},
    {8, Sidetone},
    {9, Zarerozo},
    {10, FmStationGuide},
    {13, Varoduv},
    {15, DavoReachOut},
};

constexpr RowRule k3217High[] = {
    {1, MicrophoneType},
    {4, VoxPhone},
    {5, VoxIntercom},
    {6, Rirurivu},
    {7, HdIntercom},
    {8, HdVoice},
    {9, VoicePrompt},
    {10, Sidetone},
    {11, Zarerozo},
    {12, FmStationGuide},
    {15, Varoduv},
    {17, DavoReachOut},
};

constexpr RowRule k3232[] = {
    {2, AudioBoost},
    {3, VoxPhone},
    {4, VoxIntercom},
    {5, Rirurivu},
    {6, HdIntercom},
    {7, HdVoice},
    {8, VoiceAssistant},
    {9, VoicePrompt},
    {10, Sidetone},
    {11, Zarerozo},
    {12, FmStationGuide},
    {15, Varoduv},
    {17, DavoReachOut},
};

// No Rirurivu row.
constexpr RowRule k3260[] = {
    {2, VoxPhone},
    {3, VoxIntercom},
    {4, HdIntercom},
    {5, HdVoice},
    {6, VoicePrompt},
    {7, Sidetone},
    {8, Zarerozo},
    {9, FmStationGuide},
    {12, Varoduv},
};
// clang-format on

void Model3217(GridValueClick& c)
{
    if (c.LevelLow())
        ApplyLayout(c, {0, 1, 11, 12, 14}, k3217Low);
    else if (c.LevelHigh())
        ApplyLayout(c, {0, 2, 3, 13, 14, 16}, k3217High);
}
} // namespace

bool ApplyValueColumnRules1(GridValueClick& c)
{
    // Model 0x3217, by variant level
    if (c.IsProduct({0x3217}))
        Model3217(c);
    // Models 0x3232, 0x3233
    else if (c.IsProduct({0x3232, 0x3233}))
        ApplyLayout(c, {0, 1, 13, 14, 16}, k3232);
    // Models 0x3162, 0x3900
    else if (c.IsProduct({0x3162, 0x3900}))
        ApplyLayout(c, {0, 1, 11, 12, 14}, kFifteenRows);
    // Model 0x3260
    else if (c.IsProduct({0x3260}))
        ApplyLayout(c, {0, 1, 10, 11, 13}, k3260);
    // Models 0x3156, 0x3213, 0x3240, as models 0x3162
    else if (c.IsProduct({0x3156, 0x3213, 0x3240}))
        ApplyLayout(c, {0, 1, 11, 12, 14}, kFifteenRows);
    else
        return false;
    return true;
}
