// Value-cell rules of the fourth block of model groups, from model 0x5596 to
// model 0x3221: legacy fields and whole words, the setters of word 0, and the
// bit layouts with the intercom interlock.
#include "model/DeviceSettings.h"
#include "settings/GridValueRules.h"
#include "settings/GridValueRulesInterlock.h"

namespace
{
// Rirurivu in word 24 (1 while unchecked) disables the rows that depend on it.
void RirurivuWord24(GridValueClick& c, std::initializer_list<int> dependents)
{
    c.SetWord(24, c.Unchecked());
    for (int row : dependents)
        c.DisableRow(row, c.Word(24));
}

// Models 0x5596, 0x5591, 0x5597, 0x5593, 0x5592, 0x5594: legacy fields and
// whole words. Six rows from the first (Rirurivu third, disabling the three
// rows after it), then Voice Prompt and, where the model has it, FM Station
// Guide (-1: none).
void LegacyRows(GridValueClick& c, int first, int voicePrompt, int fmStationGuide)
{
    DeviceSettings& w = c.Working();
    const int row = c.Row();
    if (row == first)
        w.m_voxPhone = c.Unchecked();
    else if (row == first + 1)
        w.m_voxIntercom = c.Unchecked();
    else if (row == first + 2)
        RirurivuWord24(c, {first + 3, first + 4, first + 5});
    else if (row == first + 4)
        c.SetWord(22, c.Unchecked());
    else if (row == first + 5)
        c.SetWord(20, c.Unchecked());
    else if (row == voicePrompt)
        w.m_voicePrompt = c.Checked();
    else if (row == fmStationGuide)
        c.SetWord(21, c.Unchecked());
}

// Model 0x5596
void Model5596(GridValueClick& c)
{
    if (!c.Begin({0, 1, 5}))
        return;
    LegacyRows(c, 2, 8, -1);
}

// Models 0x6481, 0x6620, 0x6491, 0x6461: only row 1 (Rirurivu) counts.
void Models6481(GridValueClick& c)
{
    if (c.Row() != 1)
        return;
    if (!c.Begin({}))
        return;
    c.SetWord(24, c.Unchecked());
}

// Models 0x5591, 0x5597, 0x5593: FM Station Guide except on variant 4.
void Models5591(GridValueClick& c)
{
    if (!c.Begin({0, 4, 7}))
        return;
    LegacyRows(c, 1, 8, c.VariantA() != 4 ? 9 : -1);
}

// Models 0x5592, 0x5594: the rows of models 0x5591 one row up.
void Models5592(GridValueClick& c)
{
    if (!c.Begin({3, 6}))
        return;
    LegacyRows(c, 0, 7, c.VariantA() != 4 ? 8 : -1);
}

// Model 0x4023: Rirurivu moved from the last row to row 1 in 2.3.
void Model4023(GridValueClick& c)
{
    const bool below = c.Below(2, 3);
    if (!c.Begin({below ? 3 : 4}))
        return;
    DeviceSettings& w = c.Working();
    const int rirurivu = below ? 5 : 1;
    const int hdVoice = below ? 1 : 2;
    const int hdIntercom = below ? 2 : 3;
    const int voicePrompt = below ? 4 : 5;
    if (c.Row() == 0)
        w.m_voxPhone = c.Unchecked();
    else if (c.Row() == rirurivu)
        RirurivuWord24(c, {hdVoice, hdIntercom});
    else if (c.Row() == hdVoice)
        c.SetWord(22, c.Unchecked());
    else if (c.Row() == hdIntercom)
        c.SetWord(20, c.Unchecked());
    else if (c.Row() == voicePrompt)
        w.m_voicePrompt = c.Checked();
}

// Model 0x6322 and, without the Rirurivu row, models 0x3052, 0x3072, 0x3082.
void Model6322(GridValueClick& c, bool hasRirurivu)
{
    if (!c.Begin({3}))
        return;
    DeviceSettings& w = c.Working();
    switch (c.Row())
    {
    case 0:
        w.m_voxPhone = c.Unchecked();
        break;
    case 1:
        c.SetWord(22, c.Unchecked());
        break;
    case 2:
        c.SetWord(20, c.Unchecked());
        break;
    case 4:
        w.m_voicePrompt = c.Checked();
        break;
    case 5:
        if (hasRirurivu)
            RirurivuWord24(c, {1, 2});
        break;
    }
}

// Models 0x6038, 0x6039
void Models6038(GridValueClick& c)
{
    if (!c.Begin({8, 10}))
        return;
    DeviceSettings& w = c.Working();
    switch (c.Row())
    {
    case 0:
        c.SetWord(18, c.Checked());
        break;
    case 1:
        c.SetWord(20, c.Unchecked());
        break;
    case 2:
        w.m_sidetone = c.Unchecked();
        break;
    case 3:
        w.m_zarerozoOff = c.Checked();
        break;
    case 4:
        c.SetWord(30, c.Unchecked());
        break;
    case 5:
        c.SetWordBits(1, 0x0800, c.Unchecked());
        break;
    case 6:
        c.SetWordBits(1, 0x0400, c.Unchecked());
        break;
    case 7:
        w.m_voxPhone = c.Unchecked();
        break;
    case 9:
        w.m_voicePrompt = c.Checked();
        break;
    }
}

// Models 0x4D16, 0x4D06, 0x4D86 (word 0 bits by row) and model 0x4D76.
void ModelsWord0Bits(GridValueClick& c, std::initializer_list<int> masks)
{
    if (!c.Begin({}))
        return;
    if (c.Row() >= 0 && c.Row() < static_cast<int>(masks.size()))
        c.SetWordBits(0, masks.begin()[c.Row()], c.Unchecked());
}

// Model 0x3150: FM Station Guide except on variant 4.
void Model3150(GridValueClick& c)
{
    if (!c.Begin({0}))
        return;
    if (c.Row() == 1)
        c.SetWordBits(0, 0x0008, c.Checked());
    else if (c.Row() == 2 && c.VariantA() != 4)
        c.SetWordBits(0, 0x1000, c.Unchecked());
}

// Models 0x68xx with Voice Prompt in row 1, and Adaptive Light in row 2
// where the model has it.
void VoicePromptRow1(GridValueClick& c, bool adaptiveLight)
{
    if (!c.Begin({0}))
        return;
    DeviceSettings& w = c.Working();
    if (c.Row() == 1)
        w.SetVoicePromptWord0Bit1(c.Unchecked());
    else if (c.Row() == 2 && adaptiveLight)
        w.SetAdaptiveLight(c.Unchecked());
}

// Model 0x6804
void Model6804(GridValueClick& c)
{
    if (!c.Begin({0, 2}))
        return;
    DeviceSettings& w = c.Working();
    if (c.Row() == 1)
        w.SetVoicePromptWord0Bit1(c.Unchecked());
    else if (c.Row() == 3)
        w.SetRevuReachOut(c.Unchecked());
}

// Models 0x68215, 0x68265 and the models that share their rows; models
// 0x683A to 0x6848 add Automatic Power Off.
void Models68215(GridValueClick& c, bool autoPowerOff)
{
    if (!c.Begin({0, 1, 4, 6}))
        return;
    DeviceSettings& w = c.Working();
    switch (c.Row())
    {
    case 2:
        w.SetVoxPhoneWord0Bit0(c.Unchecked());
        break;
    case 3:
        w.SetVoicePromptWord0Bit1(c.Unchecked());
        break;
    case 5:
        w.SetVaroduvVolumeManagement(c.Unchecked());
        break;
    case 7:
        w.SetRevuReachOut(c.Unchecked());
        break;
    case 8:
        if (autoPowerOff)
            w.SetAutoPowerOff(c.Unchecked());
        break;
    }
}

// Models 0x6840, 0x6839
void Model6840(GridValueClick& c)
{
    if (!c.Begin({0, 3}))
        return;
    DeviceSettings& w = c.Working();
    switch (c.Row())
    {
    case 1:
        w.SetVoxPhoneWord0Bit0(c.Unchecked());
        break;
    case 2:
        w.SetVoicePromptWord0Bit1(c.Unchecked());
        break;
    case 4:
        w.SetRevuReachOut(c.Unchecked());
        break;
    }
}

// Model 0x6806 and, without FM Station Guide, model 0x6808.
void Model6806(GridValueClick& c, bool fmStationGuide)
{
    if (!c.Begin({0, 1, 4, 6}))
        return;
    DeviceSettings& w = c.Working();
    switch (c.Row())
    {
    case 2:
        w.SetVoxPhoneWord0Bit0(c.Unchecked());
        break;
    case 3:
        w.SetVoicePromptWord0Bit1(c.Unchecked());
        break;
    case 5:
        w.SetVaroduvVolumeManagement(c.Unchecked());
        break;
    case 7:
        if (fmStationGuide)
            w.SetFmStationGuideWord0Bit3(c.Unchecked());
        break;
    }
}

// Models 0x6821, 0x6825
void Models6821(GridValueClick& c)
{
    if (!c.Begin({0, 3, 5}))
        return;
    DeviceSettings& w = c.Working();
    switch (c.Row())
    {
    case 1:
        w.SetVoxPhoneWord0Bit0(c.Unchecked());
        break;
    case 2:
        w.SetVoicePromptWord0Bit1(c.Unchecked());
        break;
    case 4:
        w.SetVaroduvVolumeManagement(c.Unchecked());
        break;
    case 6:
        w.SetAudioBoostWord0Bit7(c.Unchecked());
        break;
    case 7:
        w.SetRevuReachOut(c.Unchecked());
        break;
    case 8:
        w.SetAutoOnOff(c.Unchecked());
        break;
    }
}

// Model 0x6812
void Model6812(GridValueClick& c)
{
    if (!c.Begin({0, 3, 5}))
        return;
    DeviceSettings& w = c.Working();
    switch (c.Row())
    {
    case 1:
        w.SetVoxPhoneWord0Bit0(c.Unchecked());
        break;
    case 2:
        w.SetVoicePromptWord0Bit1(c.Unchecked());
        break;
    case 4:
        w.SetVaroduvVolumeManagement(c.Unchecked());
        break;
    case 6:
        w.SetRevuReachOut(c.Unchecked());
        break;
    }
}

// Model 0x5553
void Model5553(GridValueClick& c)
{
    if (!c.Begin({0, 4}))
        return;
    switch (c.Row())
    {
    case 1:
        c.SetWordBits(0, 0x2000, c.Unchecked());
        break;
    case 2:
        c.SetWordBits(0, 0x0008, c.Checked());
        break;
    case 3:
        c.SetWordBits(0, 0x1000, c.Unchecked());
        break;
    }
}

// Model 0x5600
void Model5600(GridValueClick& c)
{
    if (!c.Begin({0, 5, 7}))
        return;
    switch (c.Row())
    {
    case 1:
        c.SetWordBits(0, 0x0001, c.Unchecked());
        break;
    case 2:
        c.SetWordBits(0, 0x2000, c.Unchecked());
        break;
    case 3:
        c.SetWordBits(0, 0x0008, c.Checked());
        break;
    case 4:
        c.SetWordBits(0, 0x1000, c.Unchecked());
        break;
    case 6:
        c.SetWordBits(1, 0x0400, c.Unchecked());
        break;
    case 8:
        c.SetWordBits(2, 0x0020, c.Unchecked());
        break;
    }
}

// Models 0x6510, 0x6500
void Models6510(GridValueClick& c)
{
    if (!c.Begin({0, 4, 6}))
        return;
    switch (c.Row())
    {
    case 1:
        c.SetWordBits(0, 0x0001, c.Unchecked());
        break;
    case 2:
        c.SetWordBits(0, 0x2000, c.Unchecked());
        break;
    case 3:
        c.SetWordBits(0, 0x0008, c.Checked());
        break;
    case 5:
        c.SetWordBits(1, 0x0400, c.Unchecked());
        break;
    }
}

// Model 0x3170
void Model3170(GridValueClick& c)
{
    InterlockRows r;
    r.reachOut = 15;
    if (!BeginClassicInterlock(c, r))
        return;
    ApplyInterlockRows(c, r);
}

// Model 0x3264
void Model3264(GridValueClick& c)
{
    if (!c.Begin({0, 1, 13, 14, 16}))
        return;
    InterlockRows r;
    r.audioBoost = 2;
    r.voxPhone = 3;
    r.voxIntercom = 4;
    r.bluetoothRirurivu = 5;
    r.hdIntercom = 6;
    r.hdVoice = 7;
    r.voiceAssistant = 8;
    r.voicePrompt = 9;
    r.sidetone = 10;
    r.zarerozo = 11;
    r.fmStationGuide = 12;
    r.varoduv = 15;
    ApplyInterlockRows(c, r);
}

// Model 0x3211: the level adds the microphone type row, variant 4 drops FM
// Station Guide.
void Model3211(GridValueClick& c)
{
    const bool variant4 = c.VariantA() == 4;
    const bool high = c.LevelHigh();
    if (!c.LevelLow() && !high)
        return;
    const int shift = high ? 2 : 0;
    if (variant4 && !high && !c.Begin({0, 1, 10, 11, 13}))
        return;
    if (variant4 && high && !c.Begin({0, 2, 3, 12, 13, 15}))
        return;
    if (!variant4 && !high && !c.Begin({0, 1, 11, 12, 14}))
        return;
    if (!variant4 && high && !c.Begin({0, 2, 3, 13, 14, 16}))
        return;
    InterlockRows r;
    r.microphoneType = high ? 1 : -1;
    r.voxPhone = 2 + shift;
    r.voxIntercom = 3 + shift;
    r.bluetoothRirurivu = 4 + shift;
    r.hdIntercom = 5 + shift;
    r.hdVoice = 6 + shift;
    r.voicePrompt = 7 + shift;
    r.sidetone = 8 + shift;
    r.zarerozo = 9 + shift;
    const int fm = variant4 ? 0 : 1;
    r.fmStationGuide = variant4 ? -1 : 10 + shift;
    r.varoduv = 12 + shift + fm;
    r.reachOut = 14 + shift + fm;
    r.audioBoost = 15 + shift + fm;
    ApplyInterlockRows(c, r);
}

// Model 0x3215: the HD Speaker Accessory forces Audio Boost on; there is no
// HD Voice row, and row 7 (HD Intercom) follows Bluetooth Intercom Rirurivu.
void Model3215(GridValueClick& c)
{
    if (!c.Begin({0, 3, 12, 13, 15}))
        return;
    switch (c.Row())
    {
    case 2:
    {
        const int unchecked = c.Unchecked();
        c.Working().SetSpeakerTypeWord4Bits0To3(c.Checked() ? 2 : 0);
        c.DisableRow(1, unchecked);
        c.DisableRow(3, c.Checked());
        if (!unchecked)
            break;
        c.SetWordBits(0, 0x0400, 1);
        c.MakeAudioBoostRow(1, c.WordBit(0, 0x0400), unchecked);
        break;
    }
    case 6:
    {
        // The state read before a rebuild sets the row in the new grid.
        const int unchecked = c.Unchecked();
        ApplyBluetoothRirurivu(c, false);
        c.DisableRow(7, unchecked);
        break;
    }
    default:
    {
        InterlockRows r;
        r.audioBoost = 1;
        r.hdIntercom = 7;
        r.voxPhone = 4;
        r.voxIntercom = 5;
        r.voicePrompt = 8;
        r.sidetone = 9;
        r.zarerozo = 10;
        r.fmStationGuide = 11;
        r.varoduv = 14;
        r.reachOut = 17;
        ApplyInterlockRows(c, r);
        break;
    }
    }
}

// Models 0x3212, 0x321A, 0x3216, 0x3219
void Models3212(GridValueClick& c)
{
    if (!c.LevelLow() && !c.LevelHigh())
        return;
    InterlockRows r;
    if (BeginLevelInterlock(c, c.LevelHigh(), r))
        ApplyInterlockRows(c, r);
}

// Model 0x3221
void Model3221(GridValueClick& c)
{
    if (!c.Begin({0, 2, 3, 15, 16, 18}))
        return;
    InterlockRows r;
    r.microphoneType = 1;
    r.audioBoost = 4;
    r.voxPhone = 5;
    r.voxIntercom = 6;
    r.bluetoothRirurivu = 7;
    r.hdIntercom = 8;
    r.hdVoice = 9;
    r.voiceAssistant = 10;
    r.voicePrompt = 11;
    r.sidetone = 12;
    r.zarerozo = 13;
    r.fmStationGuide = 14;
    r.varoduv = 17;
    ApplyInterlockRows(c, r);
}

// Groups 1 to 11: legacy fields, whole words and word 0 bits by row.
bool LegacyGroups(GridValueClick& c)
{
    // Model 0x5596
    if (c.IsProduct({0x5596}))
        Model5596(c);
    // Models 0x6481, 0x6620, 0x6491, 0x6461
    else if (c.IsProduct({0x6481, 0x6620, 0x6491, 0x6461}))
        Models6481(c);
    // Models 0x5591, 0x5597, 0x5593
    else if (c.IsProduct({0x5591, 0x5597, 0x5593}))
        Models5591(c);
    // Models 0x5592, 0x5594
    else if (c.IsProduct({0x5592, 0x5594}))
        Models5592(c);
    // Model 0x4023
    else if (c.IsProduct({0x4023}))
        Model4023(c);
    // Model 0x6322
    else if (c.IsProduct({0x6322}))
        Model6322(c, true);
    // Models 0x3052, 0x3072, 0x3082
    else if (c.IsProduct({0x3052, 0x3072, 0x3082}))
        Model6322(c, false);
    // Models 0x6038, 0x6039
    else if (c.IsProduct({0x6038, 0x6039}))
        Models6038(c);
    // Models 0x4D16, 0x4D06, 0x4D86
    else if (c.IsProduct({0x4D16, 0x4D06, 0x4D86}))
        ModelsWord0Bits(c, {0x0001, 0x0004, 0x0020, 0x0100});
    // Model 0x3150
    else if (c.IsProduct({0x3150}))
        Model3150(c);
    // Model 0x4D76
    else if (c.IsProduct({0x4D76}))
        ModelsWord0Bits(c, {0x0001, 0x0002, 0x0004, 0x0020, 0x0100});
    else
        return false;
    return true;
}

// Groups 12 to 26: the setters of word 0.
bool Word0SetterGroups(GridValueClick& c)
{
    // Models 0x6801, 0x6816, 0x6807, 0x6805, 0x6817, 0x6802, 0x6803
    if (c.IsProduct({0x6801, 0x6816, 0x6807, 0x6805, 0x6817, 0x6802, 0x6803}))
        VoicePromptRow1(c, false);
    // Model 0x6814, model 0x6831
    else if (c.IsProduct({0x6814}) || c.IsProduct({0x6831}))
        VoicePromptRow1(c, true);
    // Model 0x6824, models 0x6815, 0x6822
    else if (c.IsProduct({0x6824}) || c.IsProduct({0x6815, 0x6822}))
        VoicePromptRow1(c, false);
    // Model 0x6804
    else if (c.IsProduct({0x6804}))
        Model6804(c);
    // Models 0x68215, 0x68265 (five-digit ids that no product carries)
    else if (c.IsProduct({0x68215, 0x68265}))
        Models68215(c, false);
    // Models 0x683A, 0x6846, 0x6847, 0x6848
    else if (c.IsProduct({0x683A, 0x6846, 0x6847, 0x6848}))
        Models68215(c, true);
    // Models 0x6800, 0x6829, 0x6830, 0x6A04, 0x6A01, 0x6A02, 0x6A03, 0x6A010, 0x6828, 0x6810
    else if (c.IsProduct({0x6800, 0x6829, 0x6830, 0x6A04, 0x6A01, 0x6A02, 0x6A03, 0x6A010, 0x6828, 0x6810}))
        Models68215(c, false);
    // Model 0x6840, model 0x6839
    else if (c.IsProduct({0x6840}) || c.IsProduct({0x6839}))
        Model6840(c);
    // Model 0x6806
    else if (c.IsProduct({0x6806}))
        Model6806(c, true);
    // Model 0x6808
    else if (c.IsProduct({0x6808}))
        Model6806(c, false);
    // Models 0x6821, 0x6825
    else if (c.IsProduct({0x6821, 0x6825}))
        Models6821(c);
    // Model 0x6812
    else if (c.IsProduct({0x6812}))
        Model6812(c);
    else
        return false;
    return true;
}

// Groups 27 to 36: bits of words 0 to 4.
bool BitGroups(GridValueClick& c)
{
    // Models 0x5630, 0x5632: one combo row, every click skipped
    if (c.IsProduct({0x5630, 0x5632}))
        return true;
    // Model 0x5553
    if (c.IsProduct({0x5553}))
        Model5553(c);
    // Model 0x5600
    else if (c.IsProduct({0x5600}))
        Model5600(c);
    // Models 0x6510, 0x6500
    else if (c.IsProduct({0x6510, 0x6500}))
        Models6510(c);
    // Model 0x3170
    else if (c.IsProduct({0x3170}))
        Model3170(c);
    // Model 0x3264
    else if (c.IsProduct({0x3264}))
        Model3264(c);
    // Model 0x3211
    else if (c.IsProduct({0x3211}))
        Model3211(c);
    // Model 0x3215
    else if (c.IsProduct({0x3215}))
        Model3215(c);
    // Models 0x3212, 0x321A, 0x3216, 0x3219
    else if (c.IsProduct({0x3212, 0x321A, 0x3216, 0x3219}))
        Models3212(c);
    // Model 0x3221
    else if (c.IsProduct({0x3221}))
        Model3221(c);
    else
        return false;
    return true;
}
} // namespace

bool ApplyValueRulesBlock4(GridValueClick& c)
{
    return LegacyGroups(c) || Word0SetterGroups(c) || BitGroups(c);
}
