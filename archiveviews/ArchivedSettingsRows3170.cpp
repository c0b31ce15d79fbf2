// Archived settings rows of the chain 2 headsets 0x3170, 0x3217, the 0x3134
// list, 0x3211/0x3215, the 0x3156 list and 0x3148/0x3154. All show the same
// settings from words 0, 1, 3 and 4; they differ in the language mapping, the
// equalizer preset names and a few rows at the end.
#include "archiveviews/ArchivedSettingsRowWriter.h"
#include "archiveviews/ArchivedSettingsRows.h"
#include "model/DeviceSettings.h"
#include "text/TextArrays.h"

namespace
{
bool Bit(int word, int mask)
{
    return (word & mask) != 0;
}

// 0x3170's list names the first nine languages and the languages 11 and 12;
// any other code shows the first name.
int LanguageItem3170(int code)
{
    if ((code >= 0 && code <= 8) || code == 11 || code == 12)
        return code;
    return 0;
}

// The music equalizer presets: 1..4 Music Enhanced, Voice, Bass Boost, Treble
// Boost; any other value Music Balance.
CString MusicEqualizerPreset(const ArchivedSettingsRowWriter& w, int preset)
{
    switch (preset)
    {
    case 1:
        return w.Text(g_textEqMusicEnhancedOption);
    case 2:
        return w.Text(g_textEqVoiceOption);
    case 3:
        return w.Text(g_textEqMusicBassBoostOption);
    case 4:
        return w.Text(g_textEqMusicTrebleBoostOption);
    default:
        return w.Text(g_textEqMusicBalanceOption);
    }
}

// Every row these models show, each with its one way of wording the value.
struct Rows3170
{
    const ArchivedSettingsRowWriter& w;
    const DeviceSettings& s = w.Archived();
    const int word0 = s.m_settings[0];
    const int word1 = s.m_settings[1];
    const int language = s.GetDeviceLanguageWord3();
    const int preset = s.GetAudioEqualizerWord3Bits11To14();
    // clang-format off
    ArchivedSettingsRow language3170       {g_textHeadsetLanguageCaption,            w.Item(g_textVoicePromptLanguageNames, LanguageItem3170(language))};
    ArchivedSettingsRow headsetLanguage    {g_textHeadsetLanguageCaption,            w.LanguageName(language)};
    ArchivedSettingsRow unitLanguage       {g_textUnitLanguageCaption,               w.LanguageName(language)};
    ArchivedSettingsRow equalizer          {g_textAudioEqualizerCaption,             w.EqualizerPreset(preset)};
    ArchivedSettingsRow musicEqualizer     {g_textAudioEqualizerCaption,             MusicEqualizerPreset(w, preset)};
    ArchivedSettingsRow voxPhone           {g_textVoxPhoneCaption,                   w.EnabledIf(Bit(word0, 0x1))};
    ArchivedSettingsRow voxIntercom        {g_textVoxIntercomCaption,                w.EnabledIf(Bit(word0, 0x2))};
    ArchivedSettingsRow bluetoothIntercom  {g_textBluetoothIntercomRirurivuCaption,  w.EnabledIf(Bit(word1, 0x800))};
    ArchivedSettingsRow hdIntercom         {g_textHdIntercomCaption,                 w.EnabledIf(Bit(word0, 0x800))};
    ArchivedSettingsRow hdVoice            {g_textHdVoiceCaption,                    w.EnabledIf(Bit(s.m_settings[3], 0x400))};
    ArchivedSettingsRow voicePrompt        {g_textVoicePromptCaption,                w.DisabledIf(Bit(word0, 0x8))};
    ArchivedSettingsRow sidetone           {g_textSidetoneCaption,                   w.EnabledIf(Bit(word0, 0x100))};
    ArchivedSettingsRow zarerozo           {g_textZarerozoCaption,                   w.DisabledIf(Bit(word0, 0x200))};
    ArchivedSettingsRow fmStationGuide     {g_textFmStationGuideCaption,             w.EnabledIf(Bit(word0, 0x1000))};
    ArchivedSettingsRow voxSensitivity     {g_textVoxSensitivityCaption,             w.Item(g_textLevelOptions, s.GetVoxSensitivityWord1Bits0To2() - 1)};
    ArchivedSettingsRow smartVolume        {g_textSmartVolumeControlCaption,         w.OffOrLevel(s.GetSmartVolumeControlWord1Bits3To5())};
    ArchivedSettingsRow volumeManagement   {g_textVaroduvVolumeManagementCaption,    w.EnabledIf(Bit(word1, 0x40))};
    ArchivedSettingsRow overlaySensitivity {g_textIntercomOverlaySensitivityCaption, w.Number(s.GetOverlaySensitivityWord1Bits7To9())};
    ArchivedSettingsRow reachOut           {g_textRevuReachOutCaption,               w.EnabledIf(Bit(s.m_settings[4], 0x200))};
    // clang-format on
};

// What follows the language and equalizer rows.
enum class Tail
{
    ReachOut,              // the FM Station Guide row and Davo Reach-Out
    Plain,                 // the FM Station Guide row
    WithoutFmStationGuide, // neither
    TwoUnfilled,           // the FM Station Guide row and two rows left empty
};

void AddList(ArchivedSettingsRowWriter& w, const Rows3170& r, const ArchivedSettingsRow& language,
             const ArchivedSettingsRow& equalizer, Tail tail)
{
    switch (tail)
    {
    case Tail::ReachOut:
        w.AddRows({language, equalizer, r.voxPhone, r.voxIntercom, r.bluetoothIntercom, r.hdIntercom,
                   r.hdVoice, r.voicePrompt, r.sidetone, r.zarerozo, r.fmStationGuide, r.voxSensitivity,
                   r.smartVolume, r.volumeManagement, r.overlaySensitivity, r.reachOut});
        return;
    case Tail::Plain:
        w.AddRows({language, equalizer, r.voxPhone, r.voxIntercom, r.bluetoothIntercom, r.hdIntercom,
                   r.hdVoice, r.voicePrompt, r.sidetone, r.zarerozo, r.fmStationGuide, r.voxSensitivity,
                   r.smartVolume, r.volumeManagement, r.overlaySensitivity});
        return;
    case Tail::WithoutFmStationGuide:
        w.AddRows({language, equalizer, r.voxPhone, r.voxIntercom, r.bluetoothIntercom, r.hdIntercom,
                   r.hdVoice, r.voicePrompt, r.sidetone, r.zarerozo, r.voxSensitivity, r.smartVolume,
                   r.volumeManagement, r.overlaySensitivity});
        return;
    case Tail::TwoUnfilled:
        w.AddRows({language, equalizer, r.voxPhone, r.voxIntercom, r.bluetoothIntercom, r.hdIntercom,
                   r.hdVoice, r.voicePrompt, r.sidetone, r.zarerozo, r.fmStationGuide, r.voxSensitivity,
                   r.smartVolume, r.volumeManagement, r.overlaySensitivity, ArchivedSettingsRow::Unfilled(),
                   ArchivedSettingsRow::Unfilled()});
        return;
    }
}

// Which language row, which equalizer names and which tail a group shows.
enum class List3170
{
    Language3170,   // 0x3170
    ReachOut,       // 0x3217
    Plain,          // the 0x3134 list
    MusicWithoutFm, // 0x3211 and 0x3215
    Music,          // the 0x3156 list
    UnitLanguage,   // 0x3148 and 0x3154
};

void Fill(ArchivedSettingsRowWriter& w, List3170 list)
{
    if (!w.BasicView())
        return;
    const Rows3170 r{w};
    switch (list)
    {
    case List3170::Language3170:
        AddList(w, r, r.language3170, r.equalizer, Tail::ReachOut);
        return;
    case List3170::ReachOut:
        AddList(w, r, r.headsetLanguage, r.equalizer, Tail::ReachOut);
        return;
    case List3170::Plain:
        AddList(w, r, r.headsetLanguage, r.equalizer, Tail::Plain);
        return;
    case List3170::MusicWithoutFm:
        AddList(w, r, r.headsetLanguage, r.musicEqualizer, Tail::WithoutFmStationGuide);
        return;
    case List3170::Music:
        AddList(w, r, r.headsetLanguage, r.musicEqualizer, Tail::Plain);
        return;
    case List3170::UnitLanguage:
        AddList(w, r, r.unitLanguage, r.equalizer, Tail::TwoUnfilled);
        return;
    }
}
} // namespace

bool FillArchivedSettingsRows3170To3154(ArchivedSettingsRowWriter& w)
{
    // clang-format off
    if (w.IsModel(0x3170))
        Fill(w, List3170::Language3170);
    else if (w.IsModel(0x3217))
        Fill(w, List3170::ReachOut);
    // 0x32640 matches no model code.
    else if (w.IsModel({0x3134, 0x3162, 0x3900, 0x3260, 0x3212, 0x3216, 0x321A, 0x3219, 0x3264, 0x32640, 0x3210,
                        0x321C, 0x3218, 0x3223, 0x3221, 0x3214, 0x3132}))
        Fill(w, List3170::Plain);
    else if (w.IsModel({0x3211, 0x3215}))
        Fill(w, List3170::MusicWithoutFm);
    // 0x3264 is taken by the group above.
    else if (w.IsModel({0x3156, 0x3213, 0x3264, 0x3232, 0x3233, 0x3240}))
        Fill(w, List3170::Music);
    else if (w.IsModel({0x3148, 0x3154}))
        Fill(w, List3170::UnitLanguage);
    else
        return false;
    // clang-format on
    return true;
}
