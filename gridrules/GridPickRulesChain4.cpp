// Pick rules of the products from 0x5520 to 0x6024: intercoms, radios,
// cameras and helmets whose settings sit in words 1, 2, 10, 12, 14, 16, 23
// and 25.
#include "gridrules/GridPickRules.h"
#include "model/DeviceSettings.h"

using DS = DeviceSettings;

namespace
{
// Audio Source Priority has no accessor: the choice is the whole word.
constexpr int kSourcePriorityWord = 23;
} // namespace

bool GridPickRules::ApplyChain4()
{
    return ApplyFamily5520() || ApplyFamily3400() || ApplyFamily5530() || ApplyFamily5410();
}

bool GridPickRules::ApplyFamily5520()
{
    const int source = kSourcePriorityWord;
    // 0x5520 by firmware
    if (IsProduct({0x5520}))
    {
        if (Older(1, 1))
            return Run({SelPlus(3, &DS::SetVoxSensitivityWord14, 1)});
        if (Older(2, 0))
            return Run({SelPlus(4, &DS::SetVoxSensitivityWord14, 1)});
        return Run({WordSel(4, source), SelPlus(7, &DS::SetVoxSensitivityWord14, 1)});
    }
    // 0x5424, 0x5428, 0x5434, 0x5430, 0x5432
    if (IsProduct({0x5424, 0x5428, 0x5434, 0x5430, 0x5432}))
        return Run({
            Sel(0, &DS::SetDeviceLanguageWord1),
            WordSel(5, source),
            SelPlus(8, &DS::SetVoxSensitivityWord14, 1),
            Sel(9, &DS::SetSmartVolumeControlWord16),
        });
    // 0x5426
    if (IsProduct({0x5426}))
        return Run({
            WordSel(4, source),
            SelPlus(7, &DS::SetVoxSensitivityWord14, 1),
            Sel(8, &DS::SetSmartVolumeControlWord16),
        });
    // 0x6112, 0x6400
    if (IsProduct({0x6112, 0x6400}))
        return Run({WordSel(4, source), SelPlus(7, &DS::SetVoxSensitivityWord14, 1)});
    // 0x6114
    if (IsProduct({0x6114}))
        return Run({SelPlus(3, &DS::SetVoxSensitivityWord14, 1)});
    // Equalizer, source priority and language at row 7
    if (IsProduct({0x5534, 0x5538, 0x3341, 0x3342, 0x3343, 0x5590, 0x6900, 0x6910, 0x5442, 0x5444, 0x5445,
                   0x5591, 0x5597, 0x5593}))
        return Run({
            Sel(0, &DS::SetAudioEqualizerWord1Bits5To8),
            WordSel(4, source),
            Sel(7, &DS::SetDeviceLanguageWord1),
        });
    return false;
}

