// Value-cell rules of the first model groups of the chain: model 0x4210 and
// the models that share its word-2 layout, model 0x6838 and model 0x321D.
#include "gridrules/GridValueRules.h"
#include "model/DeviceSettings.h"

namespace
{
// Rirurivu on (box unchecked) enables the rows that depend on it.
void Rirurivu(GridValueClick& c, std::initializer_list<int> dependents)
{
    DeviceSettings& w = c.Working();
    w.SetRirurivu(c.Unchecked());
    for (int row : dependents)
        c.DisableRow(row, !w.GetRirurivu());
}

// The HD speaker accessory excludes Audio Boost (the row above) and allows the
// Audio Equalizer (the row below); switching it on clears Audio Boost.
void HdSpeakerAccessory(GridValueClick& c, int audioBoostRow, int equalizerRow)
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

// Model 0x4210, first firmware: Rirurivu with its overlay row.
void Layout4210A(GridValueClick& c)
{
    if (!c.Begin({3}))
        return;
    DeviceSettings& w = c.Working();
    switch (c.Row())
    {
    case 0:
        w.SetVoxPhoneWord2Bit15(c.Unchecked());
        break;
    case 1:
        w.SetSidetone(c.Unchecked());
        break;
    case 2:
        Rirurivu(c, {3});
        break;
    }
}

// Model 0x4210 from 1.1: Motion Sensor Sensitivity and Navigation App Support.
void Layout4210B(GridValueClick& c)
{
    if (!c.Begin({2, 4}))
        return;
    DeviceSettings& w = c.Working();
    switch (c.Row())
    {
    case 0:
        w.SetVoxPhoneWord2Bit15(c.Unchecked());
        break;
    case 1:
        w.SetSidetone(c.Unchecked());
        break;
    case 3:
        Rirurivu(c, {4, 5});
        break;
    case 5:
        w.SetNavigationAppSupport(c.Unchecked());
        break;
    }
}

// Model 0x4210 from 1.2: the intercom settings follow Rirurivu.
void Layout4210C(GridValueClick& c)
{
    if (!c.Begin({1, 4}))
        return;
    DeviceSettings& w = c.Working();
    switch (c.Row())
    {
    case 0:
        Rirurivu(c, {1, 2});
        break;
    case 2:
        w.SetNavigationAppSupport(c.Unchecked());
        break;
    case 3:
        w.SetAudioBoostWord2Bit7(c.Unchecked());
        break;
    case 5:
        w.SetVoxPhoneWord2Bit15(c.Unchecked());
        break;
    case 6:
        w.SetHdIntercom(c.Unchecked());
        break;
    case 7:
        w.SetEightWayIntercom(c.Unchecked());
        break;
    case 8:
        w.SetVoicePromptWord2Bit10(c.Unchecked());
        break;
    case 9:
        w.SetSidetone(c.Unchecked());
        break;
    case 10:
        w.SetZarerozo(c.Unchecked());
        break;
    }
}

// Model 0x4210 from 1.5: Smart Volume Control and FM Station Guide added.
void Layout4210D(GridValueClick& c)
{
    if (!c.Begin({1, 4, 5}))
        return;
    DeviceSettings& w = c.Working();
    switch (c.Row())
    {
    case 0:
        Rirurivu(c, {1, 2});
        break;
    case 2:
        w.SetNavigationAppSupport(c.Unchecked());
        break;
    case 3:
        w.SetAudioBoostWord2Bit7(c.Unchecked());
        break;
    case 6:
        w.SetVoxPhoneWord2Bit15(c.Unchecked());
        break;
    case 7:
        w.SetHdIntercom(c.Unchecked());
        break;
    case 8:
        w.SetEightWayIntercom(c.Unchecked());
        break;
    case 9:
        w.SetVoicePromptWord2Bit10(c.Unchecked());
        break;
    case 10:
        w.SetFmStationGuideWord2Bit5(c.Unchecked());
        break;
    case 11:
        w.SetSidetone(c.Unchecked());
        break;
    case 12:
        w.SetZarerozo(c.Unchecked());
        break;
    }
}

// Rows 0 to 12 of model 0x4210's layouts with Audio Boost moved down to row 12.
void AudioBoostLastRows(GridValueClick& c)
{
    DeviceSettings& w = c.Working();
    switch (c.Row())
    {
    case 0:
        Rirurivu(c, {1, 2});
        break;
    case 2:
        w.SetNavigationAppSupport(c.Unchecked());
        break;
    case 5:
        w.SetVoxPhoneWord2Bit15(c.Unchecked());
        break;
    case 6:
        w.SetHdIntercom(c.Unchecked());
        break;
    case 7:
        w.SetEightWayIntercom(c.Unchecked());
        break;
    case 8:
        w.SetVoicePromptWord2Bit10(c.Unchecked());
        break;
    case 9:
        w.SetFmStationGuideWord2Bit5(c.Unchecked());
        break;
    case 10:
        w.SetSidetone(c.Unchecked());
        break;
    case 11:
        w.SetZarerozo(c.Unchecked());
        break;
    case 12:
        w.SetAudioBoostWord2Bit7(c.Unchecked());
        break;
    }
}

// Model 0x4210 in mode 1 from 2.5: Speakers and Audio Equalizer at the end.
void Layout4210E(GridValueClick& c)
{
    if (!c.Begin({1, 3, 4, 13, 14}))
        return;
    AudioBoostLastRows(c);
}

// Model 0x4210 in other modes from 2.0 type 2 number 3: HD Speaker Accessory.
void Layout4210F(GridValueClick& c)
{
    if (!c.Begin({1, 3, 4, 14}))
        return;
    if (c.Row() == 13)
        HdSpeakerAccessory(c, 12, 14);
    else
        AudioBoostLastRows(c);
}

// Model 0x4210 from 2.2, variants A 4 and B 5: no FM Station Guide.
void Layout4210G(GridValueClick& c)
{
    if (!c.Begin({1, 3, 4, 13}))
        return;
    DeviceSettings& w = c.Working();
    switch (c.Row())
    {
    case 0:
        Rirurivu(c, {1, 2});
        break;
    case 2:
        w.SetNavigationAppSupport(c.Unchecked());
        break;
    case 5:
        w.SetVoxPhoneWord2Bit15(c.Unchecked());
        break;
    case 6:
        w.SetHdIntercom(c.Unchecked());
        break;
    case 7:
        w.SetEightWayIntercom(c.Unchecked());
        break;
    case 8:
        w.SetVoicePromptWord2Bit10(c.Unchecked());
        break;
    case 9:
        w.SetSidetone(c.Unchecked());
        break;
    case 10:
        w.SetZarerozo(c.Unchecked());
        break;
    case 11:
        w.SetAudioBoostWord2Bit7(c.Unchecked());
        break;
    case 12:
        HdSpeakerAccessory(c, 11, 13);
        break;
    }
}

// Model 0x4210 from 2.2, variants A 4 and B 6: no motion sensor, no FM Station Guide.
void Layout4210H(GridValueClick& c)
{
    if (!c.Begin({1, 3, 12}))
        return;
    DeviceSettings& w = c.Working();
    switch (c.Row())
    {
    case 0:
        Rirurivu(c, {1, 2});
        break;
    case 2:
        w.SetNavigationAppSupport(c.Unchecked());
        break;
    case 4:
        w.SetVoxPhoneWord2Bit15(c.Unchecked());
        break;
    case 5:
        w.SetHdIntercom(c.Unchecked());
        break;
    case 6:
        w.SetEightWayIntercom(c.Unchecked());
        break;
    case 7:
        w.SetVoicePromptWord2Bit10(c.Unchecked());
        break;
    case 8:
        w.SetSidetone(c.Unchecked());
        break;
    case 9:
        w.SetZarerozo(c.Unchecked());
        break;
    case 10:
        w.SetAudioBoostWord2Bit7(c.Unchecked());
        break;
    case 11:
        HdSpeakerAccessory(c, 10, 12);
        break;
    }
}

// Model 0x4210 from 2.2, variants A 3 and B 6: no motion sensor.
void Layout4210I(GridValueClick& c)
{
    if (!c.Begin({1, 3, 13}))
        return;
    DeviceSettings& w = c.Working();
    switch (c.Row())
    {
    case 0:
        Rirurivu(c, {1, 2});
        break;
    case 2:
        w.SetNavigationAppSupport(c.Unchecked());
        break;
    case 4:
        w.SetVoxPhoneWord2Bit15(c.Unchecked());
        break;
    case 5:
        w.SetHdIntercom(c.Unchecked());
        break;
    case 6:
        w.SetEightWayIntercom(c.Unchecked());
        break;
    case 7:
        w.SetVoicePromptWord2Bit10(c.Unchecked());
        break;
    case 8:
        w.SetFmStationGuideWord2Bit5(c.Unchecked());
        break;
    case 9:
        w.SetSidetone(c.Unchecked());
        break;
    case 10:
        w.SetZarerozo(c.Unchecked());
        break;
    case 11:
        w.SetAudioBoostWord2Bit7(c.Unchecked());
        break;
    case 12:
        HdSpeakerAccessory(c, 11, 13);
        break;
    }
}

void Model4210(GridValueClick& c)
{
    if (c.Mode() == 1)
    {
        if (c.Below(1, 1))
            Layout4210A(c);
        else if (c.Below(1, 2))
            Layout4210B(c);
        else if (c.Below(1, 5))
            Layout4210C(c);
        else if (c.Below(2, 5))
            Layout4210D(c);
        else
            Layout4210E(c);
        return;
    }
    if (c.Below(1, 1))
        Layout4210A(c);
    else if (c.Below(1, 2))
        Layout4210B(c);
    else if (c.Below(1, 5))
        Layout4210C(c);
    else if (c.BelowTwoZeroTypeTwoNumberThree())
        Layout4210D(c);
    else if (c.Below(2, 2))
        Layout4210F(c);
    else if (c.VariantA() == 4 && c.VariantB() == 5)
        Layout4210G(c);
    else if (c.VariantA() == 4 && c.VariantB() == 6)
        Layout4210H(c);
    else if (c.VariantA() == 3 && c.VariantB() == 6)
        Layout4210I(c);
    else
        Layout4210F(c);
}

// Rows 0 to 12 of models 0x4310, 0x4350 and 0x4330: Varoduv Volume Management
// is stored where model 0x4210 keeps Navigation App Support.
void Rows4310(GridValueClick& c)
{
    DeviceSettings& w = c.Working();
    switch (c.Row())
    {
    case 0:
        Rirurivu(c, {1, 2});
        break;
    case 2:
        w.SetNavigationAppSupport(c.Unchecked());
        break;
    case 3:
        w.SetAudioBoostWord2Bit7(c.Unchecked());
        break;
    case 5:
        w.SetVoxPhoneWord2Bit15(c.Unchecked());
        break;
    case 6:
        w.SetHdIntercom(c.Unchecked());
        break;
    case 7:
        w.SetEightWayIntercom(c.Unchecked());
        break;
    case 8:
        w.SetVoicePromptWord2Bit10(c.Unchecked());
        break;
    case 9:
        w.SetFmStationGuideWord2Bit5(c.Unchecked());
        break;
    case 10:
        w.SetSidetone(c.Unchecked());
        break;
    case 11:
        w.SetZarerozo(c.Unchecked());
        break;
    case 12:
        w.SetVoiceCommand(c.Unchecked());
        break;
    }
}

void Models4310(GridValueClick& c)
{
    if (c.Begin({1, 4}))
        Rows4310(c);
}

// Model 0x4610: the 0x4310 rows and White LED Always On in word 4 bit 0x8000.
void Model4610(GridValueClick& c)
{
    if (!c.Begin({1, 4}))
        return;
    if (c.Row() == 13)
        c.Working().SetHdSpeakerAccessoryWord4Bit15(c.Unchecked());
    else
        Rows4310(c);
}

// Model 0x6838: settings word 0.
void Model6838(GridValueClick& c)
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
        w.SetAutoPowerOff(c.Unchecked());
        break;
    }
}

