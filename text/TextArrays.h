// The per-language text arrays: setting captions and choices, page notes,
// voice-prompt language names and header words, in the 13 UI languages.
// Entry L of a one-item array is the text in UiLanguage L; item k of language L
// of an n-item array is entry L × n + k. Readers index with
// the main window's UiLanguage() (0..12). The comments give the English texts.
#pragma once

#include "text/TextArray.h"

// Choice lists
extern const TextArray g_textLowMediumHighOptions; // 3 items: "Low", "Medium", "High"
extern const TextArray g_textLevelOptions;         // 10 items: "Level 1" .. "Level 10"
extern const TextArray g_textChannelOptions;       // 9 items: "CH 1 (Common)", "CH 2" .. "CH 9"

// Audio and intercom settings
extern const TextArray g_textVoxIntercomCaption;                // "VOX Intercom"
extern const TextArray g_textVoxPhoneCaption;                   // "VOX Phone"
extern const TextArray g_textEnhancedDataRateCaption;           // "EDR (Enhanced Data Rate)"
extern const TextArray g_textVoicePromptCaption;                // "Voice Prompt"
extern const TextArray g_textAdaptiveLightCaption;              // "Adaptive Light"
extern const TextArray g_textPacketLossConcealmentCaption;      // "PLC (Packet Loss Concealment)"
extern const TextArray g_textHighQualityA2dpCaption;            // "High Quality A2DP"
extern const TextArray g_textMicrophoneBoostingCaption;         // "Microphone Boosting"
extern const TextArray g_textSidetoneCaption;                   // "Sidetone"
extern const TextArray g_textZarerozoCaption;                   // "Zarerozo™"
extern const TextArray g_textWhiteLedAlwaysOnCaption;           // "White LED Always On"
extern const TextArray g_textAutoGainControlCaption;            // "Auto Gain Control"
extern const TextArray g_textRadioTransmitGainCaption;          // "Radio Transmit Gain"
extern const TextArray g_textAudioChannelTimeoutCaption;        // "Audio Channel Timeout"
extern const TextArray g_textAudioBoostCaption;                 // "Audio Boost"
extern const TextArray g_textHdSpeakerAccessoryCaption;         // "HD Speaker Accessory"
extern const TextArray g_textMotionSensorSensitivityCaption;    // "Motion Sensor Sensitivity"
extern const TextArray g_textRirurivuCaption;                   // "Rirurivu™"
extern const TextArray g_textRirurivuPlainCaption;              // "Rirurivu"
extern const TextArray g_textIntercomOverlaySensitivityCaption; // "Intercom-Varoduv Sensitivity"
extern const TextArray g_textRevuIntercomVoxSensitivityCaption; // "Davo Intercom Vox Sensitivity"
extern const TextArray g_textSmartphoneConnectionCaption;       // "Smartphone Connection"
extern const TextArray g_textMicrophoneSensitivityCaption;      // "Microphone sensitivity"
extern const TextArray g_textMicrophoneSensitivityAltCaption;   // "Microphone sensitivity"
extern const TextArray g_textAdvancedFeaturesCaption;           // "Advanced features"
extern const TextArray g_textNavigationAppSupportCaption;       // "Navigation App Support"
extern const TextArray g_textVoxSensitivityCaption;             // "VOX Sensitivity"
extern const TextArray g_textHdIntercomCaption;                 // "HD Intercom"
extern const TextArray g_textEightWayIntercomCaption;           // "Eight-way Intercom"
extern const TextArray g_textSpeakerSoundRecordingCaption;      // "Speaker Sound Recording"
extern const TextArray g_textMusicSubCaption;                   // "▶ Music"
extern const TextArray g_textFmRadioSubCaption;                 // "▶ FM Radio"
extern const TextArray g_textIntercomSubCaption;                // "▶ Intercom"
extern const TextArray g_textPhoneSubCaption;                   // "▶ Phone"
extern const TextArray g_textSmartVolumeControlCaption;         // "Smart Volume Control"
extern const TextArray g_textFmStationGuideCaption;             // "FM Station Guide"
extern const TextArray g_textHdVoiceCaption;                    // "HD Voice"
extern const TextArray g_textAudioSourcePriorityCaption;        // "Audio Source Priority"
extern const TextArray g_textIntercomOption;                    // "Intercom"
extern const TextArray g_textMusicOption;                       // "Music"
extern const TextArray g_textVaroduvCaption;                    // "Varoduv™"
extern const TextArray g_textBluetoothIntercomRirurivuCaption;  // "Bluetooth Intercom Rirurivu™"
extern const TextArray g_textAutoOnOffCaption;                  // "Auto On-Off"
extern const TextArray g_textAutoOffCaption;                    // "AUTO OFF"
extern const TextArray g_textAutomaticPowerOffCaption;          // "Automatic Power Off"
extern const TextArray g_textSimpleModeCaption;                 // "Simple Mode"
extern const TextArray g_textRevuReachOutCaption;               // "Davo Reach-Out"
extern const TextArray g_textBackgroundVolumeCaption;           // "Background Volume"
extern const TextArray g_textSmartNaviSystemCaption;            // "Smart Navi System"
extern const TextArray g_textGuestModeCaption;                  // "Guest Mode"
extern const TextArray g_textVoiceCommandCaption;               // "Voice Command"
extern const TextArray g_textVoiceAssistantCaption;             // "Voice Assistant"
extern const TextArray g_textVaroduvVolumeManagementCaption;    // "Varoduv Volume Management"
extern const TextArray g_textRirurivuVolumeManagementCaption;   // "Rirurivu™ Volume Management"
extern const TextArray g_textHeadsetLanguageCaption;            // "Headset Language"
extern const TextArray g_textLanguageCaption;                   // "Language"
extern const TextArray g_textUnitLanguageCaption;               // "Unit Language"
extern const TextArray g_textChannelSettingCaption;             // "Channel Setting"
extern const TextArray g_textChannelCaption;                    // "Channel"
extern const TextArray g_textVolumeCaption;                     // "Volume"

