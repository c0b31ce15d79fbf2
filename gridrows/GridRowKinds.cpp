// The catalogue of grid rows: for every pair of caption and value source, the
// value cell the builder makes, with the check box's polarity or the combo
// box's options and selection formula.
#include "grid/CCellCheckBox.h"
#include "grid/CCellComboBox.h"
#include "grid/CConfigListCtrl.h"
#include "gridrows/SettingsGridBuilder.h"
#include "model/DeviceSettings.h"
#include "text/TextArrays.h"
#include "text/TextFunctions.h"

namespace
{
// The voice-prompt language names are stored 24 per UI language. For example, UI language 1 and
// language 16 read entry 1 × 24 + 16 = 40.
constexpr int kVoicePromptLanguageCount = 24;

// Each option after the first is preceded by a newline, and there is no trailing separator.
// Options A, B and C give "A\nB\nC", and an empty list gives an empty string.
CString Join(std::initializer_list<CString> options)
{
    CString text;
    for (const CString& option : options)
    {
        if (!text.IsEmpty())
            text += "\n";
        text += option;
    }
    return text;
}
} // namespace

// Returns true after placing a check box and false after placing a combo box. For a kind that no
// case names, it returns false without touching the grid, so false alone does not tell whether a
// cell was placed.
bool SettingsGridBuilder::PlaceRow(int row, GridRow rowDefinition)
{
    // Every getter and field below is read from the builder's working settings.
    const DeviceSettings& w = m_working;
    // The row's list is captured by value. For example, a row that names Levels1To10 on a
    // VoxSensitivity kind gets ten options instead of five, while the selection formula stays the
    // kind's own.
    GridOptionList list = rowDefinition.list;
    // The row's own list, or the kind's first one.
    auto listOr = [list](GridOptionList first) { return list == GridOptionList::KindDefault ? first : list; };
    using enum GridRowKind;
    using enum GridOptionList;
    // The cases fall into four groups: check boxes with enableMarked when the source is nonzero,
    // check boxes with enableMarked when it is zero, two check boxes that compare with 8, and
    // combo boxes with an index formula.
    switch (rowDefinition.kind)
    {
    // clang-format off
    case AdaptiveLight_GetAdaptiveLight:                   return PlaceCheckBox(row, g_textAdaptiveLightCaption, w.GetAdaptiveLight() != 0);
    // Rows built on Bit and Word pass their result through the same nonzero test as the getter
    // rows. enableMarked true becomes the cell text "0" in PlaceCheckBox.
    case AdvancedFeatures_Word1Bit12:                      return PlaceCheckBox(row, g_textAdvancedFeaturesCaption, Bit(1, 12) != 0);
    case AudioBoost_GetAudioBoostWord0Bit7:                return PlaceCheckBox(row, g_textAudioBoostCaption, w.GetAudioBoostWord0Bit7() != 0);
    case AudioBoost_GetAudioBoostWord2Bit7:                return PlaceCheckBox(row, g_textAudioBoostCaption, w.GetAudioBoostWord2Bit7() != 0);
    case AutoCameraSleep_GetAutoCameraSleep:               return PlaceCheckBox(row, g_textAutoCameraSleepCaption, w.GetAutoCameraSleep() != 0);
    // AutomaticPowerOff and AutoOff both read GetAutoPowerOff, so the two rows show the same
    // value.
    case AutomaticPowerOff_GetAutoPowerOff:                return PlaceCheckBox(row, g_textAutomaticPowerOffCaption, w.GetAutoPowerOff() != 0);
    case AutoOff_GetAutoPowerOff:                          return PlaceCheckBox(row, g_textAutoOffCaption, w.GetAutoPowerOff() != 0);
    case AutoOff_Word1Bit11:                               return PlaceCheckBox(row, g_textAutoOffCaption, Bit(1, 11) != 0);
    case AutoOff_Word1Bit12:                               return PlaceCheckBox(row, g_textAutoOffCaption, Bit(1, 12) != 0);
    case AutoOnOff_GetAutoOnOff:                           return PlaceCheckBox(row, g_textAutoOnOffCaption, w.GetAutoOnOff() != 0);
    // Whole-word sources are tested only for nonzero, so a Word(31) of 2 sets enableMarked just as
    // 1 does.
    case AutoOnOff_Word31:                                 return PlaceCheckBox(row, g_textAutoOnOffCaption, Word(31) != 0);
    case BluetoothIntercomRirurivu_Word1Bit11:             return PlaceCheckBox(row, g_textBluetoothIntercomRirurivuCaption, Bit(1, 11) != 0);
    case DateCaption_GetDateCaption:                       return PlaceCheckBox(row, g_textDateCaptionCaption, w.GetDateCaption() != 0);
    case EightWayIntercom_GetEightWayIntercom:             return PlaceCheckBox(row, g_textEightWayIntercomCaption, w.GetEightWayIntercom() != 0);
    case FmRadioFeature_Word39:                            return PlaceCheckBox(row, g_textFmRadioFeatureCaption, Word(39) != 0);
    case FmRadioSub_GetSpeakerRecordingFmRadio:            return PlaceCheckBox(row, g_textFmRadioSubCaption, w.GetSpeakerRecordingFmRadio() != 0);
    // FmStationGuide has four sources in this catalogue, two getters and two raw reads, all with
    // the same nonzero polarity.
    case FmStationGuide_GetFmStationGuideWord0Bit3:        return PlaceCheckBox(row, g_textFmStationGuideCaption, w.GetFmStationGuideWord0Bit3() != 0);
    case FmStationGuide_GetFmStationGuideWord2Bit5:        return PlaceCheckBox(row, g_textFmStationGuideCaption, w.GetFmStationGuideWord2Bit5() != 0);
    case FmStationGuide_Word0Bit12:                        return PlaceCheckBox(row, g_textFmStationGuideCaption, Bit(0, 12) != 0);
    case FmStationGuide_Word21:                            return PlaceCheckBox(row, g_textFmStationGuideCaption, Word(21) != 0);
    case GuestMode_Word0Bit15:                             return PlaceCheckBox(row, g_textGuestModeCaption, Bit(0, 15) != 0);
    case HdIntercom_GetHdIntercom:                         return PlaceCheckBox(row, g_textHdIntercomCaption, w.GetHdIntercom() != 0);
    case HdIntercom_Word0Bit11:                            return PlaceCheckBox(row, g_textHdIntercomCaption, Bit(0, 11) != 0);
    case HdIntercom_Word20:                                return PlaceCheckBox(row, g_textHdIntercomCaption, Word(20) != 0);
    // HdSpeakerAccessory rows come in two getter forms and two Bit forms, plus a speaker-type
    // comparison in the group further down.
    case HdSpeakerAccessory_GetHdSpeakerAccessoryWord1Bit9:  return PlaceCheckBox(row, g_textHdSpeakerAccessoryCaption, w.GetHdSpeakerAccessoryWord1Bit9() != 0);
    case HdSpeakerAccessory_GetHdSpeakerAccessoryWord4Bit15: return PlaceCheckBox(row, g_textHdSpeakerAccessoryCaption, w.GetHdSpeakerAccessoryWord4Bit15() != 0);
    case HdSpeakerAccessory_Word1Bit13:                    return PlaceCheckBox(row, g_textHdSpeakerAccessoryCaption, Bit(1, 13) != 0);
    case HdSpeakerAccessory_Word3Bit10:                    return PlaceCheckBox(row, g_textHdSpeakerAccessoryCaption, Bit(3, 10) != 0);
    case HdVoice_Word0Bit13:                               return PlaceCheckBox(row, g_textHdVoiceCaption, Bit(0, 13) != 0);
    case HdVoice_Word22:                                   return PlaceCheckBox(row, g_textHdVoiceCaption, Word(22) != 0);
    case HdVoice_Word3Bit10:                               return PlaceCheckBox(row, g_textHdVoiceCaption, Bit(3, 10) != 0);
    case HighQualityA2dp_m_highQualityA2dp:                return PlaceCheckBox(row, g_textHighQualityA2dpCaption, w.m_highQualityA2dp != 0);
    case HighQualityA2dp_Word0Bit5:                        return PlaceCheckBox(row, g_textHighQualityA2dpCaption, Bit(0, 5) != 0);
    case IntercomSub_GetSpeakerRecordingIntercom:          return PlaceCheckBox(row, g_textIntercomSubCaption, w.GetSpeakerRecordingIntercom() != 0);
    case RevuReachOut_GetRevuReachOut:                     return PlaceCheckBox(row, g_textRevuReachOutCaption, w.GetRevuReachOut() != 0);
    case RevuReachOut_Word2Bit5:                           return PlaceCheckBox(row, g_textRevuReachOutCaption, Bit(2, 5) != 0);
    case RevuReachOut_Word3Bit10:                          return PlaceCheckBox(row, g_textRevuReachOutCaption, Bit(3, 10) != 0);
    case RevuReachOut_Word3Bit14:                          return PlaceCheckBox(row, g_textRevuReachOutCaption, Bit(3, 14) != 0);
    case RevuReachOut_Word4Bit9:                           return PlaceCheckBox(row, g_textRevuReachOutCaption, Bit(4, 9) != 0);
    case MusicSub_GetSpeakerRecordingMusic:                return PlaceCheckBox(row, g_textMusicSubCaption, w.GetSpeakerRecordingMusic() != 0);
    case NavigationAppSupport_GetNavigationAppSupport:     return PlaceCheckBox(row, g_textNavigationAppSupportCaption, w.GetNavigationAppSupport() != 0);
    case Zarerozo_GetZarerozo:                             return PlaceCheckBox(row, g_textZarerozoCaption, w.GetZarerozo() != 0);
    // Varoduv, Rirurivu and RirurivuPlain all read Word(24).
    case Varoduv_Word24:                                   return PlaceCheckBox(row, g_textVaroduvCaption, Word(24) != 0);
    // This row reads the same getter as the NavigationAppSupport row, so both rows follow one
    // value.
    case VaroduvVolumeManagement_GetNavigationAppSupport:  return PlaceCheckBox(row, g_textVaroduvVolumeManagementCaption, w.GetNavigationAppSupport() != 0);
    case VaroduvVolumeManagement_GetVaroduvVolumeManagement: return PlaceCheckBox(row, g_textVaroduvVolumeManagementCaption, w.GetVaroduvVolumeManagement() != 0);
    case VaroduvVolumeManagement_Word1Bit10:               return PlaceCheckBox(row, g_textVaroduvVolumeManagementCaption, Bit(1, 10) != 0);
    case VaroduvVolumeManagement_Word1Bit6:                return PlaceCheckBox(row, g_textVaroduvVolumeManagementCaption, Bit(1, 6) != 0);
    case PhoneSub_GetSpeakerRecordingPhone:                return PlaceCheckBox(row, g_textPhoneSubCaption, w.GetSpeakerRecordingPhone() != 0);
    case Sidetone_GetSidetone:                             return PlaceCheckBox(row, g_textSidetoneCaption, w.GetSidetone() != 0);
    case Sidetone_m_sidetone:                              return PlaceCheckBox(row, g_textSidetoneCaption, w.m_sidetone != 0);
    case Sidetone_Word0Bit8:                               return PlaceCheckBox(row, g_textSidetoneCaption, Bit(0, 8) != 0);
    case SimpleMode_Word1Bit10:                            return PlaceCheckBox(row, g_textSimpleModeCaption, Bit(1, 10) != 0);
    case SmartNaviSystem_Word30:                           return PlaceCheckBox(row, g_textSmartNaviSystemCaption, Word(30) != 0);
    case SmartphoneConnection_Word40:                      return PlaceCheckBox(row, g_textSmartphoneConnectionCaption, Word(40) != 0);
    case SpeakerSoundRecording_GetSpeakerSoundRecording:   return PlaceCheckBox(row, g_textSpeakerSoundRecordingCaption, w.GetSpeakerSoundRecording() != 0);
    case Rirurivu_GetRirurivu:                             return PlaceCheckBox(row, g_textRirurivuCaption, w.GetRirurivu() != 0);
    case Rirurivu_Word24:                                  return PlaceCheckBox(row, g_textRirurivuCaption, Word(24) != 0);
    case RirurivuPlain_Word24:                             return PlaceCheckBox(row, g_textRirurivuPlainCaption, Word(24) != 0);
    case VoiceAssistant_Word4Bit8:                         return PlaceCheckBox(row, g_textVoiceAssistantCaption, Bit(4, 8) != 0);
    case VoiceCommand_GetVoiceCommand:                     return PlaceCheckBox(row, g_textVoiceCommandCaption, w.GetVoiceCommand() != 0);
    case VoiceCommand_Word1Bit10:                          return PlaceCheckBox(row, g_textVoiceCommandCaption, Bit(1, 10) != 0);
    case VoicePrompt_GetVoicePromptWord0Bit1:              return PlaceCheckBox(row, g_textVoicePromptCaption, w.GetVoicePromptWord0Bit1() != 0);
    case VoicePrompt_GetVoicePromptWord2Bit10:             return PlaceCheckBox(row, g_textVoicePromptCaption, w.GetVoicePromptWord2Bit10() != 0);
    case VoxIntercom_m_voxIntercom:                        return PlaceCheckBox(row, g_textVoxIntercomCaption, w.m_voxIntercom != 0);
    case VoxIntercom_Word0Bit1:                            return PlaceCheckBox(row, g_textVoxIntercomCaption, Bit(0, 1) != 0);
    case VoxPhone_GetVoxPhoneWord0Bit0:                    return PlaceCheckBox(row, g_textVoxPhoneCaption, w.GetVoxPhoneWord0Bit0() != 0);
    case VoxPhone_GetVoxPhoneWord2Bit15:                   return PlaceCheckBox(row, g_textVoxPhoneCaption, w.GetVoxPhoneWord2Bit15() != 0);
    case VoxPhone_m_voxPhone:                              return PlaceCheckBox(row, g_textVoxPhoneCaption, w.m_voxPhone != 0);
    case VoxPhone_Word0Bit0:                               return PlaceCheckBox(row, g_textVoxPhoneCaption, Bit(0, 0) != 0);
    // Same source as HdSpeakerAccessory_GetHdSpeakerAccessoryWord4Bit15, under a different
    // caption.
    case WhiteLedAlwaysOn_GetHdSpeakerAccessoryWord4Bit15: return PlaceCheckBox(row, g_textWhiteLedAlwaysOnCaption, w.GetHdSpeakerAccessoryWord4Bit15() != 0);

    // Inverted polarity: enableMarked is true when the source is zero. For example, a Word(18) of
    // 0 sets it for AudioBoost, and any nonzero value clears it.
    case AudioBoost_Word0Bit10:                            return PlaceCheckBox(row, g_textAudioBoostCaption, Bit(0, 10) == 0);
    case AudioBoost_Word18:                                return PlaceCheckBox(row, g_textAudioBoostCaption, Word(18) == 0);
    case AutoStartRecording_Word19:                        return PlaceCheckBox(row, g_textAutoStartRecordingCaption, Word(19) == 0);
    // m_zarerozoOff is tested for zero, unlike GetZarerozo in the nonzero group.
    case Zarerozo_m_zarerozoOff:                           return PlaceCheckBox(row, g_textZarerozoCaption, w.m_zarerozoOff == 0);
    case Zarerozo_Word0Bit9:                               return PlaceCheckBox(row, g_textZarerozoCaption, Bit(0, 9) == 0);
    case RirurivuVolumeManagement_Word1Bit6:               return PlaceCheckBox(row, g_textRirurivuVolumeManagementCaption, Bit(1, 6) == 0);
    case VoicePrompt_m_voicePrompt:                        return PlaceCheckBox(row, g_textVoicePromptCaption, w.m_voicePrompt == 0);
    case VoicePrompt_Word0Bit3:                            return PlaceCheckBox(row, g_textVoicePromptCaption, Bit(0, 3) == 0);

    // enableMarked is true only for speaker type 8. The Speakers_GetSpeakerTypeWord4Bits0To3 combo
    // maps the same 8 to its first option.
    case HdSpeakerAccessory_GetSpeakerTypeWord4Bits0To3:   return PlaceCheckBox(row, g_textHdSpeakerAccessoryCaption, w.GetSpeakerTypeWord4Bits0To3() == 8);
    // enableMarked is true for every accessory mic value except 8, the reverse of the row above.
    case MicrophoneType_GetAccessoryMic:                   return PlaceCheckBox(row, g_textMicrophoneTypeCaption, w.GetAccessoryMic() != 8);

    // For combo rows the kind's options come through listOr, and the selection is the formula's
    // result used as a zero-based index. The EQ rows take the getter unchanged, so 2 selects the
    // third EQ option.
    case AudioEqualizer_GetAudioEqualizerWord1Bits4To6:    return PlaceComboBox(row, g_textAudioEqualizerCaption, listOr(EqSet), w.GetAudioEqualizerWord1Bits4To6());
    case AudioEqualizer_GetAudioEqualizerWord1Bits4To7:    return PlaceComboBox(row, g_textAudioEqualizerCaption, listOr(EqSet), w.GetAudioEqualizerWord1Bits4To7());
    case AudioEqualizer_GetAudioEqualizerWord1Bits5To8:    return PlaceComboBox(row, g_textAudioEqualizerCaption, listOr(EqSet), w.GetAudioEqualizerWord1Bits5To8());
    case AudioEqualizer_GetAudioEqualizerWord3Bits11To13:  return PlaceComboBox(row, g_textAudioEqualizerCaption, listOr(EqSet), w.GetAudioEqualizerWord3Bits11To13());
    case AudioEqualizer_GetAudioEqualizerWord3Bits11To14:  return PlaceComboBox(row, g_textAudioEqualizerCaption, listOr(EqSet), w.GetAudioEqualizerWord3Bits11To14());
    case AudioEqualizer_GetAudioEqualizerWord4Bits12To14:  return PlaceComboBox(row, g_textAudioEqualizerCaption, listOr(EqSet), w.GetAudioEqualizerWord4Bits12To14());
    // Word(23) is used as the index directly: 0 selects the intercom option and 1 the music
    // option.
    case AudioSourcePriority_Word23:                       return PlaceComboBox(row, g_textAudioSourcePriorityCaption, listOr(SourcePriority), Word(23));
    // Word(25) indexes the ten level options directly, so 0 is the first level and 9 the last.
    case BackgroundVolume_Word25:                          return PlaceComboBox(row, g_textBackgroundVolumeCaption, listOr(Levels1To10), Word(25));
    // Subtracting one turns a value counted from 1 into an index. For example, 3 selects index 2,
    // the text with the channel caption and the number 3.
    case Channel_GetOverlaySensitivityWord0:               return PlaceComboBox(row, g_textChannelCaption, listOr(NumberedChannels), w.GetOverlaySensitivityWord0() - 1);
    case ChannelSetting_GetChannelSetting:                 return PlaceComboBox(row, g_textChannelSettingCaption, listOr(Channels), w.GetChannelSetting() - 1);
    // Zero-based over the four ESS modes, so 3 selects the disabled-function option.
    case EssConfiguration_GetEssConfiguration:             return PlaceComboBox(row, g_textEssConfigurationCaption, listOr(EssModes), w.GetEssConfiguration());
    case EssSensitivity_GetEssSensitivity:                 return PlaceComboBox(row, g_textEssSensitivityCaption, listOr(LowMediumHigh), w.GetEssSensitivity() - 1);
    case HeadsetLanguage_GetDeviceLanguageWord1:           return PlaceComboBox(row, g_textHeadsetLanguageCaption, listOr(Languages0To10), w.GetDeviceLanguageWord1());
    // The two-choice getters pair with two-option lists: Languages0_23 here, and Languages0_7 for
    // word 2.
    case HeadsetLanguage_GetDeviceLanguageWord1TwoChoice:  return PlaceComboBox(row, g_textHeadsetLanguageCaption, listOr(Languages0_23), w.GetDeviceLanguageWord1TwoChoice());
    case HeadsetLanguage_GetDeviceLanguageWord2:           return PlaceComboBox(row, g_textHeadsetLanguageCaption, listOr(Languages0To10), w.GetDeviceLanguageWord2());
    case HeadsetLanguage_GetDeviceLanguageWord2Low16:      return PlaceComboBox(row, g_textHeadsetLanguageCaption, listOr(Languages0To10), w.GetDeviceLanguageWord2Low16());
    case HeadsetLanguage_GetDeviceLanguageWord2TwoChoice:  return PlaceComboBox(row, g_textHeadsetLanguageCaption, listOr(Languages0_7), w.GetDeviceLanguageWord2TwoChoice());
    case HeadsetLanguage_GetDeviceLanguageWord3:           return PlaceComboBox(row, g_textHeadsetLanguageCaption, listOr(Languages0To10), w.GetDeviceLanguageWord3());
    // Reversed scale: value 10 selects index 0, the first level, and value 1 selects index 9.
    // Value 0 gives index 10, one past the ten options.
    case IntercomOverlaySensitivity_GetOverlaySensitivityWord0:          return PlaceComboBox(row, g_textIntercomOverlaySensitivityCaption, listOr(Levels1To10), 10 - w.GetOverlaySensitivityWord0());
    case IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9:  return PlaceComboBox(row, g_textIntercomOverlaySensitivityCaption, listOr(Levels1To5), w.GetOverlaySensitivityWord1Bits7To9() - 1);
    case IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits11To13: return PlaceComboBox(row, g_textIntercomOverlaySensitivityCaption, listOr(Levels1To5), w.GetOverlaySensitivityWord1Bits11To13() - 1);
    // Unlike the Bits7To9 and Bits11To13 rows, the Bits12To15 value is used without subtracting
    // one.
    case IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits12To15: return PlaceComboBox(row, g_textIntercomOverlaySensitivityCaption, listOr(Levels1To5), w.GetOverlaySensitivityWord1Bits12To15());
    // Reads bits 4 to 7 of word 1. For example, 0x135 masks to 0x35 and shifts to 3, the fourth
    // entry, which is language 4 in this list's order.
    case Language_Word1Bits4To7:                           return PlaceComboBox(row, g_textLanguageCaption, listOr(Languages0_3_1_4_2_5_16_22), (Word(1) & 0xFF) >> 4);
    // Zero-based over three intervals: 0 is one minute, 1 three minutes and 2 five minutes.
    case LoopRecordingInterval_GetLoopRecordingInterval:   return PlaceComboBox(row, g_textLoopRecordingIntervalCaption, listOr(Minutes), w.GetLoopRecordingInterval());
    case RevuIntercomVoxSensitivity_GetOverlaySensitivityWord1Bits7To9:  return PlaceComboBox(row, g_textRevuIntercomVoxSensitivityCaption, listOr(Levels1To5), w.GetOverlaySensitivityWord1Bits7To9() - 1);
    case RevuIntercomVoxSensitivity_GetOverlaySensitivityWord1Bits12To15: return PlaceComboBox(row, g_textRevuIntercomVoxSensitivityCaption, listOr(Levels1To5), w.GetOverlaySensitivityWord1Bits12To15());
    case MicrophoneSensitivity_GetOverlaySensitivityWord1Bits7To9: return PlaceComboBox(row, g_textMicrophoneSensitivityCaption, listOr(Levels1To5), w.GetOverlaySensitivityWord1Bits7To9() - 1);
    // Values 8 to 12 map onto the options 1 to 5. For example, 10 gives index 2, the option "3".
    // The Volume row uses the same mapping.
    case MicrophoneSensitivityAlt_GetMicrophoneSensitivity: return PlaceComboBox(row, g_textMicrophoneSensitivityAltCaption, listOr(Digits), w.GetMicrophoneSensitivity() - 8);
    // Index 0 is the disable option, so value 1 disables, 2 selects low and 3 selects high.
    case MotionSensorSensitivity_GetMotionSensorSensitivity: return PlaceComboBox(row, g_textMotionSensorSensitivityCaption, listOr(DisableLowHigh), w.GetMotionSensorSensitivity() - 1);
    case PhotoMode_GetPhotoMode:                           return PlaceComboBox(row, g_textPhotoModeCaption, listOr(PhotoModes), w.GetPhotoMode());
    // No subtraction is applied, so value 0 selects the leading disable option in each of the
    // three SmartVolumeControl rows.
    case SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5: return PlaceComboBox(row, g_textSmartVolumeControlCaption, listOr(DisableLowMediumHigh), w.GetSmartVolumeControlWord1Bits3To5());
    case SmartVolumeControl_GetSmartVolumeControlWord2Bits1To4: return PlaceComboBox(row, g_textSmartVolumeControlCaption, listOr(DisableLowMediumHigh), w.GetSmartVolumeControlWord2Bits1To4());
    case SmartVolumeControl_GetSmartVolumeControlWord16:   return PlaceComboBox(row, g_textSmartVolumeControlCaption, listOr(DisableLowMediumHigh), w.GetSmartVolumeControlWord16());
    // Zero-based over three speakers: 0 is basic, 1 the audio kit and 2 HD.
    case Speakers_GetSpeakerTypeWord3Bits14To15:           return PlaceComboBox(row, g_textSpeakersCaption, listOr(SpeakersBasicAudioKitHd), w.GetSpeakerTypeWord3Bits14To15());
    // Speaker type 8 selects the HD option and 9 the premium one.
    case Speakers_GetSpeakerTypeWord4Bits0To3:             return PlaceComboBox(row, g_textSpeakersCaption, listOr(SpeakersHdPremium), w.GetSpeakerTypeWord4Bits0To3() - 8);
    case Speakers_GetSpeakerTypeWord4Bits10To11:           return PlaceComboBox(row, g_textSpeakersCaption, listOr(SpeakersBasicAudioKit), w.GetSpeakerTypeWord4Bits10To11());
    // Zero-based: 0 is one second and 1 ten seconds.
    case TimelapseInterval_GetTimelapseInterval:           return PlaceComboBox(row, g_textTimelapseIntervalCaption, listOr(Seconds), w.GetTimelapseInterval());
    case UnitLanguage_GetDeviceLanguageWord1:              return PlaceComboBox(row, g_textUnitLanguageCaption, listOr(Languages0To10), w.GetDeviceLanguageWord1());
    case UnitLanguage_GetDeviceLanguageWord1Bits4To7:      return PlaceComboBox(row, g_textUnitLanguageCaption, listOr(Languages0To10), w.GetDeviceLanguageWord1Bits4To7());
    // The language set goes both into the getter and, through LanguagesBySet, into the choice of
    // option list, so both follow the same set.
    case UnitLanguage_GetDeviceLanguageWord2Skip6:         return PlaceComboBox(row, g_textUnitLanguageCaption, listOr(LanguagesBySet), w.GetDeviceLanguageWord2Skip6(m_inputs.languageSet));
    case UnitLanguage_GetDeviceLanguageWord3:              return PlaceComboBox(row, g_textUnitLanguageCaption, listOr(Languages0To10), w.GetDeviceLanguageWord3());
    case VideoMicrophoneGain_GetVideoMicrophoneGain:       return PlaceComboBox(row, g_textVideoMicrophoneGainCaption, listOr(LowMediumHigh), w.GetVideoMicrophoneGain());
    case VideoMode_GetVideoMode:                           return PlaceComboBox(row, g_textVideoModeCaption, listOr(VideoModes), w.GetVideoMode());
    case VideoResolution_GetVideoResolution:               return PlaceComboBox(row, g_textVideoResolutionCaption, listOr(Resolutions), w.GetVideoResolution());
    case VideoTaggingInterval_GetVideoTaggingInterval:     return PlaceComboBox(row, g_textVideoTaggingIntervalCaption, listOr(Minutes), w.GetVideoTaggingInterval());
    case Volume_GetVolume:                                 return PlaceComboBox(row, g_textVolumeCaption, listOr(Digits), w.GetVolume() - 8);
    case VoxSensitivity_GetVoxSensitivityWord1Bits0To2:    return PlaceComboBox(row, g_textVoxSensitivityCaption, listOr(Levels1To5), w.GetVoxSensitivityWord1Bits0To2() - 1);
    case VoxSensitivity_GetVoxSensitivityWord1Bits8To11:   return PlaceComboBox(row, g_textVoxSensitivityCaption, listOr(Levels1To5), w.GetVoxSensitivityWord1Bits8To11());
    case VoxSensitivity_GetVoxSensitivityWord1Bits9To11:   return PlaceComboBox(row, g_textVoxSensitivityCaption, listOr(Levels1To5), w.GetVoxSensitivityWord1Bits9To11() - 1);
    case VoxSensitivity_GetVoxSensitivityWord14:           return PlaceComboBox(row, g_textVoxSensitivityCaption, listOr(Levels1To5), w.GetVoxSensitivityWord14() - 1);
    // GetOverlaySensitivityWord1Bits7To9 also feeds the IntercomOverlaySensitivity,
    // RevuIntercomVoxSensitivity and MicrophoneSensitivity rows, and each of them subtracts one.
    case VoxSensitivity_GetOverlaySensitivityWord1Bits7To9:  return PlaceComboBox(row, g_textVoxSensitivityCaption, listOr(Levels1To5), w.GetOverlaySensitivityWord1Bits7To9() - 1);
    case VoxSensitivity_GetOverlaySensitivityWord1Bits11To13: return PlaceComboBox(row, g_textVoxSensitivityCaption, listOr(Levels1To5), w.GetOverlaySensitivityWord1Bits11To13() - 1);
        // clang-format on
    }
    // Reached only for a kind that no case names. Nothing is written to the grid.
    return false;
}

