// Value-cell rules of the fifth block of model groups, from model 0x3134 to
// model 0x3310: bits of words 0, 1, 3 and 4 with the intercom interlock.
#include "settings/GridValueRules.h"
#include "settings/GridValueRulesInterlock.h"

namespace
{
// The sixteen-row grid of the models before the level layouts.
void ClassicLayout(GridValueClick& c)
{
    InterlockRows r;
    if (BeginClassicInterlock(c, r))
        ApplyInterlockRows(c, r);
}

// The grid by variant level; a level outside both ranges skips the click.
void LevelLayout(GridValueClick& c)
{
    if (!c.LevelLow() && !c.LevelHigh())
        return;
    InterlockRows r;
    if (BeginLevelInterlock(c, c.LevelHigh(), r))
        ApplyInterlockRows(c, r);
}

// The grid of the low variant levels, whatever the level.
void LowLevelLayout(GridValueClick& c)
{
    InterlockRows r;
    if (BeginLevelInterlock(c, false, r))
        ApplyInterlockRows(c, r);
}

// Models 0x3134, 0x3132 and their relatives: the classic grid below 1.1,
// the level grids from 1.1.
void ByFirmwareAndLevel(GridValueClick& c)
{
    if (c.Below(1, 1))
        ClassicLayout(c);
    else
        LevelLayout(c);
}

// Model 0x3223
void Model3223(GridValueClick& c)
{
    InterlockRows r;
    r.audioBoost = 3;
    r.voxPhone = 4;
    r.voxIntercom = 5;
    r.bluetoothRirurivu = 6;
    r.hdIntercom = 7;
    r.hdVoice = 8;
    r.voiceAssistant = 9;
    r.voicePrompt = 10;
    r.sidetone = 11;
    r.zarerozo = 12;
    r.varoduv = 15;
    r.reachOut = 17;
    if (c.Begin({0, 1, 2, 13, 14, 16}))
        ApplyInterlockRows(c, r);
}

// Models 0x3214 and 0x3217 at the high levels: the microphone type and the
// Speakers row, Voice Assistant (0x3214 only) and Davo Reach-Out at the end.
void HighLevel3214(GridValueClick& c, bool voiceAssistant)
{
    InterlockRows r;
    r.microphoneType = 1;
    r.voxPhone = 4;
    r.voxIntercom = 5;
    r.bluetoothRirurivu = 6;
    r.hdIntercom = 7;
    r.hdVoice = 8;
    r.voicePrompt = 9;
    r.sidetone = 10;
    r.zarerozo = 11;
    r.fmStationGuide = 12;
    r.varoduv = 15;
    r.voiceAssistant = voiceAssistant ? 17 : -1;
    r.reachOut = voiceAssistant ? 18 : 17;
    if (c.Begin({0, 2, 3, 13, 14, 16}))
        ApplyInterlockRows(c, r);
}

// Model 0x3214
void Model3214(GridValueClick& c)
{
    if (c.LevelLow())
    {
        InterlockRows r;
        r.voiceAssistant = 15;
        r.reachOut = 16;
        if (BeginClassicInterlock(c, r))
            ApplyInterlockRows(c, r);
    }
    else if (c.LevelHigh())
        HighLevel3214(c, true);
}

// Model 0x3217
void Model3217(GridValueClick& c)
{
    if (c.LevelLow())
    {
        InterlockRows r;
        r.reachOut = 15;
        if (BeginClassicInterlock(c, r))
            ApplyInterlockRows(c, r);
    }
    else if (c.LevelHigh())
        HighLevel3214(c, false);
}

// Model 0x3260: no Bluetooth Intercom Rirurivu row, yet HD Intercom and HD
// Voice still switch it on.
void Model3260(GridValueClick& c)
{
    InterlockRows r;
    r.voxPhone = 2;
    r.voxIntercom = 3;
    r.hdIntercom = 4;
    r.hdVoice = 5;
    r.voicePrompt = 6;
    r.sidetone = 7;
    r.zarerozo = 8;
    r.fmStationGuide = 9;
    r.varoduv = 12;
    if (c.Begin({0, 1, 10, 11, 13}))
        ApplyInterlockRows(c, r);
}

// Model 0x3320: the classic grid with Advanced features.
void Model3320(GridValueClick& c)
{
    InterlockRows r;
    r.advancedFeatures = 15;
    if (BeginClassicInterlock(c, r))
        ApplyInterlockRows(c, r);
}

} // namespace

bool ApplyValueRulesBlock5(GridValueClick& c)
{
    // Models 0x3134, 0x3132
    if (c.IsProduct({0x3134, 0x3132}))
        ByFirmwareAndLevel(c);
    // Models 0x32640 (a five-digit id that no product carries), 0x3210, 0x321C, 0x3218
    else if (c.IsProduct({0x32640, 0x3210, 0x321C, 0x3218}))
        ByFirmwareAndLevel(c);
    // Model 0x3223
    else if (c.IsProduct({0x3223}))
        Model3223(c);
    // Model 0x3214
    else if (c.IsProduct({0x3214}))
        Model3214(c);
    // Model 0x3217
    else if (c.IsProduct({0x3217}))
        Model3217(c);
    // Models 0x3232, 0x3233
    else if (c.IsProduct({0x3232, 0x3233}))
        LowLevelLayout(c);
    // Models 0x3162, 0x3900
    else if (c.IsProduct({0x3162, 0x3900}))
        ClassicLayout(c);
    // Model 0x3260
    else if (c.IsProduct({0x3260}))
        Model3260(c);
    // Models 0x3156, 0x3213, 0x3240
    else if (c.IsProduct({0x3156, 0x3213, 0x3240}))
        ClassicLayout(c);
    // Models 0x3148, 0x3154
    else if (c.IsProduct({0x3148, 0x3154}))
        LowLevelLayout(c);
    // Model 0x3320
    else if (c.IsProduct({0x3320}))
        Model3320(c);
    // Model 0x3310
    else if (c.IsProduct({0x3310}))
        ApplySpeakerAccessoryInterlock(c);
    else
        return false;
    return true;
}
