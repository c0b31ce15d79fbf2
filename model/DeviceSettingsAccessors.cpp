// The setting accessors: each pair reads and writes its own bits of one
// settings word and leaves every other bit as it is.
#include "model/DeviceSettings.h"

#include <initializer_list>

namespace
{
// Builds count ones shifted up to bit first. For first 4 and count 3 that is 0x7 << 4 = 0x70, the
// mask every field helper below applies.
unsigned FieldMask(int first, int count)
{
    return ((1u << count) - 1u) << first;
}

// Works on the unsigned form so a word with its top bit set shifts without sign fill. The result
// is always 0 or 1.
int Bit(int word, int bit)
{
    return static_cast<int>((static_cast<unsigned>(word) >> bit) & 1u);
}

// Any nonzero on sets the bit and only zero clears it, so on = 2 counts as on. No other bit of the
// word changes.
int WithBit(int word, int bit, int on)
{
    unsigned mask = 1u << bit;
    unsigned w = static_cast<unsigned>(word);
    return static_cast<int>(on != 0 ? (w | mask) : (w & ~mask));
}

// Masks first and then shifts down, so the result lies in 0..2^count-1. For example, bits 4..6 of
// 0x9F give (0x9F & 0x70) >> 4 = 1.
int Field(int word, int first, int count)
{
    return static_cast<int>((static_cast<unsigned>(word) & FieldMask(first, count)) >> first);
}

// The value is shifted into place and cut to the mask, so high bits of an oversized value are
// dropped instead of reaching neighbouring bits. Worked: word 0xFF, first 4, count 3, value 9
// gives bits (0x90 & 0x70) = 0x10 and result (0xFF & ~0x70) | 0x10 = 0x9F.
int WithField(int word, int first, int count, int value)
{
    unsigned mask = FieldMask(first, count);
    unsigned bits = (static_cast<unsigned>(value) << first) & mask;
    return static_cast<int>((static_cast<unsigned>(word) & ~mask) | bits);
}

// Both bounds are inclusive.
bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

// The field's value, or `otherwise` when the field holds more than max.
int FieldUpTo(int word, int first, int count, int max, int otherwise)
{
    // Getters use this to map stored values their setters never write onto a fixed fallback. With
    // max 5 and otherwise 3, a stored 6 or 7 reads as 3.
    int value = Field(word, first, count);
    return value <= max ? value : otherwise;
}

// The word with value in the field when value lies in low..high, else unchanged.
int WithFieldIn(int word, int first, int count, int low, int high, int value)
{
    // A rejected value leaves the field untouched rather than being clamped, so writing 9 to a
    // 0..5 field keeps the old setting.
    return InRange(value, low, high) ? WithField(word, first, count, value) : word;
}

// A 4-bit field that takes any argument modulo 16.
int WithNibble(int word, int first, int value)
{
    // Masking before the write means 17 stores 1 and -1 stores 15, so no value is rejected.
    return WithField(word, first, 4, value & 0xF);
}

// A 4-bit field holding offset + 8 for offsets -8..4.
int WithBiasedNibble(int word, int first, int offset)
{
    // Offsets -8, 0 and 4 store 0, 8 and 12. The matching getters return the stored value, not the
    // offset.
    return InRange(offset, -8, 4) ? WithField(word, first, 4, offset + 8) : word;
}

bool IsOneOf(ProductId id, std::initializer_list<ProductId> ids)
{
    // Scans the list in order, and an empty list yields false.
    for (ProductId candidate : ids)
    {
        if (candidate == id)
            return true;
    }
    return false;
}

// Products whose language list lacks code 6 unless the device says otherwise.
bool LacksLanguageCode6(ProductId id)
{
    // Both skip predicates below use this list, so an id added here changes the language mapping
    // of words 1, 2 and 3.
    return IsOneOf(id, {0x3340, 0x3341, 0x3342, 0x3343, 0x3420, 0x3430});
}

// Products that show language codes 11 and 12 as choices 9 and 10 (word 3).
bool ShowsCodes11And12As9And10(ProductId id)
{
    // Only the word 3 language accessors consult this, and only when the word 3 skip does not
    // apply.
    return IsOneOf(id, {0x3170, 0x3217, 0x321D});
}

int CodeToChoice(int code, BOOL skipsCode6)
{
    // With skipping, codes above 5 move down by one, so code 9 shows as choice 8. Codes 0..5 pass
    // through.
    return skipsCode6 && code > 5 ? code - 1 : code;
}

// Choices above 15 can never be stored, so they are left as they are.
int ChoiceToCode(int choice, BOOL skipsCode6)
{
    // Reverses CodeToChoice for choices 6..15: choice 6 becomes code 7, and choice 5 stays 5.
    return skipsCode6 && InRange(choice, 6, 15) ? choice + 1 : choice;
}
} // namespace

