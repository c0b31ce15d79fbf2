// Everything the manager knows about one device: identity, firmware versions,
// the legacy on/off settings of older models, 57 settings words (16-bit device
// values in 32-bit slots) and three speed-dial numbers. A plain value record:
// every number starts at 0 and every text empty, so no member is read unset.
// Copies are made with CopyFrom, which keeps a few members of the target.
#pragma once

#include "model/FirmwareVersion.h"
#include "model/ProductId.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

constexpr int SETTINGS_WORD_COUNT = 57;
constexpr int SPEED_DIAL_COUNT = 3;

// Settings words with the same role on every model that uses them.
enum SettingsWordIndex : int
{
    WORD_AUTO_START_RECORDING = 19,
    WORD_BACKGROUND_VOLUME = 25,
    WORD_FM_RADIO = 39,
    WORD_SMARTPHONE_CONNECTION = 40,
    WORD_FM_REGION = 41,
    WORD_FM_BLOCK_MARKER = 42,
    WORD_FM_FREQUENCY = 43,
    WORD_FM_CURRENT_PRESET = 44,
    WORD_FM_FIRST_PRESET = 45, // ten presets 45..54, in units of 10 kHz, 0 = empty
    WORD_FM_LAST_PRESET = 54,
    WORD_RDS_AF = 55,
};

// Element of DeviceSettings::m_versionExtra that holds the device's
// language-list flag (non-zero: the list keeps language code 6).
constexpr int VERSION_EXTRA_LANGUAGE_LIST = 1;

// The marker the defaults put into the FM block.
constexpr int FM_BLOCK_MARKER = 0x56E9;

class DeviceSettings
{
public:
    // Copies identity, texts, legacy settings, settings words 0..25 and 30..56
    // and the speed-dial numbers; with withVersion also the firmware and unit
    // versions (not their extra bytes). Keeps the target's hardware-version
    // text, Bluetooth address, m_versionExtra[0], the two units' extra bytes
    // and settings words 26..29.
    void CopyFrom(const DeviceSettings& other, BOOL withVersion);

    // Firmware version of this record against constants (negative: older).
    int CompareFirmwareVersion(int major, int minor) const;
    int CompareFirmwareVersionWithNumber(int major, int minor, int number) const;
    int CompareFirmwareVersionFull(int major, int minor, int releaseType, int number) const;
    // Parses "major.minor" into the firmware version; release type and number stay.
    BOOL ParseFirmwareVersion(const CString& text);

    // Per-model defaults: words 0..15 cleared, then the product's factory
    // settings for the firmware major.minor, then the speed-dial numbers
    // cleared. Members the product's rule does not name keep their values.
    // Product 0 (no device) only clears words 0..15 and the speed-dial numbers.
    void ApplyModelDefaults(ProductId productId, int major, int minor);
    // FM radio page defaults: the region (1 for 0x4210 from firmware 1.1, else
    // 0); the ten presets and the RDS switch cleared; words 42..44 kept.
    void ApplyFmRadioDefaults(ProductId productId, int major, int minor);
    // Empties the three speed-dial numbers (the arguments are not used).
    void ClearSpeedDialNumbers(ProductId productId, int major, int minor);

    // this word minus the other's at the first differing word of the block, else 0.
    int CompareWords0To9(const DeviceSettings& other) const;
    int CompareWords10To13(const DeviceSettings& other) const;
    int CompareWords14To15(const DeviceSettings& other) const;
    int CompareWords16To17(const DeviceSettings& other) const;

    // The legacy settings (bits 0..9, bit 7 always 0) and the product's switch
    // words (bits 10..15) packed into the first word of the settings packet.
    WORD GetFeatureBitsWord() const;
    // 1 when a setting that matters for this record's product and firmware
    // differs from the other record; the FM block counts only with includeFmRadio.
    int DiffersFrom(const DeviceSettings& other, BOOL includeFmRadio) const;

    // 0x100 when the FM Radio switch (word 39) is on, 0x200 when the Smartphone
    // Connection switch (word 40) is on.
    WORD GetFmRadioSmartphoneWord() const;
    // 1 when the record is a 0x5576 with Auto-start Recording (word 19) on.
    int IsAutoStartRecordingOn() const;

    // Setting accessors. A getter reads its bits of a settings word; a setter
    // changes only its own bits. A setter given a value outside its range
    // leaves the word unchanged unless its comment says otherwise.