void SettingsGridBuilder::PlaceCaption(int row, const TextArray& caption)
{
    // Captions go to column 1 as plain item text. The caption array holds one entry per UI
    // language and is indexed directly by m_language.
    m_grid.SetItem(row, 1, LVIF_TEXT, caption[m_language], 0, 0, 0, 0);
}

bool SettingsGridBuilder::PlaceCheckBox(int row, const TextArray& caption, bool enableMarked)
{
    PlaceCaption(row, caption);
    // The value cell sits in column 2. SetCell deletes a cell stored there before, so rebuilding a
    // row replaces its check box.
    m_grid.SetCell(row, 2, new CCellCheckBox(), enableMarked ? "0" : "1");
    return true;
}

bool SettingsGridBuilder::PlaceComboBox(int row, const TextArray& caption, GridOptionList list, int selection)
{
    PlaceCaption(row, caption);
    // The options go in as the cell's creation text, newline-separated as OptionsText builds them.
    m_grid.SetCell(row, 2, new CCellComboBox(), OptionsText(list));
    // An index outside the options selects nothing; the cell keeps an empty value.
    if (auto* combo = dynamic_cast<CCellComboBox*>(m_grid.GetCell(row, 2)))
        combo->SetCurSel(selection);
    // Returns false even though a cell was placed, unlike PlaceCheckBox, which returns true.
    return false;
}