BOOL DeviceSettings::SkipsLanguageCode6() const
{
    // Skipping needs both a listed product and a zero entry at VERSION_EXTRA_LANGUAGE_LIST. A
    // nonzero entry turns the mapping off even for listed products.
    return LacksLanguageCode6(m_productId) && m_versionExtra[VERSION_EXTRA_LANGUAGE_LIST] == 0;
}

BOOL DeviceSettings::SkipsLanguageCode6InWord3() const
{
    // Same version-entry rule as SkipsLanguageCode6 but over a wider product set, so the three
    // extra ids skip code 6 in word 3 only.
    return (LacksLanguageCode6(m_productId) || IsOneOf(m_productId, {0x3310, 0x3320, 0x3330})) &&
           m_versionExtra[VERSION_EXTRA_LANGUAGE_LIST] == 0;
}

// Word 0

int DeviceSettings::GetOverlaySensitivityWord0() const
{
    // Returns the whole word, so the value also carries every bit read by the word 0 flag
    // accessors below.
    return m_settings[0];
}
void DeviceSettings::SetOverlaySensitivityWord0(int value)
{
    // Replaces all bits of word 0, including flags set through the per-bit setters.
    m_settings[0] = value;
}
int DeviceSettings::GetVoxPhoneWord0Bit0() const
{
    return Bit(m_settings[0], 0);
}
void DeviceSettings::SetVoxPhoneWord0Bit0(int on)
{
    m_settings[0] = WithBit(m_settings[0], 0, on);
}
int DeviceSettings::GetVoicePromptWord0Bit1() const
{
    return Bit(m_settings[0], 1);
}
void DeviceSettings::SetVoicePromptWord0Bit1(int on)
{
    m_settings[0] = WithBit(m_settings[0], 1, on);
}
int DeviceSettings::GetFmStationGuideWord0Bit3() const
{
    return Bit(m_settings[0], 3);
}
void DeviceSettings::SetFmStationGuideWord0Bit3(int on)
{
    m_settings[0] = WithBit(m_settings[0], 3, on);
}
int DeviceSettings::GetVaroduvVolumeManagement() const
{
    return Bit(m_settings[0], 4);
}
void DeviceSettings::SetVaroduvVolumeManagement(int on)
{
    m_settings[0] = WithBit(m_settings[0], 4, on);
}
int DeviceSettings::GetRevuReachOut() const
{
    return Bit(m_settings[0], 5);
}
void DeviceSettings::SetRevuReachOut(int on)
{
    m_settings[0] = WithBit(m_settings[0], 5, on);
}
int DeviceSettings::GetAdaptiveLight() const
{
    return Bit(m_settings[0], 6);
}
void DeviceSettings::SetAdaptiveLight(int on)
{
    m_settings[0] = WithBit(m_settings[0], 6, on);
}
int DeviceSettings::GetAudioBoostWord0Bit7() const
{
    return Bit(m_settings[0], 7);
}
void DeviceSettings::SetAudioBoostWord0Bit7(int on)
{
    m_settings[0] = WithBit(m_settings[0], 7, on);
}
int DeviceSettings::GetAutoOnOff() const
{
    return Bit(m_settings[0], 8);
}
void DeviceSettings::SetAutoOnOff(int on)
{
    m_settings[0] = WithBit(m_settings[0], 8, on);
}
int DeviceSettings::GetAutoPowerOff() const
{
    return Bit(m_settings[0], 9);
}
void DeviceSettings::SetAutoPowerOff(int on)
{
    m_settings[0] = WithBit(m_settings[0], 9, on);
}

// Word 1