    // Word 0
    int GetOverlaySensitivityWord0() const; // whole word
    void SetOverlaySensitivityWord0(int value);
    int GetVoxPhoneWord0Bit0() const;
    void SetVoxPhoneWord0Bit0(int on);
    int GetVoicePromptWord0Bit1() const;
    void SetVoicePromptWord0Bit1(int on);
    int GetFmStationGuideWord0Bit3() const;
    void SetFmStationGuideWord0Bit3(int on);
    int GetVaroduvVolumeManagement() const; // bit 4
    void SetVaroduvVolumeManagement(int on);
    int GetRevuReachOut() const; // bit 5
    void SetRevuReachOut(int on);
    int GetAdaptiveLight() const; // bit 6
    void SetAdaptiveLight(int on);
    int GetAudioBoostWord0Bit7() const;
    void SetAudioBoostWord0Bit7(int on);
    int GetAutoOnOff() const; // bit 8
    void SetAutoOnOff(int on);
    int GetAutoPowerOff() const; // bit 9
    void SetAutoPowerOff(int on);

    // Word 1
    int GetVolume() const; // whole word
    void SetVolume(int value);
    int GetVoxSensitivityWord1Bits0To2() const; // 0..5; 6 and 7 read as 3
    void SetVoxSensitivityWord1Bits0To2(int level);
    // Language code 0..13 in bits 0..3 (14 and 15 read as 0), with the skip of
    // code 6 on the products whose language list lacks it.
    int GetDeviceLanguageWord1() const;
    void SetDeviceLanguageWord1(int choice);
    int GetDeviceLanguageWord1TwoChoice() const;      // 1 when bits 0..3 hold 14
    void SetDeviceLanguageWord1TwoChoice(int choice); // 14 for choice 1, else 0
    int GetSmartVolumeControlWord1Bits3To5() const;   // 0..3; 4..7 read as 3
    void SetSmartVolumeControlWord1Bits3To5(int level);
    int GetAudioEqualizerWord1Bits4To6() const; // 0..5; 6 and 7 read as 3
    void SetAudioEqualizerWord1Bits4To6(int preset);
    int GetAudioEqualizerWord1Bits4To7() const; // 0..15; setter stores modulo 16
    void SetAudioEqualizerWord1Bits4To7(int value);
    int GetDeviceLanguageWord1Bits4To7() const; // 0..10; 11..15 read as 0
    void SetDeviceLanguageWord1Bits4To7(int choice);
    int GetAudioEqualizerWord1Bits5To8() const; // 0..4; others read as 0
    void SetAudioEqualizerWord1Bits5To8(int preset);
    int GetOverlaySensitivityWord1Bits7To9() const; // 0..5; 6 and 7 read as 3
    void SetOverlaySensitivityWord1Bits7To9(int level);
    int GetVoxSensitivityWord1Bits8To11() const; // 0..15; setter stores modulo 16
    void SetVoxSensitivityWord1Bits8To11(int value);
    int GetHdSpeakerAccessoryWord1Bit9() const;
    void SetHdSpeakerAccessoryWord1Bit9(int on);
    int GetVoxSensitivityWord1Bits9To11() const; // 0..5; 6 and 7 read as 3
    void SetVoxSensitivityWord1Bits9To11(int level);
    void SetSettingWord1Bit10(int on);
    void SetSettingWord1Bit11(int on);
    int GetOverlaySensitivityWord1Bits11To13() const; // 0..5; 6 and 7 read as 3
    void SetOverlaySensitivityWord1Bits11To13(int level);
    void SetSettingWord1Bit12(int on);
    int GetOverlaySensitivityWord1Bits12To15() const; // 0..15; setter stores modulo 16
    void SetOverlaySensitivityWord1Bits12To15(int value);

