/*
 * Reshapes a page's default settings record per product: each product group copies whole words
 * from the device's record over the defaults, then sets or clears chosen bits and fields in them.
 * AdjustProductDefaults asks three group functions in turn, the first that claims the product id
 * ending the search, and only then falls to the remaining products. AdjustDefaultSettings follows
 * with the words the save never writes, MakePageDefaults builds the defaults from the entered
 * record, and ApplyPageDefaults adjusts them and copies them into the working record.
 */
#include "settings/SettingDefaultsAdjustment.h"

#include "settings/ClassicSettingRows.h"
#include "settings/MainPageWriter.h"

#include <algorithm>
#include <initializer_list>

namespace
{
// Linear search of the listed ids; an empty list gives false.
bool IsOneOf(int id, std::initializer_list<int> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Works on one bit of a word: bit 10 of word 3 is mask 0x400, ORed in when on, masked out when
// off.
void SetBit(DeviceSettings& s, int word, int bit, bool on)
{
    if (on)
        s.m_settings[word] |= 1 << bit;
    else
        s.m_settings[word] &= ~(1 << bit);
}

// Copies each listed word whole from device, so the setters that follow in a branch only change
// the parts they name.
void Keep(DeviceSettings& s, const DeviceSettings& device, std::initializer_list<int> words)
{
    for (int word : words)
        s.m_settings[word] = device.m_settings[word];
}

// The word-1 group that sets the equalizer, the two switches and the VOX sensitivity.
void Word1EqualizerSwitchesVox(DeviceSettings& s)
{
    s.SetAudioEqualizerWord1Bits5To8(0);
    s.SetSettingWord1Bit11(1);
    s.SetSettingWord1Bit10(0);
    s.SetVoxSensitivityWord1Bits9To11(3);
}

// Products that keep the device's word 3 and reset the equalizer (3 bits).
bool AdjustWord3Products(DeviceSettings& s, const DeviceSettings& device, int id)
{
    // This group keeps word 3; 0x3110 also resets the 3-bit equalizer only when
    // CompareFirmwareVersion(3, 1) is not negative, while 0x3146 always resets it and clears bit
    // 10.
    if (IsOneOf(id, {0x3110, 0x3146, 0x3140, 0x3116, 0x3118, 0x3136, 0x3130, 0x3142, 0x3143, 0x3124, 0x3126,
                     0x3144, 0x3152, 0x3128}))
    {
        Keep(s, device, {3});
        if ((id == 0x3110 && device.CompareFirmwareVersion(3, 1) >= 0) || id == 0x3146)
            s.SetAudioEqualizerWord3Bits11To13(0);
        if (id == 0x3146)
            SetBit(s, 3, 10, false);
    }
    else if (id == 0x3800)
    {
        Keep(s, device, {3});
        SetBit(s, 3, 10, false);
    }
    else if (IsOneOf(id, {0x3112, 0x3114}))
    {
        // Below the version check these two products keep the model defaults untouched, yet the
        // function still returns true, so no later group runs for them.
        if (device.CompareFirmwareVersion(3, 0) >= 0)
        {
            Keep(s, device, {3});
            s.SetAudioEqualizerWord3Bits11To13(0);
            SetBit(s, 3, 10, false);
        }
    }
    else if (IsOneOf(id, {0x3170, 0x321D, 0x3320, 0x3310, 0x3330}))
    {
        Keep(s, device, {3});
        s.SetAudioEqualizerWord3Bits11To14(0);
        SetBit(s, 3, 10, true);
    }
    else
        return false;
    return true;
}

// The first group keeps words 3 and 4; the nested list repeats it without 0x3214, 0x3217, 0x3211
// and 0x3260, so those skip the word-0 and word-4 bit changes it makes.
bool AdjustWord3And4Products(DeviceSettings& s, const DeviceSettings& device, int id)
{
    if (IsOneOf(id, {0x3132, 0x3264, 0x3210, 0x321C, 0x3218, 0x3223, 0x3214, 0x3217, 0x3221, 0x3212, 0x3216,
                     0x321A, 0x3219, 0x3211, 0x3134, 0x3260, 0x3232, 0x3233}))
    {
        Keep(s, device, {3, 4});
        s.SetAudioEqualizerWord3Bits11To14(0);
        SetBit(s, 3, 10, true);
        if (id == 0x3214 && device.CompareFirmwareVersion(2, 5) >= 0)
        {
            SetBit(s, 4, 9, false);
            SetBit(s, 4, 8, true);
        }
        if (id == 0x3211)
            SetBit(s, 4, 10, false);
        if (IsOneOf(id, {0x3132, 0x3264, 0x3210, 0x321C, 0x3218, 0x3223, 0x3221, 0x3212, 0x3216, 0x3219,
                         0x3134, 0x3232, 0x3233, 0x321A}))
        {
            SetBit(s, 0, 10, false);
            SetBit(s, 4, 9, false);
            SetBit(s, 4, 8, true);
        }
        if (id == 0x321A)
            SetBit(s, 1, 6, true);
    }
    else if (id == 0x3215)
    {
        Keep(s, device, {3, 4});
        s.SetAudioEqualizerWord3Bits11To14(0);
        s.SetSpeakerTypeWord4Bits0To3(0);
        SetBit(s, 3, 10, true);
    }
    else if (IsOneOf(id, {0x3240, 0x3156, 0x3213, 0x3162, 0x3900, 0x3148, 0x3154}))
    {
        // Unlike its neighbours this group keeps only word 3, so word 4 stays the model default
        // until 0x3148 and 0x3154 overwrite its low half.
        Keep(s, device, {3});
        s.SetAudioEqualizerWord3Bits11To14(0);
        if (IsOneOf(id, {0x3148, 0x3154}))
        {
            SetBit(s, 0, 10, false);
            // Replaces the low 16 bits with 0x100 and keeps the high ones: 0x12345678 becomes
            // 0x12340100.
            s.m_settings[4] = (s.m_settings[4] & ~0xFFFF) | 0x100;
        }
        SetBit(s, 3, 10, true);
    }
    else
        return false;
    return true;
}

bool AdjustWord1Products(DeviceSettings& s, const DeviceSettings& device, int id)
{
    // The only branch here that also keeps word 4.
    if (IsOneOf(id, {0x5630, 0x5632}))
    {
        Keep(s, device, {1, 4});
        s.SetOverlaySensitivityWord1Bits11To13(3);
        s.SetAudioEqualizerWord1Bits5To8(0);
        SetBit(s, 0, 13, true);
    }
    else if (id == 0x5600)
    {
        Keep(s, device, {1});
        s.SetAudioEqualizerWord1Bits5To8(0);
        SetBit(s, 0, 13, true);
        SetBit(s, 1, 10, false);
        s.SetOverlaySensitivityWord1Bits7To9(3);
        s.SetOverlaySensitivityWord1Bits11To13(3);
    }
    else if (IsOneOf(id, {0x5552, 0x5553}))
    {
        Keep(s, device, {1});
        s.SetAudioEqualizerWord1Bits5To8(0);
        SetBit(s, 0, 13, true);
    }
    else if (IsOneOf(id, {0x3350, 0x3360, 0x3370, 0x3410, 0x3380, 0x3701}))
    {
        Keep(s, device, {1});
        s.SetVoxSensitivityWord1Bits9To11(3);
    }
    else if (IsOneOf(id, {0x5441, 0x5451}))
    {
        Keep(s, device, {1});
        Word1EqualizerSwitchesVox(s);
    }
    else if (IsOneOf(id, {0x6481, 0x6491, 0x6620, 0x6461}))
    {
        Keep(s, device, {1});
        // Word 25 is set whole, with none of the device's value kept.
        s.m_settings[25] = 4;
        // The eighth unit of the key-63 block.
        s.m_settings[29] = (s.m_settings[29] & 0xFFFF) | (4 << 16);
    }
    else if (IsOneOf(id, {0x5596, 0x5580, 0x5570}))
    {
        Keep(s, device, {1});
        s.SetAudioEqualizerWord1Bits5To8(0);
    }
    else if (IsOneOf(id, {0x5534, 0x5538, 0x5590, 0x321B, 0x3085, 0x6900, 0x6910, 0x5440, 0x5442,
                          0x5443, 0x5444, 0x5445, 0x5595, 0x5598, 0x5591, 0x5597, 0x5592, 0x5593,
                          0x5594, 0x4023, 0x6322, 0x3052, 0x3082, 0x3072, 0x6038, 0x6039, 0x3300}))
    {
        Keep(s, device, {1});
        Word1EqualizerSwitchesVox(s);
        if (IsOneOf(id, {0x6038, 0x6039}))
        {
            // Word 0 becomes the device's with bit 8 cleared, though no other branch here takes
            // word 0 from the device.
            s.m_settings[0] = device.m_settings[0] & ~(1 << 8);
            s.m_sidetone = 0;
            s.m_settings[14] = 2;
        }
    }
    else if (id == 0x6042)
    {
        Keep(s, device, {1});
        s.SetAudioEqualizerWord1Bits5To8(0);
        s.SetVoxSensitivityWord1Bits9To11(3);
        s.SetSettingWord1Bit12(1);
    }
    else if (IsOneOf(id, {0x3420, 0x3430, 0x3340, 0x3341, 0x3342, 0x3343, 0x3400}))
    {
        // Same as keeping word 1 and clearing bit 12 in one step.
        s.m_settings[1] = device.m_settings[1] & ~(1 << 12);
        s.SetAudioEqualizerWord1Bits5To8(0);
    }
    else if (IsOneOf(id, {0x3070, 0x3080, 0x6310, 0x6340, 0x5564, 0x4050, 0x6320, 0x6335, 0x6330, 0x3150}))
        Keep(s, device, {1});
    else
        return false;
    return true;
}

// Ids in no list leave defaults untouched; nothing is reported back.
void AdjustOtherProducts(DeviceSettings& s, const DeviceSettings& device, int id)
{
    if (IsOneOf(id, {0x4D16, 0x4D06, 0x4D86, 0x4D76}))
    {
        Keep(s, device, {0, 1});
        SetBit(s, 0, 0, true);
        SetBit(s, 0, 5, true);
        SetBit(s, 0, 2, false);
        SetBit(s, 0, 8, false);
        if (id == 0x4D76)
            SetBit(s, 0, 1, false);
    }
    else if (id == 0x4210)
        Keep(s, device, {4});
    else if (IsOneOf(id, {0x6821, 0x6825}))
    {
        Keep(s, device, {2});
        SetBit(s, 0, 8, true);
    }
    else if (id == 0x6806)
    {
        Keep(s, device, {2});
        SetBit(s, 0, 3, true);
    }
    else if (id == 0x6814)
    {
        Keep(s, device, {2});
        s.SetAdaptiveLight(1);
    }
    else if ((id >= 0x6800 && id <= 0x6808) ||
             IsOneOf(id, {0x6810, 0x6811, 0x6812, 0x6815, 0x6816, 0x6817, 0x6822, 0x6824,
                          0x6828, 0x6829, 0x6830, 0x6831, 0x6838, 0x6839, 0x683A, 0x6840,
                          0x6846, 0x6847, 0x6848, 0x6A01, 0x6A02, 0x6A03, 0x6A04}))
        Keep(s, device, {2});
}

// The order decides which group's changes a product gets, since the short-circuit stops at the
// first true.
void AdjustProductDefaults(DeviceSettings& defaults, const DeviceSettings& device, int productId)
{
    if (AdjustWord3Products(defaults, device, productId) ||
        AdjustWord3And4Products(defaults, device, productId) ||
        AdjustWord1Products(defaults, device, productId))
        return;
    AdjustOtherProducts(defaults, device, productId);
}
} // namespace

void AdjustDefaultSettings(DeviceSettings& defaults, const DeviceSettings& device, int productId)
{
    // Running last, the unwritten words override whatever a product branch set in them.
    AdjustProductDefaults(defaults, device, productId);
    // The save leaves these words out, so the headset keeps its own values and
    // the page shows them rather than defaults it will never hold.
    for (int word : GetSettingsWordsNotWritten(productId, device))
        defaults.m_settings[word] = device.m_settings[word];
}

// The EDR toggle maps 0 to 1 and any nonzero value to 0.
void MakePageDefaults(DeviceSettings& defaults, const DeviceSettings& entered, const DeviceSettings& device,
                      int productId)
{
    CopySettingsWithModelDefaults(defaults, entered);
    // The model's defaults give EDR the usual way round (0 on).
    if (IsEdrRecordReversed(productId, device))
        defaults.m_edrOff = defaults.m_edrOff ? 0 : 1;
}

void ApplyPageDefaults(DeviceSettings& working, DeviceSettings& defaults, const DeviceSettings& device,
                       int productId)
{
    AdjustDefaultSettings(defaults, device, productId);
    // Set after the adjustment, so neither the product branch nor the unwritten words override it.
    if (productId == 0x3128)
        defaults.SetChannelSetting(1);
    // defaults is changed in place before the copy, so both records hold the adjusted values
    // afterwards.
    working.CopyFrom(defaults, FALSE);
}
