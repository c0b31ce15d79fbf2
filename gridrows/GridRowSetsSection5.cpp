// Row sets of the chain's fifth section: the groups from 0x3211 to 0x3130,
// headsets whose sets grow by one or two rows with newer firmware.
#include "gridrows/SettingsGridBuilder.h"
#include "model/DeviceSettings.h"

#include <array>

namespace
{
using enum GridRowKind;
using GridOptionList::Languages0To8_11To12;
using GridOptionList::LanguagesBySet;
using GridOptionList::MusicEqSet;
using GridOptionList::MusicEqWhenSpeakerType1;
using GridOptionList::MusicEqWhenSpeakerType9;
using GridOptionList::SpeakersPremiumModels;

// Equalizer row carrying the MusicEqWhenSpeakerType1 list. It is used by the low-level sets, none
// of which has a speaker-type row.
constexpr GridRow kEqualizerType1{AudioEqualizer_GetAudioEqualizerWord3Bits11To14, MusicEqWhenSpeakerType1};
// Equalizer row carrying the MusicEqWhenSpeakerType9 list. Every set that uses it places a
// Speakers_GetSpeakerTypeWord4Bits0To3 row directly before it.
constexpr GridRow kEqualizerType9{AudioEqualizer_GetAudioEqualizerWord3Bits11To14, MusicEqWhenSpeakerType9};

// clang-format off
// 0x3211 by variant A and level; the last two rows come with firmware 4.1 and 4.3
constexpr GridRow k3211Variant4Low[] = {
    HeadsetLanguage_GetDeviceLanguageWord3, kEqualizerType1, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1,
    BluetoothIntercomRirurivu_Word1Bit11, HdIntercom_Word0Bit11, HdVoice_Word3Bit10, VoicePrompt_Word0Bit3,
    Sidetone_Word0Bit8, Zarerozo_Word0Bit9, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5, VaroduvVolumeManagement_Word1Bit6,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9, RevuReachOut_Word4Bit9, AudioBoost_Word0Bit10};
// Eighteen rows: the variant-4 low set plus microphone and speaker rows at indices 1 and 2.
// RevuReachOut and Audio Boost stay last so a shorter Place count can cut them off.
constexpr GridRow k3211Variant4High[] = {
    HeadsetLanguage_GetDeviceLanguageWord3, MicrophoneType_GetAccessoryMic, Speakers_GetSpeakerTypeWord4Bits0To3,
    kEqualizerType9, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1, BluetoothIntercomRirurivu_Word1Bit11,
    HdIntercom_Word0Bit11, HdVoice_Word3Bit10, VoicePrompt_Word0Bit3, Sidetone_Word0Bit8, Zarerozo_Word0Bit9,
    VoxSensitivity_GetVoxSensitivityWord1Bits0To2, SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5,
    VaroduvVolumeManagement_Word1Bit6, IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9,
    RevuReachOut_Word4Bit9, AudioBoost_Word0Bit10};
// The variant-4 low set with FmStationGuide added, seventeen rows; Older-firmware counts cut its
// last two rows the same way.
constexpr GridRow k3211OtherLow[] = {
    HeadsetLanguage_GetDeviceLanguageWord3, kEqualizerType1, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1,
    BluetoothIntercomRirurivu_Word1Bit11, HdIntercom_Word0Bit11, HdVoice_Word3Bit10, VoicePrompt_Word0Bit3,
    Sidetone_Word0Bit8, Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5, VaroduvVolumeManagement_Word1Bit6,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9, RevuReachOut_Word4Bit9, AudioBoost_Word0Bit10};
// Nineteen rows: k3211Variant4High with FmStationGuide, again ending in RevuReachOut and Audio
// Boost.
constexpr GridRow k3211OtherHigh[] = {
    HeadsetLanguage_GetDeviceLanguageWord3, MicrophoneType_GetAccessoryMic, Speakers_GetSpeakerTypeWord4Bits0To3,
    kEqualizerType9, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1, BluetoothIntercomRirurivu_Word1Bit11,
    HdIntercom_Word0Bit11, HdVoice_Word3Bit10, VoicePrompt_Word0Bit3, Sidetone_Word0Bit8, Zarerozo_Word0Bit9,
    FmStationGuide_Word0Bit12, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5, VaroduvVolumeManagement_Word1Bit6,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9, RevuReachOut_Word4Bit9, AudioBoost_Word0Bit10};

// Sixteen rows, whose indices the 0x3215 branch disables: Audio Boost 1, equalizer 3 and
// HdIntercom 7. Reordering this table breaks those calls.
constexpr GridRow k3215[] = {
    HeadsetLanguage_GetDeviceLanguageWord3, AudioBoost_Word0Bit10, HdSpeakerAccessory_GetSpeakerTypeWord4Bits0To3,
    AudioEqualizer_GetAudioEqualizerWord3Bits11To14, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1,
    BluetoothIntercomRirurivu_Word1Bit11, HdIntercom_Word0Bit11, VoicePrompt_Word0Bit3, Sidetone_Word0Bit8,
    Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5, VaroduvVolumeManagement_Word1Bit6,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9};

// 0x3212 and its relatives by level; Davo Reach-Out is the extra row
constexpr GridRow k3212Low[] = {
    HeadsetLanguage_GetDeviceLanguageWord3, kEqualizerType1, AudioBoost_Word0Bit10, VoxPhone_Word0Bit0,
    VoxIntercom_Word0Bit1, BluetoothIntercomRirurivu_Word1Bit11, HdIntercom_Word0Bit11, HdVoice_Word3Bit10,
    VoiceAssistant_Word4Bit8, VoicePrompt_Word0Bit3, Sidetone_Word0Bit8, Zarerozo_Word0Bit9,
    FmStationGuide_Word0Bit12, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5, VaroduvVolumeManagement_Word1Bit6,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9, RevuReachOut_Word4Bit9};
// Twenty rows held in a std::array so the 0x321A branch can copy it and swap index 2, the Speakers
// row. Index 4 is Audio Boost, which the 0x3134 group disables, and RevuReachOut is last so a
// count of 19 leaves it out.
constexpr std::array<GridRow, 20> k3212High = {
    HeadsetLanguage_GetDeviceLanguageWord3, MicrophoneType_GetAccessoryMic, Speakers_GetSpeakerTypeWord4Bits0To3,
    kEqualizerType9, AudioBoost_Word0Bit10, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1,
    BluetoothIntercomRirurivu_Word1Bit11, HdIntercom_Word0Bit11, HdVoice_Word3Bit10, VoiceAssistant_Word4Bit8,
    VoicePrompt_Word0Bit3, Sidetone_Word0Bit8, Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12,
    VoxSensitivity_GetVoxSensitivityWord1Bits0To2, SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5,
    VaroduvVolumeManagement_Word1Bit6, IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9,
    RevuReachOut_Word4Bit9};

// Audio Boost in word 0 bit 10, which the five words written back carry and the
// Speakers rules force on.
constexpr GridRow k3221[] = {
    HeadsetLanguage_GetDeviceLanguageWord3, MicrophoneType_GetAccessoryMic, Speakers_GetSpeakerTypeWord4Bits0To3,
    kEqualizerType9, AudioBoost_Word0Bit10, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1,
    BluetoothIntercomRirurivu_Word1Bit11, HdIntercom_Word0Bit11, HdVoice_Word3Bit10, VoiceAssistant_Word4Bit8,
    VoicePrompt_Word0Bit3, Sidetone_Word0Bit8, Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12,
    VoxSensitivity_GetVoxSensitivityWord1Bits0To2, SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5,
    VaroduvVolumeManagement_Word1Bit6, IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9};

// The fifteen rows of 0x3134 before 1.1, 0x3162 and 0x3900; 0x3156 with the music presets
constexpr GridRow kFifteenRows[] = {
    HeadsetLanguage_GetDeviceLanguageWord3, AudioEqualizer_GetAudioEqualizerWord3Bits11To14, VoxPhone_Word0Bit0,
    VoxIntercom_Word0Bit1, BluetoothIntercomRirurivu_Word1Bit11, HdIntercom_Word0Bit11, HdVoice_Word3Bit10,
    VoicePrompt_Word0Bit3, Sidetone_Word0Bit8, Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12,
    VoxSensitivity_GetVoxSensitivityWord1Bits0To2, SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5,
    VaroduvVolumeManagement_Word1Bit6, IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9};
// kFifteenRows with the MusicEqSet list on the equalizer row, placed whole for 0x3156, 0x3213 and
// 0x3240.
constexpr GridRow kFifteenRowsMusic[] = {
    HeadsetLanguage_GetDeviceLanguageWord3, {AudioEqualizer_GetAudioEqualizerWord3Bits11To14, MusicEqSet},
    VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1, BluetoothIntercomRirurivu_Word1Bit11, HdIntercom_Word0Bit11,
    HdVoice_Word3Bit10, VoicePrompt_Word0Bit3, Sidetone_Word0Bit8, Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12,
    VoxSensitivity_GetVoxSensitivityWord1Bits0To2, SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5,
    VaroduvVolumeManagement_Word1Bit6, IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9};

// Eighteen rows with no microphone row, so speaker type and equalizer sit at indices 1 and 2;
// placed whole at every firmware.
constexpr GridRow k3223[] = {
    HeadsetLanguage_GetDeviceLanguageWord3, Speakers_GetSpeakerTypeWord4Bits0To3, kEqualizerType9,
    AudioBoost_Word0Bit10, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1, BluetoothIntercomRirurivu_Word1Bit11,
    HdIntercom_Word0Bit11, HdVoice_Word3Bit10, VoiceAssistant_Word4Bit8, VoicePrompt_Word0Bit3, Sidetone_Word0Bit8,
    Zarerozo_Word0Bit9, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5, VaroduvVolumeManagement_Word1Bit6,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9, RevuReachOut_Word4Bit9};

// 0x3217: Davo Reach-Out from 2.1
constexpr GridRow k3217Low[] = {
    {HeadsetLanguage_GetDeviceLanguageWord3, Languages0To8_11To12}, kEqualizerType1, VoxPhone_Word0Bit0,
    VoxIntercom_Word0Bit1, BluetoothIntercomRirurivu_Word1Bit11, HdIntercom_Word0Bit11, HdVoice_Word3Bit10,
    VoicePrompt_Word0Bit3, Sidetone_Word0Bit8, Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12,
    VoxSensitivity_GetVoxSensitivityWord1Bits0To2, SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5,
    VaroduvVolumeManagement_Word1Bit6, IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9,
    RevuReachOut_Word4Bit9};
// Eighteen rows: k3217Low's rows without its language list, plus microphone and speaker rows.
// RevuReachOut is last for the 2.1 cut.
constexpr GridRow k3217High[] = {
    HeadsetLanguage_GetDeviceLanguageWord3, MicrophoneType_GetAccessoryMic, Speakers_GetSpeakerTypeWord4Bits0To3,
    kEqualizerType9, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1, BluetoothIntercomRirurivu_Word1Bit11,
    HdIntercom_Word0Bit11, HdVoice_Word3Bit10, VoicePrompt_Word0Bit3, Sidetone_Word0Bit8, Zarerozo_Word0Bit9,
    FmStationGuide_Word0Bit12, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5, VaroduvVolumeManagement_Word1Bit6,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9, RevuReachOut_Word4Bit9};

// 0x3214: Voice Assistant and Davo Reach-Out from 2.5
constexpr GridRow k3214Low[] = {
    HeadsetLanguage_GetDeviceLanguageWord3, kEqualizerType1, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1,
    BluetoothIntercomRirurivu_Word1Bit11, HdIntercom_Word0Bit11, HdVoice_Word3Bit10, VoicePrompt_Word0Bit3,
    Sidetone_Word0Bit8, Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5, VaroduvVolumeManagement_Word1Bit6,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9, VoiceAssistant_Word4Bit8, RevuReachOut_Word4Bit9};
constexpr GridRow k3214High[] = {
    HeadsetLanguage_GetDeviceLanguageWord3, MicrophoneType_GetAccessoryMic, Speakers_GetSpeakerTypeWord4Bits0To3,
    kEqualizerType9, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1, BluetoothIntercomRirurivu_Word1Bit11,
    HdIntercom_Word0Bit11, HdVoice_Word3Bit10, VoicePrompt_Word0Bit3, Sidetone_Word0Bit8, Zarerozo_Word0Bit9,
    FmStationGuide_Word0Bit12, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5, VaroduvVolumeManagement_Word1Bit6,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9, VoiceAssistant_Word4Bit8, RevuReachOut_Word4Bit9};

// 0x3232, 0x3233: Davo Reach-Out from 1.2
constexpr GridRow k3232[] = {
    HeadsetLanguage_GetDeviceLanguageWord3, {AudioEqualizer_GetAudioEqualizerWord3Bits11To14, MusicEqSet},
    AudioBoost_Word0Bit10, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1, BluetoothIntercomRirurivu_Word1Bit11,
    HdIntercom_Word0Bit11, HdVoice_Word3Bit10, VoiceAssistant_Word4Bit8, VoicePrompt_Word0Bit3, Sidetone_Word0Bit8,
    Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5, VaroduvVolumeManagement_Word1Bit6,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9, RevuReachOut_Word4Bit9};
// Fourteen rows, placed whole: kFifteenRows without BluetoothIntercomRirurivu.
constexpr GridRow k3260[] = {
    HeadsetLanguage_GetDeviceLanguageWord3, AudioEqualizer_GetAudioEqualizerWord3Bits11To14, VoxPhone_Word0Bit0,
    VoxIntercom_Word0Bit1, HdIntercom_Word0Bit11, HdVoice_Word3Bit10, VoicePrompt_Word0Bit3, Sidetone_Word0Bit8,
    Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5, VaroduvVolumeManagement_Word1Bit6,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9};
// 0x3148, 0x3154: Davo Reach-Out from 1.2
constexpr GridRow k3148[] = {
    UnitLanguage_GetDeviceLanguageWord3, AudioEqualizer_GetAudioEqualizerWord3Bits11To14, AudioBoost_Word0Bit10,
    VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1, BluetoothIntercomRirurivu_Word1Bit11, HdIntercom_Word0Bit11,
    HdVoice_Word3Bit10, VoiceAssistant_Word4Bit8, VoicePrompt_Word0Bit3, Sidetone_Word0Bit8, Zarerozo_Word0Bit9,
    FmStationGuide_Word0Bit12, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5, VaroduvVolumeManagement_Word1Bit6,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9, RevuReachOut_Word4Bit9};
// Sixteen rows: kFifteenRows with a UnitLanguage row limited to LanguagesBySet, plus
// AdvancedFeatures from word 1 bit 12 at the end.
constexpr GridRow k3320[] = {
    {UnitLanguage_GetDeviceLanguageWord3, LanguagesBySet}, AudioEqualizer_GetAudioEqualizerWord3Bits11To14,
    VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1, BluetoothIntercomRirurivu_Word1Bit11, HdIntercom_Word0Bit11,
    HdVoice_Word3Bit10, VoicePrompt_Word0Bit3, Sidetone_Word0Bit8, Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12,
    VoxSensitivity_GetVoxSensitivityWord1Bits0To2, SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5,
    VaroduvVolumeManagement_Word1Bit6, IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9,
    AdvancedFeatures_Word1Bit12};
// k3320 with HdSpeakerAccessory_Word1Bit13 inserted at index 1, which makes the equalizer index 2,
// the row the 0x3310 branch disables.
constexpr GridRow k3310[] = {
    {UnitLanguage_GetDeviceLanguageWord3, LanguagesBySet}, HdSpeakerAccessory_Word1Bit13,
    AudioEqualizer_GetAudioEqualizerWord3Bits11To14, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1,
    BluetoothIntercomRirurivu_Word1Bit11, HdIntercom_Word0Bit11, HdVoice_Word3Bit10, VoicePrompt_Word0Bit3,
    Sidetone_Word0Bit8, Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5, VaroduvVolumeManagement_Word1Bit6,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9, AdvancedFeatures_Word1Bit12};
// Seventeen rows with Guest Mode; k3116From20 is the same without it. Both keep HdIntercom at
// index 5.
constexpr GridRow k3116Before20[] = {
    UnitLanguage_GetDeviceLanguageWord3, AudioBoost_Word0Bit10, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1,
    BluetoothIntercomRirurivu_Word1Bit11, HdIntercom_Word0Bit11, VoicePrompt_Word0Bit3, HighQualityA2dp_Word0Bit5,
    Sidetone_Word0Bit8, Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12, GuestMode_Word0Bit15,
    VoxSensitivity_GetVoxSensitivityWord1Bits0To2, SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5,
    VaroduvVolumeManagement_Word1Bit6, IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9,
    VoiceCommand_Word1Bit10};
constexpr GridRow k3116From20[] = {
    UnitLanguage_GetDeviceLanguageWord3, AudioBoost_Word0Bit10, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1,
    BluetoothIntercomRirurivu_Word1Bit11, HdIntercom_Word0Bit11, VoicePrompt_Word0Bit3, HighQualityA2dp_Word0Bit5,
    Sidetone_Word0Bit8, Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5, VaroduvVolumeManagement_Word1Bit6,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9, VoiceCommand_Word1Bit10};
// clang-format on
} // namespace

