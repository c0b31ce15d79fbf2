// Row sets of the chain's last section: the groups from 0x3118 to
// 0x6020/0x6022/0x6024. Every dependent row here follows settings word 24.
#include "gridrows/SettingsGridBuilder.h"
#include "model/DeviceSettings.h"

namespace
{
using enum GridRowKind;
using GridOptionList::LowMediumHigh;

// The word-14 VOX sensitivity row paired with the LowMediumHigh option list; the 0x562x sets and
// 0x6400 list it under this name, while the 0x54xx and 0x60xx sets list the bare row kind.
constexpr GridRow kVoxSensitivityLowMediumHigh{VoxSensitivity_GetVoxSensitivityWord14, LowMediumHigh};

// clang-format off
constexpr GridRow k3118[] = {
    UnitLanguage_GetDeviceLanguageWord3, AudioBoost_Word0Bit10, VoxPhone_Word0Bit0, HdIntercom_Word0Bit11,
    VoicePrompt_Word0Bit3, Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    VaroduvVolumeManagement_Word1Bit6, IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9};
constexpr GridRow k3800[] = {
    UnitLanguage_GetDeviceLanguageWord3, VoicePrompt_Word0Bit3, Sidetone_Word0Bit8, FmStationGuide_Word0Bit12,
    RevuIntercomVoxSensitivity_GetOverlaySensitivityWord1Bits7To9, RevuReachOut_Word3Bit10};
// 0x3136: FM Radio and Smartphone Connection from 1.2
constexpr GridRow k3136[] = {
    UnitLanguage_GetDeviceLanguageWord3, VoicePrompt_Word0Bit3, Sidetone_Word0Bit8, FmStationGuide_Word0Bit12,
    VaroduvVolumeManagement_Word1Bit6, IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9,
    FmRadioFeature_Word39, SmartphoneConnection_Word40};
// 0x3142, 0x3143: FM Radio and Smartphone Connection from 1.0 number 5
constexpr GridRow k3142[] = {
    UnitLanguage_GetDeviceLanguageWord3, Sidetone_Word0Bit8, FmStationGuide_Word0Bit12,
    RirurivuVolumeManagement_Word1Bit6, MicrophoneSensitivity_GetOverlaySensitivityWord1Bits7To9,
    FmRadioFeature_Word39, SmartphoneConnection_Word40};

// Legacy-field headsets: 0x5710 and its relatives
constexpr GridRow k5710Before12[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, HdIntercom_Word20, VoicePrompt_m_voicePrompt,
    HighQualityA2dp_m_highQualityA2dp, Sidetone_m_sidetone, Zarerozo_m_zarerozoOff};
// Equals k5710Before12 with the FM station guide inserted as row 5, so each later row moves down
// by one; 0x5710 switches to it at 1.2, 0x5910 and 0x5920 at 1.1.
constexpr GridRow k5710From12[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, HdIntercom_Word20, VoicePrompt_m_voicePrompt,
    FmStationGuide_Word21, HighQualityA2dp_m_highQualityA2dp, Sidetone_m_sidetone, Zarerozo_m_zarerozoOff};
constexpr GridRow k5623Before20[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, HdIntercom_Word20,
    kVoxSensitivityLowMediumHigh, VoicePrompt_m_voicePrompt, HighQualityA2dp_m_highQualityA2dp,
    Sidetone_m_sidetone, Zarerozo_m_zarerozoOff};
// The word-24 switch sits at row 3, and the three rows after it, audio source priority, HD voice
// and HD intercom at rows 4 to 6, are the ones 0x5623 disables while word 24 is non-zero.
constexpr GridRow k5623From20[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24, AudioSourcePriority_Word23,
    HdVoice_Word22, HdIntercom_Word20, kVoxSensitivityLowMediumHigh, VoicePrompt_m_voicePrompt, Sidetone_m_sidetone,
    Zarerozo_m_zarerozoOff};
// Placed by 0x5622 and 0x5624 before 1.1; unlike the 0x5710 sets it has no sidetone row.
constexpr GridRow k5622Before11[] = {
    AudioBoost_Word18, SmartVolumeControl_GetSmartVolumeControlWord16, VoxPhone_m_voxPhone,
    VoxIntercom_m_voxIntercom, HdIntercom_Word20, VoicePrompt_m_voicePrompt, HighQualityA2dp_m_highQualityA2dp,
    Zarerozo_m_zarerozoOff};
// Adds the VOX sensitivity row as row 5 for firmware from 1.1 until 2.0.
constexpr GridRow k5622Before20[] = {
    AudioBoost_Word18, SmartVolumeControl_GetSmartVolumeControlWord16, VoxPhone_m_voxPhone,
    VoxIntercom_m_voxIntercom, HdIntercom_Word20, kVoxSensitivityLowMediumHigh, VoicePrompt_m_voicePrompt,
    HighQualityA2dp_m_highQualityA2dp, Zarerozo_m_zarerozoOff};
// Only 0x5622 takes this set from 2.0: its word-24 switch is row 4, so the disabled rows are 5 to
// 7 rather than the 4 to 6 of the other 2.0 sets.
constexpr GridRow k5622From20[] = {
    AudioBoost_Word18, SmartVolumeControl_GetSmartVolumeControlWord16, VoxPhone_m_voxPhone,
    VoxIntercom_m_voxIntercom, Rirurivu_Word24, AudioSourcePriority_Word23, HdVoice_Word22, HdIntercom_Word20,
    kVoxSensitivityLowMediumHigh, VoicePrompt_m_voicePrompt, FmStationGuide_Word21, Zarerozo_m_zarerozoOff};
// The 0x5624 set from 2.0 has no word-24 row, so audio source priority, HD voice and HD intercom
// land at rows 4 to 6, which are the rows it disables.
constexpr GridRow k5624From20[] = {
    AudioBoost_Word18, SmartVolumeControl_GetSmartVolumeControlWord16, VoxPhone_m_voxPhone,
    VoxIntercom_m_voxIntercom, AudioSourcePriority_Word23, HdVoice_Word22, HdIntercom_Word20,
    kVoxSensitivityLowMediumHigh, VoicePrompt_m_voicePrompt, Zarerozo_m_zarerozoOff};
// 0x5524 before 1.1; the next set adds the FM station guide as row 2.
constexpr GridRow k5524Before11[] = {
    AudioBoost_Word18, VoicePrompt_m_voicePrompt, HighQualityA2dp_m_highQualityA2dp, Zarerozo_m_zarerozoOff};
// Also placed whole for 0x5536 and 0x5522, whatever their firmware.
constexpr GridRow k5524Before20[] = {
    AudioBoost_Word18, VoicePrompt_m_voicePrompt, FmStationGuide_Word21, HighQualityA2dp_m_highQualityA2dp,
    Zarerozo_m_zarerozoOff};
// The word-24 switch is row 1 here, so only audio source priority and HD voice at rows 2 and 3
// follow it.
constexpr GridRow k5524From20[] = {
    AudioBoost_Word18, Rirurivu_Word24, AudioSourcePriority_Word23, HdVoice_Word22, VoicePrompt_m_voicePrompt,
    FmStationGuide_Word21, Zarerozo_m_zarerozoOff};

// Small units: voice prompt, FM station guide, Zarerozo
constexpr GridRow k3030[] = {VoicePrompt_m_voicePrompt, FmStationGuide_Word21, Zarerozo_m_zarerozoOff};
// Variant-A 4 of 0x3032 and 0x3050 gets no FM station guide row.
constexpr GridRow k3032Variant4[] = {VoicePrompt_m_voicePrompt, Zarerozo_m_zarerozoOff};
constexpr GridRow k6210Before20[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, HdIntercom_Word20, VoicePrompt_m_voicePrompt,
    FmStationGuide_Word21, HighQualityA2dp_m_highQualityA2dp, Zarerozo_m_zarerozoOff};
// As in the 0x5623 set from 2.0, rows 4 to 6 follow the word-24 switch at row 3.
constexpr GridRow k6210From20[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24, AudioSourcePriority_Word23,
    HdVoice_Word22, HdIntercom_Word20, VoicePrompt_m_voicePrompt, FmStationGuide_Word21, Zarerozo_m_zarerozoOff};
// 0x6400 has no firmware split; the set is k6210From20 with the VOX sensitivity row inserted at
// row 7, leaving rows 4 to 6 dependent.
constexpr GridRow k6400[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24, AudioSourcePriority_Word23,
    HdVoice_Word22, HdIntercom_Word20, kVoxSensitivityLowMediumHigh, VoicePrompt_m_voicePrompt,
    FmStationGuide_Word21, Zarerozo_m_zarerozoOff};
// Single-row sets: 0x5560 and 0x5562 show only the FM station guide, 0x5564 and 0x4050 only the
// word-1 language row.
constexpr GridRow k5560[] = {FmStationGuide_Word21};
constexpr GridRow k5564[] = {UnitLanguage_GetDeviceLanguageWord1};

// 0x54xx headsets with the Varoduv switch in word 24
constexpr GridRow k5410Before11[] = {
    AudioBoost_Word18, SmartVolumeControl_GetSmartVolumeControlWord16, VoxPhone_m_voxPhone, Varoduv_Word24,
    VoxSensitivity_GetVoxSensitivityWord14, VoicePrompt_m_voicePrompt, Sidetone_m_sidetone};
// Adds HD voice as row 4; from 1.1 until 2.0, 0x5410 disables that one row while word 24, shown at
// row 3, is non-zero.
constexpr GridRow k5410Before20[] = {
    AudioBoost_Word18, SmartVolumeControl_GetSmartVolumeControlWord16, VoxPhone_m_voxPhone, Varoduv_Word24,
    HdVoice_Word22, VoxSensitivity_GetVoxSensitivityWord14, VoicePrompt_m_voicePrompt, Sidetone_m_sidetone};
// Varoduv is row 4, so rows 5 to 7 follow it; also placed by 0x5412 with variant-A 4 from 1.2 and
// by 0x5418 with variant-A 4.
constexpr GridRow k5410From20[] = {
    AudioBoost_Word18, SmartVolumeControl_GetSmartVolumeControlWord16, VoxPhone_m_voxPhone,
    VoxIntercom_m_voxIntercom, Varoduv_Word24, AudioSourcePriority_Word23, HdVoice_Word22, HdIntercom_Word20,
    VoxSensitivity_GetVoxSensitivityWord14, VoicePrompt_m_voicePrompt, Sidetone_m_sidetone, Zarerozo_m_zarerozoOff};
// Rows 5 and 6, audio source priority and HD intercom, follow the Varoduv switch at row 4.
constexpr GridRow k5412Before11[] = {
    AudioBoost_Word18, SmartVolumeControl_GetSmartVolumeControlWord16, VoxPhone_m_voxPhone,
    VoxIntercom_m_voxIntercom, Varoduv_Word24, AudioSourcePriority_Word23, HdIntercom_Word20,
    VoxSensitivity_GetVoxSensitivityWord14, VoicePrompt_m_voicePrompt, FmStationGuide_Word21, Sidetone_m_sidetone,
    Zarerozo_m_zarerozoOff};
// k5412Before11 with HD voice inserted as row 6, so three rows, 5 to 7, follow word 24.
constexpr GridRow k5412Before12[] = {
    AudioBoost_Word18, SmartVolumeControl_GetSmartVolumeControlWord16, VoxPhone_m_voxPhone,
    VoxIntercom_m_voxIntercom, Varoduv_Word24, AudioSourcePriority_Word23, HdVoice_Word22, HdIntercom_Word20,
    VoxSensitivity_GetVoxSensitivityWord14, VoicePrompt_m_voicePrompt, FmStationGuide_Word21, Sidetone_m_sidetone,
    Zarerozo_m_zarerozoOff};
// Has no Varoduv row, and 0x5416 places it before 1.1 with no dependent rows.
constexpr GridRow k5416Before11[] = {
    AudioBoost_Word18, SmartVolumeControl_GetSmartVolumeControlWord16, VoxPhone_m_voxPhone,
    VoxIntercom_m_voxIntercom, AudioSourcePriority_Word23, HdIntercom_Word20, VoxSensitivity_GetVoxSensitivityWord14,
    VoicePrompt_m_voicePrompt, FmStationGuide_Word21, Sidetone_m_sidetone, Zarerozo_m_zarerozoOff};

// 0x60xx headsets; Smart Navi System comes first from its firmware on
constexpr GridRow k6010Before12[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, HdIntercom_Word20,
    VoxSensitivity_GetVoxSensitivityWord14, VoicePrompt_m_voicePrompt, HighQualityA2dp_m_highQualityA2dp,
    Sidetone_m_sidetone, Zarerozo_m_zarerozoOff, EssConfiguration_GetEssConfiguration,
    EssSensitivity_GetEssSensitivity};
// k6010Before12 with the Smart Navi System row first, moving every other row down by one, so the
// nine rows before the ESS pair become ten.
constexpr GridRow k6010From12[] = {
    SmartNaviSystem_Word30, AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, HdIntercom_Word20,
    VoxSensitivity_GetVoxSensitivityWord14, VoicePrompt_m_voicePrompt, HighQualityA2dp_m_highQualityA2dp,
    Sidetone_m_sidetone, Zarerozo_m_zarerozoOff, EssConfiguration_GetEssConfiguration,
    EssSensitivity_GetEssSensitivity};
// The first nine (0x6014 before 1.2) or ten rows of the 0x6010 sets
constexpr int kWithoutEss = 9;
// 0x6028 and its relatives take the first eleven rows
constexpr GridRow k6034[] = {
    RirurivuPlain_Word24, SmartNaviSystem_Word30, AutoOnOff_Word31, AudioBoost_Word18, VoxPhone_m_voxPhone,
    VoxIntercom_m_voxIntercom, HdIntercom_Word20, VoxSensitivity_GetVoxSensitivityWord14, VoicePrompt_m_voicePrompt,
    Sidetone_m_sidetone, Zarerozo_m_zarerozoOff, EssConfiguration_GetEssConfiguration,
    EssSensitivity_GetEssSensitivity};
// Placed whole for 0x6020, 0x6022 and 0x6024 with no rows disabled by word 24.
constexpr GridRow k6020[] = {
    SmartNaviSystem_Word30, VoxPhone_m_voxPhone, VoxSensitivity_GetVoxSensitivityWord14, VoicePrompt_m_voicePrompt,
    Sidetone_m_sidetone, Zarerozo_m_zarerozoOff};
// clang-format on
} // namespace

