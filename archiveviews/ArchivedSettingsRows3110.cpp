// Archived settings rows of 0x3110, 0x3146, 0x3140, 0x3112 and 0x3114, read
// from the bits of settings words 0, 1 and 3. The models and firmware versions
// differ only in which rows they show and in their order.
#include "archiveviews/ArchivedSettingsRowWriter.h"
#include "archiveviews/ArchivedSettingsRows.h"
#include "model/DeviceSettings.h"
#include "text/TextArrays.h"

namespace
{
// Tests the mask against one archived settings word. The mask may cover several bits, and any set
// bit among them gives true.
bool Bit(const DeviceSettings& s, int word, int mask)
{
    return (s.m_settings[word] & mask) != 0;
}

// Builds every row these models can show, once, from the writer's archived settings. Each AddSet
// then only picks rows and sets their order, without reading bits again.
struct BitRows
{
    // Members initialize in declaration order, so w must come before s and s before the rows: s
    // reads w and every row reads s. Moving these two below the rows would have the rows read them
    // before they are set.
    const ArchivedSettingsRowWriter& w;
    const DeviceSettings& s = w.Archived();
    // clang-format off
    ArchivedSettingsRow unitLanguage       {g_textUnitLanguageCaption,               w.LanguageName(s.GetDeviceLanguageWord3())};
    // Audio Boost, Voice Prompt and Zarerozo pass their bit to DisabledIf, so a set bit has the
    // opposite sense from the EnabledIf rows. For example, word 0 = 0x0408 sets 0x400 and 0x8 and
    // passes true to DisabledIf for both Audio Boost and Voice Prompt.
    ArchivedSettingsRow audioBoost         {g_textAudioBoostCaption,                 w.DisabledIf(Bit(s, 0, 0x400))};
    ArchivedSettingsRow voxPhone           {g_textVoxPhoneCaption,                   w.EnabledIf(Bit(s, 0, 0x1))};
    ArchivedSettingsRow voxIntercom        {g_textVoxIntercomCaption,                w.EnabledIf(Bit(s, 0, 0x2))};
    // Intercom Rirurivu, volume management and voice command read word 1 rather than word 0. Word
    // 1 also holds the three level fields below.
    ArchivedSettingsRow intercomRirurivu   {g_textBluetoothIntercomRirurivuCaption,  w.EnabledIf(Bit(s, 1, 0x800))};
    ArchivedSettingsRow hdIntercom         {g_textHdIntercomCaption,                 w.EnabledIf(Bit(s, 0, 0x800))};
    ArchivedSettingsRow voicePrompt        {g_textVoicePromptCaption,                w.DisabledIf(Bit(s, 0, 0x8))};
    ArchivedSettingsRow highQualityA2dp    {g_textHighQualityA2dpCaption,            w.EnabledIf(Bit(s, 0, 0x20))};
    ArchivedSettingsRow sidetone           {g_textSidetoneCaption,                   w.EnabledIf(Bit(s, 0, 0x100))};
    ArchivedSettingsRow zarerozo           {g_textZarerozoCaption,                   w.DisabledIf(Bit(s, 0, 0x200))};
    ArchivedSettingsRow fmStationGuide     {g_textFmStationGuideCaption,             w.EnabledIf(Bit(s, 0, 0x1000))};
    ArchivedSettingsRow guestMode          {g_textGuestModeCaption,                  w.EnabledIf(Bit(s, 0, 0x8000))};
    // The stored field counts from one, so a field value of 3 selects index 2 of
    // g_textLevelOptions.
    ArchivedSettingsRow voxSensitivity     {g_textVoxSensitivityCaption,             w.Item(g_textLevelOptions, s.GetVoxSensitivityWord1Bits0To2() - 1)};
    ArchivedSettingsRow smartVolume        {g_textSmartVolumeControlCaption,         w.OffOrLevel(s.GetSmartVolumeControlWord1Bits3To5())};
    ArchivedSettingsRow volumeManagement   {g_textVaroduvVolumeManagementCaption,    w.EnabledIf(Bit(s, 1, 0x40))};
    ArchivedSettingsRow overlaySensitivity {g_textIntercomOverlaySensitivityCaption, w.Number(s.GetOverlaySensitivityWord1Bits7To9())};
    ArchivedSettingsRow voiceCommand       {g_textVoiceCommandCaption,               w.EnabledIf(Bit(s, 1, 0x400))};
    // The speaker accessory and the equalizer come from word 3, like the language. Only AddSet5,
    // AddSet6 and AddSet8 list them, always as the last two rows.
    ArchivedSettingsRow hdSpeakerAccessory {g_textHdSpeakerAccessoryCaption,         w.EnabledIf(Bit(s, 3, 0x400))};
    ArchivedSettingsRow equalizer          {g_textAudioEqualizerCaption,             w.EqualizerPreset(s.GetAudioEqualizerWord3Bits11To13())};
    // clang-format on
};

// The first firmware of the family.
void AddSet1(ArchivedSettingsRowWriter& w, const BitRows& r)
{
    // AddRows receives the rows in this list's order, which is the order shown.
    w.AddRows({
        r.audioBoost,
        r.voxPhone,
        r.voxIntercom,
        r.hdIntercom,
        r.voicePrompt,
        r.highQualityA2dp,
        r.sidetone,
        r.zarerozo,
        r.fmStationGuide,
        r.guestMode,
        r.voxSensitivity,
        r.smartVolume,
        r.volumeManagement,
        r.overlaySensitivity,
        r.voiceCommand,
    });
}

// Set 1 with the intercom Rirurivu row.
void AddSet2(ArchivedSettingsRowWriter& w, const BitRows& r)
{
    w.AddRows({
        r.audioBoost,
        r.voxPhone,
        r.voxIntercom,
        r.intercomRirurivu,
        r.hdIntercom,
        r.voicePrompt,
        r.highQualityA2dp,
        r.sidetone,
        r.zarerozo,
        r.fmStationGuide,
        r.guestMode,
        r.voxSensitivity,
        r.smartVolume,
        r.volumeManagement,
        r.overlaySensitivity,
        r.voiceCommand,
    });
}

// Set 2 with the unit's language in front.
void AddSet3(ArchivedSettingsRowWriter& w, const BitRows& r)
{
    w.AddRows({
        r.unitLanguage,
        r.audioBoost,
        r.voxPhone,
        r.voxIntercom,
        r.intercomRirurivu,
        r.hdIntercom,
        r.voicePrompt,
        r.highQualityA2dp,
        r.sidetone,
        r.zarerozo,
        r.fmStationGuide,
        r.guestMode,
        r.voxSensitivity,
        r.smartVolume,
        r.volumeManagement,
        r.overlaySensitivity,
        r.voiceCommand,
    });
}

// Set 3 without Guest Mode.
void AddSet4(ArchivedSettingsRowWriter& w, const BitRows& r)
{
    w.AddRows({
        r.unitLanguage,
        r.audioBoost,
        r.voxPhone,
        r.voxIntercom,
        r.intercomRirurivu,
        r.hdIntercom,
        r.voicePrompt,
        r.highQualityA2dp,
        r.sidetone,
        r.zarerozo,
        r.fmStationGuide,
        r.voxSensitivity,
        r.smartVolume,
        r.volumeManagement,
        r.overlaySensitivity,
        r.voiceCommand,
    });
}

// Set 6 without FM Station Guide (device variant 4).
void AddSet5(ArchivedSettingsRowWriter& w, const BitRows& r)
{
    w.AddRows({
        r.unitLanguage,
        r.voxPhone,
        r.voxIntercom,
        r.intercomRirurivu,
        r.hdIntercom,
        r.voicePrompt,
        r.highQualityA2dp,
        r.sidetone,
        r.zarerozo,
        r.voxSensitivity,
        r.smartVolume,
        r.volumeManagement,
        r.overlaySensitivity,
        r.voiceCommand,
        r.audioBoost,
        r.hdSpeakerAccessory,
        r.equalizer,
    });
}

// Set 4 with Audio Boost moved behind Voice Command, then the speaker accessory and the equalizer.
void AddSet6(ArchivedSettingsRowWriter& w, const BitRows& r)
{
    w.AddRows({
        r.unitLanguage,
        r.voxPhone,
        r.voxIntercom,
        r.intercomRirurivu,
        r.hdIntercom,
        r.voicePrompt,
        r.highQualityA2dp,
        r.sidetone,
        r.zarerozo,
        r.fmStationGuide,
        r.voxSensitivity,
        r.smartVolume,
        r.volumeManagement,
        r.overlaySensitivity,
        r.voiceCommand,
        r.audioBoost,
        r.hdSpeakerAccessory,
        r.equalizer,
    });
}

// Set 2 without Guest Mode.
void AddSet7(ArchivedSettingsRowWriter& w, const BitRows& r)
{
    w.AddRows({
        r.audioBoost,
        r.voxPhone,
        r.voxIntercom,
        r.intercomRirurivu,
        r.hdIntercom,
        r.voicePrompt,
        r.highQualityA2dp,
        r.sidetone,
        r.zarerozo,
        r.fmStationGuide,
        r.voxSensitivity,
        r.smartVolume,
        r.volumeManagement,
        r.overlaySensitivity,
        r.voiceCommand,
    });
}

// Set 6 without the unit's language.
void AddSet8(ArchivedSettingsRowWriter& w, const BitRows& r)
{
    w.AddRows({
        r.voxPhone,
        r.voxIntercom,
        r.intercomRirurivu,
        r.hdIntercom,
        r.voicePrompt,
        r.highQualityA2dp,
        r.sidetone,
        r.zarerozo,
        r.fmStationGuide,
        r.voxSensitivity,
        r.smartVolume,
        r.volumeManagement,
        r.overlaySensitivity,
        r.voiceCommand,
        r.audioBoost,
        r.hdSpeakerAccessory,
        r.equalizer,
    });
}

// Firmware versions are tested from oldest to newest, so each branch takes the archives below its
// threshold that no earlier test caught. Firmware 2.5 passes the 1.1 and 2.1 tests and gets Set 3.
// From 3.1 on, device variant 4 selects Set 5 and any other variant selects Set 6.
void Fill3110(ArchivedSettingsRowWriter& w)
{
    // Outside the basic view nothing is added, yet the model still counts as handled.
    if (!w.BasicView())
        return;
    // Built only after the view check, so other views never read the archived settings.
    const BitRows r{w};
    if (w.ArchivedOlderThan(1, 1))
        AddSet1(w, r);
    else if (w.ArchivedOlderThan(2, 1))
        AddSet2(w, r);
    else if (w.ArchivedOlderThan(3, 0))
        AddSet3(w, r);
    else if (w.ArchivedOlderThan(3, 1))
        AddSet4(w, r);
    else if (w.DeviceVariantAIs4())
        AddSet5(w, r);
    else
        AddSet6(w, r);
}

// 0x3146 shows Set 6 for every firmware version and device variant, with no variant 4 test.
void Fill3146(ArchivedSettingsRowWriter& w)
{
    if (w.BasicView())
        AddSet6(w, BitRows{w});
}

// 0x3140 shows Set 4 for every firmware version.
void Fill3140(ArchivedSettingsRowWriter& w)
{
    if (w.BasicView())
        AddSet4(w, BitRows{w});
}

// Below 1.1 this shows Set 1, as 0x3110 does. It then stays on Set 2 all the way to 3.0, shows Set
// 7 from 3.0 to 3.1, and shows Set 8 from 3.1 on with no variant test. Firmware 2.5 therefore gets
// Set 2 here, where 0x3110 gives Set 3.
void Fill3112(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const BitRows r{w};
    if (w.ArchivedOlderThan(1, 1))
        AddSet1(w, r);
    else if (w.ArchivedOlderThan(3, 0))
        AddSet2(w, r);
    else if (w.ArchivedOlderThan(3, 1))
        AddSet7(w, r);
    else
        AddSet8(w, r);
}

// Follows 0x3112 up to 3.0 but has no 3.1 step, so every archive from 3.0 on shows Set 7.
void Fill3114(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const BitRows r{w};
    if (w.ArchivedOlderThan(1, 1))
        AddSet1(w, r);
    else if (w.ArchivedOlderThan(3, 0))
        AddSet2(w, r);
    else
        AddSet7(w, r);
}
} // namespace

// Tests the five model codes in turn. It returns false only when none matches, so the caller goes
// on to the chain's next group.
bool FillArchivedSettingsRows3110To3114(ArchivedSettingsRowWriter& w)
{
    if (w.IsModel(0x3110))
        Fill3110(w);
    else if (w.IsModel(0x3146))
        Fill3146(w);
    else if (w.IsModel(0x3140))
        Fill3140(w);
    else if (w.IsModel(0x3112))
        Fill3112(w);
    else if (w.IsModel(0x3114))
        Fill3114(w);
    else
        return false;
    // Returns true even when the view check added no rows, because the model matched and the chain
    // ends here.
    return true;
}