int DeviceSettings::GetVolume() const
{
    // Returns the whole word 1, which holds every field read by the word 1 accessors below.
    return m_settings[1];
}
void DeviceSettings::SetVolume(int value)
{
    m_settings[1] = value;
}
int DeviceSettings::GetVoxSensitivityWord1Bits0To2() const
{
    // Bits 0..2 can hold 0..7, and a stored 6 or 7 reads as 3.
    return FieldUpTo(m_settings[1], 0, 3, 5, 3);
}
void DeviceSettings::SetVoxSensitivityWord1Bits0To2(int level)
{
    // Levels outside 0..5 are ignored, leaving the stored level as it was.
    m_settings[1] = WithFieldIn(m_settings[1], 0, 3, 0, 5, level);
}

int DeviceSettings::GetDeviceLanguageWord1() const
{
    // Stored codes 14 and 15 read as 0 before the product mapping. With skipping on, code 7 shows
    // as choice 6.
    return CodeToChoice(FieldUpTo(m_settings[1], 0, 4, 13, 0), SkipsLanguageCode6());
}

void DeviceSettings::SetDeviceLanguageWord1(int choice)
{
    // The choice is converted before the range check, so with skipping on, choice 13 becomes code
    // 14, falls outside 0..13 and leaves the word unchanged.
    m_settings[1] = WithFieldIn(m_settings[1], 0, 4, 0, 13, ChoiceToCode(choice, SkipsLanguageCode6()));
}

int DeviceSettings::GetDeviceLanguageWord1TwoChoice() const
{
    // Shares bits 0..3 with the language accessors above. Code 14 means choice 1, and every other
    // code, including language codes, reads as 0.
    return Field(m_settings[1], 0, 4) == 14 ? 1 : 0;
}
void DeviceSettings::SetDeviceLanguageWord1TwoChoice(int choice)
{
    // Any choice other than 1 writes code 0.
    m_settings[1] = WithField(m_settings[1], 0, 4, choice == 1 ? 14 : 0);
}

int DeviceSettings::GetSmartVolumeControlWord1Bits3To5() const
{
    // Stored values 4..7 read as 3.
    return FieldUpTo(m_settings[1], 3, 3, 3, 3);
}
void DeviceSettings::SetSmartVolumeControlWord1Bits3To5(int level)
{
    m_settings[1] = WithFieldIn(m_settings[1], 3, 3, 0, 3, level);
}

int DeviceSettings::GetAudioEqualizerWord1Bits4To6() const
{
    // Bits 4..6 are also covered by the bits 3..5, 4..7 and 5..8 fields, so writing one of these
    // changes what the others read.
    return FieldUpTo(m_settings[1], 4, 3, 5, 3);
}
void DeviceSettings::SetAudioEqualizerWord1Bits4To6(int preset)
{
    m_settings[1] = WithFieldIn(m_settings[1], 4, 3, 0, 5, preset);
}

int DeviceSettings::GetAudioEqualizerWord1Bits4To7() const
{
    // There is no range limit: the whole nibble 0..15 is returned, and any value is stored modulo
    // 16.
    return Field(m_settings[1], 4, 4);
}
void DeviceSettings::SetAudioEqualizerWord1Bits4To7(int value)
{
    m_settings[1] = WithNibble(m_settings[1], 4, value);
}

int DeviceSettings::GetDeviceLanguageWord1Bits4To7() const
{
    // Codes 11..15 read as 0, and unlike the bits 0..3 language field, no product mapping is
    // applied.
    return FieldUpTo(m_settings[1], 4, 4, 10, 0);
}
void DeviceSettings::SetDeviceLanguageWord1Bits4To7(int choice)
{
    m_settings[1] = WithFieldIn(m_settings[1], 4, 4, 0, 10, choice);
}

int DeviceSettings::GetAudioEqualizerWord1Bits5To8() const
{
    // Bits 5..8 hold 0..15, but only 0..4 are accepted on write, and anything above 4 reads as 0.
    return FieldUpTo(m_settings[1], 5, 4, 4, 0);
}
void DeviceSettings::SetAudioEqualizerWord1Bits5To8(int preset)
{
    m_settings[1] = WithFieldIn(m_settings[1], 5, 4, 0, 4, preset);
}

