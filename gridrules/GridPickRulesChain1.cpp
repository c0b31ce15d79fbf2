// Pick rules of the products 0x321D, 0x4210, the intercom families 0x4310 to
// 0x4430, the radios 0x3560 to 0x3500 and the 0x3110 family.
#include "gridrules/GridPickRules.h"
#include "model/DeviceSettings.h"
#include "text/TextArrays.h"

using DS = DeviceSettings;

// Only rows 0, 1 and 9 store a value. VoX is stored as index + 1, so index 0 stores 1.
bool GridPickRules::ApplyProduct321D()
{
    if (!IsProduct({0x321D}))
        return false;
    return Run({
        Sel(0, &DS::SetDeviceLanguageWord3),
        Sel(1, &DS::SetAudioEqualizerWord3Bits11To14),
        SelPlus(9, &DS::SetVoxSensitivityWord1Bits0To2, 1),
    });
}

// Blocks are tried in order: 0x4210, the intercom families, the radios, 0x3110, 0x3146, 0x3140,
// then 0x3112. The chain returns false only when none names the product, which lets Apply try
// chain 2.
bool GridPickRules::ApplyChain1()
{
    if (ApplyProduct4210())
        return true;
    // Intercom families: 0x4310 group, 0x4510, 0x4530, 0x4610, 0x2030, 0x4410 group.
    if (IsProduct({0x4310, 0x4350, 0x4330}) || IsProduct({0x4510}) || IsProduct({0x4530}) ||
        IsProduct({0x4610}) || IsProduct({0x2030}) || IsProduct({0x4410, 0x4430}))
        return Run({
            TenMinusSel(1, &DS::SetOverlaySensitivityWord0),
            Sel(4, &DS::SetSmartVolumeControlWord2Bits1To4),
        });
    // Radio 0x3560
    if (IsProduct({0x3560}))
    {
        // Below 1.4.3 there is no row 2, so a microphone pick changes nothing. Volume and
        // microphone store index + 8, so index 0 stores 8.
        if (OlderWithNumber(1, 4, 3))
            return Run({
                SelPlus(0, &DS::SetOverlaySensitivityWord0, 1),
                SelPlus(1, &DS::SetVolume, 8),
            });
        return Run({
            SelPlus(0, &DS::SetOverlaySensitivityWord0, 1),
            SelPlus(1, &DS::SetVolume, 8),
            SelPlus(2, &DS::SetMicrophoneSensitivity, 8),
        });
    }
    // Radio 0x3570
    if (IsProduct({0x3570}))
    {
        // Below 1.4.3 only row 0 is handled, so picks in rows 1 and 2 leave the settings as they
        // are.
        if (OlderWithNumber(1, 4, 3))
            return Run({SelPlus(0, &DS::SetOverlaySensitivityWord0, 1)});
        return Run({
            SelPlus(0, &DS::SetOverlaySensitivityWord0, 1),
            SelPlus(1, &DS::SetVolume, 8),
            SelPlus(2, &DS::SetMicrophoneSensitivity, 8),
        });
    }
    // Radios 0x3540 and 0x3500
    if (IsProduct({0x3540, 0x3500}))
        return Run({SelPlus(0, &DS::SetOverlaySensitivityWord0, 1)});
    // 0x3110 is tested after the radios; when it does not match, 0x3146 and 0x3140 are tried.
    // Those two differ only by one row and the 0x3146 equalizer row.
    if (ApplyProduct3110())
        return true;
    // 0x3146
    if (IsProduct({0x3146}))
        return Run({
            Sel(0, &DS::SetDeviceLanguageWord3),
            SelPlus(10, &DS::SetVoxSensitivityWord1Bits0To2, 1),
            Sel(11, &DS::SetSmartVolumeControlWord1Bits3To5),
            SelPlus(13, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
            Sel(17, &DS::SetAudioEqualizerWord3Bits11To13),
        });
    // 0x3140
    if (IsProduct({0x3140}))
        return Run({
            Sel(0, &DS::SetDeviceLanguageWord3),
            SelPlus(11, &DS::SetVoxSensitivityWord1Bits0To2, 1),
            Sel(12, &DS::SetSmartVolumeControlWord1Bits3To5),
            SelPlus(14, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
        });
    // The 0x3112 result becomes the chain's result.
    return ApplyProduct3112();
}

// Cases are tested in order and the first that holds wins, so each later case also implies the
// earlier firmware bounds. For example, firmware 1.3 fails Older(1, 1) and Older(1, 2) and takes
// the Older(1, 5) rows.
bool GridPickRules::ApplyProduct4210()
{
    if (!IsProduct({0x4210}))
        return false;
    const int mode = m_inputs.deviceMode;
    const int a = m_inputs.variantA;
    const int b = m_inputs.variantB;
    // Both modes share the rows up to firmware 1.5.
    if (Older(1, 1))
        return Run({TenMinusSel(3, &DS::SetOverlaySensitivityWord0)});
    if (Older(1, 2))
        return Run({
            SelPlus(2, &DS::SetMotionSensorSensitivity, 1),
            TenMinusSel(4, &DS::SetOverlaySensitivityWord0),
        });
    if (Older(1, 5))
        return Run({
            TenMinusSel(1, &DS::SetOverlaySensitivityWord0),
            SelPlus(4, &DS::SetMotionSensorSensitivity, 1),
        });
    // Mode 1
    if (mode == 1 && Older(2, 5))
        return Run({
            TenMinusSel(1, &DS::SetOverlaySensitivityWord0),
            Sel(4, &DS::SetSmartVolumeControlWord2Bits1To4),
            SelPlus(5, &DS::SetMotionSensorSensitivity, 1),
        });
    // Mode 1 from 2.5 adds the speaker row 13, whose follow-up switches rows 12 and 14.
    if (mode == 1)
        return Run({
            TenMinusSel(1, &DS::SetOverlaySensitivityWord0),
            Sel(3, &DS::SetSmartVolumeControlWord2Bits1To4),
            SelPlus(4, &DS::SetMotionSensorSensitivity, 1),
            Sel(13, &DS::SetSpeakerTypeWord4Bits10To11, &GridPickRules::SpeakersWord4Bits10To11),
            Sel(14, &DS::SetAudioEqualizerWord4Bits12To14),
        });
    // Other modes
    if (OlderFull(2, 0, RELEASE_TYPE_MAINTENANCE, 3))
        return Run({
            TenMinusSel(1, &DS::SetOverlaySensitivityWord0),
            Sel(4, &DS::SetSmartVolumeControlWord2Bits1To4),
            SelPlus(5, &DS::SetMotionSensorSensitivity, 1),
        });
    // Reached in modes other than 1 when the full version is not below the one OlderFull tests,
    // and firmware is below 2.2.
    if (Older(2, 2))
        return Run({
            TenMinusSel(1, &DS::SetOverlaySensitivityWord0),
            Sel(3, &DS::SetSmartVolumeControlWord2Bits1To4),
            SelPlus(4, &DS::SetMotionSensorSensitivity, 1),
            Sel(14, &DS::SetAudioEqualizerWord4Bits12To14),
        });
    // From 2.2 the equalizer row depends on the variant pair: 4/5 uses 13, 4/6 uses 12, 3/6 uses
    // 13, and any other pair uses 14.
    if (a == 4 && b == 5)
        return Run({
            TenMinusSel(1, &DS::SetOverlaySensitivityWord0),
            Sel(3, &DS::SetSmartVolumeControlWord2Bits1To4),
            SelPlus(4, &DS::SetMotionSensorSensitivity, 1),
            Sel(13, &DS::SetAudioEqualizerWord4Bits12To14),
        });
    // Pairs 4/6 and 3/6 have no motion sensor row.
    if (a == 4 && b == 6)
        return Run({
            TenMinusSel(1, &DS::SetOverlaySensitivityWord0),
            Sel(3, &DS::SetSmartVolumeControlWord2Bits1To4),
            Sel(12, &DS::SetAudioEqualizerWord4Bits12To14),
        });
    if (a == 3 && b == 6)
        return Run({
            TenMinusSel(1, &DS::SetOverlaySensitivityWord0),
            Sel(3, &DS::SetSmartVolumeControlWord2Bits1To4),
            Sel(13, &DS::SetAudioEqualizerWord4Bits12To14),
        });
    return Run({
        TenMinusSel(1, &DS::SetOverlaySensitivityWord0),
        Sel(3, &DS::SetSmartVolumeControlWord2Bits1To4),
        SelPlus(4, &DS::SetMotionSensorSensitivity, 1),
        Sel(14, &DS::SetAudioEqualizerWord4Bits12To14),
    });
}

// Speaker type 0 uses Audio Boost; the other types use the Audio Equalizer.
void GridPickRules::SpeakersWord4Bits10To11()
{
    // Exactly one of rows 12 and 14 is left enabled, chosen by the type just stored.
    if (m_working.GetSpeakerTypeWord4Bits10To11() == 0)
    {
        EnableRow(12);
        DisableRow(14);
        return;
    }
    DisableRow(12);
    EnableRow(14);
}

// Rows move with firmware. VoX is row 10 below 1.1, row 11 from 1.1 to below 2.1, and row 12 from
// 2.1 to below 3.0, where language row 0 also appears. It is row 11 from 3.0 to below 3.1, then
// row 9 or 10 by variant.
bool GridPickRules::ApplyProduct3110()
{
    if (!IsProduct({0x3110}))
        return false;
    if (Older(1, 1))
        return Run({
            SelPlus(10, &DS::SetVoxSensitivityWord1Bits0To2, 1),
            Sel(11, &DS::SetSmartVolumeControlWord1Bits3To5),
            SelPlus(13, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
        });
    if (Older(2, 1))
        return Run({
            SelPlus(11, &DS::SetVoxSensitivityWord1Bits0To2, 1),
            Sel(12, &DS::SetSmartVolumeControlWord1Bits3To5),
            SelPlus(14, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
        });
    if (Older(3, 0))
        return Run({
            Sel(0, &DS::SetDeviceLanguageWord3),
            SelPlus(12, &DS::SetVoxSensitivityWord1Bits0To2, 1),
            Sel(13, &DS::SetSmartVolumeControlWord1Bits3To5),
            SelPlus(15, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
        });
    if (Older(3, 1))
        return Run({
            Sel(0, &DS::SetDeviceLanguageWord3),
            SelPlus(11, &DS::SetVoxSensitivityWord1Bits0To2, 1),
            Sel(12, &DS::SetSmartVolumeControlWord1Bits3To5),
            SelPlus(14, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
        });
    // Variant 4 has its rows one lower than other variants, with the equalizer on row 16 instead
    // of 17.
    if (m_inputs.variantA == 4)
        return Run({
            Sel(0, &DS::SetDeviceLanguageWord3),
            SelPlus(9, &DS::SetVoxSensitivityWord1Bits0To2, 1),
            Sel(10, &DS::SetSmartVolumeControlWord1Bits3To5),
            SelPlus(12, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
            Sel(16, &DS::SetAudioEqualizerWord3Bits11To13),
        });
    return Run({
        Sel(0, &DS::SetDeviceLanguageWord3),
        SelPlus(10, &DS::SetVoxSensitivityWord1Bits0To2, 1),
        Sel(11, &DS::SetSmartVolumeControlWord1Bits3To5),
        SelPlus(13, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
        Sel(17, &DS::SetAudioEqualizerWord3Bits11To13),
    });
}

bool GridPickRules::ApplyProduct3112()
{
    if (!IsProduct({0x3112}))
        return false;
    // Below 1.1 and from 3.0 to 3.1 the rows are the same.
    if (Older(1, 1) || (!Older(3, 0) && Older(3, 1)))
        return Run({
            SelPlus(10, &DS::SetVoxSensitivityWord1Bits0To2, 1),
            Sel(11, &DS::SetSmartVolumeControlWord1Bits3To5),
            SelPlus(13, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
        });
    // Reached from 1.1 up to below 3.0.
    if (Older(3, 0))
        return Run({
            SelPlus(11, &DS::SetVoxSensitivityWord1Bits0To2, 1),
            Sel(12, &DS::SetSmartVolumeControlWord1Bits3To5),
            SelPlus(14, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
        });
    // Reached from 3.1 up to below 3.3, with the equalizer row but no speaker row.
    if (Older(3, 3))
        return Run({
            SelPlus(9, &DS::SetVoxSensitivityWord1Bits0To2, 1),
            Sel(10, &DS::SetSmartVolumeControlWord1Bits3To5),
            SelPlus(12, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
            Sel(16, &DS::SetAudioEqualizerWord3Bits11To13),
        });
    // From 3.3 on, row 15 picks the speaker type and its follow-up resets rows 14 and 16.
    return Run({
        SelPlus(9, &DS::SetVoxSensitivityWord1Bits0To2, 1),
        Sel(10, &DS::SetSmartVolumeControlWord1Bits3To5),
        SelPlus(12, &DS::SetOverlaySensitivityWord1Bits7To9, 1),
        Sel(15, &DS::SetSpeakerTypeWord3Bits14To15, &GridPickRules::SpeakersWord3Bits14To15),
        Sel(16, &DS::SetAudioEqualizerWord3Bits11To13),
    });
}

// Speaker type 0 uses Audio Boost; with any other type the Audio Boost bit is
// set and locked, and the equalizer offers the music presets for type 1.
void GridPickRules::SpeakersWord3Bits14To15()
{
    const int type = m_working.GetSpeakerTypeWord3Bits14To15();
    // Row 16 is rebuilt with the stored equalizer index on each speaker pick, so the option list
    // matches the new type.
    SetEqualizer(16, type == 1, m_working.GetAudioEqualizerWord3Bits11To13());
    if (type == 0)
    {
        // Going back to type 0 enables row 14 but leaves bit 10 of word 0 and row 14's current
        // cell as they are.
        EnableRow(14);
        DisableRow(16);
        return;
    }
    // Bit 10 of word 0 is set first, then row 14 becomes a check box with value "1" and is
    // disabled, so the grid shows the stored bit.
    SetWordBit(0, 0x0400);
    SetCaption(14, g_textAudioBoostCaption);
    SetCheckBox(14, "1");
    DisableRow(14);
    EnableRow(16);
}