    // Word 2
    int GetMicrophoneSensitivity() const; // whole word
    void SetMicrophoneSensitivity(int value);
    int GetDeviceLanguageWord2Low16() const; // the low 16 bits
    void SetDeviceLanguageWord2Low16(int code);
    // Low 16 bits; pass m_versionExtra[1] as flag: with flag 0 codes above 6
    // read one lower and choices from 6 on store one higher.
    int GetDeviceLanguageWord2Skip6(int flag) const;
    void SetDeviceLanguageWord2Skip6(int choice, int flag);
    int GetDeviceLanguageWord2TwoChoice() const;      // 1 when the low 16 bits hold 7
    void SetDeviceLanguageWord2TwoChoice(int choice); // 7 for choice 1, else 0
    // Language code 0..12 in bits 0..3 (13..15 read as 0), with the skip of code 6.
    int GetDeviceLanguageWord2() const;
    void SetDeviceLanguageWord2(int choice);
    int GetVoiceCommand() const; // bit 0
    void SetVoiceCommand(int on);
    int GetEssConfiguration() const;                // bits 0..1
    void SetEssConfiguration(int value);            // 0..3, any other value stores 0
    int GetSmartVolumeControlWord2Bits1To4() const; // 0..3; others read as 0
    void SetSmartVolumeControlWord2Bits1To4(int level);
    int GetEssSensitivity() const;     // bits 2..3: 1..3, 0 reads as 2
    void SetEssSensitivity(int level); // 1..3, any other level stores 2
    int GetFmStationGuideWord2Bit5() const;
    void SetFmStationGuideWord2Bit5(int on);
    int GetEightWayIntercom() const; // bit 6
    void SetEightWayIntercom(int on);
    int GetAudioBoostWord2Bit7() const;
    void SetAudioBoostWord2Bit7(int on);
    int GetZarerozo() const; // bit 8
    void SetZarerozo(int on);
    int GetNavigationAppSupport() const; // bit 9
    void SetNavigationAppSupport(int on);
    int GetVoicePromptWord2Bit10() const;
    void SetVoicePromptWord2Bit10(int on);
    int GetRirurivu() const; // bit 11
    void SetRirurivu(int on);
    int GetSidetone() const; // bit 12
    void SetSidetone(int on);
    int GetHdIntercom() const; // bit 13
    void SetHdIntercom(int on);
    int GetVoxPhoneWord2Bit15() const;
    void SetVoxPhoneWord2Bit15(int on);

    // Word 3
    int GetMotionSensorSensitivity() const; // whole word
    void SetMotionSensorSensitivity(int value);
    // Language code 0..12 in bits 0..3 with the skip of code 6 and, on 0x3170,
    // 0x3217 and 0x321D, codes 11 and 12 shown as choices 9 and 10.
    int GetDeviceLanguageWord3() const;
    void SetDeviceLanguageWord3(int choice);
    int GetChannelSetting() const; // bits 6..9: 1..9 (0 is not stored); 10..15 read as 0
    void SetChannelSetting(int channel);
    int GetAudioEqualizerWord3Bits11To13() const; // 0..4; others read as 0
    void SetAudioEqualizerWord3Bits11To13(int preset);
    int GetAudioEqualizerWord3Bits11To14() const; // 0..4; others read as 0
    void SetAudioEqualizerWord3Bits11To14(int preset);
    int GetSpeakerTypeWord3Bits14To15() const; // 0..3
    void SetSpeakerTypeWord3Bits14To15(int type);

    // Word 4. Biased nibbles: the setter stores offset + 8 for offsets -8..4,
    // the getter returns the stored 0..15.
    int GetSpeakerTypeWord4Bits0To3() const;
    void SetSpeakerTypeWord4Bits0To3(int offset);
    int GetAccessoryMic() const; // bits 4..7
    void SetAccessoryMic(int offset);
    int GetSpeakerTypeWord4Bits10To11() const; // 0..3
    void SetSpeakerTypeWord4Bits10To11(int type);
    int GetAudioEqualizerWord4Bits12To14() const; // 0..4; others read as 0
    void SetAudioEqualizerWord4Bits12To14(int preset);
    int GetHdSpeakerAccessoryWord4Bit15() const;
    void SetHdSpeakerAccessoryWord4Bit15(int on);