int DeviceSettings::GetOverlaySensitivityWord1Bits7To9() const
{
    // Bits 7..9 overlap the bits 8..11 and 9..11 vox fields and the bit 9 accessory flag.
    return FieldUpTo(m_settings[1], 7, 3, 5, 3);
}
void DeviceSettings::SetOverlaySensitivityWord1Bits7To9(int level)
{
    m_settings[1] = WithFieldIn(m_settings[1], 7, 3, 0, 5, level);
}

int DeviceSettings::GetVoxSensitivityWord1Bits8To11() const
{
    // Returns the full nibble 0..15 with no fallback.
    return Field(m_settings[1], 8, 4);
}
void DeviceSettings::SetVoxSensitivityWord1Bits8To11(int value)
{
    m_settings[1] = WithNibble(m_settings[1], 8, value);
}

int DeviceSettings::GetHdSpeakerAccessoryWord1Bit9() const
{
    // Bit 9 also lies inside the bits 7..9, 8..11 and 9..11 fields.
    return Bit(m_settings[1], 9);
}
void DeviceSettings::SetHdSpeakerAccessoryWord1Bit9(int on)
{
    m_settings[1] = WithBit(m_settings[1], 9, on);
}

int DeviceSettings::GetVoxSensitivityWord1Bits9To11() const
{
    // A stored 6 or 7 reads as 3, and levels outside 0..5 are ignored on write.
    return FieldUpTo(m_settings[1], 9, 3, 5, 3);
}
void DeviceSettings::SetVoxSensitivityWord1Bits9To11(int level)
{
    m_settings[1] = WithFieldIn(m_settings[1], 9, 3, 0, 5, level);
}

void DeviceSettings::SetSettingWord1Bit10(int on)
{
    // Bits 10..12 also lie inside the bits 8..11, 9..11, 11..13 and 12..15 fields, so these flags
    // change what those fields read.
    m_settings[1] = WithBit(m_settings[1], 10, on);
}
void DeviceSettings::SetSettingWord1Bit11(int on)
{
    m_settings[1] = WithBit(m_settings[1], 11, on);
}
void DeviceSettings::SetSettingWord1Bit12(int on)
{
    m_settings[1] = WithBit(m_settings[1], 12, on);
}

int DeviceSettings::GetOverlaySensitivityWord1Bits11To13() const
{
    // Follows the same 0..5 rule as the other 3-bit sensitivity fields, with 6 and 7 reading as 3.
    return FieldUpTo(m_settings[1], 11, 3, 5, 3);
}
void DeviceSettings::SetOverlaySensitivityWord1Bits11To13(int level)
{
    m_settings[1] = WithFieldIn(m_settings[1], 11, 3, 0, 5, level);
}

int DeviceSettings::GetOverlaySensitivityWord1Bits12To15() const
{
    // Returns the top nibble of the low 16 bits as stored, 0..15.
    return Field(m_settings[1], 12, 4);
}
void DeviceSettings::SetOverlaySensitivityWord1Bits12To15(int value)
{
    m_settings[1] = WithNibble(m_settings[1], 12, value);
}

// Word 2

int DeviceSettings::GetMicrophoneSensitivity() const
{
    // Returns the whole word 2, including the 16-bit language code and every flag in it.
    return m_settings[2];
}
void DeviceSettings::SetMicrophoneSensitivity(int value)
{
    m_settings[2] = value;
}

int DeviceSettings::GetDeviceLanguageWord2Low16() const
{
    // Bits 0..15 take in every other word 2 field in this section, so writing a code through the
    // matching setter replaces those flags as well.
    return Field(m_settings[2], 0, 16);
}
void DeviceSettings::SetDeviceLanguageWord2Low16(int code)
{
    // The mask cuts the code to 16 bits, and bits 16 and up of the word are kept.
    m_settings[2] = WithField(m_settings[2], 0, 16, code);
}

int DeviceSettings::GetDeviceLanguageWord2Skip6(int flag) const
{
    int code = Field(m_settings[2], 0, 16);
    // A flag of 0 turns on the skip, so stored 7 reads as 6 while codes up to 6 pass through. Any
    // nonzero flag returns the code as stored.
    return flag == 0 && code > 6 ? code - 1 : code;
}