// Speakers and microphone
extern const TextArray g_textMicrophoneTypeCaption;        // "Keldor Varn Mic"
extern const TextArray g_textSpeakersCaption;              // "Speakers"
extern const TextArray g_textSpeakerOptionHd;              // "Vesk HD Speakers"
extern const TextArray g_textSpeakerOptionPremium;         // "Keldor Varn Speakers"
extern const TextArray g_textSpeakerOptionPremiumModelA;   // "Keldor Varn - Pardel Speakers"
extern const TextArray g_textSpeakerOptionPremiumModelB;   // "Keldor Varn - Corvane Speakers"
extern const TextArray g_textSpeakerOptionPremiumModelC;   // "Keldor Varn - Lumeth Speakers"
extern const TextArray g_textSpeakerOptionMotorcycleAudio; // "Ostrel Spkrs"
extern const TextArray g_textSpeakerOptionBasic;           // "Basic Speakers"

// Audio equalizer: the first preset set, then the music preset set
extern const TextArray g_textAudioEqualizerCaption;    // "Audio Equalizer"
extern const TextArray g_textEqOffOption;              // "Off"
extern const TextArray g_textEqBalanceOption;          // "Balance"
extern const TextArray g_textEqBassBoostOption;        // "Bass Boost"
extern const TextArray g_textEqMidBoostOption;         // "Mid Boost"
extern const TextArray g_textEqTrebleBoostOption;      // "Treble Boost"
extern const TextArray g_textEqMusicBalanceOption;     // "Music Balance"
extern const TextArray g_textEqMusicEnhancedOption;    // "Music Enhanced"
extern const TextArray g_textEqVoiceOption;            // "Voice"
extern const TextArray g_textEqMusicBassBoostOption;   // "Bass Boost"
extern const TextArray g_textEqMusicTrebleBoostOption; // "Treble Boost"

