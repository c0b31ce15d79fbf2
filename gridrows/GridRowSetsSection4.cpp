// Row sets of the chain's fourth section: the groups from 0x3146 to 0x3264.
#include "gridrows/SettingsGridBuilder.h"
#include "model/DeviceSettings.h"

#include <array>

namespace
{
using enum GridRowKind;
using GridOptionList::ChineseDialects;
using GridOptionList::EqSet;
using GridOptionList::Languages0To2;
using GridOptionList::Languages0To5_16_22;
using GridOptionList::Languages0To8_11To12;
using GridOptionList::MusicEqSet;

// clang-format off
// Headsets with settings in bits of words 0, 1 and 3
constexpr GridRow k3146[] = {
    UnitLanguage_GetDeviceLanguageWord3, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1,
    BluetoothIntercomRirurivu_Word1Bit11, HdIntercom_Word0Bit11, VoicePrompt_Word0Bit3, HighQualityA2dp_Word0Bit5,
    Sidetone_Word0Bit8, Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5, VaroduvVolumeManagement_Word1Bit6,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9, VoiceCommand_Word1Bit10, AudioBoost_Word0Bit10,
    HdSpeakerAccessory_Word3Bit10, AudioEqualizer_GetAudioEqualizerWord3Bits11To13};
// Same rows as the first sixteen of k3146, except that Audio Boost moves to index 1. That shift
// puts HdIntercom at index 5, which is the index the 0x3140 branch disables, so any reordering
// here must move that Disable call too.
constexpr GridRow k3140[] = {
    UnitLanguage_GetDeviceLanguageWord3, AudioBoost_Word0Bit10, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1,
    BluetoothIntercomRirurivu_Word1Bit11, HdIntercom_Word0Bit11, VoicePrompt_Word0Bit3, HighQualityA2dp_Word0Bit5,
    Sidetone_Word0Bit8, Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5, VaroduvVolumeManagement_Word1Bit6,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9, VoiceCommand_Word1Bit10};
// Fifteen rows, with Guest Mode and without the word 1 bit 11 intercom row. HdIntercom sits at
// index 3 here, and neither branch that places this set disables any row.
constexpr GridRow k3112Before11[] = {
    AudioBoost_Word0Bit10, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1, HdIntercom_Word0Bit11, VoicePrompt_Word0Bit3,
    HighQualityA2dp_Word0Bit5, Sidetone_Word0Bit8, Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12,
    GuestMode_Word0Bit15, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5, VaroduvVolumeManagement_Word1Bit6,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9, VoiceCommand_Word1Bit10};
// The pre-1.1 set plus BluetoothIntercomRirurivu at index 3, which pushes HdIntercom to index 4.
// The 0x3112, 0x3114 and 0x3127 branches all disable index 4, so they depend on this order.
constexpr GridRow k3112Before30[] = {
    AudioBoost_Word0Bit10, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1, BluetoothIntercomRirurivu_Word1Bit11,
    HdIntercom_Word0Bit11, VoicePrompt_Word0Bit3, HighQualityA2dp_Word0Bit5, Sidetone_Word0Bit8,
    Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12, GuestMode_Word0Bit15,
    VoxSensitivity_GetVoxSensitivityWord1Bits0To2, SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5,
    VaroduvVolumeManagement_Word1Bit6, IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9,
    VoiceCommand_Word1Bit10};
// k3112Before30 without Guest Mode. Guest Mode came after index 4, so HdIntercom stays at index 4
// and the same Disable(4, ...) still hits it.
constexpr GridRow k3112Before31[] = {
    AudioBoost_Word0Bit10, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1, BluetoothIntercomRirurivu_Word1Bit11,
    HdIntercom_Word0Bit11, VoicePrompt_Word0Bit3, HighQualityA2dp_Word0Bit5, Sidetone_Word0Bit8,
    Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5, VaroduvVolumeManagement_Word1Bit6,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9, VoiceCommand_Word1Bit10};
// Seventeen rows, with Audio Boost moved to just before the accessory and equalizer rows.
// HdIntercom is therefore index 3, Audio Boost 14 and the equalizer 16: the three indices the
// 3.1-to-3.3 branch of 0x3112 disables.
constexpr GridRow k3112Before33[] = {
    VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1, BluetoothIntercomRirurivu_Word1Bit11, HdIntercom_Word0Bit11,
    VoicePrompt_Word0Bit3, HighQualityA2dp_Word0Bit5, Sidetone_Word0Bit8, Zarerozo_Word0Bit9,
    FmStationGuide_Word0Bit12, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5, VaroduvVolumeManagement_Word1Bit6,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9, VoiceCommand_Word1Bit10, AudioBoost_Word0Bit10,
    HdSpeakerAccessory_Word3Bit10, AudioEqualizer_GetAudioEqualizerWord3Bits11To13};
// From 3.3 the speaker type replaces the accessory; the equalizer's list follows it
constexpr std::array<GridRow, 17> k3112From33 = {
    VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1, BluetoothIntercomRirurivu_Word1Bit11, HdIntercom_Word0Bit11,
    VoicePrompt_Word0Bit3, HighQualityA2dp_Word0Bit5, Sidetone_Word0Bit8, Zarerozo_Word0Bit9,
    FmStationGuide_Word0Bit12, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5, VaroduvVolumeManagement_Word1Bit6,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9, VoiceCommand_Word1Bit10, AudioBoost_Word0Bit10,
    Speakers_GetSpeakerTypeWord3Bits14To15, AudioEqualizer_GetAudioEqualizerWord3Bits11To13};

// Small units: channel or language, voice prompt and a few switches
constexpr GridRow k3128[] = {
    ChannelSetting_GetChannelSetting, VoicePrompt_Word0Bit3, Sidetone_Word0Bit8, Zarerozo_Word0Bit9,
    FmStationGuide_Word0Bit12};
// Four rows. k3124Other below is this set with FmStationGuide inserted before Voice Command, so
// variant A4 units of 0x3124, 0x3126 and 0x3144, and every 0x3152, go without the FM station guide
// row.
constexpr GridRow k3124Variant4[] = {
    UnitLanguage_GetDeviceLanguageWord3, VoicePrompt_Word0Bit3, Sidetone_Word0Bit8, VoiceCommand_Word1Bit10};
constexpr GridRow k3124Other[] = {
    UnitLanguage_GetDeviceLanguageWord3, VoicePrompt_Word0Bit3, Sidetone_Word0Bit8, FmStationGuide_Word0Bit12,
    VoiceCommand_Word1Bit10};
// Three rows with FmStationGuide last, so the 0x3150 branch can drop it for variant A4 by placing
// only the first two.
constexpr GridRow k3150[] = {
    UnitLanguage_GetDeviceLanguageWord1Bits4To7, VoicePrompt_Word0Bit3, FmStationGuide_Word0Bit12};

// 0x68xx units: language in word 2, switches read through their accessors
constexpr GridRow k6814[] = {
    HeadsetLanguage_GetDeviceLanguageWord2Low16, VoicePrompt_GetVoicePromptWord0Bit1, AdaptiveLight_GetAdaptiveLight};
// Four rows, placed whole only by the 0x6804 branch; the intercom VOX sensitivity row here reads
// word 1 bits 12 to 15 through the overlay-sensitivity accessor.
constexpr GridRow k6804[] = {
    HeadsetLanguage_GetDeviceLanguageWord2Low16, VoicePrompt_GetVoicePromptWord0Bit1,
    RevuIntercomVoxSensitivity_GetOverlaySensitivityWord1Bits12To15, RevuReachOut_GetRevuReachOut};
// Nine rows matching k6800 except for the ChineseDialects list on the language row and the last
// row's kind, AutomaticPowerOff_GetAutoPowerOff rather than AutoOff_GetAutoPowerOff. It is always
// placed whole.
constexpr GridRow k683A[] = {
    {HeadsetLanguage_GetDeviceLanguageWord2Low16, ChineseDialects}, AudioEqualizer_GetAudioEqualizerWord1Bits4To7,
    VoxPhone_GetVoxPhoneWord0Bit0, VoicePrompt_GetVoicePromptWord0Bit1,
    VoxSensitivity_GetVoxSensitivityWord1Bits8To11, VaroduvVolumeManagement_GetVaroduvVolumeManagement,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits12To15, RevuReachOut_GetRevuReachOut,
    AutomaticPowerOff_GetAutoPowerOff};
// 0x6800 takes the first seven or eight rows, 0x6838 all nine
constexpr GridRow k6800[] = {
    HeadsetLanguage_GetDeviceLanguageWord2Low16, AudioEqualizer_GetAudioEqualizerWord1Bits4To7,
    VoxPhone_GetVoxPhoneWord0Bit0, VoicePrompt_GetVoicePromptWord0Bit1,
    VoxSensitivity_GetVoxSensitivityWord1Bits8To11, VaroduvVolumeManagement_GetVaroduvVolumeManagement,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits12To15, RevuReachOut_GetRevuReachOut,
    AutoOff_GetAutoPowerOff};
// Five rows; k6839 below has the same rows and differs only in the Languages0To2 list attached to
// its language row.
constexpr GridRow k6840[] = {
    HeadsetLanguage_GetDeviceLanguageWord2Low16, VoxPhone_GetVoxPhoneWord0Bit0, VoicePrompt_GetVoicePromptWord0Bit1,
    VoxSensitivity_GetVoxSensitivityWord1Bits8To11, RevuReachOut_GetRevuReachOut};
constexpr GridRow k6839[] = {
    {HeadsetLanguage_GetDeviceLanguageWord2Low16, Languages0To2}, VoxPhone_GetVoxPhoneWord0Bit0,
    VoicePrompt_GetVoicePromptWord0Bit1, VoxSensitivity_GetVoxSensitivityWord1Bits8To11,
    RevuReachOut_GetRevuReachOut};
// The first seven rows of k6800 followed by FmStationGuide_GetFmStationGuideWord0Bit3 in place of
// RevuReachOut, eight rows in all.
constexpr GridRow k6806[] = {
    HeadsetLanguage_GetDeviceLanguageWord2Low16, AudioEqualizer_GetAudioEqualizerWord1Bits4To7,
    VoxPhone_GetVoxPhoneWord0Bit0, VoicePrompt_GetVoicePromptWord0Bit1,
    VoxSensitivity_GetVoxSensitivityWord1Bits8To11, VaroduvVolumeManagement_GetVaroduvVolumeManagement,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits12To15, FmStationGuide_GetFmStationGuideWord0Bit3};
// The first seven rows of k6800, except that the language row uses the two-choice word 2 accessor
// instead of the low-16 one.
constexpr GridRow k6808[] = {
    HeadsetLanguage_GetDeviceLanguageWord2TwoChoice, AudioEqualizer_GetAudioEqualizerWord1Bits4To7,
    VoxPhone_GetVoxPhoneWord0Bit0, VoicePrompt_GetVoicePromptWord0Bit1,
    VoxSensitivity_GetVoxSensitivityWord1Bits8To11, VaroduvVolumeManagement_GetVaroduvVolumeManagement,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits12To15};
// Nine rows, placed whole for 0x6821 and 0x6825. The language row is limited to the
// Languages0To5_16_22 list, and Audio Boost is read from word 0 bit 7 rather than bit 10.
constexpr GridRow k6821[] = {
    {HeadsetLanguage_GetDeviceLanguageWord2Low16, Languages0To5_16_22}, VoxPhone_GetVoxPhoneWord0Bit0,
    VoicePrompt_GetVoicePromptWord0Bit1, VoxSensitivity_GetVoxSensitivityWord1Bits8To11,
    VaroduvVolumeManagement_GetVaroduvVolumeManagement,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits12To15, AudioBoost_GetAudioBoostWord0Bit7,
    RevuReachOut_GetRevuReachOut, AutoOnOff_GetAutoOnOff};
// Same shape as k6808, with the UnitLanguage Skip6 row taking the place of the two-choice language
// row.
constexpr GridRow k6811[] = {
    UnitLanguage_GetDeviceLanguageWord2Skip6, AudioEqualizer_GetAudioEqualizerWord1Bits4To7,
    VoxPhone_GetVoxPhoneWord0Bit0, VoicePrompt_GetVoicePromptWord0Bit1,
    VoxSensitivity_GetVoxSensitivityWord1Bits8To11, VaroduvVolumeManagement_GetVaroduvVolumeManagement,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits12To15};
// 0x6812 takes Davo Reach-Out from 1.0 number 4
constexpr GridRow k6812[] = {
    HeadsetLanguage_GetDeviceLanguageWord2Low16, VoxPhone_GetVoxPhoneWord0Bit0, VoicePrompt_GetVoicePromptWord0Bit1,
    VoxSensitivity_GetVoxSensitivityWord1Bits8To11, VaroduvVolumeManagement_GetVaroduvVolumeManagement,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits12To15, RevuReachOut_GetRevuReachOut};

// 0x56xx, 0x55xx and 0x65xx units
constexpr GridRow k5630[] = {VoxSensitivity_GetOverlaySensitivityWord1Bits11To13};
// Five rows with the language row last, unlike k5600, where it comes first.
constexpr GridRow k5553[] = {
    AudioEqualizer_GetAudioEqualizerWord1Bits4To6, HdVoice_Word0Bit13, VoicePrompt_Word0Bit3,
    FmStationGuide_Word0Bit12, HeadsetLanguage_GetDeviceLanguageWord2};
// Nine rows; word 1 bit 10 here is Varoduv volume management, not the Voice Command bit used by
// the 0x31xx sets.
constexpr GridRow k5600[] = {
    HeadsetLanguage_GetDeviceLanguageWord2, VoxPhone_Word0Bit0, HdVoice_Word0Bit13, VoicePrompt_Word0Bit3,
    FmStationGuide_Word0Bit12, VoxSensitivity_GetOverlaySensitivityWord1Bits7To9, VaroduvVolumeManagement_Word1Bit10,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits11To13, RevuReachOut_Word2Bit5};
// k5600 without its language, FM station guide and RevuReachOut rows, with the equalizer from word
// 1 bits 4 to 6 placed in front.
constexpr GridRow k6510[] = {
    AudioEqualizer_GetAudioEqualizerWord1Bits4To6, VoxPhone_Word0Bit0, HdVoice_Word0Bit13, VoicePrompt_Word0Bit3,
    VoxSensitivity_GetOverlaySensitivityWord1Bits7To9, VaroduvVolumeManagement_Word1Bit10,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits11To13};

// 0x3170, 0x321D and 0x3264
constexpr GridRow k3170[] = {
    {HeadsetLanguage_GetDeviceLanguageWord3, Languages0To8_11To12}, AudioEqualizer_GetAudioEqualizerWord3Bits11To14,
    VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1, BluetoothIntercomRirurivu_Word1Bit11, HdIntercom_Word0Bit11,
    HdVoice_Word3Bit10, VoicePrompt_Word0Bit3, Sidetone_Word0Bit8, Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12,
    VoxSensitivity_GetVoxSensitivityWord1Bits0To2, SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5,
    VaroduvVolumeManagement_Word1Bit6, IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9,
    RevuReachOut_Word4Bit9};
// Ten rows: the start of k3170, up to VOX sensitivity, without BluetoothIntercomRirurivu and
// Zarerozo.
constexpr GridRow k321D[] = {
    {HeadsetLanguage_GetDeviceLanguageWord3, Languages0To8_11To12}, AudioEqualizer_GetAudioEqualizerWord3Bits11To14,
    VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1, HdIntercom_Word0Bit11, HdVoice_Word3Bit10, VoicePrompt_Word0Bit3,
    Sidetone_Word0Bit8, FmStationGuide_Word0Bit12, VoxSensitivity_GetVoxSensitivityWord1Bits0To2};
// Seventeen rows with the MusicEqSet list on the equalizer and Voice Assistant from word 4 bit 8;
// placed whole with no row disabled.
constexpr GridRow k3264[] = {
    HeadsetLanguage_GetDeviceLanguageWord3, {AudioEqualizer_GetAudioEqualizerWord3Bits11To14, MusicEqSet},
    AudioBoost_Word0Bit10, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1, BluetoothIntercomRirurivu_Word1Bit11,
    HdIntercom_Word0Bit11, HdVoice_Word3Bit10, VoiceAssistant_Word4Bit8, VoicePrompt_Word0Bit3, Sidetone_Word0Bit8,
    Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5, VaroduvVolumeManagement_Word1Bit6,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9};
// clang-format on
} // namespace