void DeviceSettings::SetDeviceLanguageWord2Skip6(int choice, int flag)
{
    // The addition is done unsigned, and & 0xFFFF keeps the low 16 bits. With flag 0, choice 6
    // stores 7, which the getter reads back as 6.
    unsigned code = static_cast<unsigned>(choice) + (flag == 0 && choice >= 6 ? 1u : 0u);
    m_settings[2] = WithField(m_settings[2], 0, 16, static_cast<int>(code & 0xFFFFu));
}

int DeviceSettings::GetDeviceLanguageWord2TwoChoice() const
{
    // Code 7 reads as 1 and any other code as 0. The setter writes 7 or 0 over all of bits 0..15.
    return Field(m_settings[2], 0, 16) == 7 ? 1 : 0;
}
void DeviceSettings::SetDeviceLanguageWord2TwoChoice(int choice)
{
    m_settings[2] = WithField(m_settings[2], 0, 16, choice == 1 ? 7 : 0);
}

int DeviceSettings::GetDeviceLanguageWord2() const
{
    // Reads only bits 0..3, with limit 12, one below the word 1 limit, so codes 13..15 read as 0.
    return CodeToChoice(FieldUpTo(m_settings[2], 0, 4, 12, 0), SkipsLanguageCode6());
}

void DeviceSettings::SetDeviceLanguageWord2(int choice)
{
    // With skipping on, choice 12 becomes code 13, which the 0..12 range rejects, so the word is
    // unchanged.
    m_settings[2] = WithFieldIn(m_settings[2], 0, 4, 0, 12, ChoiceToCode(choice, SkipsLanguageCode6()));
}

int DeviceSettings::GetVoiceCommand() const
{
    // Bit 0 is shared with the language code fields and the ESS configuration field.
    return Bit(m_settings[2], 0);
}
void DeviceSettings::SetVoiceCommand(int on)
{
    m_settings[2] = WithBit(m_settings[2], 0, on);
}

int DeviceSettings::GetEssConfiguration() const
{
    return Field(m_settings[2], 0, 2);
}
void DeviceSettings::SetEssConfiguration(int value)
{
    // Unlike the WithFieldIn setters, an out-of-range value is not ignored: it writes 0 into bits
    // 0..1.
    m_settings[2] = WithField(m_settings[2], 0, 2, InRange(value, 0, 3) ? value : 0);
}

int DeviceSettings::GetSmartVolumeControlWord2Bits1To4() const
{
    // Bits 1..4 overlap the ESS configuration field at bit 1 and the ESS sensitivity field at bits
    // 2..3. Stored values 4..15 read as 0.
    return FieldUpTo(m_settings[2], 1, 4, 3, 0);
}
void DeviceSettings::SetSmartVolumeControlWord2Bits1To4(int level)
{
    m_settings[2] = WithFieldIn(m_settings[2], 1, 4, 0, 3, level);
}

int DeviceSettings::GetEssSensitivity() const
{
    int level = Field(m_settings[2], 2, 2);
    // A stored 0 is reported as 2, so this getter never returns 0, while stored 1..3 read as they
    // are.
    return level == 0 ? 2 : level;
}

void DeviceSettings::SetEssSensitivity(int level)
{
    // Out-of-range levels, including 0, store 2, the same value the getter reports for 0.
    m_settings[2] = WithField(m_settings[2], 2, 2, InRange(level, 1, 3) ? level : 2);
}

