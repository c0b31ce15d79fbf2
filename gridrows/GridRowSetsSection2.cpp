// Row sets of the chain's second section: the groups from 0x4310 to
// 0x5443/0x5440.
#include "gridrows/SettingsGridBuilder.h"
#include "model/DeviceSettings.h"

namespace
{
using enum GridRowKind;
using GridOptionList::Languages0To11_16To17;
using GridOptionList::LanguagesBySet;

// clang-format off
// 0x4310 and its relatives: switches of settings word 2
constexpr GridRow kWord2Set[] = {
    Rirurivu_GetRirurivu, IntercomOverlaySensitivity_GetOverlaySensitivityWord0,
    VaroduvVolumeManagement_GetNavigationAppSupport, AudioBoost_GetAudioBoostWord2Bit7,
    SmartVolumeControl_GetSmartVolumeControlWord2Bits1To4, VoxPhone_GetVoxPhoneWord2Bit15, HdIntercom_GetHdIntercom,
    EightWayIntercom_GetEightWayIntercom, VoicePrompt_GetVoicePromptWord2Bit10,
    FmStationGuide_GetFmStationGuideWord2Bit5, Sidetone_GetSidetone, Zarerozo_GetZarerozo,
    VoiceCommand_GetVoiceCommand, WhiteLedAlwaysOn_GetHdSpeakerAccessoryWord4Bit15};
// Holds the same rows as kWord2Set without the VoxPhone and white-LED rows, twelve in all.
// IntercomOverlaySensitivity and VaroduvVolumeManagement still sit at indices 1 and 2, so the two
// Disable calls in the 0x4410 branch hit the same rows as in the 0x4310 branch.
constexpr GridRow kWord2SetNoVoxPhone[] = {
    Rirurivu_GetRirurivu, IntercomOverlaySensitivity_GetOverlaySensitivityWord0,
    VaroduvVolumeManagement_GetNavigationAppSupport, AudioBoost_GetAudioBoostWord2Bit7,
    SmartVolumeControl_GetSmartVolumeControlWord2Bits1To4, HdIntercom_GetHdIntercom,
    EightWayIntercom_GetEightWayIntercom, VoicePrompt_GetVoicePromptWord2Bit10,
    FmStationGuide_GetFmStationGuideWord2Bit5, Sidetone_GetSidetone, Zarerozo_GetZarerozo,
    VoiceCommand_GetVoiceCommand};

// 0x5424 and its relatives
constexpr GridRow k5424Variant4[] = {
    UnitLanguage_GetDeviceLanguageWord1, AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom,
    Rirurivu_Word24, AudioSourcePriority_Word23, HdVoice_Word22, HdIntercom_Word20,
    VoxSensitivity_GetVoxSensitivityWord14, SmartVolumeControl_GetSmartVolumeControlWord16,
    VoicePrompt_m_voicePrompt, Sidetone_m_sidetone, Zarerozo_m_zarerozoOff};
// Differs from k5424Variant4 only by FmStationGuide_Word21 after VoicePrompt. That row comes after
// HdIntercom, so indices 5 to 7 given to DisableWhileWord24 fit both sets.
constexpr GridRow k5424Other[] = {
    UnitLanguage_GetDeviceLanguageWord1, AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom,
    Rirurivu_Word24, AudioSourcePriority_Word23, HdVoice_Word22, HdIntercom_Word20,
    VoxSensitivity_GetVoxSensitivityWord14, SmartVolumeControl_GetSmartVolumeControlWord16,
    VoicePrompt_m_voicePrompt, FmStationGuide_Word21, Sidetone_m_sidetone, Zarerozo_m_zarerozoOff};
// The 0x5424 set without its leading UnitLanguage row, so every row sits one index lower and
// Rirurivu_Word24 moves from index 4 to 3. This is why the 0x5426 branch passes {4, 5, 6} instead
// of {5, 6, 7}.
constexpr GridRow k5426Variant4[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24, AudioSourcePriority_Word23,
    HdVoice_Word22, HdIntercom_Word20, VoxSensitivity_GetVoxSensitivityWord14,
    SmartVolumeControl_GetSmartVolumeControlWord16, VoicePrompt_m_voicePrompt, Sidetone_m_sidetone,
    Zarerozo_m_zarerozoOff};
// Adds FmStationGuide_Word21 after VoicePrompt to k5426Variant4; indices 0 to 6 are unchanged.
constexpr GridRow k5426Other[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24, AudioSourcePriority_Word23,
    HdVoice_Word22, HdIntercom_Word20, VoxSensitivity_GetVoxSensitivityWord14,
    SmartVolumeControl_GetSmartVolumeControlWord16, VoicePrompt_m_voicePrompt, FmStationGuide_Word21,
    Sidetone_m_sidetone, Zarerozo_m_zarerozoOff};
// Has the equalizer where 0x5424 has AudioBoost and drops the VoxSensitivity and
// SmartVolumeControl rows. Rirurivu_Word24 stays at index 4, so 0x3300 uses the same {5, 6, 7} as
// 0x5424.
constexpr GridRow k3300[] = {
    UnitLanguage_GetDeviceLanguageWord1, AudioEqualizer_GetAudioEqualizerWord1Bits5To8, VoxPhone_m_voxPhone,
    VoxIntercom_m_voxIntercom, Rirurivu_Word24, AudioSourcePriority_Word23, HdVoice_Word22, HdIntercom_Word20,
    VoicePrompt_m_voicePrompt, Sidetone_m_sidetone, Zarerozo_m_zarerozoOff};

// 0x5520 by firmware, and 0x6112 and 0x6114
constexpr GridRow k5520Before11[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, VoxSensitivity_GetVoxSensitivityWord14,
    VoicePrompt_m_voicePrompt, HighQualityA2dp_m_highQualityA2dp, Sidetone_m_sidetone, Zarerozo_m_zarerozoOff};
// Adds HdIntercom_Word20 after VoxIntercom to k5520Before11. None of the three pre-2.0 sets has a
// Rirurivu_Word24 row, and those branches call no DisableWhileWord24.
constexpr GridRow k5520Before13[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, HdIntercom_Word20,
    VoxSensitivity_GetVoxSensitivityWord14, VoicePrompt_m_voicePrompt, HighQualityA2dp_m_highQualityA2dp,
    Sidetone_m_sidetone, Zarerozo_m_zarerozoOff};
// Adds FmStationGuide_Word21 after VoicePrompt to k5520Before13.
constexpr GridRow k5520Before20[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, HdIntercom_Word20,
    VoxSensitivity_GetVoxSensitivityWord14, VoicePrompt_m_voicePrompt, FmStationGuide_Word21,
    HighQualityA2dp_m_highQualityA2dp, Sidetone_m_sidetone, Zarerozo_m_zarerozoOff};
// From 2.0 the set gains Rirurivu_Word24 at index 3, followed by AudioSourcePriority, HdVoice and
// HdIntercom at 4 to 6, and loses HighQualityA2dp.
constexpr GridRow k5520Variant4[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24, AudioSourcePriority_Word23,
    HdVoice_Word22, HdIntercom_Word20, VoxSensitivity_GetVoxSensitivityWord14, VoicePrompt_m_voicePrompt,
    Sidetone_m_sidetone, Zarerozo_m_zarerozoOff};
// Adds FmStationGuide_Word21 after VoicePrompt to k5520Variant4. 0x6112 places this set too.
constexpr GridRow k5520Other[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24, AudioSourcePriority_Word23,
    HdVoice_Word22, HdIntercom_Word20, VoxSensitivity_GetVoxSensitivityWord14, VoicePrompt_m_voicePrompt,
    FmStationGuide_Word21, Sidetone_m_sidetone, Zarerozo_m_zarerozoOff};
// Has no Rirurivu_Word24, HdIntercom or HighQualityA2dp row, and 0x6114's branch disables nothing.
constexpr GridRow k6114[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, VoxSensitivity_GetVoxSensitivityWord14,
    VoicePrompt_m_voicePrompt, FmStationGuide_Word21, Sidetone_m_sidetone, Zarerozo_m_zarerozoOff};

// Equalizer and language sets
constexpr GridRow k5534Variant4[] = {
    AudioEqualizer_GetAudioEqualizerWord1Bits5To8, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24,
    AudioSourcePriority_Word23, HdVoice_Word22, HdIntercom_Word20, HeadsetLanguage_GetDeviceLanguageWord1,
    VoicePrompt_m_voicePrompt, Sidetone_m_sidetone, Zarerozo_m_zarerozoOff};
// Adds FmStationGuide_Word21 after VoicePrompt to k5534Variant4.
constexpr GridRow k5534Other[] = {
    AudioEqualizer_GetAudioEqualizerWord1Bits5To8, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24,
    AudioSourcePriority_Word23, HdVoice_Word22, HdIntercom_Word20, HeadsetLanguage_GetDeviceLanguageWord1,
    VoicePrompt_m_voicePrompt, FmStationGuide_Word21, Sidetone_m_sidetone, Zarerozo_m_zarerozoOff};
// Row 0 is the word 1 bit 13 switch that BuildChainSection2 reads as word1Bit13Clear to disable
// the equalizer at row 1. The language row carries the LanguagesBySet option list rather than the
// row's default.
constexpr GridRow k3420[] = {
    HdSpeakerAccessory_Word1Bit13, AudioEqualizer_GetAudioEqualizerWord1Bits5To8, VoxPhone_m_voxPhone,
    VoxIntercom_m_voxIntercom, Rirurivu_Word24, AudioSourcePriority_Word23, HdVoice_Word22, HdIntercom_Word20,
    {UnitLanguage_GetDeviceLanguageWord1, LanguagesBySet}, VoicePrompt_m_voicePrompt, AdvancedFeatures_Word1Bit12};
// k3420 without its first row, so the equalizer moves to index 0 and Rirurivu_Word24 to 3. The
// branch still disables the equalizer on word 1 bit 13, though this set shows no row for that bit.
constexpr GridRow k3341[] = {
    AudioEqualizer_GetAudioEqualizerWord1Bits5To8, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24,
    AudioSourcePriority_Word23, HdVoice_Word22, HdIntercom_Word20,
    {UnitLanguage_GetDeviceLanguageWord1, LanguagesBySet}, VoicePrompt_m_voicePrompt, AdvancedFeatures_Word1Bit12};
// Has no Rirurivu_Word24 row. Indices 2 and 3, HdVoice and HdIntercom, are what 0x3400 passes to
// DisableWhileWord24.
constexpr GridRow k3400[] = {
    AudioEqualizer_GetAudioEqualizerWord1Bits5To8, VoxPhone_m_voxPhone, HdVoice_Word22, HdIntercom_Word20,
    HeadsetLanguage_GetDeviceLanguageWord1, VoicePrompt_m_voicePrompt};
// From 2.3, Rirurivu_Word24 sits at index 1, directly before HdVoice and HdIntercom at 2 and 3.
constexpr GridRow k4023From23[] = {
    VoxPhone_m_voxPhone, Rirurivu_Word24, HdVoice_Word22, HdIntercom_Word20, HeadsetLanguage_GetDeviceLanguageWord1,
    VoicePrompt_m_voicePrompt};
// 0x4023 before 2.3; 0x6322 adds Rirurivu last
constexpr GridRow k4023Before23[] = {
    VoxPhone_m_voxPhone, HdVoice_Word22, HdIntercom_Word20, HeadsetLanguage_GetDeviceLanguageWord1,
    VoicePrompt_m_voicePrompt, Rirurivu_Word24};
// HdIntercom_Word20 is at index 1, the only index 0x6038 passes to DisableWhileWord24. The set has
// no Rirurivu_Word24 row, and its language row reads bits 4 to 7 of word 1.
constexpr GridRow k6038[] = {
    AudioBoost_Word18, HdIntercom_Word20, Sidetone_m_sidetone, Zarerozo_m_zarerozoOff, SmartNaviSystem_Word30,
    AutoOff_Word1Bit11, SimpleMode_Word1Bit10, VoxPhone_m_voxPhone, VoxSensitivity_GetVoxSensitivityWord14,
    VoicePrompt_m_voicePrompt, Language_Word1Bits4To7};
// 0x321B's branch places this set and disables nothing.
constexpr GridRow k321B[] = {
    AudioEqualizer_GetAudioEqualizerWord1Bits5To8, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom,
    AudioSourcePriority_Word23, HdVoice_Word22, HdIntercom_Word20, HeadsetLanguage_GetDeviceLanguageWord1,
    VoicePrompt_m_voicePrompt, FmStationGuide_Word21, Sidetone_m_sidetone};
// Has no Rirurivu_Word24 row; AudioSourcePriority, HdVoice and HdIntercom at 3 to 5 are the
// DisableWhileWord24 targets. VoxSensitivity reads bits 9 to 11 of word 1 here, not word 14.
constexpr GridRow k6042[] = {
    AudioEqualizer_GetAudioEqualizerWord1Bits5To8, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom,
    AudioSourcePriority_Word23, HdVoice_Word22, HdIntercom_Word20, HeadsetLanguage_GetDeviceLanguageWord1,
    VoicePrompt_m_voicePrompt, Sidetone_m_sidetone, AutoOff_Word1Bit12, VoxSensitivity_GetVoxSensitivityWord1Bits9To11};
// 0x5590: variant 4 takes the first nine rows
constexpr GridRow k5590[] = {
    AudioEqualizer_GetAudioEqualizerWord1Bits5To8, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24,
    AudioSourcePriority_Word23, HdVoice_Word22, HdIntercom_Word20, HeadsetLanguage_GetDeviceLanguageWord1,
    VoicePrompt_m_voicePrompt, FmStationGuide_Word21};
// Two rows, placed by 0x3085 with nothing disabled.
constexpr GridRow k3085[] = {HeadsetLanguage_GetDeviceLanguageWord1, VoicePrompt_m_voicePrompt};
// HD Voice, Voice Prompt and FM Station Guide live in word 0, one of the three
// words this headset is written back with.
constexpr GridRow k5552Variant4[] = {
    AudioEqualizer_GetAudioEqualizerWord1Bits5To8, HdVoice_Word0Bit13, HeadsetLanguage_GetDeviceLanguageWord1,
    VoicePrompt_Word0Bit3};
// Reads the language from word 2 instead of word 1 as in the variant-4 set, and adds FM Station
// Guide from word 0 bit 12.
constexpr GridRow k5552Other[] = {
    AudioEqualizer_GetAudioEqualizerWord1Bits5To8, HdVoice_Word0Bit13, HeadsetLanguage_GetDeviceLanguageWord2,
    VoicePrompt_Word0Bit3, FmStationGuide_Word0Bit12};

// 0x3350 and the later intercom headsets
constexpr GridRow k3350Before31[] = {
    VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24, AudioSourcePriority_Word23, HdVoice_Word22,
    HdIntercom_Word20, HeadsetLanguage_GetDeviceLanguageWord1, VoicePrompt_m_voicePrompt, FmStationGuide_Word21};
// Against the pre-3.1 set, this drops FmStationGuide and adds Sidetone and a VoxSensitivity row
// from word 1 bits 9 to 11. The language row is limited to the Languages0To11_16To17 option list.
constexpr GridRow k3350From31[] = {
    VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24, AudioSourcePriority_Word23, HdVoice_Word22,
    HdIntercom_Word20, {HeadsetLanguage_GetDeviceLanguageWord1, Languages0To11_16To17}, VoicePrompt_m_voicePrompt,
    Sidetone_m_sidetone, VoxSensitivity_GetVoxSensitivityWord1Bits9To11};
// Twelve rows. 0x3370 places the first eleven, leaving out the trailing equalizer, while 0x3410
// places all twelve.
constexpr GridRow k3370From31[] = {
    VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24, AudioSourcePriority_Word23, HdVoice_Word22,
    HdIntercom_Word20, {HeadsetLanguage_GetDeviceLanguageWord1, Languages0To11_16To17}, VoicePrompt_m_voicePrompt,
    FmStationGuide_Word21, Sidetone_m_sidetone, VoxSensitivity_GetVoxSensitivityWord1Bits9To11,
    AudioEqualizer_GetAudioEqualizerWord1Bits5To8};
// Same rows as k3350From31, but the language row keeps its default options.
constexpr GridRow k3380[] = {
    VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24, AudioSourcePriority_Word23, HdVoice_Word22,
    HdIntercom_Word20, HeadsetLanguage_GetDeviceLanguageWord1, VoicePrompt_m_voicePrompt, Sidetone_m_sidetone,
    VoxSensitivity_GetVoxSensitivityWord1Bits9To11};
// Like k3380 but with no language row; Rirurivu_Word24 is still at index 2.
constexpr GridRow k3701[] = {
    VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24, AudioSourcePriority_Word23, HdVoice_Word22,
    HdIntercom_Word20, VoicePrompt_m_voicePrompt, Sidetone_m_sidetone, VoxSensitivity_GetVoxSensitivityWord1Bits9To11};
// Adds FmStationGuide_Word21 after VoicePrompt to k3380.
constexpr GridRow k5441[] = {
    VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24, AudioSourcePriority_Word23, HdVoice_Word22,
    HdIntercom_Word20, HeadsetLanguage_GetDeviceLanguageWord1, VoicePrompt_m_voicePrompt, FmStationGuide_Word21,
    Sidetone_m_sidetone, VoxSensitivity_GetVoxSensitivityWord1Bits9To11};
// The language row is moved to the front, so Rirurivu_Word24 is at 3 and the DisableWhileWord24
// targets are 4 to 6. VoicePrompt comes last.
constexpr GridRow k5443[] = {
    HeadsetLanguage_GetDeviceLanguageWord1, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24,
    AudioSourcePriority_Word23, HdVoice_Word22, HdIntercom_Word20, Sidetone_m_sidetone,
    VoxSensitivity_GetVoxSensitivityWord1Bits9To11, VoicePrompt_m_voicePrompt};
// clang-format on
} // namespace