    // Words 10 and 12: camera settings
    int GetPhotoMode() const; // word 10 bit 0
    void SetPhotoMode(int on);
    // Before firmware 2.0 a switch in word 10 bit 1; from 2.0 a choice 0..2 in
    // word 12 bits 6..7 (both bits alike read as 0).
    int GetVideoMode() const;
    void SetVideoMode(int mode);
    int GetVideoResolution() const; // word 10 bits 2..3: 0..2; 3 reads as 0
    void SetVideoResolution(int value);
    int GetTimelapseInterval() const; // word 10 bit 4
    void SetTimelapseInterval(int on);
    int GetDateCaption() const; // bit 5
    void SetDateCaption(int on);
    int GetSpeakerSoundRecording() const; // bit 6
    void SetSpeakerSoundRecording(int on);
    int GetAutoCameraSleep() const; // bit 7
    void SetAutoCameraSleep(int on);
    int GetSpeakerRecordingMusic() const; // bit 8
    void SetSpeakerRecordingMusic(int on);
    int GetSpeakerRecordingFmRadio() const; // bit 9
    void SetSpeakerRecordingFmRadio(int on);
    int GetSpeakerRecordingIntercom() const; // bit 10
    void SetSpeakerRecordingIntercom(int on);
    int GetSpeakerRecordingPhone() const; // bit 11
    void SetSpeakerRecordingPhone(int on);
    int HasNoSpeakerRecordingSource() const; // 1 when bits 8..11 of word 10 are all clear
    int GetVideoTaggingInterval() const;     // word 12 bits 0..1: 0..2; 3 reads as 0
    void SetVideoTaggingInterval(int value);
    int GetLoopRecordingInterval() const; // word 12 bits 2..3: 0..2; 3 reads as 0
    void SetLoopRecordingInterval(int value);
    int GetVideoMicrophoneGain() const; // word 12 bits 4..5: 0..2; 3 reads as 0
    void SetVideoMicrophoneGain(int value);

    // Whole words 14, 16 and 25
    int GetVoxSensitivityWord14() const;
    void SetVoxSensitivityWord14(int level);
    int GetSmartVolumeControlWord16() const;
    void SetSmartVolumeControlWord16(int choice);
    void SetBackgroundVolume(int value);

    int m_managerVersionMajor = 0; // the recognition sets 1
    int m_managerVersionMinor = 0; // the recognition sets 2
    ProductId m_productId = 0;
    // Bluetooth address as display text "%02X%02X%02X[%02X%02X%02X]"; two-unit
    // products append " _ " and the second unit's address.
    CString m_buildNumber;
    CString m_hardwareVersionText; // "   |   H/W v%1d.%1d", appended to the model name
    CString m_modelName;
    CString m_bluetoothAddress; // 12 upper-case hex digits
    FirmwareVersion m_firmwareVersion;
    // The four bytes after the version in the device's version answer. Element 1
    // is the language-list flag: non-zero when the device's list keeps code 6.
    int m_versionExtra[4] = {};
    FirmwareVersion m_deviceVersion01; // unit 01, the first vendor HID interface
    int m_deviceVersion01Extra = 0;
    FirmwareVersion m_deviceVersion02; // unit 02, the second HID interface
    int m_deviceVersion02Extra = 0;
    long long m_archiveTime = 0; // seconds since 1970 UTC when archived; 0 in a new record

    // Legacy on/off settings of older models
    int m_voxPhone = 0;    // 1 = enabled
    int m_voxIntercom = 0; // 1 = enabled
    int m_edrOff = 0;      // 1 = Enhanced Data Rate disabled
    int m_voicePrompt = 0;
    int m_plc = 0;                 // Packet Loss Concealment, 1 = enabled
    int m_highQualityA2dp = 0;     // 1 = enabled
    int m_micBoost = 0;            // 1 = enabled
    int m_sidetone = 0;            // 1 = enabled
    int m_zarerozoOff = 0;         // 1 = disabled
    int m_autoGainControlOff = 0;  // 1 = disabled
    int m_radioTransmitGain = 0;   // 12 Low, 15 Medium, 17 High
    int m_audioChannelTimeout = 0; // seconds, 3 to 60

    int m_settings[SETTINGS_WORD_COUNT] = {};
    CString m_speedDialNumbers[SPEED_DIAL_COUNT]; // at most 20 characters each on the device

private:
    BOOL SkipsLanguageCode6() const;
    BOOL SkipsLanguageCode6InWord3() const;
};

// Defaults copies for the setting pages: the source copied with its version,
// then the page's defaults for the source's product and firmware applied.
void CopySettingsWithModelDefaults(DeviceSettings& target, const DeviceSettings& source);
void CopySettingsWithFmRadioDefaults(DeviceSettings& target, const DeviceSettings& source);
void CopySettingsWithSpeedDialDefaults(DeviceSettings& target, const DeviceSettings& source);