int DeviceSettings::GetFmStationGuideWord2Bit5() const
{
    // Each flag pair from here to the end of word 2 uses its own bit, and none of them uses bit
    // 14.
    return Bit(m_settings[2], 5);
}
void DeviceSettings::SetFmStationGuideWord2Bit5(int on)
{
    m_settings[2] = WithBit(m_settings[2], 5, on);
}
int DeviceSettings::GetEightWayIntercom() const
{
    return Bit(m_settings[2], 6);
}
void DeviceSettings::SetEightWayIntercom(int on)
{
    m_settings[2] = WithBit(m_settings[2], 6, on);
}
int DeviceSettings::GetAudioBoostWord2Bit7() const
{
    return Bit(m_settings[2], 7);
}
void DeviceSettings::SetAudioBoostWord2Bit7(int on)
{
    m_settings[2] = WithBit(m_settings[2], 7, on);
}
int DeviceSettings::GetZarerozo() const
{
    return Bit(m_settings[2], 8);
}
void DeviceSettings::SetZarerozo(int on)
{
    m_settings[2] = WithBit(m_settings[2], 8, on);
}
int DeviceSettings::GetNavigationAppSupport() const
{
    return Bit(m_settings[2], 9);
}
void DeviceSettings::SetNavigationAppSupport(int on)
{
    m_settings[2] = WithBit(m_settings[2], 9, on);
}
int DeviceSettings::GetVoicePromptWord2Bit10() const
{
    return Bit(m_settings[2], 10);
}
void DeviceSettings::SetVoicePromptWord2Bit10(int on)
{
    m_settings[2] = WithBit(m_settings[2], 10, on);
}
int DeviceSettings::GetRirurivu() const
{
    return Bit(m_settings[2], 11);
}
void DeviceSettings::SetRirurivu(int on)
{
    m_settings[2] = WithBit(m_settings[2], 11, on);
}
int DeviceSettings::GetSidetone() const
{
    return Bit(m_settings[2], 12);
}
void DeviceSettings::SetSidetone(int on)
{
    m_settings[2] = WithBit(m_settings[2], 12, on);
}
int DeviceSettings::GetHdIntercom() const
{
    return Bit(m_settings[2], 13);
}
void DeviceSettings::SetHdIntercom(int on)
{
    m_settings[2] = WithBit(m_settings[2], 13, on);
}
int DeviceSettings::GetVoxPhoneWord2Bit15() const
{
    return Bit(m_settings[2], 15);
}
void DeviceSettings::SetVoxPhoneWord2Bit15(int on)
{
    m_settings[2] = WithBit(m_settings[2], 15, on);
}

// Word 3

int DeviceSettings::GetMotionSensorSensitivity() const
{
    // Returns the whole word 3, where the language, channel, equalizer and speaker-type fields
    // below all live.
    return m_settings[3];
}
void DeviceSettings::SetMotionSensorSensitivity(int value)
{
    m_settings[3] = value;
}

int DeviceSettings::GetDeviceLanguageWord3() const
{
    // The cases are checked in order: the word 3 skip mapping, then the 11/12 remapping for its
    // products, else the raw code. With the remapping, stored 11 reads as 9 and 12 as 10.
    int code = Field(m_settings[3], 0, 4);
    if (SkipsLanguageCode6InWord3())
        return CodeToChoice(code, TRUE);
    if (ShowsCodes11And12As9And10(m_productId) && (code == 11 || code == 12))
        return code - 2;
    return code;
}

void DeviceSettings::SetDeviceLanguageWord3(int choice)
{
    int code = choice;
    // Mirrors the getter, so choice 9 becomes code 11 on the remapping products. Under the skip
    // mapping, choice 12 becomes 13, falls outside 0..12 and nothing is written.
    if (SkipsLanguageCode6InWord3())
        code = ChoiceToCode(choice, TRUE);
    else if (ShowsCodes11And12As9And10(m_productId) && (choice == 9 || choice == 10))
        code = choice + 2;
    m_settings[3] = WithFieldIn(m_settings[3], 0, 4, 0, 12, code);
}

int DeviceSettings::GetChannelSetting() const
{
    // The getter passes 0..9 while the setter writes only 1..9, so 0 appears only when the word
    // already held 0 or 10..15.
    return FieldUpTo(m_settings[3], 6, 4, 9, 0);
}
void DeviceSettings::SetChannelSetting(int channel)
{
    m_settings[3] = WithFieldIn(m_settings[3], 6, 4, 1, 9, channel);
}

int DeviceSettings::GetAudioEqualizerWord3Bits11To13() const
{
    // Bits 11..13 form the low three bits of the bits 11..14 field, so both read a stored 0..4 the
    // same while bit 14 is clear.
    return FieldUpTo(m_settings[3], 11, 3, 4, 0);
}
void DeviceSettings::SetAudioEqualizerWord3Bits11To13(int preset)
{
    m_settings[3] = WithFieldIn(m_settings[3], 11, 3, 0, 4, preset);
}