// Tests the groups top to bottom, and the first IsProduct match places its rows, applies that
// group's disabling and returns true. A product code listed in two groups would therefore only get
// the first.
bool SettingsGridBuilder::BuildChainSection2()
{
    // The comparison yields 0 or 1, kept as an int. It is read once before any branch and feeds
    // the Disable calls of both the 0x4310 and 0x4410 groups.
    const int rirurivuOff = m_working.GetRirurivu() == 0;
    // Holds 1 when bit 13 of word 1 is clear; the 0x3420 and 0x3341 groups use it.
    const int word1Bit13Clear = Bit(1, 13) == 0;

    // 0x4310, 0x4350, 0x4330; 0x4510; 0x4530; 0x4610 with the white LED; 0x2030
    if (IsProduct({0x4310, 0x4350, 0x4330, 0x4510, 0x4530, 0x4610, 0x2030}))
    {
        // kWord2Set has 14 rows. Every listed product except 0x4610 places 13, which leaves out
        // the trailing white-LED row.
        Place(kWord2Set, IsProduct({0x4610}) ? 14 : 13);
        // Rows 1 and 2, IntercomOverlaySensitivity and VaroduvVolumeManagement, are disabled while
        // GetRirurivu returns 0. With Rirurivu on, both flags are 0.
        Disable(1, rirurivuOff);
        Disable(2, rirurivuOff);
        return true;
    }
    // 0x4410, 0x4430
    if (IsProduct({0x4410, 0x4430}))
    {
        // Places all twelve rows; no count is passed.
        Place(kWord2SetNoVoxPhone);
        Disable(1, rirurivuOff);
        Disable(2, rirurivuOff);
        return true;
    }
    // 0x5424, 0x5434, 0x5430, 0x5432, 0x5428
    if (IsProduct({0x5424, 0x5434, 0x5430, 0x5432, 0x5428}))
    {
        // The two candidate sets differ only by the FM Station Guide row, which VariantA4 leaves
        // out.
        if (VariantA4())
            Place(k5424Variant4);
        else
            Place(k5424Other);
        // Indices 5 to 7 are AudioSourcePriority, HdVoice and HdIntercom, the three rows after
        // Rirurivu_Word24 at index 4 in both 0x5424 sets.
        DisableWhileWord24({5, 6, 7});
        return true;
    }
    // 0x5426
    if (IsProduct({0x5426}))
    {
        if (VariantA4())
            Place(k5426Variant4);
        else
            Place(k5426Other);
        // One lower than 0x5424 because the 0x5426 sets lack the leading language row.
        DisableWhileWord24({4, 5, 6});
        return true;
    }
    // 0x3300
    if (IsProduct({0x3300}))
    {
        Place(k3300);
        // k3300 keeps Rirurivu_Word24 at index 4, so the targets match 0x5424.
        DisableWhileWord24({5, 6, 7});
        return true;
    }
    // 0x5520
    if (IsProduct({0x5520}))
    {
        // The firmware bands are tested from the lowest bound up. For example, firmware 1.2 fails
        // Older(1, 1), passes Older(1, 3) and gets k5520Before13.
        if (Older(1, 1))
            Place(k5520Before11);
        else if (Older(1, 3))
            Place(k5520Before13);
        else if (Older(2, 0))
            Place(k5520Before20);
        else
        {
            if (VariantA4())
                Place(k5520Variant4);
            else
                Place(k5520Other);
            // Only the sets from 2.0 on contain Rirurivu_Word24 (index 3), so only this branch
            // calls DisableWhileWord24.
            DisableWhileWord24({4, 5, 6});
        }
        return true;
    }
    // 0x6112
    if (IsProduct({0x6112}))
    {
        // 0x6112 gets the full non-variant 0x5520 set, with no firmware or variant check.
        Place(k5520Other);
        DisableWhileWord24({4, 5, 6});
        return true;
    }
    // 0x6114
    if (IsProduct({0x6114}))
    {
        Place(k6114);
        return true;
    }
    // 0x5534, 0x5538
    if (IsProduct({0x5534, 0x5538}))
    {
        if (VariantA4())
            Place(k5534Variant4);
        else
            Place(k5534Other);
        // Both 0x5534 sets have Rirurivu_Word24 at index 3.
        DisableWhileWord24({4, 5, 6});
        return true;
    }
    // 0x3420, 0x3430; 0x3340
    if (IsProduct({0x3420, 0x3430, 0x3340}))
    {
        Place(k3420);
        // Row 1 is the equalizer; it is disabled while word 1 bit 13, shown as the switch in row
        // 0, is clear.
        Disable(1, word1Bit13Clear);
        // The extra first row puts Rirurivu_Word24 at index 4, so the targets are 5 to 7.
        DisableWhileWord24({5, 6, 7});
        return true;
    }
    // 0x3341, 0x3342, 0x3343
    if (IsProduct({0x3341, 0x3342, 0x3343}))
    {
        Place(k3341);
        // Same bit rule as 0x3420, but here the equalizer is at index 0.
        Disable(0, word1Bit13Clear);
        DisableWhileWord24({4, 5, 6});
        return true;
    }
    // 0x3400
    if (IsProduct({0x3400}))
    {
        Place(k3400);
        DisableWhileWord24({2, 3});
        return true;
    }
    // 0x4023
    if (IsProduct({0x4023}))
    {
        // Firmware 2.3 and later take the set with Rirurivu_Word24 at index 1.
        if (!Older(2, 3))
        {
            Place(k4023From23);
            DisableWhileWord24({2, 3});
            return true;
        }
        // A count of 5 stops before Rirurivu_Word24 at index 5, so firmware before 2.3 shows no
        // Rirurivu row. Indices 1 and 2 are HdVoice and HdIntercom.
        Place(k4023Before23, 5);
        DisableWhileWord24({1, 2});
        return true;
    }
    // 0x6322: Rirurivu last
    if (IsProduct({0x6322}))
    {
        // Places all six rows, so Rirurivu_Word24 appears last while the disabled indices stay 1
        // and 2.
        Place(k4023Before23);
        DisableWhileWord24({1, 2});
        return true;
    }
    // 0x3052, 0x3072, 0x3082
    if (IsProduct({0x3052, 0x3072, 0x3082}))
    {
        // Same placement and disabling as 0x4023 before 2.3.
        Place(k4023Before23, 5);
        DisableWhileWord24({1, 2});
        return true;
    }
    // 0x6038, 0x6039
    if (IsProduct({0x6038, 0x6039}))
    {
        Place(k6038);
        DisableWhileWord24({1});
        return true;
    }
    // 0x321B
    if (IsProduct({0x321B}))
    {
        Place(k321B);
        return true;
    }
    // 0x6042
    if (IsProduct({0x6042}))
    {
        Place(k6042);
        // The targets are AudioSourcePriority, HdVoice and HdIntercom, since k6042 has no
        // Rirurivu_Word24 row.
        DisableWhileWord24({3, 4, 5});
        return true;
    }
    // 0x5590
    if (IsProduct({0x5590}))
    {
        // k5590 ends with FmStationGuide_Word21 at index 9, and the count of 9 leaves it out for
        // variant 4.
        Place(k5590, VariantA4() ? 9 : 10);
        DisableWhileWord24({4, 5, 6});
        return true;
    }
    // 0x3085
    if (IsProduct({0x3085}))
    {
        Place(k3085);
        return true;
    }
    // 0x5552
    if (IsProduct({0x5552}))
    {
        if (VariantA4())
            Place(k5552Variant4);
        else
            Place(k5552Other);
        // Index 1 is HdVoice_Word0Bit13 in both 0x5552 sets.
        DisableWhileWord24({1});
        return true;
    }
    // 0x3350, 0x3360
    if (IsProduct({0x3350, 0x3360}))
    {
        // Before 3.1, 0x3350 and 0x3360 take the first eight rows of k3350Before31, leaving out
        // FmStationGuide at index 8. 0x3370 keeps that row.
        if (Older(3, 1))
            Place(k3350Before31, 8);
        else
            Place(k3350From31);
        // Both candidate sets have Rirurivu_Word24 at index 2.
        DisableWhileWord24({3, 4, 5});
        return true;
    }
    // 0x3370
    if (IsProduct({0x3370}))
    {
        // Before 3.1, 0x3370 places all nine rows; from 3.1 the count of 11 cuts the trailing
        // equalizer of k3370From31.
        if (Older(3, 1))
            Place(k3350Before31);
        else
            Place(k3370From31, 11);
        DisableWhileWord24({3, 4, 5});
        return true;
    }
    // 0x3410: the 0x3370 set from 3.1 with the equalizer last
    if (IsProduct({0x3410}))
    {
        // Places all twelve rows, equalizer included.
        Place(k3370From31);
        DisableWhileWord24({3, 4, 5});
        return true;
    }
    // 0x3380
    if (IsProduct({0x3380}))
    {
        Place(k3380);
        DisableWhileWord24({3, 4, 5});
        return true;
    }
    // 0x3701
    if (IsProduct({0x3701}))
    {
        Place(k3701);
        DisableWhileWord24({3, 4, 5});
        return true;
    }
    // 0x5441, 0x5451
    if (IsProduct({0x5441, 0x5451}))
    {
        Place(k5441);
        DisableWhileWord24({3, 4, 5});
        return true;
    }
    // 0x5443, 0x5440
    if (IsProduct({0x5443, 0x5440}))
    {
        // k5443's leading language row shifts the targets to 4 to 6.
        Place(k5443);
        DisableWhileWord24({4, 5, 6});
        return true;
    }
    // No group in this section matched, and no rows were placed.
    return false;
}