// Tries this section's product codes in order and, for the first match, places a row table and
// disables rows by zero-based index. Many branches compute a count of leading rows from firmware
// age, so the rows newer firmware adds sit at the end of each table. Returns true for a matched
// product, with or without rows, and false when no code matches.
bool SettingsGridBuilder::BuildChainSection5()
{
    // Read once; while set it disables HdIntercom in the 0x3215 and 0x3116 sets.
    const int word1Bit11 = Bit(1, 11);
    // Only the 0x3215 branch uses this, to choose between Audio Boost and the equalizer.
    const int word3Bit10 = Bit(3, 10);

    // 0x3211: one extra row from 4.1, two from 4.3
    if (IsProduct({0x3211}))
    {
        // Rows added beyond the base count: 0 below 4.1, 1 from 4.1 and 2 from 4.3. For example,
        // firmware 4.2 gives 1, so a variant A4 low-level unit gets 15 of its 16 rows and loses
        // only Audio Boost.
        const int extra = Older(4, 1) ? 0 : Older(4, 3) ? 1 : 2;
        // The variant-4 sets lack FmStationGuide, and the high-level sets add microphone and
        // speaker rows. Hence the base counts 14, 16, 15 and 17, each two less than the table's
        // length.
        if (VariantA4() && LevelLow())
            Place(k3211Variant4Low, 14 + extra);
        else if (VariantA4())
            Place(k3211Variant4High, 16 + extra);
        else if (LevelLow())
            Place(k3211OtherLow, 15 + extra);
        else
            Place(k3211OtherHigh, 17 + extra);
        return true;
    }
    // 0x3215: exactly one of Audio Boost and Audio Equalizer is enabled
    if (IsProduct({0x3215}))
    {
        // Audio Boost (index 1) is disabled while word 3 bit 10 is set and the equalizer (index 3)
        // while it is clear; HdIntercom (index 7) follows the intercom bit.
        Place(k3215);
        Disable(1, word3Bit10);
        Disable(3, word3Bit10 == 0);
        Disable(7, word1Bit11);
        return true;
    }
    // 0x3212, 0x3216, 0x321A, 0x3219: Davo Reach-Out from 1.2, on 0x3219 always
    if (IsProduct({0x3212, 0x3216, 0x321A, 0x3219}))
    {
        // The || binds before ?:, so 0x3219 gets the extra RevuReachOut row at any firmware and
        // the others from 1.2. For example, 0x3212 at 1.1 gets 17 low-level rows.
        const int extra = IsProduct({0x3219}) || !Older(1, 2) ? 1 : 0;
        if (LevelLow())
        {
            Place(k3212Low, 17 + extra);
            return true;
        }
        // A copy of the shared table, so the 0x321A speaker list doesn't reach other products.
        // Low-level units have already returned and never get here.
        std::array<GridRow, 20> rows = k3212High;
        if (IsProduct({0x321A}))
            rows[2] = {Speakers_GetSpeakerTypeWord4Bits0To3, SpeakersPremiumModels};
        Place(rows, 19 + extra);
        return true;
    }
    // 0x3221
    if (IsProduct({0x3221}))
    {
        Place(k3221);
        return true;
    }
    // 0x3134, 0x3210, 0x321C, 0x3218, 0x3132
    if (IsProduct({0x3134, 0x3210, 0x321C, 0x3218, 0x3132}))
    {
        // Below 1.1 every product of this group gets the fifteen rows, which have no Audio Boost
        // or RevuReachOut row and nothing disabled.
        if (Older(1, 1))
        {
            Place(kFifteenRows);
            return true;
        }
        // 0x321C appears in both lists and so gains RevuReachOut from 1.3, while 0x3210 and 0x3218
        // gain it only from 2.2. For example, 0x3210 at 2.0 gets an extra of 0.
        const bool reachOutFrom13 = IsProduct({0x3134, 0x321C, 0x3132}) && !Older(1, 3);
        const bool reachOutFrom22 = IsProduct({0x3218, 0x321C, 0x3210}) && !Older(2, 2);
        const int extra = reachOutFrom13 || reachOutFrom22 ? 1 : 0;
        if (LevelLow())
        {
            Place(k3212Low, 17 + extra);
            return true;
        }
        Place(k3212High, 19 + extra);
        // Index 4 of k3212High is Audio Boost, disabled when the word 4 speaker type is 8. The
        // 0x3134/0x3132 call below comes after this one, so its 0 is the last value given for that
        // row.
        Disable(4, m_working.GetSpeakerTypeWord4Bits0To3() == 8);
        // From 1.4, 0x3134 and 0x3132 keep Audio Boost enabled with any speakers
        if (IsProduct({0x3134, 0x3132}) && !Older(1, 4))
            Disable(4, 0);
        return true;
    }
    // 0x3223
    if (IsProduct({0x3223}))
    {
        Place(k3223);
        return true;
    }
    // 0x3217: Davo Reach-Out from 2.1
    if (IsProduct({0x3217}))
    {
        // Both 0x3217 tables end with RevuReachOut, the one row added from 2.1.
        const int extra = Older(2, 1) ? 0 : 1;
        if (LevelLow())
            Place(k3217Low, 15 + extra);
        else
            Place(k3217High, 17 + extra);
        return true;
    }
    // 0x3214: Voice Assistant and Davo Reach-Out from 2.5
    if (IsProduct({0x3214}))
    {
        // Both tables end with Voice Assistant and RevuReachOut, so an extra of 2 adds both
        // together. For example, firmware 2.4 gives 15 low-level or 17 high-level rows.
        const int extra = Older(2, 5) ? 0 : 2;
        if (LevelLow())
            Place(k3214Low, 15 + extra);
        else
            Place(k3214High, 17 + extra);
        return true;
    }
    // 0x3232, 0x3233
    if (IsProduct({0x3232, 0x3233}))
    {
        // Eighteen rows from 1.2; seventeen leave out the trailing RevuReachOut.
        Place(k3232, Older(1, 2) ? 17 : 18);
        return true;
    }
    // 0x3162, 0x3900
    if (IsProduct({0x3162, 0x3900}))
    {
        // The fifteen rows 0x3134 and its group get below 1.1, but placed here at every firmware.
        Place(kFifteenRows);
        return true;
    }
    // 0x3260
    if (IsProduct({0x3260}))
    {
        Place(k3260);
        return true;
    }
    // 0x3156, 0x3213, 0x3240
    if (IsProduct({0x3156, 0x3213, 0x3240}))
    {
        Place(kFifteenRowsMusic);
        return true;
    }
    // 0x3148, 0x3154
    if (IsProduct({0x3148, 0x3154}))
    {
        // Eighteen rows from 1.2; seventeen leave out the trailing RevuReachOut.
        Place(k3148, Older(1, 2) ? 17 : 18);
        return true;
    }
    // 0x3320
    if (IsProduct({0x3320}))
    {
        Place(k3320);
        return true;
    }
    // 0x3310; 0x3330
    if (IsProduct({0x3310, 0x3330}))
    {
        Place(k3310);
        // Index 2 is the equalizer, disabled while the accessory bit, word 1 bit 13, is clear.
        Disable(2, Bit(1, 13) == 0);
        return true;
    }
    // 0x3116: Guest Mode before 2.0
    if (IsProduct({0x3116}))
    {
        if (Older(2, 0))
            Place(k3116Before20);
        else
            Place(k3116From20);
        // Both 0x3116 tables put HdIntercom at index 5, so one Disable serves either firmware.
        Disable(5, word1Bit11);
        return true;
    }
    // 0x3130: no rows
    return IsProduct({0x3130});
}