bool GridPickRules::ApplyFamily3400()
{
    const int source = kSourcePriorityWord;
    // 0x3400
    if (IsProduct({0x3400}))
        return Run({Sel(0, &DS::SetAudioEqualizerWord1Bits5To8), Sel(4, &DS::SetDeviceLanguageWord1)});
    // 0x6811: the language skips code 6 by the device's language set
    if (IsProduct({0x6811}))
    {
        if (m_row == 0)
            m_working.SetDeviceLanguageWord2Skip6(m_sel, m_inputs.languageSet);
        return Run({
            Sel(1, &DS::SetAudioEqualizerWord1Bits4To7),
            Sel(4, &DS::SetVoxSensitivityWord1Bits8To11),
            Sel(6, &DS::SetOverlaySensitivityWord1Bits12To15),
        });
    }
    // 0x3420, 0x3430, 0x3340
    if (IsProduct({0x3420, 0x3430, 0x3340}))
        return Run({
            Sel(1, &DS::SetAudioEqualizerWord1Bits5To8),
            WordSel(5, source),
            Sel(8, &DS::SetDeviceLanguageWord1),
        });
    // 0x321B
    if (IsProduct({0x321B}))
        return Run({
            Sel(0, &DS::SetAudioEqualizerWord1Bits5To8),
            WordSel(3, source),
            Sel(6, &DS::SetDeviceLanguageWord1),
        });
    // 0x6042
    if (IsProduct({0x6042}))
        return Run({
            Sel(0, &DS::SetAudioEqualizerWord1Bits5To8),
            WordSel(3, source),
            Sel(6, &DS::SetDeviceLanguageWord1),
            SelPlus(10, &DS::SetVoxSensitivityWord1Bits9To11, 1),
        });
    // Language at row 0 only
    if (IsProduct({0x3085, 0x6310, 0x6340, 0x3080, 0x3070, 0x6320, 0x6335, 0x6330, 0x5564, 0x4050}))
        return Run({Sel(0, &DS::SetDeviceLanguageWord1)});
    // 0x5552: the equalizer and language fields its rows show; with variant A 4
    // the language row shows word 1
    if (IsProduct({0x5552}))
        return Run(
            {Sel(0, &DS::SetAudioEqualizerWord1Bits5To8),
             Sel(2, m_inputs.variantA == 4 ? &DS::SetDeviceLanguageWord1 : &DS::SetDeviceLanguageWord2)});
    // 0x3350, 0x3360, 0x3380
    if (IsProduct({0x3350, 0x3360, 0x3380}))
        return Run({
            WordSel(3, source),
            Sel(6, &DS::SetDeviceLanguageWord1),
            SelPlus(9, &DS::SetVoxSensitivityWord1Bits9To11, 1),
        });
    // 0x3370, 0x5441, 0x5451
    if (IsProduct({0x3370, 0x5441, 0x5451}))
        return Run({
            WordSel(3, source),
            Sel(6, &DS::SetDeviceLanguageWord1),
            SelPlus(10, &DS::SetVoxSensitivityWord1Bits9To11, 1),
        });
    // 0x3410
    if (IsProduct({0x3410}))
        return Run({
            WordSel(3, source),
            Sel(6, &DS::SetDeviceLanguageWord1),
            SelPlus(10, &DS::SetVoxSensitivityWord1Bits9To11, 1),
            Sel(11, &DS::SetAudioEqualizerWord1Bits5To8),
        });
    // 0x3701
    if (IsProduct({0x3701}))
        return Run({WordSel(3, source), SelPlus(8, &DS::SetVoxSensitivityWord1Bits9To11, 1)});
    // 0x5443, 0x5440
    if (IsProduct({0x5443, 0x5440}))
        return Run({
            Sel(0, &DS::SetDeviceLanguageWord1),
            WordSel(4, source),
            SelPlus(8, &DS::SetVoxSensitivityWord1Bits9To11, 1),
        });
    // 0x4023 by firmware
    if (IsProduct({0x4023}))
        return Run({Sel(Older(2, 3) ? 3 : 4, &DS::SetDeviceLanguageWord1)});
    // 0x6322, 0x3052, 0x3072, 0x3082
    if (IsProduct({0x6322, 0x3052, 0x3072, 0x3082}))
        return Run({Sel(3, &DS::SetDeviceLanguageWord1)});
    // 0x5595, 0x5598
    if (IsProduct({0x5595, 0x5598}))
        return Run({Sel(0, &DS::SetAudioEqualizerWord1Bits5To8), WordSel(4, source)});
    // 0x6481, 0x6620, 0x6491, 0x6461
    if (IsProduct({0x6481, 0x6620, 0x6491, 0x6461}))
        return Run({Sel(0, &DS::SetBackgroundVolume)});
    // 0x5596
    if (IsProduct({0x5596}))
        return Run({
            Sel(0, &DS::SetAudioEqualizerWord1Bits5To8),
            Sel(1, &DS::SetDeviceLanguageWord1TwoChoice),
            WordSel(5, source),
        });
    // 0x5592, 0x5594
    if (IsProduct({0x5592, 0x5594}))
        return Run({WordSel(3, source), Sel(6, &DS::SetDeviceLanguageWord1)});
    // 0x6038, 0x6039: the language in bits 4-7 of word 1
    if (IsProduct({0x6038, 0x6039}))
        return Run({SelPlus(8, &DS::SetVoxSensitivityWord14, 1), WordBitsSel(10, 1, 4, 4)});
    return false;
}

