// Help texts of the DEVICE SETTING page, the page's two note lines and its
// seconds label, in the language given last (1..12 select a language,
// anything else English; a language without a text of its own shows English).
//
// A help text is "[" title "]", a line feed and the body. Callers use it as a
// format: where a text holds "%s" they fill it with the values named beside
// the declaration (some languages spell the name out and hold no "%s"; the
// value is then not used). No text holds any other per-cent sign.
#pragma once

#include "platform/core/CString.h"

// The technical-support address named by the EDR help text and opened by its
// mail button.
CString GetTechnicalSupportEmailAddress();

// The label beside the Audio Channel Timeout box: the word for seconds and
// the box's range ("seconds (3 ~ 60)" in English).
CString GetTextSecondsRangeLabel(int language);

// ---- Notes and help texts of the classic layout and the grid (first group) ----

// One line each, no title.
CString GetHelpTextOnboardAudioNote(int language);
CString GetHelpTextChangesAfterRestartNote(int language);

CString GetHelpTextPacketLossConcealment(int language);
CString GetHelpTextHighQualityA2dp(int language);
CString GetHelpTextMicrophoneBoosting(int language);
CString GetHelpTextSidetone(int language);
CString GetHelpTextAdaptiveLight(int language);
// Japanese, Korean, Russian, Chinese, Finnish, Czech, Polish: one "%s" for g_textZarerozoCaption.
CString GetHelpTextZarerozo(int language);
CString GetHelpTextWhiteLedAlwaysOn(int language);
CString GetHelpTextAutoGainControl(int language);
// "%s" twice: the connected product's display name.
CString GetHelpTextRadioTransmitGain(int language);
// Already filled with the technical-support address; shown unchanged.
CString GetHelpTextEnhancedDataRate(int language);
// "%s" twice: the connected product's display name.
CString GetHelpTextAudioChannelTimeout(int language);
// "%s" once: the connected product's display name.
CString GetHelpTextMotionSensorSensitivity(int language);
// "%s" twice: g_textRirurivuCaption (Finnish holds only the first).
CString GetHelpTextNavigationAppSupport(int language);
// "%s" twice: g_textRirurivuCaption, then g_textFmRadioCaption.
CString GetHelpTextRirurivuBackgroundAudio(int language);
CString GetHelpTextRirurivuSimultaneousSources(int language);
// "%s" once: g_textRirurivuCaption.
CString GetHelpTextIntercomOverlaySensitivityTenLevels(int language);
CString GetHelpTextRevuReachOut(int language);
CString GetHelpTextIntercomOverlaySensitivityMusicRadioGps(int language);
CString GetHelpTextIntercomOverlaySensitivityMusicOnly(int language);
CString GetHelpTextVoiceAssistant(int language);
CString GetHelpTextFmRadioFeature(int language);
CString GetHelpTextSmartphoneConnection(int language);
CString GetHelpTextMicrophoneSensitivity(int language);
CString GetHelpTextAdvancedFeatures(int language);
CString GetHelpTextHeadsetLanguageWithVoiceCommand(int language);
CString GetHelpTextLanguage(int language);
CString GetHelpTextUnitLanguage(int language);
CString GetHelpTextHeadsetLanguage(int language);
CString GetHelpTextChannelSetting(int language);
CString GetHelpTextAutoStartRecording(int language);
// Japanese, Korean, Russian, Chinese, Finnish, Czech, Polish: one "%s" for g_textAudioBoostCaption.
CString GetHelpTextAudioBoostMaximumLevels(int language);
CString GetHelpTextAudioBoostShort(int language);
CString GetHelpTextAudioBoostWithEqualizer(int language);
CString GetHelpTextHdSpeakerAccessory(int language);
CString GetHelpTextMicrophoneSelection(int language);
CString GetHelpTextSpeakerSelection(int language);
CString GetHelpTextAudioEqualizerBasic(int language);
CString GetHelpTextAudioEqualizerMusicPresets(int language);
CString GetHelpTextAudioEqualizerMusicPresetsNoRanges(int language);
CString GetHelpTextVoxSensitivityPhoneIntercom(int language);

// ---- Help texts of the settings grid (second group) ----

CString GetHelpTextRevuIntercomVoxSensitivity(int language);
CString GetHelpTextVoxSensitivityPhone(int language);
CString GetHelpTextVoxSensitivityFiveToOne(int language);
CString GetHelpTextVoxSensitivityHighMediumLow(int language);
CString GetHelpTextVoxPhone(int language);
// Japanese, Korean, Russian, Chinese, Finnish, Czech, Polish: one "%s" for g_textHdIntercomCaption.
CString GetHelpTextHdIntercom(int language);
// "%s" twice: g_textEightWayIntercomCaption.
CString GetHelpTextEightWayIntercom(int language);
CString GetHelpTextVoicePrompt(int language);
// Japanese, Korean, Russian, Chinese, Finnish, Czech, Polish: "%s" twice for g_textVoxIntercomCaption.
CString GetHelpTextVoxIntercom(int language);
CString GetHelpTextPhotoMode(int language);
// firmwareVersusTwoZero: the sign of the device's firmware compared with 2.0
// (DeviceSettings::CompareFirmwareVersion(2, 0)); from 2.0 on the text also
// explains loop recording.
CString GetHelpTextVideoMode(int firmwareVersusTwoZero, int language);
CString GetHelpTextVideoResolution(int language);
CString GetHelpTextTimelapseInterval(int language);
CString GetHelpTextVideoTaggingInterval(int language);
CString GetHelpTextLoopRecordingInterval(int language);
CString GetHelpTextVideoMicrophoneGain(int language);
CString GetHelpTextDateCaption(int language);
// "%s" twice: g_textSpeakerSoundRecordingCaption.
CString GetHelpTextSpeakerSoundRecording(int language);
// "%s" twice: g_textAutoCameraSleepCaption.
CString GetHelpTextAutoCameraSleep(int language);
CString GetHelpTextSmartVolumeControl(int language);
CString GetHelpTextFmStationGuide(int language);
CString GetHelpTextHdVoice(int language);
CString GetHelpTextAudioSourcePriority(int language);
CString GetHelpTextRirurivuMusicRadioGps(int language);
CString GetHelpTextRirurivuMusicOnly(int language);
CString GetHelpTextBackgroundVolume(int language);
CString GetHelpTextVaroduvMusicRadioGps(int language);
CString GetHelpTextVaroduvMusicGps(int language);
CString GetHelpTextBluetoothIntercomRirurivu(int language);
CString GetHelpTextSmartNaviSystem(int language);
CString GetHelpTextAutoOnOff(int language);
CString GetHelpTextAutoOff(int language);
CString GetHelpTextAutomaticPowerOff(int language);
CString GetHelpTextSimpleMode(int language);
CString GetHelpTextGuestMode(int language);
CString GetHelpTextVaroduvVolumeManagementMusicRadioGps(int language);
CString GetHelpTextRirurivuVolumeManagement(int language);
CString GetHelpTextVaroduvVolumeManagementMusicOnly(int language);
CString GetHelpTextVoiceCommand(int language);
CString GetHelpTextEssConfiguration(int language);
CString GetHelpTextEssSensitivity(int language);