int DeviceSettings::GetAudioEqualizerWord3Bits11To14() const
{
    // Bit 14 also belongs to the speaker type field in bits 14..15.
    return FieldUpTo(m_settings[3], 11, 4, 4, 0);
}
void DeviceSettings::SetAudioEqualizerWord3Bits11To14(int preset)
{
    m_settings[3] = WithFieldIn(m_settings[3], 11, 4, 0, 4, preset);
}

int DeviceSettings::GetSpeakerTypeWord3Bits14To15() const
{
    // Two bits hold exactly 0..3, so the read needs no fallback.
    return Field(m_settings[3], 14, 2);
}
void DeviceSettings::SetSpeakerTypeWord3Bits14To15(int type)
{
    m_settings[3] = WithFieldIn(m_settings[3], 14, 2, 0, 3, type);
}

// Word 4

int DeviceSettings::GetSpeakerTypeWord4Bits0To3() const
{
    // Returns the biased value: offset -8 reads as 0 and offset 0 as 8, so subtracting 8 gives the
    // offset back.
    return Field(m_settings[4], 0, 4);
}
void DeviceSettings::SetSpeakerTypeWord4Bits0To3(int offset)
{
    // Offsets outside -8..4 leave the nibble as it was, so stored 13..15 never come from this
    // setter.
    m_settings[4] = WithBiasedNibble(m_settings[4], 0, offset);
}

int DeviceSettings::GetAccessoryMic() const
{
    return Field(m_settings[4], 4, 4);
}
void DeviceSettings::SetAccessoryMic(int offset)
{
    m_settings[4] = WithBiasedNibble(m_settings[4], 4, offset);
}

int DeviceSettings::GetSpeakerTypeWord4Bits10To11() const
{
    // A full 2-bit field, read as 0..3.
    return Field(m_settings[4], 10, 2);
}
void DeviceSettings::SetSpeakerTypeWord4Bits10To11(int type)
{
    m_settings[4] = WithFieldIn(m_settings[4], 10, 2, 0, 3, type);
}

int DeviceSettings::GetAudioEqualizerWord4Bits12To14() const
{
    // A stored 5..7 reads as 0.
    return FieldUpTo(m_settings[4], 12, 3, 4, 0);
}
void DeviceSettings::SetAudioEqualizerWord4Bits12To14(int preset)
{
    m_settings[4] = WithFieldIn(m_settings[4], 12, 3, 0, 4, preset);
}

int DeviceSettings::GetHdSpeakerAccessoryWord4Bit15() const
{
    return Bit(m_settings[4], 15);
}
void DeviceSettings::SetHdSpeakerAccessoryWord4Bit15(int on)
{
    m_settings[4] = WithBit(m_settings[4], 15, on);
}

// Words 10 and 12: camera settings

int DeviceSettings::GetPhotoMode() const
{
    // Word 10 holds single-bit camera flags and a 2-bit resolution field in bits 2..3.
    return Bit(m_settings[10], 0);
}
void DeviceSettings::SetPhotoMode(int on)
{
    m_settings[10] = WithBit(m_settings[10], 0, on);
}

// Firmware 2.0 turned the video mode switch into a three-way choice in word 12.
int DeviceSettings::GetVideoMode() const
{
    // Below 2.0 this is a plain on/off bit in word 10. Otherwise bits 6..7 of word 12 are read,
    // where a stored 3 reads as 0.
    if (CompareFirmwareVersion(2, 0) < 0)
        return Bit(m_settings[10], 1);
    return FieldUpTo(m_settings[12], 6, 2, 2, 0);
}

void DeviceSettings::SetVideoMode(int mode)
{
    // Below 2.0, any nonzero mode sets the bit, so mode 2 turns it on. Otherwise only modes 0..2
    // are written.
    if (CompareFirmwareVersion(2, 0) < 0)
        m_settings[10] = WithBit(m_settings[10], 1, mode);
    else
        m_settings[12] = WithFieldIn(m_settings[12], 6, 2, 0, 2, mode);
}

int DeviceSettings::GetVideoResolution() const
{
    // A stored 3 reads as 0, and the setter accepts only 0..2.
    return FieldUpTo(m_settings[10], 2, 2, 2, 0);
}
void DeviceSettings::SetVideoResolution(int value)
{
    m_settings[10] = WithFieldIn(m_settings[10], 2, 2, 0, 2, value);
}