bool GridPickRules::ApplyFamily5530()
{
    const int source = kSourcePriorityWord;
    // Source priority at row 4 from 2.0; no rule before
    if (IsProduct({0x5530, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x6210}))
        return Older(2, 0) || Run({WordSel(4, source)});
    // 0x5580 by firmware
    if (IsProduct({0x5580}))
    {
        if (Older(2, 0))
            return true;
        if (Older(2, 6))
            return Run({WordSel(4, source)});
        return Run({WordSel(3, source), Sel(12, &DS::SetAudioEqualizerWord1Bits5To8)});
    }
    // 0x5570 by firmware and variant
    if (IsProduct({0x5570}))
    {
        if (Older(1, 4))
            return Run({WordSel(4, source)});
        if (m_inputs.variantA == 4)
            return Run({WordSel(3, source), Sel(11, &DS::SetAudioEqualizerWord1Bits5To8)});
        return Run({WordSel(3, source), Sel(12, &DS::SetAudioEqualizerWord1Bits5To8)});
    }
    // 0x5576
    if (IsProduct({0x5576}))
        return Run({WordSel(5, source)});
    // 0x5526 by firmware
    if (IsProduct({0x5526}))
    {
        if (Older(2, 0))
            return Run({SelPlus(4, &DS::SetVoxSensitivityWord14, 1)});
        return Run({WordSel(4, source), SelPlus(7, &DS::SetVoxSensitivityWord14, 1)});
    }
    // 0x5720
    if (IsProduct({0x5720}))
        return Run({SelPlus(4, &DS::SetVoxSensitivityWord14, 1)});
    // 0x5622, 0x5624 by firmware; from 2.0 0x5624 has its rows one higher
    if (IsProduct({0x5622, 0x5624}))
    {
        if (Older(1, 1))
            return Run({Sel(1, &DS::SetSmartVolumeControlWord16)});
        if (Older(2, 0))
            return Run(
                {Sel(1, &DS::SetSmartVolumeControlWord16), SelPlus(5, &DS::SetVoxSensitivityWord14, 1)});
        if (IsProduct({0x5622}))
            return Run({
                Sel(1, &DS::SetSmartVolumeControlWord16),
                WordSel(5, source),
                SelPlus(8, &DS::SetVoxSensitivityWord14, 1),
            });
        return Run({
            Sel(1, &DS::SetSmartVolumeControlWord16),
            WordSel(4, source),
            SelPlus(7, &DS::SetVoxSensitivityWord14, 1),
        });
    }
    // 0x5623 by firmware
    if (IsProduct({0x5623}))
    {
        if (Older(1, 1))
            return true;
        if (Older(2, 0))
            return Run({SelPlus(4, &DS::SetVoxSensitivityWord14, 1)});
        return Run({WordSel(4, source), SelPlus(7, &DS::SetVoxSensitivityWord14, 1)});
    }
    // 0x5524, 0x5550 from 2.0; no rule before
    if (IsProduct({0x5524, 0x5550}))
        return Older(2, 0) || Run({WordSel(2, source)});
    // 0x5510 camera by firmware
    if (IsProduct({0x5510}))
    {
        if (Older(2, 0))
            return Run({
                Sel(7, &DS::SetPhotoMode),
                Sel(8, &DS::SetVideoMode),
                Sel(9, &DS::SetVideoResolution),
                Sel(10, &DS::SetTimelapseInterval),
            });
        if (Older(2, 2))
            return RunCameraRows(8);
        if (Older(3, 0))
            return RunCameraRows(9);
        // From 3.0 Audio Source Priority joins at row 4
        if (m_row == 4)
            return Run({WordSel(4, source)});
        return RunCameraRows(11);
    }
    // 0x5560, 0x5562 have no rules
    return IsProduct({0x5560, 0x5562});
}