// Tries this section's product codes in turn and fills the grid for the first one that matches.
// Place lays down a row table, either whole or cut to a leading count, and Disable(index,
// condition) disables the row at that zero-based index of the placed table when the condition is
// nonzero. So each table's row order is tied to the counts and indices used here. Returns true
// once a product matches, including codes that get no rows, and false when none matches.
bool SettingsGridBuilder::BuildChainSection4()
{
    // Read once, before the product checks. Word 1 bit 11 is the bit behind the
    // BluetoothIntercomRirurivu rows, and every branch that uses it disables HdIntercom while it
    // is set.
    const int word1Bit11 = Bit(1, 11);
    // Word 3 bit 10 is the bit the HdSpeakerAccessory_Word3Bit10 row names; the branches below use
    // it to choose between Audio Boost and the equalizer.
    const int word3Bit10 = Bit(3, 10);

    // 0x3146
    if (IsProduct({0x3146}))
    {
        Place(k3146);
        // Index 4 of k3146 is HdIntercom, disabled while the Bluetooth intercom bit is set.
        Disable(4, word1Bit11);
        // Index 15 is Audio Boost and 17 the equalizer. The two opposite conditions leave exactly
        // one of them enabled: with the accessory bit at 1 Audio Boost is disabled, and at 0 the
        // equalizer is.
        Disable(15, word3Bit10);
        Disable(17, word3Bit10 == 0);
        return true;
    }
    // 0x3140
    if (IsProduct({0x3140}))
    {
        Place(k3140);
        // Index 5 rather than 4, because Audio Boost sits at index 1 in k3140.
        Disable(5, word1Bit11);
        return true;
    }
    // 0x3112 by firmware
    if (IsProduct({0x3112}))
    {
        // The thresholds rise in order, so the first Older that holds picks the set. For example,
        // firmware 3.0 fails Older(1, 1) and Older(3, 0), passes Older(3, 1) and gets
        // k3112Before31.
        if (Older(1, 1))
        {
            Place(k3112Before11);
            return true;
        }
        if (Older(3, 0))
        {
            Place(k3112Before30);
            Disable(4, word1Bit11);
            return true;
        }
        if (Older(3, 1))
        {
            Place(k3112Before31);
            Disable(4, word1Bit11);
            return true;
        }
        if (Older(3, 3))
        {
            Place(k3112Before33);
            // In k3112Before33, HdIntercom is index 3, Audio Boost 14 and the equalizer 16; the
            // accessory bit leaves one of the last two enabled.
            Disable(3, word1Bit11);
            Disable(14, word3Bit10);
            Disable(16, word3Bit10 == 0);
            return true;
        }
        // From 3.3 the equalizer offers the music presets with speaker type 1
        const int speakers = m_working.GetSpeakerTypeWord3Bits14To15();
        // A local copy, so the equalizer row can take an option list per device without altering
        // the shared table.
        std::array<GridRow, 17> rows = k3112From33;
        // Index 16 is the equalizer. Speaker type 1 gets MusicEqSet and any other value gets
        // EqSet; for example, type 2 gets EqSet.
        rows[16] = {AudioEqualizer_GetAudioEqualizerWord3Bits11To13, speakers == 1 ? MusicEqSet : EqSet};
        Place(rows);
        Disable(3, word1Bit11);
        // Any nonzero speaker type disables Audio Boost (index 14), and type 0 disables the
        // equalizer (index 16), so one of the two stays enabled.
        Disable(14, speakers != 0);
        Disable(16, speakers == 0);
        return true;
    }
    // 0x3114: the sets of 0x3112 below 3.1
    if (IsProduct({0x3114}))
    {
        if (Older(1, 1))
        {
            Place(k3112Before11);
            return true;
        }
        // From 3.0 on, whatever the later firmware, 0x3114 keeps k3112Before31. Both tables put
        // HdIntercom at index 4, so a single Disable serves both.
        if (Older(3, 0))
            Place(k3112Before30);
        else
            Place(k3112Before31);
        Disable(4, word1Bit11);
        return true;
    }
    // 0x3128
    if (IsProduct({0x3128}))
    {
        // k3128 has five rows; placing four drops the trailing FmStationGuide row for variant A4.
        Place(k3128, VariantA4() ? 4 : 5);
        return true;
    }
    // 0x3124, 0x3126
    if (IsProduct({0x3124, 0x3126}))
    {
        if (VariantA4())
            Place(k3124Variant4);
        else
            Place(k3124Other);
        return true;
    }
    // 0x3152: the variant-4 set whatever the variant
    if (IsProduct({0x3152}))
    {
        // Placed regardless of VariantA4, unlike 0x3124, 0x3126 and 0x3144, which choose between
        // the two sets.
        Place(k3124Variant4);
        return true;
    }
    // 0x3144
    if (IsProduct({0x3144}))
    {
        if (VariantA4())
            Place(k3124Variant4);
        else
            Place(k3124Other);
        return true;
    }
    // 0x3127
    if (IsProduct({0x3127}))
    {
        // 0x3127 gets 0x3112's 1.1-to-3.0 set at every firmware, with the same HdIntercom rule at
        // index 4.
        Place(k3112Before30);
        Disable(4, word1Bit11);
        return true;
    }
    // 0x3150
    if (IsProduct({0x3150}))
    {
        // For variant A4 only two rows are placed, leaving out FmStationGuide.
        Place(k3150, VariantA4() ? 2 : 3);
        return true;
    }
    // 0x6801, 0x6816, 0x6807, 0x6805, 0x6817, 0x6802, 0x6803
    if (IsProduct({0x6801, 0x6816, 0x6807, 0x6805, 0x6817, 0x6802, 0x6803}))
    {
        // Two rows, language and voice prompt; Adaptive Light, the third row of k6814, is left
        // out.
        Place(k6814, 2);
        return true;
    }
    // 0x6814: Adaptive Light only before 1.0 number 5
    if (IsProduct({0x6814}))
    {
        // Three rows keep Adaptive Light only for firmware older than 1.0 number 5. For example,
        // 1.0 number 4 gets three rows and 1.0 number 5 gets two.
        Place(k6814, OlderWithNumber(1, 0, 5) ? 3 : 2);
        return true;
    }
    // 0x6831; 0x6824
    if (IsProduct({0x6831, 0x6824}))
    {
        Place(k6814, 2);
        return true;
    }
    // 0x6804
    if (IsProduct({0x6804}))
    {
        Place(k6804);
        return true;
    }
    // 0x6841, 0x6845: no rows
    if (IsProduct({0x6841, 0x6845}))
        return true;
    // 0x683A, 0x6846, 0x6847, 0x6848
    if (IsProduct({0x683A, 0x6846, 0x6847, 0x6848}))
    {
        Place(k683A);
        return true;
    }
    // 0x6800, 0x6828, 0x6829, 0x6830, 0x6810: Davo Reach-Out from 2.1 number 2
    if (IsProduct({0x6800, 0x6828, 0x6829, 0x6830, 0x6810}))
    {
        // Seven rows stop before RevuReachOut and eight stop before the last row, AutoOff, so
        // these five products never get AutoOff; 0x6838 below places all nine.
        Place(k6800, OlderWithNumber(2, 1, 2) ? 7 : 8);
        return true;
    }
    // 0x6838
    if (IsProduct({0x6838}))
    {
        Place(k6800);
        return true;
    }
    // 0x6A02, 0x6A03, 0x6A04, 0x6A01: no rows
    if (IsProduct({0x6A02, 0x6A03, 0x6A04, 0x6A01}))
        return true;
    // 0x6840
    if (IsProduct({0x6840}))
    {
        Place(k6840);
        return true;
    }
    // 0x6839
    if (IsProduct({0x6839}))
    {
        Place(k6839);
        return true;
    }
    // 0x6806
    if (IsProduct({0x6806}))
    {
        Place(k6806);
        return true;
    }
    // 0x6808
    if (IsProduct({0x6808}))
    {
        Place(k6808);
        return true;
    }
    // 0x6821, 0x6825
    if (IsProduct({0x6821, 0x6825}))
    {
        Place(k6821);
        return true;
    }
    // 0x6815, 0x6822
    if (IsProduct({0x6815, 0x6822}))
    {
        Place(k6814, 2);
        return true;
    }
    // 0x6811: the unit language list follows the device's language set
    if (IsProduct({0x6811}))
    {
        Place(k6811);
        return true;
    }
    // 0x6812
    if (IsProduct({0x6812}))
    {
        // Six rows leave out RevuReachOut, the seventh and last row of k6812; from 1.0 number 4
        // all seven are placed.
        Place(k6812, OlderWithNumber(1, 0, 4) ? 6 : 7);
        return true;
    }
    // 0x5630, 0x5632
    if (IsProduct({0x5630, 0x5632}))
    {
        // A single row: the VOX sensitivity kind read through the overlay-sensitivity accessor of
        // word 1 bits 11 to 13.
        Place(k5630);
        return true;
    }
    // 0x5553
    if (IsProduct({0x5553}))
    {
        Place(k5553);
        return true;
    }
    // 0x5600
    if (IsProduct({0x5600}))
    {
        Place(k5600);
        return true;
    }
    // 0x6510, 0x6500
    if (IsProduct({0x6510, 0x6500}))
    {
        Place(k6510);
        return true;
    }
    // 0x3170: Davo Reach-Out from 1.2
    if (IsProduct({0x3170}))
    {
        // Fifteen rows leave out RevuReachOut_Word4Bit9, the last of k3170's sixteen; from 1.2 all
        // sixteen are placed.
        Place(k3170, Older(1, 2) ? 15 : 16);
        return true;
    }
    // 0x321D
    if (IsProduct({0x321D}))
    {
        Place(k321D);
        return true;
    }
    // 0x3264
    if (IsProduct({0x3264}))
    {
        Place(k3264);
        return true;
    }
    // No product code of this section matched.
    return false;
}