int DeviceSettings::GetTimelapseInterval() const
{
    return Bit(m_settings[10], 4);
}
void DeviceSettings::SetTimelapseInterval(int on)
{
    m_settings[10] = WithBit(m_settings[10], 4, on);
}
int DeviceSettings::GetDateCaption() const
{
    return Bit(m_settings[10], 5);
}
void DeviceSettings::SetDateCaption(int on)
{
    m_settings[10] = WithBit(m_settings[10], 5, on);
}
int DeviceSettings::GetSpeakerSoundRecording() const
{
    return Bit(m_settings[10], 6);
}
void DeviceSettings::SetSpeakerSoundRecording(int on)
{
    m_settings[10] = WithBit(m_settings[10], 6, on);
}
int DeviceSettings::GetAutoCameraSleep() const
{
    return Bit(m_settings[10], 7);
}
void DeviceSettings::SetAutoCameraSleep(int on)
{
    m_settings[10] = WithBit(m_settings[10], 7, on);
}
int DeviceSettings::GetSpeakerRecordingMusic() const
{
    return Bit(m_settings[10], 8);
}
void DeviceSettings::SetSpeakerRecordingMusic(int on)
{
    m_settings[10] = WithBit(m_settings[10], 8, on);
}
int DeviceSettings::GetSpeakerRecordingFmRadio() const
{
    return Bit(m_settings[10], 9);
}
void DeviceSettings::SetSpeakerRecordingFmRadio(int on)
{
    m_settings[10] = WithBit(m_settings[10], 9, on);
}
int DeviceSettings::GetSpeakerRecordingIntercom() const
{
    return Bit(m_settings[10], 10);
}
void DeviceSettings::SetSpeakerRecordingIntercom(int on)
{
    m_settings[10] = WithBit(m_settings[10], 10, on);
}
int DeviceSettings::GetSpeakerRecordingPhone() const
{
    return Bit(m_settings[10], 11);
}
void DeviceSettings::SetSpeakerRecordingPhone(int on)
{
    m_settings[10] = WithBit(m_settings[10], 11, on);
}
int DeviceSettings::HasNoSpeakerRecordingSource() const
{
    // Bits 8..11 are the music, FM radio, intercom and phone recording flags above, so the result
    // is 1 only when all four are off.
    return Field(m_settings[10], 8, 4) == 0 ? 1 : 0;
}

int DeviceSettings::GetVideoTaggingInterval() const
{
    // The word 12 fields at bits 0..1, 2..3 and 4..5 each accept 0..2 and read a stored 3 as 0.
    // Bits 6..7 carry the video mode from 2.0 on.
    return FieldUpTo(m_settings[12], 0, 2, 2, 0);
}
void DeviceSettings::SetVideoTaggingInterval(int value)
{
    m_settings[12] = WithFieldIn(m_settings[12], 0, 2, 0, 2, value);
}

int DeviceSettings::GetLoopRecordingInterval() const
{
    return FieldUpTo(m_settings[12], 2, 2, 2, 0);
}
void DeviceSettings::SetLoopRecordingInterval(int value)
{
    m_settings[12] = WithFieldIn(m_settings[12], 2, 2, 0, 2, value);
}

int DeviceSettings::GetVideoMicrophoneGain() const
{
    return FieldUpTo(m_settings[12], 4, 2, 2, 0);
}
void DeviceSettings::SetVideoMicrophoneGain(int value)
{
    m_settings[12] = WithFieldIn(m_settings[12], 4, 2, 0, 2, value);
}

// Whole words 14, 16 and 25

int DeviceSettings::GetVoxSensitivityWord14() const
{
    // Whole-word values are stored and returned with no range check.
    return m_settings[14];
}
void DeviceSettings::SetVoxSensitivityWord14(int level)
{
    m_settings[14] = level;
}
int DeviceSettings::GetSmartVolumeControlWord16() const
{
    return m_settings[16];
}
void DeviceSettings::SetSmartVolumeControlWord16(int choice)
{
    m_settings[16] = choice;
}
void DeviceSettings::SetBackgroundVolume(int value)
{
    // Writes the whole word at WORD_BACKGROUND_VOLUME with no range check.
    m_settings[WORD_BACKGROUND_VOLUME] = value;
}