// The camera rows from Photo Mode at photoRow to Video Microphone Gain.
bool GridPickRules::RunCameraRows(int photoRow)
{
    return Run({
        Sel(photoRow, &DS::SetPhotoMode),
        Sel(photoRow + 1, &DS::SetVideoMode),
        Sel(photoRow + 2, &DS::SetVideoResolution),
        Sel(photoRow + 3, &DS::SetTimelapseInterval),
        Sel(photoRow + 4, &DS::SetVideoTaggingInterval),
        Sel(photoRow + 5, &DS::SetLoopRecordingInterval),
        Sel(photoRow + 6, &DS::SetVideoMicrophoneGain),
    });
}

bool GridPickRules::ApplyFamily5410()
{
    // 0x5410 by firmware
    if (IsProduct({0x5410}))
    {
        if (Older(1, 1))
            return Run(
                {Sel(1, &DS::SetSmartVolumeControlWord16), SelPlus(4, &DS::SetVoxSensitivityWord14, 1)});
        if (Older(2, 0))
            return Run(
                {Sel(1, &DS::SetSmartVolumeControlWord16), SelPlus(5, &DS::SetVoxSensitivityWord14, 1)});
        return RunSmartVolumeSourceVox(5, 8);
    }
    // 0x5412, 0x5414 by firmware
    if (IsProduct({0x5412, 0x5414}))
        return RunSmartVolumeSourceVox(5, Older(1, 1) ? 7 : 8);
    // 0x5420, 0x5418
    if (IsProduct({0x5420, 0x5418}))
        return RunSmartVolumeSourceVox(5, 8);
    // 0x5416 by firmware
    if (IsProduct({0x5416}))
    {
        if (Older(1, 1))
            return RunSmartVolumeSourceVox(4, 6);
        if (Older(1, 2))
            return RunSmartVolumeSourceVox(5, 7);
        return RunSmartVolumeSourceVox(5, 8);
    }
    // 0x6010, 0x6012 by firmware
    if (IsProduct({0x6010, 0x6012}))
    {
        const int voxRow = Older(1, 2) ? 4 : 5;
        return Run({
            SelPlus(voxRow, &DS::SetVoxSensitivityWord14, 1),
            Sel(voxRow + 5, &DS::SetEssConfiguration),
            SelPlus(voxRow + 6, &DS::SetEssSensitivity, 1),
        });
    }
    // 0x6014, 0x6016 by firmware
    if (IsProduct({0x6014, 0x6016}))
        return Run({SelPlus(Older(1, 2) ? 4 : 5, &DS::SetVoxSensitivityWord14, 1)});
    // 0x6026
    if (IsProduct({0x6026}))
        return Run({SelPlus(5, &DS::SetVoxSensitivityWord14, 1)});
    // 0x6028, 0x6030, 0x6032, 0x6036
    if (IsProduct({0x6028, 0x6030, 0x6032, 0x6036}))
        return Run({SelPlus(7, &DS::SetVoxSensitivityWord14, 1)});
    // 0x6034
    if (IsProduct({0x6034}))
        return Run({
            SelPlus(7, &DS::SetVoxSensitivityWord14, 1),
            Sel(11, &DS::SetEssConfiguration),
            SelPlus(12, &DS::SetEssSensitivity, 1),
        });
    // 0x6018 by firmware
    if (IsProduct({0x6018}))
        return Run({SelPlus(Older(1, 1) ? 4 : 5, &DS::SetVoxSensitivityWord14, 1)});
    // 0x6020, 0x6022, 0x6024
    if (IsProduct({0x6020, 0x6022, 0x6024}))
        return Run({SelPlus(2, &DS::SetVoxSensitivityWord14, 1)});
    return false;
}

// Smart Volume Control at row 1, then source priority and VOX Sensitivity.
bool GridPickRules::RunSmartVolumeSourceVox(int sourceRow, int voxRow)
{
    return Run({
        Sel(1, &DS::SetSmartVolumeControlWord16),
        WordSel(sourceRow, kSourcePriorityWord),
        SelPlus(voxRow, &DS::SetVoxSensitivityWord14, 1),
    });
}