// Tests its groups in order and places the first match's rows; each match returns true even when
// the set is cut short by a count.
bool SettingsGridBuilder::BuildChainSection6()
{
    // Each helper pairs a set with the rows that follow word 24 in it, so every product sharing
    // the set also disables the same rows.
    auto place5410From20 = [&]
    {
        Place(k5410From20);
        DisableWhileWord24({5, 6, 7});
    };
    auto place5412Before11 = [&]
    {
        Place(k5412Before11);
        DisableWhileWord24({5, 6});
    };
    auto place5412Before12 = [&]
    {
        Place(k5412Before12);
        DisableWhileWord24({5, 6, 7});
    };
    // Without Smart Navi the nine rows before the ESS pair, with it the ten rows that start at
    // Smart Navi; the ESS rows are never placed this way.
    auto place6014 = [&](bool withSmartNavi)
    {
        if (withSmartNavi)
            Place(k6010From12, kWithoutEss + 1);
        else
            Place(k6010Before12, kWithoutEss);
    };

    // 0x3118
    if (IsProduct({0x3118}))
    {
        Place(k3118);
        return true;
    }
    // 0x3800
    if (IsProduct({0x3800}))
    {
        Place(k3800);
        return true;
    }
    // 0x3136
    if (IsProduct({0x3136}))
    {
        // Before 1.2 only the first six rows, dropping FM radio and smartphone connection; e.g.
        // firmware 1.1 places rows 0 to 5.
        Place(k3136, Older(1, 2) ? 6 : 8);
        return true;
    }
    // 0x3142, 0x3143
    if (IsProduct({0x3142, 0x3143}))
    {
        // Before 1.0 number 5 only the first five rows; from then all seven.
        Place(k3142, OlderWithNumber(1, 0, 5) ? 5 : 7);
        return true;
    }
    // 0x5710
    if (IsProduct({0x5710}))
    {
        if (Older(1, 2))
            Place(k5710Before12);
        else
            Place(k5710From12);
        return true;
    }
    // 0x5623
    if (IsProduct({0x5623}))
    {
        // Before 1.1, 0x5623 shares the 0x5710 set used before 1.2.
        if (Older(1, 1))
            Place(k5710Before12);
        else if (Older(2, 0))
            Place(k5623Before20);
        else
        {
            Place(k5623From20);
            DisableWhileWord24({4, 5, 6});
        }
        return true;
    }
    // 0x5622, 0x5624
    if (IsProduct({0x5622, 0x5624}))
    {
        if (Older(1, 1))
            Place(k5622Before11);
        else if (Older(2, 0))
            Place(k5622Before20);
        else if (IsProduct({0x5622}))
        {
            Place(k5622From20);
            DisableWhileWord24({5, 6, 7});
        }
        else
        {
            // 0x5624 has no row for word 24, yet its rows follow it
            Place(k5624From20);
            DisableWhileWord24({4, 5, 6});
        }
        return true;
    }
    // 0x5524
    if (IsProduct({0x5524}))
    {
        if (Older(1, 1))
            Place(k5524Before11);
        else if (Older(2, 0))
            Place(k5524Before20);
        else
        {
            Place(k5524From20);
            DisableWhileWord24({2, 3});
        }
        return true;
    }
    // 0x5536; 0x5522
    if (IsProduct({0x5536, 0x5522}))
    {
        Place(k5524Before20);
        return true;
    }
    // 0x3030
    if (IsProduct({0x3030}))
    {
        Place(k3030);
        return true;
    }
    // 0x3032
    if (IsProduct({0x3032}))
    {
        if (VariantA4())
            Place(k3032Variant4);
        else
            Place(k3030);
        return true;
    }
    // 0x3050
    if (IsProduct({0x3050}))
    {
        // Both branches drop the last row, Zarerozo, from 1.4 on: variant 4 places two rows at 1.3
        // and one at 1.4; otherwise three rows become two.
        if (VariantA4())
            Place(k3032Variant4, Older(1, 4) ? 2 : 1);
        else
            Place(k3030, Older(1, 4) ? 3 : 2);
        return true;
    }
    // 0x3060; 0x3040
    if (IsProduct({0x3060, 0x3040}))
    {
        Place(k3030);
        return true;
    }
    // 0x6210
    if (IsProduct({0x6210}))
    {
        if (Older(2, 0))
            Place(k6210Before20);
        else
        {
            Place(k6210From20);
            DisableWhileWord24({4, 5, 6});
        }
        return true;
    }
    // 0x6400
    if (IsProduct({0x6400}))
    {
        Place(k6400);
        DisableWhileWord24({4, 5, 6});
        return true;
    }
    // 0x5910, 0x5920
    if (IsProduct({0x5910, 0x5920}))
    {
        // The 0x5710 sets, but the FM station guide row appears from 1.1 instead of 1.2.
        if (Older(1, 1))
            Place(k5710Before12);
        else
            Place(k5710From12);
        return true;
    }
    // 0x5560; 0x5562
    if (IsProduct({0x5560, 0x5562}))
    {
        Place(k5560);
        return true;
    }
    // 0x5564; 0x4050
    if (IsProduct({0x5564, 0x4050}))
    {
        Place(k5564);
        return true;
    }
    // 0x5410
    if (IsProduct({0x5410}))
    {
        if (Older(1, 1))
            Place(k5410Before11);
        else if (Older(2, 0))
        {
            Place(k5410Before20);
            DisableWhileWord24({4});
        }
        else
            place5410From20();
        return true;
    }
    // 0x5412
    if (IsProduct({0x5412}))
    {
        // Only from 1.2 with variant-A 4 does 0x5412 take the 0x5410 2.0 set; from 1.1 any other
        // variant keeps k5412Before12.
        if (Older(1, 1))
            place5412Before11();
        else if (Older(1, 2) || !VariantA4())
            place5412Before12();
        else
            place5410From20();
        return true;
    }
    // 0x5414
    if (IsProduct({0x5414}))
    {
        if (Older(1, 1))
            place5412Before11();
        else
            place5412Before12();
        return true;
    }
    // 0x5420
    if (IsProduct({0x5420}))
    {
        place5412Before12();
        return true;
    }
    // 0x5418
    if (IsProduct({0x5418}))
    {
        if (VariantA4())
            place5410From20();
        else
            place5412Before12();
        return true;
    }
    // 0x5416
    if (IsProduct({0x5416}))
    {
        if (Older(1, 1))
            Place(k5416Before11);
        else if (Older(1, 2))
            place5412Before11();
        else
            place5412Before12();
        return true;
    }
    // 0x6010, 0x6012
    if (IsProduct({0x6010, 0x6012}))
    {
        // 0x6010 and 0x6012 place every row, the ESS pair included.
        if (Older(1, 2))
            Place(k6010Before12);
        else
            Place(k6010From12);
        return true;
    }
    // 0x6014, 0x6016
    if (IsProduct({0x6014, 0x6016}))
    {
        // The Smart Navi row appears from 1.2; e.g. firmware 1.1 places nine rows, 1.2 ten.
        place6014(!Older(1, 2));
        return true;
    }
    // 0x6026
    if (IsProduct({0x6026}))
    {
        // 0x6026 always gets the ten-row set with Smart Navi.
        place6014(true);
        return true;
    }
    // 0x6028, 0x6030, 0x6032, 0x6036; 0x6034 with the ESS rows
    if (IsProduct({0x6028, 0x6030, 0x6032, 0x6036, 0x6034}))
    {
        // All thirteen rows for 0x6034; the others stop after row 10, Zarerozo, without the two
        // ESS rows. Rows 1, Smart Navi System, and 6, HD intercom, follow word 24, which the plain
        // row 0 shows.
        Place(k6034, IsProduct({0x6034}) ? 13 : 11);
        DisableWhileWord24({1, 6});
        return true;
    }
    // 0x6018: the 0x6014 sets, changing at 1.1
    if (IsProduct({0x6018}))
    {
        // As 0x6014, but the Smart Navi row appears from 1.1.
        place6014(!Older(1, 1));
        return true;
    }
    // 0x6020, 0x6022, 0x6024
    if (IsProduct({0x6020, 0x6022, 0x6024}))
    {
        Place(k6020);
        return true;
    }
    // This is the last group PlaceProductRows tries, so false here makes Build report that no
    // group names the product.
    return false;
}