// Model 0x321D: single bits of words 0 and 3; Voice Prompt set while checked.
void Model321D(GridValueClick& c)
{
    if (!c.Begin({0, 1, 9}))
        return;
    switch (c.Row())
    {
    case 2:
        c.SetWordBits(0, 0x0001, c.Unchecked());
        break;
    case 3:
        c.SetWordBits(0, 0x0002, c.Unchecked());
        break;
    case 4:
        c.SetWordBits(0, 0x0800, c.Unchecked());
        break;
    case 5:
        c.SetWordBits(3, 0x0400, c.Unchecked());
        break;
    case 6:
        c.SetWordBits(0, 0x0008, c.Checked());
        break;
    case 7:
        c.SetWordBits(0, 0x0100, c.Unchecked());
        break;
    case 8:
        c.SetWordBits(0, 0x1000, c.Unchecked());
        break;
    }
}

// Models 0x4410 and 0x4430: the 0x4310 layout without VOX Phone.
void Models4410(GridValueClick& c)
{
    if (!c.Begin({1, 4}))
        return;
    DeviceSettings& w = c.Working();
    switch (c.Row())
    {
    case 0:
        Rirurivu(c, {1, 2});
        break;
    case 2:
        w.SetNavigationAppSupport(c.Unchecked());
        break;
    case 3:
        w.SetAudioBoostWord2Bit7(c.Unchecked());
        break;
    case 5:
        w.SetHdIntercom(c.Unchecked());
        break;
    case 6:
        w.SetEightWayIntercom(c.Unchecked());
        break;
    case 7:
        w.SetVoicePromptWord2Bit10(c.Unchecked());
        break;
    case 8:
        w.SetFmStationGuideWord2Bit5(c.Unchecked());
        break;
    case 9:
        w.SetSidetone(c.Unchecked());
        break;
    case 10:
        w.SetZarerozo(c.Unchecked());
        break;
    case 11:
        w.SetVoiceCommand(c.Unchecked());
        break;
    }
}
} // namespace

bool ApplyValueRulesBlock1(GridValueClick& c)
{
    // Model 0x4210
    if (c.IsProduct({0x4210}))
        Model4210(c);
    // Models 0x4310, 0x4350, 0x4330
    else if (c.IsProduct({0x4310, 0x4350, 0x4330}))
        Models4310(c);
    // Model 0x6838
    else if (c.IsProduct({0x6838}))
        Model6838(c);
    // Models 0x4510, 0x4530 (two groups), as models 0x4310
    else if (c.IsProduct({0x4510}) || c.IsProduct({0x4530}))
        Models4310(c);
    // Model 0x4610
    else if (c.IsProduct({0x4610}))
        Model4610(c);
    // Model 0x2030, as models 0x4310
    else if (c.IsProduct({0x2030}))
        Models4310(c);
    // Model 0x321D
    else if (c.IsProduct({0x321D}))
        Model321D(c);
    // Models 0x4410, 0x4430
    else if (c.IsProduct({0x4410, 0x4430}))
        Models4410(c);
    else
        return false;
    return true;
}