CString SettingsGridBuilder::LanguageOptions(std::initializer_list<int> languages) const
{
    CString text;
    for (int language : languages)
    {
        if (!text.IsEmpty())
            text += "\n";
        // Each language index is looked up among the names for the current UI language, in the
        // order given, so that order becomes the combo's index order.
        text += g_textVoicePromptLanguageNames[m_language * kVoicePromptLanguageCount + language];
    }
    return text;
}

CString SettingsGridBuilder::OptionsText(GridOptionList list) const
{
    const int L = m_language;
    // Picks the index-th option of the current UI language from an array laid out language by
    // language. For example, with 10 entries per language, UI language 2 and index 4 read entry
    // 24.
    auto item = [L](const TextArray& array, int index) { return array[L * array.ItemCount() + index]; };
    using enum GridOptionList;
    switch (list)
    {
    // KindDefault falls through to the empty string. PlaceRow never passes it, because listOr
    // replaces it with each kind's concrete list.
    case KindDefault:
        break;
    case Levels1To5:
        return Join({item(g_textLevelOptions, 0), item(g_textLevelOptions, 1), item(g_textLevelOptions, 2),
                     item(g_textLevelOptions, 3), item(g_textLevelOptions, 4)});
    case Levels1To10:
    {
        // Levels1To10 is the five-level text extended with level entries 5 to 9, ten options in
        // all.
        CString text = OptionsText(Levels1To5);
        for (int level = 5; level < 10; ++level)
            text += "\n" + item(g_textLevelOptions, level);
        return text;
    }
    case LowMediumHigh:
        return Join({item(g_textLowMediumHighOptions, 0), item(g_textLowMediumHighOptions, 1),
                     item(g_textLowMediumHighOptions, 2)});
    case DisableLowMediumHigh:
        // Joining an already joined string still yields four options: disable, low, medium and
        // high.
        return Join({GetTextDisable(L), OptionsText(LowMediumHigh)});
    case DisableLowHigh:
        // Medium is left out, so index 1 is low and index 2 is high.
        return Join(
            {GetTextDisable(L), item(g_textLowMediumHighOptions, 0), item(g_textLowMediumHighOptions, 2)});
    case EqSet:
        return Join({g_textEqOffOption[L], g_textEqBalanceOption[L], g_textEqBassBoostOption[L],
                     g_textEqMidBoostOption[L], g_textEqTrebleBoostOption[L]});
    // Five options, the same count as EqSet, so a stored index keeps its position when
    // MusicEqWhenSpeakerType1 or MusicEqWhenSpeakerType9 switches between the two sets.
    case MusicEqSet:
        return Join({g_textEqMusicBalanceOption[L], g_textEqMusicEnhancedOption[L], g_textEqVoiceOption[L],
                     g_textEqMusicBassBoostOption[L], g_textEqMusicTrebleBoostOption[L]});
    case Channels:
    {
        CString text;
        // Nine channel texts, entries 0 to 8 of g_textChannelOptions for the current UI language.
        for (int channel = 0; channel < 9; ++channel)
            text += (channel ? "\n" : "") + item(g_textChannelOptions, channel);
        return text;
    }
    case NumberedChannels:
    {
        CString text;
        // Nine options built from the channel caption and the numbers 1 to 9. Only the first has
        // no leading newline.
        for (int channel = 1; channel <= 9; ++channel)
            text.AppendFormat(channel == 1 ? "%s %d" : "\n%s %d", g_textChannelCaption[L], channel);
        return text;
    }
    case Digits:
        // Digits and ChineseDialects are fixed texts, the same for every UI language.
        return "1\n2\n3\n4\n5";
    case SourcePriority:
        return Join({g_textIntercomOption[L], g_textMusicOption[L]});
    case ChineseDialects:
        return "普通话\n东北话\n广东话\n江浙沪\n四川话\n陕西话\n台湾话";
    case PhotoModes:
        return Join({g_textSingleShotOption[L], g_textBurstShotOption[L]});
    case VideoModes:
        // The video mode caption text doubles as the first option. VideoModesFirstTwo drops the
        // third.
        return Join(
            {g_textVideoModeCaption[L], g_textTimelapseModeOption[L], g_textLoopRecordingModeOption[L]});
    case VideoModesFirstTwo:
        return Join({g_textVideoModeCaption[L], g_textTimelapseModeOption[L]});
    case Resolutions:
        return Join({g_textResolution1080p30Option[L], g_textResolution720p60Option[L],
                     g_textResolution720p30Option[L]});
    case Seconds:
        return Join({g_textOneSecondOption[L], g_textTenSecondsOption[L]});
    case Minutes:
        return Join({g_textOneMinuteOption[L], g_textThreeMinutesOption[L], g_textFiveMinutesOption[L]});
    case EssModes:
        return Join({g_textEssLightOption[L], g_textHeadlightEssOption[L], g_textFlashingLightEssOption[L],
                     g_textDisabledFunctionOption[L]});
    case SpeakersHdPremium:
        return Join({g_textSpeakerOptionHd[L], g_textSpeakerOptionPremium[L]});
    case SpeakersPremiumModels:
        return Join({g_textSpeakerOptionPremiumModelA[L], g_textSpeakerOptionPremiumModelB[L],
                     g_textSpeakerOptionPremiumModelC[L]});
    case SpeakersBasicAudioKit:
        return Join({g_textSpeakerOptionBasic[L], g_textSpeakerOptionMotorcycleAudio[L]});
    case SpeakersBasicAudioKitHd:
        return Join(
            {g_textSpeakerOptionBasic[L], g_textSpeakerOptionMotorcycleAudio[L], g_textSpeakerOptionHd[L]});
    case Languages0To10:
        // Each number indexes the voice-prompt language names, and option i of the combo is the
        // i-th number listed, so gaps in a list shift the later indexes.
        return LanguageOptions({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    case Languages0To5_7To11:
        return LanguageOptions({0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11});
    case Languages0_13To21:
        return LanguageOptions({0, 13, 14, 15, 16, 17, 18, 19, 20, 21});
    case Languages6_13To21:
        return LanguageOptions({6, 13, 14, 15, 16, 17, 18, 19, 20, 21});
    case Languages0To11_16To17:
        return LanguageOptions({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17});
    case Languages0To8_11To12:
        return LanguageOptions({0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12});
    case Languages0To5_16_22:
        return LanguageOptions({0, 1, 2, 3, 4, 5, 16, 22});
    case Languages0To2:
        return LanguageOptions({0, 1, 2});
    case Languages0_23:
        return LanguageOptions({0, 23});
    case Languages0_7:
        return LanguageOptions({0, 7});
    case Languages0_3_1_4_2_5_16_22:
        // Not ascending: combo index 1 is language 3 and index 2 is language 1.
        return LanguageOptions({0, 3, 1, 4, 2, 5, 16, 22});
    case LanguagesBySet:
        // Set 0 gives Languages0To5_7To11 with 11 options, set 1 gives Languages0_13To21, and any
        // other set gives Languages6_13To21. For example, set 2 takes the last of these.
        if (m_inputs.languageSet == 0)
            return OptionsText(Languages0To5_7To11);
        return OptionsText(m_inputs.languageSet == 1 ? Languages0_13To21 : Languages6_13To21);
    case MusicEqWhenSpeakerType1:
        // Speaker type 1 selects the music EQ texts, and any other type keeps the standard set.
        // The next case does the same for type 9.
        return OptionsText(m_working.GetSpeakerTypeWord4Bits0To3() == 1 ? MusicEqSet : EqSet);
    case MusicEqWhenSpeakerType9:
        return OptionsText(m_working.GetSpeakerTypeWord4Bits0To3() == 9 ? MusicEqSet : EqSet);
    }
    // KindDefault, and any value the switch does not name, returns an empty string.
    return CString();
}
