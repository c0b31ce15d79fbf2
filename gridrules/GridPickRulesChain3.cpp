// Pick rules of the 0x3221 to 0x3260 headsets with Speakers rows, the
// 0x3156 to 0x3143 headsets and 0x3300.
#include "gridrules/GridPickRules.h"
#include "model/DeviceSettings.h"

using DS = DeviceSettings;

bool GridPickRules::ApplyChain3()
{
    return ApplyFamily3221() || ApplyFamily3156();
}

// Language, equalizer, VOX, smart volume and overlay rows, the lower three
// starting at voxRow.
bool GridPickRules::RunLanguageEqualizerVox(int voxRow)
{
    return Run({
        Sel(0, &DS::SetDeviceLanguageWord3),
        Sel(1, &DS::SetAudioEqualizerWord3Bits11To14),
        SelPlus(voxRow, &DS::SetVoxSensitivityWord1Bits0To2, 1),
        Sel(voxRow + 1, &DS::SetSmartVolumeControlWord1Bits3To5),
        SelPlus(voxRow + 3, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
    });
}

// Language, Speakers at row 2 with the equalizer at row 3, then VOX, smart
// volume and overlay rows from voxRow.
bool GridPickRules::RunWithSpeakers(int voxRow, FollowUp speakers)
{
    return Run({
        Sel(0, &DS::SetDeviceLanguageWord3),
        Sel(2, &DS::SetSpeakerTypeWord4Bits0To3, speakers),
        Sel(3, &DS::SetAudioEqualizerWord3Bits11To14),
        SelPlus(voxRow, &DS::SetVoxSensitivityWord1Bits0To2, 1),
        Sel(voxRow + 1, &DS::SetSmartVolumeControlWord1Bits3To5),
        SelPlus(voxRow + 3, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
    });
}

bool GridPickRules::ApplyFamily3221()
{
    const int level = m_inputs.variantLevel;
    const bool levelLow = level >= 0 && level <= 7;
    const bool levelHigh = level >= 8 && level <= 15;
    // 0x3221
    if (IsProduct({0x3221}))
        return RunWithSpeakers(15, &GridPickRules::SpeakersWord4Bits0To3);
    // 0x3134, 0x3210, 0x321C, 0x3218, 0x3132 by firmware and level
    if (IsProduct({0x3134, 0x3210, 0x321C, 0x3218, 0x3132}))
    {
        if (Older(1, 1))
            return RunLanguageEqualizerVox(11);
        if (levelLow)
            return RunLanguageEqualizerVox(13);
        if (levelHigh)
            return RunWithSpeakers(15, &GridPickRules::SpeakersWithAudioBoost);
        return true;
    }
    // 0x3223: Speakers at row 1, the equalizer at row 2
    if (IsProduct({0x3223}))
        return Run({
            Sel(0, &DS::SetDeviceLanguageWord3),
            Sel(1, &DS::SetSpeakerTypeWord4Bits0To3, &GridPickRules::SpeakersEqualizerRow2),
            Sel(2, &DS::SetAudioEqualizerWord3Bits11To14),
            SelPlus(13, &DS::SetVoxSensitivityWord1Bits0To2, 1),
            Sel(14, &DS::SetSmartVolumeControlWord1Bits3To5),
            SelPlus(16, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
        });
    // 0x3217, then 0x3214, by level
    if (IsProduct({0x3217}) || IsProduct({0x3214}))
    {
        if (levelLow)
            return RunLanguageEqualizerVox(11);
        if (levelHigh)
            return RunWithSpeakers(13, &GridPickRules::SpeakersWord4Bits0To3);
        return true;
    }
    // 0x3232, 0x3233
    if (IsProduct({0x3232, 0x3233}))
        return RunLanguageEqualizerVox(13);
    // 0x3162, 0x3900
    if (IsProduct({0x3162, 0x3900}))
        return RunLanguageEqualizerVox(11);
    // 0x3260
    if (IsProduct({0x3260}))
        return RunLanguageEqualizerVox(10);
    return false;
}

bool GridPickRules::ApplyFamily3156()
{
    // 0x3156, 0x3213, 0x3240
    if (IsProduct({0x3156, 0x3213, 0x3240}))
        return RunLanguageEqualizerVox(11);
    // 0x3148, 0x3154
    if (IsProduct({0x3148, 0x3154}))
        return RunLanguageEqualizerVox(13);
    // 0x3320
    if (IsProduct({0x3320}))
        return RunLanguageEqualizerVox(11);
    // 0x3310, then 0x3330
    if (IsProduct({0x3310}) || IsProduct({0x3330}))
        return Run({
            Sel(0, &DS::SetDeviceLanguageWord3),
            Sel(2, &DS::SetAudioEqualizerWord3Bits11To14),
            SelPlus(12, &DS::SetVoxSensitivityWord1Bits0To2, 1),
            Sel(13, &DS::SetSmartVolumeControlWord1Bits3To5),
            SelPlus(15, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
        });
    // 0x3116 by firmware
    if (IsProduct({0x3116}))
    {
        const int voxRow = Older(2, 0) ? 12 : 11;
        return Run({
            Sel(0, &DS::SetDeviceLanguageWord3),
            SelPlus(voxRow, &DS::SetVoxSensitivityWord1Bits0To2, 1),
            Sel(voxRow + 1, &DS::SetSmartVolumeControlWord1Bits3To5),
            SelPlus(voxRow + 3, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
        });
    }
    // 0x3130 has no rows
    if (IsProduct({0x3130}))
        return true;
    // 0x3118
    if (IsProduct({0x3118}))
        return Run({
            Sel(0, &DS::SetDeviceLanguageWord3),
            SelPlus(7, &DS::SetVoxSensitivityWord1Bits0To2, 1),
            SelPlus(9, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
        });
    // 0x3800, then 0x3142 and 0x3143
    if (IsProduct({0x3800}) || IsProduct({0x3142, 0x3143}))
        return Run({
            Sel(0, &DS::SetDeviceLanguageWord3),
            SelPlus(4, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
        });
    // 0x3136
    if (IsProduct({0x3136}))
        return Run({
            Sel(0, &DS::SetDeviceLanguageWord3),
            SelPlus(5, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
        });
    // 0x3300: Audio Source Priority is the whole of word 23
    if (IsProduct({0x3300}))
        return Run({
            Sel(0, &DS::SetDeviceLanguageWord1),
            Sel(1, &DS::SetAudioEqualizerWord1Bits5To8),
            WordSel(5, 23),
        });
    return false;
}

// The HD speakers leave Audio Boost off except on 0x3132 and 0x3134 from 1.4.
void GridPickRules::SpeakersWithAudioBoost()
{
    DisableRowWhen(4, m_sel == 0);
    if (IsProduct({0x3132, 0x3134}) && !Older(1, 4))
        EnableRow(4);
    SpeakersWord4Bits0To3();
}

void GridPickRules::SpeakersEqualizerRow2()
{
    SetEqualizer(2, m_working.GetSpeakerTypeWord4Bits0To3() == 9,
                 m_working.GetAudioEqualizerWord3Bits11To14());
}
