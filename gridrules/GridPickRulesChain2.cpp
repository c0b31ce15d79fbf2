// Pick rules of the 0x3114 to 0x3152 family, the 0x68xx and 0x6Axx headsets,
// 0x5630 to 0x6500, and the 0x3170 to 0x3219 headsets.
#include "gridrules/GridPickRules.h"
#include "model/DeviceSettings.h"

using DS = DeviceSettings;

// Tries the five families in order and stops at the first one that returns true. A family returns
// false only when none of its product tests match, so the result is false when no family here
// claims the product.
bool GridPickRules::ApplyChain2()
{
    return ApplyProduct3114() || ApplyFamily3128() || ApplyFamily68xx() || ApplyFamily5630() ||
           ApplyFamily3170();
}

bool GridPickRules::ApplyProduct3114()
{
    // The first branch applies when Older(1, 1) is false and Older(3, 0) is true. Each row index
    // there is one greater than in the layout below. The gaps of 1 and 3 between the VOX, smart
    // volume and overlay rows stay the same.
    if (!IsProduct({0x3114}))
        return false;
    // From 1.1 to 3.0 the rows sit one lower.
    if (!Older(1, 1) && Older(3, 0))
        return Run({
            SelPlus(11, &DS::SetVoxSensitivityWord1Bits0To2, 1),
            Sel(12, &DS::SetSmartVolumeControlWord1Bits3To5),
            SelPlus(14, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
        });
    // This layout covers all other firmware, meaning Older(1, 1) is true or Older(3, 0) is false.
    return Run({
        SelPlus(10, &DS::SetVoxSensitivityWord1Bits0To2, 1),
        Sel(11, &DS::SetSmartVolumeControlWord1Bits3To5),
        SelPlus(13, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
    });
}

// The product groups are tested in order, and each returns the Run result for its own rows. The
// 0x3127 rows match the 0x3114 layout for firmware in the 1.1 to 3.0 range.
bool GridPickRules::ApplyFamily3128()
{
    // 0x3128
    if (IsProduct({0x3128}))
        return Run({SelPlus(0, &DS::SetChannelSetting, 1)});
    // 0x3124, 0x3126, 0x3152, 0x3144
    if (IsProduct({0x3124, 0x3126, 0x3152, 0x3144}))
        return Run({Sel(0, &DS::SetDeviceLanguageWord3)});
    // 0x3127
    if (IsProduct({0x3127}))
        return Run({
            SelPlus(11, &DS::SetVoxSensitivityWord1Bits0To2, 1),
            Sel(12, &DS::SetSmartVolumeControlWord1Bits3To5),
            SelPlus(14, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
        });
    // 0x3150
    if (IsProduct({0x3150}))
        return Run({Sel(0, &DS::SetDeviceLanguageWord1Bits4To7)});
    // Returning false lets ApplyChain2 go on to ApplyFamily68xx.
    return false;
}

// The groups differ only in which rows they have and where those rows sit. Only 0x6808 stores its
// language through the two-choice setter.
bool GridPickRules::ApplyFamily68xx()
{
    // Headset language only
    if (IsProduct({0x6801, 0x6816, 0x6805, 0x6807, 0x6817, 0x6802, 0x6814, 0x6831, 0x6824, 0x6803}) ||
        IsProduct({0x6815, 0x6822}))
        return Run({Sel(0, &DS::SetDeviceLanguageWord2Low16)});
    // 0x6804
    if (IsProduct({0x6804}))
        return Run({
            Sel(0, &DS::SetDeviceLanguageWord2Low16),
            Sel(2, &DS::SetOverlaySensitivityWord1Bits12To15),
        });
    // Language, equalizer, VOX and overlay
    if (IsProduct({0x6806}) ||
        IsProduct({0x6800, 0x6829, 0x6830, 0x683A, 0x6846, 0x6847, 0x6848, 0x6A04, 0x6A01, 0x6A02, 0x6A03,
                   0x6828, 0x6810}) ||
        IsProduct({0x6838}))
        return Run({
            Sel(0, &DS::SetDeviceLanguageWord2Low16),
            Sel(1, &DS::SetAudioEqualizerWord1Bits4To7),
            Sel(4, &DS::SetVoxSensitivityWord1Bits8To11),
            Sel(6, &DS::SetOverlaySensitivityWord1Bits12To15),
        });
    // 0x6840, 0x6839
    if (IsProduct({0x6840, 0x6839}))
        return Run({
            Sel(0, &DS::SetDeviceLanguageWord2Low16),
            Sel(3, &DS::SetVoxSensitivityWord1Bits8To11),
        });
    // 0x6808: two languages
    if (IsProduct({0x6808}))
        return Run({
            Sel(0, &DS::SetDeviceLanguageWord2TwoChoice),
            Sel(1, &DS::SetAudioEqualizerWord1Bits4To7),
            Sel(4, &DS::SetVoxSensitivityWord1Bits8To11),
            Sel(6, &DS::SetOverlaySensitivityWord1Bits12To15),
        });
    // 0x6821, 0x6825, 0x6812
    if (IsProduct({0x6821, 0x6825, 0x6812}))
        return Run({
            Sel(0, &DS::SetDeviceLanguageWord2Low16),
            Sel(3, &DS::SetVoxSensitivityWord1Bits8To11),
            Sel(5, &DS::SetOverlaySensitivityWord1Bits12To15),
        });
    // No 0x68xx or 0x6Axx product listed here matched, so the chain moves on to ApplyFamily5630.
    return false;
}

// Apart from 0x5553, every product here stores the overlay in bits 11 to 13 of word 1. 0x5600
// additionally keeps a second overlay field in bits 7 to 9.
bool GridPickRules::ApplyFamily5630()
{
    // 0x5630, 0x5632
    if (IsProduct({0x5630, 0x5632}))
        return Run({SelPlus(0, &DS::SetOverlaySensitivityWord1Bits11To13, 1)});
    // 0x5553
    if (IsProduct({0x5553}))
        return Run({
            Sel(0, &DS::SetAudioEqualizerWord1Bits4To6),
            Sel(4, &DS::SetDeviceLanguageWord2),
        });
    // 0x5600
    if (IsProduct({0x5600}))
        return Run({
            Sel(0, &DS::SetDeviceLanguageWord2),
            SelPlus(5, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
            SelPlus(7, &DS::SetOverlaySensitivityWord1Bits11To13, 1),
        });
    // 0x6510, 0x6500
    if (IsProduct({0x6510, 0x6500}))
        return Run({
            Sel(0, &DS::SetAudioEqualizerWord1Bits4To6),
            SelPlus(4, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
            SelPlus(6, &DS::SetOverlaySensitivityWord1Bits11To13, 1),
        });
    // Returning false hands the product to ApplyFamily3170.
    return false;
}

bool GridPickRules::ApplyFamily3170()
{
    // The level is read once and shared by the 0x3211 branch and the 0x3212 group.
    const int level = m_inputs.variantLevel;
    // Levels 0 to 7 count as low and 8 to 15 as high. A negative level or one above 15 is neither.
    // For example, level 9 gives levelHigh.
    const bool levelLow = level >= 0 && level <= 7;
    const bool levelHigh = level >= 8 && level <= 15;
    // 0x3170
    if (IsProduct({0x3170}))
        return Run({
            Sel(0, &DS::SetDeviceLanguageWord3),
            Sel(1, &DS::SetAudioEqualizerWord3Bits11To14),
            SelPlus(11, &DS::SetVoxSensitivityWord1Bits0To2, 1),
            Sel(12, &DS::SetSmartVolumeControlWord1Bits3To5),
            SelPlus(14, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
        });
    // 0x3264
    if (IsProduct({0x3264}))
        return Run({
            Sel(0, &DS::SetDeviceLanguageWord3),
            Sel(1, &DS::SetAudioEqualizerWord3Bits11To14),
            SelPlus(13, &DS::SetVoxSensitivityWord1Bits0To2, 1),
            Sel(14, &DS::SetSmartVolumeControlWord1Bits3To5),
            SelPlus(16, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
        });
    // 0x3211 by variant and level; the lower rows sit one lower without variant 4
    if (IsProduct({0x3211}))
    {
        // The shift is 0 for variant 4 and 1 otherwise. For a low level, variant 4 puts VOX, smart
        // volume and overlay at rows 10, 11 and 13. Any other variant puts them at 11, 12 and 14.
        const int shift = m_inputs.variantA == 4 ? 0 : 1;
        if (levelLow)
            return Run({
                Sel(0, &DS::SetDeviceLanguageWord3),
                Sel(1, &DS::SetAudioEqualizerWord3Bits11To14),
                SelPlus(10 + shift, &DS::SetVoxSensitivityWord1Bits0To2, 1),
                Sel(11 + shift, &DS::SetSmartVolumeControlWord1Bits3To5),
                SelPlus(13 + shift, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
            });
        // The high level inserts a Speakers row at 2 and moves the equalizer to row 3. This pushes
        // VOX and the rows after it down by two. Picking a speaker also runs
        // SpeakersWord4Bits0To3.
        if (levelHigh)
            return Run({
                Sel(0, &DS::SetDeviceLanguageWord3),
                Sel(2, &DS::SetSpeakerTypeWord4Bits0To3, &GridPickRules::SpeakersWord4Bits0To3),
                Sel(3, &DS::SetAudioEqualizerWord3Bits11To14),
                SelPlus(12 + shift, &DS::SetVoxSensitivityWord1Bits0To2, 1),
                Sel(13 + shift, &DS::SetSmartVolumeControlWord1Bits3To5),
                SelPlus(15 + shift, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
            });
        // When the level is outside 0 to 15, no rows are run. Returning true still claims the
        // product, so the chain stops here instead of falling through.
        return true;
    }
    // 0x3215
    if (IsProduct({0x3215}))
        return Run({
            Sel(0, &DS::SetDeviceLanguageWord3),
            Sel(3, &DS::SetAudioEqualizerWord3Bits11To14),
            SelPlus(12, &DS::SetVoxSensitivityWord1Bits0To2, 1),
            Sel(13, &DS::SetSmartVolumeControlWord1Bits3To5),
            SelPlus(15, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
        });
    // 0x3212, 0x321A, 0x3216, 0x3219 by level
    if (IsProduct({0x3212, 0x321A, 0x3216, 0x3219}))
    {
        // The same low and high split as 0x3211 applies here, but with no variant shift. The rows
        // are fixed at 13, 14 and 16 for a low level.
        if (levelLow)
            return Run({
                Sel(0, &DS::SetDeviceLanguageWord3),
                Sel(1, &DS::SetAudioEqualizerWord3Bits11To14),
                SelPlus(13, &DS::SetVoxSensitivityWord1Bits0To2, 1),
                Sel(14, &DS::SetSmartVolumeControlWord1Bits3To5),
                SelPlus(16, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
            });
        // For a high level, the Speakers row and the equalizer at row 3 move VOX to 15, smart
        // volume to 16 and overlay to 18.
        if (levelHigh)
            return Run({
                Sel(0, &DS::SetDeviceLanguageWord3),
                Sel(2, &DS::SetSpeakerTypeWord4Bits0To3, &GridPickRules::SpeakersWord4Bits0To3),
                Sel(3, &DS::SetAudioEqualizerWord3Bits11To14),
                SelPlus(15, &DS::SetVoxSensitivityWord1Bits0To2, 1),
                Sel(16, &DS::SetSmartVolumeControlWord1Bits3To5),
                SelPlus(18, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
            });
        // A level outside 0 to 15 claims the product without running any rows, the same as for
        // 0x3211.
        return true;
    }
    // None of the 0x3170 to 0x3219 products matched, so the whole chain returns false.
    return false;
}

// The Premium speakers (stored 9) get the music presets.
void GridPickRules::SpeakersWord4Bits0To3()
{
    // Row 3 is the equalizer row in every Speakers layout that uses this follow-up. The speaker
    // type and current equalizer are taken from m_working, and a stored type of 9 is passed as
    // true.
    SetEqualizer(3, m_working.GetSpeakerTypeWord4Bits0To3() == 9,
                 m_working.GetAudioEqualizerWord3Bits11To14());
}
