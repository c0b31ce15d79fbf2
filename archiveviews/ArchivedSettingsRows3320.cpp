// Archived settings rows of the chain 2 headsets 0x3320, 0x3310/0x3330, 0x3116,
// 0x3800/0x3136 and 0x3118 (0x3130 shows none). Every value is a bit or field
// of settings words 0, 1 and 3.
#include "archiveviews/ArchivedSettingsRowWriter.h"
#include "archiveviews/ArchivedSettingsRows.h"
#include "model/DeviceSettings.h"
#include "text/TextArrays.h"

namespace
{
// True when any bit of mask is set in word. With a one-bit mask it reads one flag: word1 = 0x2800
// gives true for 0x2000 and for 0x800, and false for 0x1000.
bool Bit(int word, int mask)
{
    return (word & mask) != 0;
}

// The unit language of 0x3320, 0x3310 and 0x3330: codes 0..5 name their
// language, 6..10 the language one further on (the sixth name is never
// shown), any other code the first name.
int LanguageItem3320(int code)
{
    // Codes 0 to 5 keep their value as the index into the name array, so code 3 picks item 3.
    if (code >= 0 && code <= 5)
        return code;
    // Codes 6 to 10 are shifted up by one, so 6 picks item 7 and 10 picks item 11, and item 6 is
    // never reached.
    if (code >= 6 && code <= 10)
        return code + 1;
    // Negative codes and codes above 10, such as -1 or 11, fall back to item 0.
    return 0;
}

// Every row these models show, each with its one way of wording the value.
struct Rows3320
{
    // Must stay the first member. Members initialize in declaration order, and s, word0, word1 and
    // every row below read through w. The struct keeps only a reference, so each Fill function
    // builds it on the stack and uses it while w is alive.
    const ArchivedSettingsRowWriter& w;
    const DeviceSettings& s = w.Archived();
    // Words 0 and 1 are copied once, and all the Bit tests below read these copies.
    const int word0 = s.m_settings[0];
    const int word1 = s.m_settings[1];
    // clang-format off
    ArchivedSettingsRow unitLanguage3320   {g_textUnitLanguageCaption,               w.Item(g_textVoicePromptLanguageNames, LanguageItem3320(s.GetDeviceLanguageWord3()))};
    // Passes the code straight to LanguageName with no remapping. 0x3116, 0x3800/0x3136 and 0x3118
    // use this row, while 0x3320 and 0x3310/0x3330 use unitLanguage3320.
    ArchivedSettingsRow unitLanguage       {g_textUnitLanguageCaption,               w.LanguageName(s.GetDeviceLanguageWord3())};
    ArchivedSettingsRow hdSpeakerAccessory {g_textHdSpeakerAccessoryCaption,         w.EnabledIf(Bit(word1, 0x2000))};
    ArchivedSettingsRow equalizer          {g_textAudioEqualizerCaption,             w.EqualizerPreset(s.GetAudioEqualizerWord3Bits11To14())};
    ArchivedSettingsRow audioBoost         {g_textAudioBoostCaption,                 w.DisabledIf(Bit(word0, 0x400))};
    ArchivedSettingsRow voxPhone           {g_textVoxPhoneCaption,                   w.EnabledIf(Bit(word0, 0x1))};
    ArchivedSettingsRow voxIntercom        {g_textVoxIntercomCaption,                w.EnabledIf(Bit(word0, 0x2))};
    // Tests mask 0x800 in word 1, while hdIntercom tests the same mask in word 0, so the two rows
    // read different flags.
    ArchivedSettingsRow bluetoothIntercom  {g_textBluetoothIntercomRirurivuCaption,  w.EnabledIf(Bit(word1, 0x800))};
    ArchivedSettingsRow hdIntercom         {g_textHdIntercomCaption,                 w.EnabledIf(Bit(word0, 0x800))};
    // The only Bit test on word 3, read directly because only words 0 and 1 are cached.
    ArchivedSettingsRow hdVoice            {g_textHdVoiceCaption,                    w.EnabledIf(Bit(s.m_settings[3], 0x400))};
    ArchivedSettingsRow voicePrompt        {g_textVoicePromptCaption,                w.DisabledIf(Bit(word0, 0x8))};
    ArchivedSettingsRow highQualityA2dp    {g_textHighQualityA2dpCaption,            w.EnabledIf(Bit(word0, 0x20))};
    ArchivedSettingsRow sidetone           {g_textSidetoneCaption,                   w.EnabledIf(Bit(word0, 0x100))};
    ArchivedSettingsRow zarerozo           {g_textZarerozoCaption,                   w.DisabledIf(Bit(word0, 0x200))};
    ArchivedSettingsRow fmStationGuide     {g_textFmStationGuideCaption,             w.EnabledIf(Bit(word0, 0x1000))};
    ArchivedSettingsRow guestMode          {g_textGuestModeCaption,                  w.EnabledIf(Bit(word0, 0x8000))};
    // The field minus one indexes g_textLevelOptions, so a field of 1 picks item 0 and a field of
    // 3 picks item 2.
    ArchivedSettingsRow voxSensitivity     {g_textVoxSensitivityCaption,             w.Item(g_textLevelOptions, s.GetVoxSensitivityWord1Bits0To2() - 1)};
    ArchivedSettingsRow smartVolume        {g_textSmartVolumeControlCaption,         w.OffOrLevel(s.GetSmartVolumeControlWord1Bits3To5())};
    ArchivedSettingsRow volumeManagement   {g_textVaroduvVolumeManagementCaption,    w.EnabledIf(Bit(word1, 0x40))};
    // Shows the raw field value, with no inversion.
    ArchivedSettingsRow overlaySensitivity {g_textIntercomOverlaySensitivityCaption, w.Number(s.GetOverlaySensitivityWord1Bits7To9())};
    ArchivedSettingsRow advancedFeatures   {g_textAdvancedFeaturesCaption,           w.EnabledIf(Bit(word1, 0x1000))};
    ArchivedSettingsRow voiceCommand       {g_textVoiceCommandCaption,               w.EnabledIf(Bit(word1, 0x400))};
    // clang-format on
};

void Fill3320(ArchivedSettingsRowWriter& w)
{
    // Any view other than the basic view returns here, before any row is evaluated.
    if (!w.BasicView())
        return;
    // Evaluates all 22 rows, including those this model leaves out.
    const Rows3320 r{w};
    // Sixteen rows. There is no Audio Boost, High Quality A2DP, Guest Mode, Voice Command or HD
    // Speaker Accessory row.
    w.AddRows({r.unitLanguage3320, r.equalizer, r.voxPhone, r.voxIntercom, r.bluetoothIntercom, r.hdIntercom,
               r.hdVoice, r.voicePrompt, r.sidetone, r.zarerozo, r.fmStationGuide, r.voxSensitivity,
               r.smartVolume, r.volumeManagement, r.overlaySensitivity, r.advancedFeatures});
}

// 0x3310 and 0x3330: the 0x3320 rows with HD Speaker Accessory.
void Fill3310(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const Rows3320 r{w};
    w.AddRows({r.unitLanguage3320, r.hdSpeakerAccessory, r.equalizer, r.voxPhone, r.voxIntercom,
               r.bluetoothIntercom, r.hdIntercom, r.hdVoice, r.voicePrompt, r.sidetone, r.zarerozo,
               r.fmStationGuide, r.voxSensitivity, r.smartVolume, r.volumeManagement, r.overlaySensitivity,
               r.advancedFeatures});
}

// 0x3116 follows the connected device: before its firmware 2.0 the list has a
// Guest Mode row.
void Fill3116(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const Rows3320 r{w};
    // Compares against the connected device's firmware, not the archived firmware. A device below
    // 2.0 gets 17 rows with Guest Mode after FM Station Guide; at 2.0 or later it gets the same
    // list of 16 rows without it.
    if (w.DeviceOlderThan(2, 0))
        w.AddRows({r.unitLanguage, r.audioBoost, r.voxPhone, r.voxIntercom, r.bluetoothIntercom, r.hdIntercom,
                   r.voicePrompt, r.highQualityA2dp, r.sidetone, r.zarerozo, r.fmStationGuide, r.guestMode,
                   r.voxSensitivity, r.smartVolume, r.volumeManagement, r.overlaySensitivity,
                   r.voiceCommand});
    else
        w.AddRows({r.unitLanguage, r.audioBoost, r.voxPhone, r.voxIntercom, r.bluetoothIntercom, r.hdIntercom,
                   r.voicePrompt, r.highQualityA2dp, r.sidetone, r.zarerozo, r.fmStationGuide,
                   r.voxSensitivity, r.smartVolume, r.volumeManagement, r.overlaySensitivity,
                   r.voiceCommand});
}

// 0x3800 and 0x3136 insert four more rows than they fill.
void Fill3800(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const Rows3320 r{w};
    // One unfilled row is passed four times after the six filled rows, making ten entries in all.
    const ArchivedSettingsRow unfilled = ArchivedSettingsRow::Unfilled();
    w.AddRows({r.unitLanguage, r.voicePrompt, r.sidetone, r.fmStationGuide, r.volumeManagement,
               r.overlaySensitivity, unfilled, unfilled, unfilled, unfilled});
}

void Fill3118(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const Rows3320 r{w};
    // Ten rows, without VOX Intercom, HD Intercom, Sidetone, Smart Volume or Voice Command.
    w.AddRows({r.unitLanguage, r.audioBoost, r.voxPhone, r.hdIntercom, r.voicePrompt, r.zarerozo,
               r.fmStationGuide, r.voxSensitivity, r.volumeManagement, r.overlaySensitivity});
}
} // namespace

bool FillArchivedSettingsRows3320To3118(ArchivedSettingsRowWriter& w)
{
    // Tries the model codes in turn and dispatches to that model's Fill function. 0x3310 and
    // 0x3330 share Fill3310, and 0x3800 and 0x3136 share Fill3800. A false result means no code
    // here matched and nothing was added.
    if (w.IsModel(0x3320))
        Fill3320(w);
    else if (w.IsModel(0x3310))
        Fill3310(w);
    else if (w.IsModel(0x3330))
        Fill3310(w);
    else if (w.IsModel(0x3116))
        Fill3116(w);
    // 0x3130 keeps no settings in the archive: nothing is added or hidden,
    // whatever the view.
    else if (w.IsModel(0x3130))
        return true;
    else if (w.IsModel(0x3800))
        Fill3800(w);
    else if (w.IsModel(0x3136))
        Fill3800(w);
    else if (w.IsModel(0x3118))
        Fill3118(w);
    else
        return false;
    // Returns true once a model matched, even when the Fill function added nothing because the
    // view was not the basic view.
    return true;
}
