/*
 * Checks DeviceSettings accessors against the raw settings words they read and write, using
 * member-function pointers so one loop can drive many getter and setter pairs. The kPairs table,
 * built by two macros, drives a round trip over several backgrounds, proving that each listed
 * setter touches only its own bit field and that its getter reads the value back. Further tables
 * feed raw words to getters and out-of-range values to setters, pinning how each one maps, masks
 * or ignores them. The last tests cover language codes that depend on product id and the
 * language-list flag, the word 3 remap of codes 11 and 12, and a video mode whose bits move with
 * the firmware version.
 */
#include "model/DeviceSettings.h"

#include <gtest/gtest.h>

namespace
{
using Getter = int (DeviceSettings::*)() const;
using Setter = void (DeviceSettings::*)(int);

// One accessor pair: its word and bits, an in-range value, the bits that value
// stores and what the getter then returns.
struct PairRow
{
    const char* name;
    Getter get; // null for the setters without a getter
    Setter set;
    int word;
    // first is the lowest bit of the field and count its width; a count of 32 means the whole
    // word.
    int first;
    int count;
    int value;
    // stored is the field content the setter must leave after value. It differs from value where
    // the accessor translates: AccessoryMic turns 4 into 12, and the two-choice language setters
    // turn 1 into 14 or 7.
    int stored;
    // read is compared only when get is non-null.
    int read;
};

// Pastes the name into Get##name and Set##name, so a row compiles only when both members exist
// with the Getter and Setter signatures; #name gives the trace label.
#define PAIR(name, word, first, count, value, stored, read)                                                  \
    {                                                                                                        \
#name, &DeviceSettings::Get##name, &DeviceSettings::Set##name, word, first, count, value, stored,    \
            read                                                                                             \
    }
// Rows for setters alone write 1 into a single bit; read is left 0 and never checked, since get is
// null.
#define SETTER_ONLY(name, word, bit)                                                                         \
    {                                                                                                        \
#name, nullptr, &DeviceSettings::Set##name, word, bit, 1, 1, 1, 0                                    \
    }

// clang-format off
const PairRow kPairs[] = {
    PAIR(VoxPhoneWord0Bit0, 0, 0, 1, 1, 1, 1),
    PAIR(VoicePromptWord0Bit1, 0, 1, 1, 1, 1, 1),
    PAIR(FmStationGuideWord0Bit3, 0, 3, 1, 1, 1, 1),
    PAIR(VaroduvVolumeManagement, 0, 4, 1, 1, 1, 1),
    PAIR(RevuReachOut, 0, 5, 1, 1, 1, 1),
    PAIR(AdaptiveLight, 0, 6, 1, 1, 1, 1),
    PAIR(AudioBoostWord0Bit7, 0, 7, 1, 1, 1, 1),
    PAIR(AutoOnOff, 0, 8, 1, 1, 1, 1),
    PAIR(AutoPowerOff, 0, 9, 1, 1, 1, 1),
    PAIR(VoxSensitivityWord1Bits0To2, 1, 0, 3, 5, 5, 5),
    PAIR(DeviceLanguageWord1, 1, 0, 4, 13, 13, 13),
    PAIR(DeviceLanguageWord1TwoChoice, 1, 0, 4, 1, 14, 1),
    PAIR(SmartVolumeControlWord1Bits3To5, 1, 3, 3, 3, 3, 3),
    PAIR(AudioEqualizerWord1Bits4To6, 1, 4, 3, 5, 5, 5),
    PAIR(AudioEqualizerWord1Bits4To7, 1, 4, 4, 11, 11, 11),
    PAIR(DeviceLanguageWord1Bits4To7, 1, 4, 4, 10, 10, 10),
    PAIR(AudioEqualizerWord1Bits5To8, 1, 5, 4, 4, 4, 4),
    PAIR(OverlaySensitivityWord1Bits7To9, 1, 7, 3, 5, 5, 5),
    PAIR(VoxSensitivityWord1Bits8To11, 1, 8, 4, 9, 9, 9),
    PAIR(HdSpeakerAccessoryWord1Bit9, 1, 9, 1, 1, 1, 1),
    PAIR(VoxSensitivityWord1Bits9To11, 1, 9, 3, 5, 5, 5),
    SETTER_ONLY(SettingWord1Bit10, 1, 10),
    SETTER_ONLY(SettingWord1Bit11, 1, 11),
    PAIR(OverlaySensitivityWord1Bits11To13, 1, 11, 3, 5, 5, 5),
    SETTER_ONLY(SettingWord1Bit12, 1, 12),
    PAIR(OverlaySensitivityWord1Bits12To15, 1, 12, 4, 13, 13, 13),
    PAIR(DeviceLanguageWord2Low16, 2, 0, 16, 0x1234, 0x1234, 0x1234),
    PAIR(DeviceLanguageWord2TwoChoice, 2, 0, 16, 1, 7, 1),
    PAIR(DeviceLanguageWord2, 2, 0, 4, 12, 12, 12),
    PAIR(VoiceCommand, 2, 0, 1, 1, 1, 1),
    PAIR(EssConfiguration, 2, 0, 2, 3, 3, 3),
    PAIR(SmartVolumeControlWord2Bits1To4, 2, 1, 4, 3, 3, 3),
    PAIR(EssSensitivity, 2, 2, 2, 1, 1, 1),
    PAIR(FmStationGuideWord2Bit5, 2, 5, 1, 1, 1, 1),
    PAIR(EightWayIntercom, 2, 6, 1, 1, 1, 1),
    PAIR(AudioBoostWord2Bit7, 2, 7, 1, 1, 1, 1),
    PAIR(Zarerozo, 2, 8, 1, 1, 1, 1),
    PAIR(NavigationAppSupport, 2, 9, 1, 1, 1, 1),
    PAIR(VoicePromptWord2Bit10, 2, 10, 1, 1, 1, 1),
    PAIR(Rirurivu, 2, 11, 1, 1, 1, 1),
    PAIR(Sidetone, 2, 12, 1, 1, 1, 1),
    PAIR(HdIntercom, 2, 13, 1, 1, 1, 1),
    PAIR(VoxPhoneWord2Bit15, 2, 15, 1, 1, 1, 1),
    PAIR(DeviceLanguageWord3, 3, 0, 4, 12, 12, 12),
    PAIR(ChannelSetting, 3, 6, 4, 9, 9, 9),
    PAIR(AudioEqualizerWord3Bits11To13, 3, 11, 3, 4, 4, 4),
    PAIR(AudioEqualizerWord3Bits11To14, 3, 11, 4, 4, 4, 4),
    PAIR(SpeakerTypeWord3Bits14To15, 3, 14, 2, 2, 2, 2),
    PAIR(SpeakerTypeWord4Bits0To3, 4, 0, 4, -3, 5, 5),
    PAIR(AccessoryMic, 4, 4, 4, 4, 12, 12),
    PAIR(SpeakerTypeWord4Bits10To11, 4, 10, 2, 3, 3, 3),
    PAIR(AudioEqualizerWord4Bits12To14, 4, 12, 3, 4, 4, 4),
    PAIR(HdSpeakerAccessoryWord4Bit15, 4, 15, 1, 1, 1, 1),
    PAIR(PhotoMode, 10, 0, 1, 1, 1, 1),
    PAIR(VideoResolution, 10, 2, 2, 2, 2, 2),
    PAIR(TimelapseInterval, 10, 4, 1, 1, 1, 1),
    PAIR(DateCaption, 10, 5, 1, 1, 1, 1),
    PAIR(SpeakerSoundRecording, 10, 6, 1, 1, 1, 1),
    PAIR(AutoCameraSleep, 10, 7, 1, 1, 1, 1),
    PAIR(SpeakerRecordingMusic, 10, 8, 1, 1, 1, 1),
    PAIR(SpeakerRecordingFmRadio, 10, 9, 1, 1, 1, 1),
    PAIR(SpeakerRecordingIntercom, 10, 10, 1, 1, 1, 1),
    PAIR(SpeakerRecordingPhone, 10, 11, 1, 1, 1, 1),
    PAIR(VideoTaggingInterval, 12, 0, 2, 2, 2, 2),
    PAIR(LoopRecordingInterval, 12, 2, 2, 1, 1, 1),
    PAIR(VideoMicrophoneGain, 12, 4, 2, 2, 2, 2),
    PAIR(OverlaySensitivityWord0, 0, 0, 32, -5, -5, -5),
    PAIR(Volume, 1, 0, 32, 0x12345, 0x12345, 0x12345),
    PAIR(MicrophoneSensitivity, 2, 0, 32, 7, 7, 7),
    PAIR(MotionSensorSensitivity, 3, 0, 32, 3, 3, 3),
    PAIR(VoxSensitivityWord14, 14, 0, 32, 2, 2, 2),
    PAIR(SmartVolumeControlWord16, 16, 0, 32, 4, 4, 4),
};
// clang-format on
#undef PAIR
#undef SETTER_ONLY

unsigned Mask(int first, int count)
{
    // A width of 32 is handled apart because shifting 1u by 32 is undefined; every such row starts
    // at bit 0. Example: first 4 and count 3 give 0x7 << 4 = 0x70.
    return count == 32 ? ~0u : ((1u << count) - 1u) << first;
}

// Every setter writes only its own bits of its own word, and the getter reads them back.
TEST(DeviceSettingsAccessorsTest, EachPairOwnsItsBits)
{
    for (const PairRow& row : kPairs)
    {
        SCOPED_TRACE(row.name);
        unsigned mask = Mask(row.first, row.count);
        // The backgrounds set all bits, none, or alternating ones, so a setter that fails to clear
        // its field or spills into neighbouring bits shows up in at least one of them.
        for (unsigned background : {0u, 0xFFFFu, 0xFFFFFFFFu, 0xA5A5u})
        {
            DeviceSettings s;
            // Firmware is fixed at 2.0 for every row, since accessors may pick their bits by
            // firmware version, as the video-mode test shows.
            s.m_firmwareVersion = {2, 0, 0, 0};
            for (int i = 0; i < SETTINGS_WORD_COUNT; ++i)
                s.m_settings[i] = static_cast<int>(background);
            (s.*row.set)(row.value);
            // The expected word keeps the background outside the mask and puts stored in the
            // field; for 32-bit rows stored replaces the whole word, so -5 becomes 0xFFFFFFFB.
            // Example: AudioEqualizerWord1Bits4To6 with 5 on background 0xFFFF gives (0xFFFF &
            // ~0x70) | 0x50 = 0xFFDF.
            unsigned expected =
                (background & ~mask) | ((static_cast<unsigned>(row.stored) << row.first) & mask);
            EXPECT_EQ(expected, static_cast<unsigned>(s.m_settings[row.word])) << std::hex << background;
            // Every other word must still equal the background, which catches a setter writing the
            // wrong word.
            for (int i = 0; i < SETTINGS_WORD_COUNT; ++i)
            {
                if (i != row.word)
                {
                    EXPECT_EQ(background, static_cast<unsigned>(s.m_settings[i])) << "word " << i;
                }
            }
            // The getter runs with the background still around the field, so where the field is
            // narrower than the word it must mask out the neighbouring bits.
            if (row.get)
            {
                EXPECT_EQ(row.read, (s.*row.get)());
            }
        }
    }
}

TEST(DeviceSettingsAccessorsTest, SwitchesClearAndSetOnlyTheirBit)
{
    DeviceSettings s;
    s.m_settings[2] = 0xFFFF;
    // Bit 12 of word 2 holds Sidetone, so clearing it turns 0xFFFF into 0xEFFF.
    s.SetSidetone(0);
    EXPECT_EQ(0xEFFF, s.m_settings[2]);
    EXPECT_EQ(0, s.GetSidetone());
    s.SetSidetone(-7); // any non-zero value switches on
    EXPECT_EQ(0xFFFF, s.m_settings[2]);
    EXPECT_EQ(1, s.GetSidetone());
}

// One getter case: the raw value written into word before the call, and the result the getter must
// return.
struct ReadRow
{
    const char* name;
    Getter get;
    int word;
    int stored;
    int read;
};

// Getters map a field value outside their range to a fixed fallback: 3 for three-bit fields such
// as vox 0..2, smart volume 3..5, overlay 7..9 and equalizer 4..6, and 0 for most language,
// equalizer, channel and video fields. ESS sensitivity reads 2 when both of its bits are clear and
// 3 when both are set. HasNoSpeakerRecordingSource returns 1 only when bits 8..11 of word 10 are
// all clear, so 0xF0FF gives 1 and 0x0400 gives 0.
TEST(DeviceSettingsAccessorsTest, GettersMapValuesOutsideTheirRange)
{
    // clang-format off
    const ReadRow rows[] = {
        {"vox 0..2 all ones", &DeviceSettings::GetVoxSensitivityWord1Bits0To2, 1, 0xFFFF, 3},
        {"smart volume 3..5 all ones", &DeviceSettings::GetSmartVolumeControlWord1Bits3To5, 1, 0xFFFF, 3},
        {"smart volume 3..5 holds 4", &DeviceSettings::GetSmartVolumeControlWord1Bits3To5, 1, 4 << 3, 3},
        {"language 4..7 all ones", &DeviceSettings::GetDeviceLanguageWord1Bits4To7, 1, 0xFFFF, 0},
        {"equalizer 4..7 all ones", &DeviceSettings::GetAudioEqualizerWord1Bits4To7, 1, 0xFFFF, 15},
        {"language word 1 all ones", &DeviceSettings::GetDeviceLanguageWord1, 1, 0xFFFF, 0},
        {"language word 1 holds 14", &DeviceSettings::GetDeviceLanguageWord1, 1, 14, 0},
        {"language word 1 holds 13", &DeviceSettings::GetDeviceLanguageWord1, 1, 13, 13},
        {"language word 2 holds 13", &DeviceSettings::GetDeviceLanguageWord2, 2, 13, 0},
        {"language word 3 holds 15", &DeviceSettings::GetDeviceLanguageWord3, 3, 15, 15},
        {"equalizer 4..6 holds 6", &DeviceSettings::GetAudioEqualizerWord1Bits4To6, 1, 6 << 4, 3},
        {"equalizer 5..8 holds 5", &DeviceSettings::GetAudioEqualizerWord1Bits5To8, 1, 5 << 5, 0},
        {"overlay 7..9 holds 7", &DeviceSettings::GetOverlaySensitivityWord1Bits7To9, 1, 7 << 7, 3},
        {"vox 9..11 holds 6", &DeviceSettings::GetVoxSensitivityWord1Bits9To11, 1, 6 << 9, 3},
        {"overlay 11..13 holds 7", &DeviceSettings::GetOverlaySensitivityWord1Bits11To13, 1, 7 << 11, 3},
        {"two choices word 1 holds 13", &DeviceSettings::GetDeviceLanguageWord1TwoChoice, 1, 13, 0},
        {"two choices word 2 holds 7 above", &DeviceSettings::GetDeviceLanguageWord2TwoChoice, 2, 0x10007, 1},
        {"ess sensitivity clear", &DeviceSettings::GetEssSensitivity, 2, 0xFFF3, 2},
        {"ess sensitivity both", &DeviceSettings::GetEssSensitivity, 2, 0x000C, 3},
        {"smart volume 1..4 holds 4", &DeviceSettings::GetSmartVolumeControlWord2Bits1To4, 2, 4 << 1, 0},
        {"channel holds 10", &DeviceSettings::GetChannelSetting, 3, 10 << 6, 0},
        {"equalizer 11..13 holds 5", &DeviceSettings::GetAudioEqualizerWord3Bits11To13, 3, 5 << 11, 0},
        {"equalizer 11..14 holds 8", &DeviceSettings::GetAudioEqualizerWord3Bits11To14, 3, 8 << 11, 0},
        {"equalizer 12..14 holds 7", &DeviceSettings::GetAudioEqualizerWord4Bits12To14, 4, 7 << 12, 0},
        {"accessory mic raw", &DeviceSettings::GetAccessoryMic, 4, 0xF0, 15},
        {"video resolution holds 3", &DeviceSettings::GetVideoResolution, 10, 0x000C, 0},
        {"tagging holds 3", &DeviceSettings::GetVideoTaggingInterval, 12, 0x0003, 0},
        {"loop holds 3", &DeviceSettings::GetLoopRecordingInterval, 12, 0x000C, 0},
        {"microphone gain holds 3", &DeviceSettings::GetVideoMicrophoneGain, 12, 0x0030, 0},
        {"no recording source", &DeviceSettings::HasNoSpeakerRecordingSource, 10, 0xF0FF, 1},
        {"one recording source", &DeviceSettings::HasNoSpeakerRecordingSource, 10, 0x0400, 0},
    };
    // clang-format on
    for (const ReadRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        DeviceSettings s;
        // Only this word is written; the others keep what a default-constructed DeviceSettings
        // holds.
        s.m_settings[row.word] = row.stored;
        EXPECT_EQ(row.read, (s.*row.get)());
    }
}

struct WriteRow
{
    const char* name;
    Setter set;
    int word;
    int start;
    int value;
    int result;
};

// Setters either ignore an out-of-range value, leaving the word untouched, or mask it into the
// field. SetAccessoryMic stores value + 8 in bits 4..7, so -8 turns 0xFFFF into 0xFF0F and 0 gives
// 0x0080, while 5 and -9 are ignored. The 4-bit vox setter masks instead: -1 stores 0xF and 16
// stores 0. SetEssSensitivity stores 2 (0x8) for both 0 and 9.
TEST(DeviceSettingsAccessorsTest, SettersHandleValuesOutsideTheirRange)
{
    // clang-format off
    const WriteRow rows[] = {
        {"vox 0..2 takes 4", &DeviceSettings::SetVoxSensitivityWord1Bits0To2, 1, 0xFFF8, 4, 0xFFFC},
        {"vox 0..2 ignores 6", &DeviceSettings::SetVoxSensitivityWord1Bits0To2, 1, 0x1234, 6, 0x1234},
        {"vox 0..2 ignores -1", &DeviceSettings::SetVoxSensitivityWord1Bits0To2, 1, 0x1234, -1, 0x1234},
        {"accessory mic -8", &DeviceSettings::SetAccessoryMic, 4, 0xFFFF, -8, 0xFF0F},
        {"accessory mic 0", &DeviceSettings::SetAccessoryMic, 4, 0, 0, 0x0080},
        {"accessory mic ignores 5", &DeviceSettings::SetAccessoryMic, 4, 0x1234, 5, 0x1234},
        {"accessory mic ignores -9", &DeviceSettings::SetAccessoryMic, 4, 0x1234, -9, 0x1234},
        {"channel ignores 0", &DeviceSettings::SetChannelSetting, 3, 0x0140, 0, 0x0140},
        {"channel ignores 10", &DeviceSettings::SetChannelSetting, 3, 0x0140, 10, 0x0140},
        {"channel 9", &DeviceSettings::SetChannelSetting, 3, 0, 9, 9 << 6},
        {"nibble -1", &DeviceSettings::SetVoxSensitivityWord1Bits8To11, 1, 0, -1, 0x0F00},
        {"nibble 16", &DeviceSettings::SetVoxSensitivityWord1Bits8To11, 1, 0xFFFF, 16, 0xF0FF},
        {"ess configuration 4 stores 0", &DeviceSettings::SetEssConfiguration, 2, 0xFFFF, 4, 0xFFFC},
        {"ess sensitivity 0 stores 2", &DeviceSettings::SetEssSensitivity, 2, 0xFFFF, 0, 0xFFFB},
        {"ess sensitivity 9 stores 2", &DeviceSettings::SetEssSensitivity, 2, 0, 9, 0x0008},
        {"two choices word 1 other choice", &DeviceSettings::SetDeviceLanguageWord1TwoChoice, 1, 0xFFFF, 2, 0xFFF0},
        {"two choices word 2 other choice", &DeviceSettings::SetDeviceLanguageWord2TwoChoice, 2, 0x7, 0, 0},
        {"language word 1 ignores 14", &DeviceSettings::SetDeviceLanguageWord1, 1, 0x1235, 14, 0x1235},
        {"language word 2 ignores 13", &DeviceSettings::SetDeviceLanguageWord2, 2, 0x1235, 13, 0x1235},
        {"language word 3 ignores 13", &DeviceSettings::SetDeviceLanguageWord3, 3, 0x1235, 13, 0x1235},
        {"language 4..7 ignores 11", &DeviceSettings::SetDeviceLanguageWord1Bits4To7, 1, 0x1235, 11, 0x1235},
        {"low 16 keeps high bits", &DeviceSettings::SetDeviceLanguageWord2Low16, 2, 0x30000, 0x45678, 0x35678},
        {"equalizer 5..8 ignores 5", &DeviceSettings::SetAudioEqualizerWord1Bits5To8, 1, 0x1235, 5, 0x1235},
        {"speaker 14..15 ignores 4", &DeviceSettings::SetSpeakerTypeWord3Bits14To15, 3, 0x1235, 4, 0x1235},
        {"video resolution ignores 3", &DeviceSettings::SetVideoResolution, 10, 0x1235, 3, 0x1235},
        {"background volume whole word", &DeviceSettings::SetBackgroundVolume, 25, 0x1235, 9, 9},
    };
    // clang-format on
    for (const WriteRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        DeviceSettings s;
        s.m_settings[row.word] = row.start;
        (s.*row.set)(row.value);
        // The whole word is compared, so an ignored value must leave every bit of start in place,
        // not just the field.
        EXPECT_EQ(row.result, s.m_settings[row.word]);
    }
}

// code is the device's language code in bits 0..3 of words 1 to 3; choice is the list index the
// getters report for it.
struct LanguageRow
{
    ProductId product;
    int flag;
    int code;   // stored in bits 0..3
    int choice; // what the getter returns
};

TEST(DeviceSettingsAccessorsTest, LanguageGettersSkipCode6WhereTheListLacksIt)
{
    // With flag 0, products 0x3340 and 0x3430 drop code 6 from the list: codes above 6 read one
    // lower and code 6 itself reads as 5, so 13 reads as 12. With flag 1, on 0x4D10, and in words
    // 1 and 2 of 0x3310, the code reads unchanged.
    const LanguageRow rows[] = {
        {0x3340, 0, 5, 5}, {0x3340, 0, 6, 5}, {0x3340, 0, 7, 6}, {0x3340, 0, 13, 12}, {0x3430, 0, 7, 6},
        {0x3340, 1, 6, 6}, {0x3340, 1, 7, 7}, {0x4D10, 0, 7, 7}, {0x3310, 0, 7, 7}, // the word 3 list only
    };
    for (const LanguageRow& row : rows)
    {
        SCOPED_TRACE(testing::Message()
                     << std::hex << row.product << " flag " << row.flag << " code " << std::dec << row.code);
        DeviceSettings s;
        s.m_productId = row.product;
        s.m_versionExtra[VERSION_EXTRA_LANGUAGE_LIST] = row.flag;
        // The same code goes into words 1, 2 and 3, so one row checks all three getters.
        s.m_settings[1] = row.code;
        s.m_settings[2] = row.code;
        s.m_settings[3] = row.code;
        EXPECT_EQ(row.choice, s.GetDeviceLanguageWord1());
        // Word 2 takes codes only up to 12; a 13 there reads as 0, as the getter table shows.
        if (row.code <= 12)
        {
            EXPECT_EQ(row.choice, s.GetDeviceLanguageWord2());
        }
        // For 0x3310 with flag 0 only the word 3 getter drops code 6, so code 7 reads as 6 there
        // while words 1 and 2 return 7.
        bool word3Skips = row.product == 0x3310 && row.flag == 0;
        EXPECT_EQ(word3Skips ? row.code - 1 : row.choice, s.GetDeviceLanguageWord3());
    }
}

TEST(DeviceSettingsAccessorsTest, LanguageSettersStoreTheDeviceCode)
{
    DeviceSettings s;
    s.m_productId = 0x3340;
    s.m_settings[1] = s.m_settings[2] = s.m_settings[3] = 0xFFF0;
    // The setters run the mapping backwards: on 0x3340 with flag 0, choice 6 stores code 7 and
    // choice 5 stores 5, while the bits above 0..3 stay set from 0xFFF0.
    s.SetDeviceLanguageWord1(6);
    s.SetDeviceLanguageWord2(5);
    s.SetDeviceLanguageWord3(6);
    EXPECT_EQ(0xFFF7, s.m_settings[1]);
    EXPECT_EQ(0xFFF5, s.m_settings[2]);
    EXPECT_EQ(0xFFF7, s.m_settings[3]);

    // Choice 12 becomes code 13: inside word 1's range, beyond words 2 and 3.
    s.SetDeviceLanguageWord1(12);
    s.SetDeviceLanguageWord2(12);
    s.SetDeviceLanguageWord3(12);
    EXPECT_EQ(0xFFFD, s.m_settings[1]);
    // Words 2 and 3 ignore code 13, so they keep 5 and 7 from the previous calls.
    EXPECT_EQ(0xFFF5, s.m_settings[2]);
    EXPECT_EQ(0xFFF7, s.m_settings[3]);

    // A device whose list keeps code 6 stores the choice itself.
    s.m_versionExtra[VERSION_EXTRA_LANGUAGE_LIST] = 1;
    s.SetDeviceLanguageWord1(6);
    EXPECT_EQ(0xFFF6, s.m_settings[1]);
}

TEST(DeviceSettingsAccessorsTest, Word3RemapsCodes11And12)
{
    // For these three products, word 3 choices 9 and 10 store codes 11 and 12, and choices 11 and
    // 12 store themselves; reading code 11 or 12 back gives 9 or 10.
    for (ProductId product : {0x3170, 0x3217, 0x321D})
    {
        SCOPED_TRACE(testing::Message() << std::hex << product);
        DeviceSettings s;
        s.m_productId = product;
        // Each pair is a choice and the whole word 3 expected after SetDeviceLanguageWord3; the
        // same object is reused, each call overwriting the previous code.
        const int rows[][2] = {{9, 11}, {10, 12}, {11, 11}, {12, 12}, {8, 8}};
        for (const auto& row : rows)
        {
            s.SetDeviceLanguageWord3(row[0]);
            EXPECT_EQ(row[1], s.m_settings[3]) << "choice " << row[0];
        }
        s.m_settings[3] = 11;
        EXPECT_EQ(9, s.GetDeviceLanguageWord3());
        s.m_settings[3] = 12;
        EXPECT_EQ(10, s.GetDeviceLanguageWord3());
    }
    // Product 0x3218, outside that list, stores choice 9 as code 9.
    DeviceSettings other;
    other.m_productId = 0x3218;
    other.SetDeviceLanguageWord3(9);
    EXPECT_EQ(9, other.m_settings[3]);
}

TEST(DeviceSettingsAccessorsTest, Skip6PairFollowsTheFlag)
{
    DeviceSettings s;
    s.m_settings[2] = 7;
    // This getter and its setter take the skip flag as an argument instead of reading the product
    // or the settings: flag 0 reads code 7 as 6, flag 1 reads it as 7.
    EXPECT_EQ(6, s.GetDeviceLanguageWord2Skip6(0));
    EXPECT_EQ(7, s.GetDeviceLanguageWord2Skip6(1));
    s.m_settings[2] = 6;
    // Under flag 0 code 6 reads as 6 here, not as 5 as in the product-based getter.
    EXPECT_EQ(6, s.GetDeviceLanguageWord2Skip6(0));

    s.m_settings[2] = 0x50000;
    // The 0x50000 above the field survives each write. With flag 0 choice 6 stores code 7 and
    // choice 5 stores 5; with flag 1 choice 6 stores 6.
    s.SetDeviceLanguageWord2Skip6(6, 0);
    EXPECT_EQ(0x50007, s.m_settings[2]);
    s.SetDeviceLanguageWord2Skip6(5, 0);
    EXPECT_EQ(0x50005, s.m_settings[2]);
    s.SetDeviceLanguageWord2Skip6(6, 1);
    EXPECT_EQ(0x50006, s.m_settings[2]);
}

TEST(DeviceSettingsAccessorsTest, VideoModeDependsOnTheFirmware)
{
    DeviceSettings s;
    // Below firmware 2.0 the video mode is one bit, bit 1 of word 10. SetVideoMode(2) sets it and
    // the getter then returns 1, not 2.
    s.m_firmwareVersion = {1, 9, 0, 0};
    s.m_settings[12] = 0x0040;
    EXPECT_EQ(0, s.GetVideoMode()); // bit 1 of word 10, not word 12
    s.SetVideoMode(2);
    EXPECT_EQ(0x0002, s.m_settings[10]);
    EXPECT_EQ(0x0040, s.m_settings[12]);
    EXPECT_EQ(1, s.GetVideoMode());

    s.m_firmwareVersion = {2, 0, 0, 0};
    // From 2.0 the mode is the two-bit field at bits 6..7 of word 12, read as its value except 3
    // (0xC0), which reads as 0.
    const int reads[][2] = {{0x00, 0}, {0x40, 1}, {0x80, 2}, {0xC0, 0}};
    for (const auto& row : reads)
    {
        s.m_settings[12] = row[0];
        EXPECT_EQ(row[1], s.GetVideoMode()) << std::hex << row[0];
    }
    s.m_settings[12] = 0xFFFF;
    // On 0xFFFF, mode 1 leaves bits 6..7 as 01, giving 0xFF7F; mode 3 is then ignored, and mode 0
    // clears both bits to 0xFF3F.
    s.SetVideoMode(1);
    EXPECT_EQ(0xFF7F, s.m_settings[12]);
    s.SetVideoMode(3);
    EXPECT_EQ(0xFF7F, s.m_settings[12]);
    s.SetVideoMode(0);
    EXPECT_EQ(0xFF3F, s.m_settings[12]);
    // Word 10 still holds the bit set under firmware 1.9, so from 2.0 the setter writes only word
    // 12.
    EXPECT_EQ(0x0002, s.m_settings[10]);
}
} // namespace