// FM radio
// 6 items, item i the region whose code is i: "Worldwide", "Americas", "Asia", "Australia", "Europe", "Japan"
extern const TextArray g_textRadioRegionOptions;
extern const TextArray g_textRadioRegionCaption;               // "Radio Region"
extern const TextArray g_textRegionCaption;                    // "Region"
extern const TextArray g_textFmRadioPresetsCaption;            // "FM Radio Presets"
extern const TextArray g_textFmRadioCaption;                   // "FM Radio" (name of the FM radio sub-page)
extern const TextArray g_textFmRadioFeatureCaption;            // "FM Radio" (the feature's row)
extern const TextArray g_textRdsAlternativeFrequenciesCaption; // "RDS AF (Alternative Frequencies)"
extern const TextArray g_textFmRadioSettingsInactiveNote;      // "The FM Radio settings are only active when
                                                               // the FM Radio feature is enabled."

// Setting sub-pages, speed dial and the main window
extern const TextArray g_textBasicCaption;                  // "Basic" (name of the basic sub-page)
extern const TextArray g_textSpeedDialCaption;              // "Speed Dial" (name of the speed-dial sub-page)
extern const TextArray g_textSpeedDialSettingsInactiveNote; // "Speed Dial settings are active only when the
                                                            // Smartphone Connection feature is enabled."
extern const TextArray g_textEmptyOption;                   // "Empty"
extern const TextArray g_textMoreCaption;                   // "More..."

// Camera settings
extern const TextArray g_textDateCaption;                  // "Date"
extern const TextArray g_textAutoStartRecordingCaption;    // "Auto-start Recording"
extern const TextArray g_textPhotoModeCaption;             // "Photo Mode"
extern const TextArray g_textSingleShotOption;             // "Single Shot"
extern const TextArray g_textBurstShotOption;              // "Burst Shot"
extern const TextArray g_textVideoModeCaption;             // "Video Mode"
extern const TextArray g_textTimelapseModeOption;          // "Timelapse Mode"
extern const TextArray g_textLoopRecordingModeOption;      // "Loop Recording Mode"
extern const TextArray g_textVideoResolutionCaption;       // "Video Resolution"
extern const TextArray g_textResolution1080p30Option;      // "1080p/30fps"
extern const TextArray g_textResolution720p60Option;       // "720p/60fps"
extern const TextArray g_textResolution720p30Option;       // "720p/30fps"
extern const TextArray g_textTimelapseIntervalCaption;     // "Timelapse Interval"
extern const TextArray g_textOneSecondOption;              // "1 sec"
extern const TextArray g_textTenSecondsOption;             // "10 secs"
extern const TextArray g_textVideoTaggingIntervalCaption;  // "Video Tagging Interval"
extern const TextArray g_textLoopRecordingIntervalCaption; // "Loop Recording Interval"
extern const TextArray g_textOneMinuteOption;              // "1 min"
extern const TextArray g_textThreeMinutesOption;           // "3 mins"
extern const TextArray g_textFiveMinutesOption;            // "5 mins"
extern const TextArray g_textVideoMicrophoneGainCaption;   // "Video Microphone Gain"
extern const TextArray g_textDateCaptionCaption;           // "Date Caption"
extern const TextArray g_textAutoCameraSleepCaption;       // "Auto Camera Sleep"

// ESS (emergency stop signal) settings
extern const TextArray g_textEssConfigurationCaption; // "ESS Configuration"
extern const TextArray g_textEssLightOption;          // "ESS LIGHT"
extern const TextArray g_textHeadlightEssOption;      // "Headlight + ESS"
extern const TextArray g_textFlashingLightEssOption;  // "Flashing light + ESS"
extern const TextArray g_textDisabledFunctionOption;  // "Disabled function."
extern const TextArray g_textEssSensitivityCaption;   // "ESS Sensitivity"

// The names of the voice-prompt languages: 24 items in VoicePromptLanguage order.
extern const TextArray g_textVoicePromptLanguageNames;

// The main window's two-line header; the two entries of a pair are always
// taken in the same language: "No device" / "recognized", "Firmware" / "Management".
extern const TextArray g_textHeaderNoDevice;
extern const TextArray g_textHeaderRecognized;
extern const TextArray g_textHeaderFirmware;
extern const TextArray g_textHeaderManagement;
