// Archived settings rows of the channel headsets 0x3128, 0x3124/0x3126, 0x3152
// and 0x3144, of 0x3127, and of the 0x6461 group, which shows no rows. Every
// value is a bit or field of settings words 0, 1 and 3.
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

// Every row these models show, each with its one way of wording the value.
struct Rows3128
{
    const ArchivedSettingsRowWriter& w;
    const DeviceSettings& s = w.Archived();
    const int word0 = s.m_settings[0];
    const int word1 = s.m_settings[1];
    // clang-format off
    ArchivedSettingsRow channelSetting       {g_textChannelSettingCaption,             w.Item(g_textChannelOptions, s.GetChannelSetting() - 1)};
    ArchivedSettingsRow unitLanguage         {g_textUnitLanguageCaption,               w.LanguageName(s.GetDeviceLanguageWord3())};
    ArchivedSettingsRow audioBoost           {g_textAudioBoostCaption,                 w.DisabledIf(Bit(word0, 0x400))};
    ArchivedSettingsRow voxPhone             {g_textVoxPhoneCaption,                   w.EnabledIf(Bit(word0, 0x1))};
    ArchivedSettingsRow voxIntercom          {g_textVoxIntercomCaption,                w.EnabledIf(Bit(word0, 0x2))};
    ArchivedSettingsRow bluetoothIntercom    {g_textBluetoothIntercomRirurivuCaption,  w.EnabledIf(Bit(word1, 0x800))};
    ArchivedSettingsRow hdIntercom           {g_textHdIntercomCaption,                 w.EnabledIf(Bit(word0, 0x800))};
    ArchivedSettingsRow voicePrompt          {g_textVoicePromptCaption,                w.DisabledIf(Bit(word0, 0x8))};
    ArchivedSettingsRow highQualityA2dp      {g_textHighQualityA2dpCaption,            w.EnabledIf(Bit(word0, 0x20))};
    ArchivedSettingsRow sidetone             {g_textSidetoneCaption,                   w.EnabledIf(Bit(word0, 0x100))};
    ArchivedSettingsRow zarerozo             {g_textZarerozoCaption,                   w.DisabledIf(Bit(word0, 0x200))};
    ArchivedSettingsRow fmStationGuide       {g_textFmStationGuideCaption,             w.EnabledIf(Bit(word0, 0x1000))};
    ArchivedSettingsRow guestMode            {g_textGuestModeCaption,                  w.EnabledIf(Bit(word0, 0x8000))};
    ArchivedSettingsRow voxSensitivity       {g_textVoxSensitivityCaption,             w.Item(g_textLevelOptions, s.GetVoxSensitivityWord1Bits0To2() - 1)};
    ArchivedSettingsRow smartVolume          {g_textSmartVolumeControlCaption,         w.OffOrLevel(s.GetSmartVolumeControlWord1Bits3To5())};
    ArchivedSettingsRow volumeManagement     {g_textVaroduvVolumeManagementCaption,    w.EnabledIf(Bit(word1, 0x40))};
    ArchivedSettingsRow overlaySensitivity   {g_textIntercomOverlaySensitivityCaption, w.Number(s.GetOverlaySensitivityWord1Bits7To9())};
    ArchivedSettingsRow voiceCommand         {g_textVoiceCommandCaption,               w.EnabledIf(Bit(word1, 0x400))};
    // clang-format on
};

// 0x3128: a device of variant 4 has no FM Station Guide row.
void Fill3128(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const Rows3128 r{w};
    if (w.DeviceVariantAIs4())
        w.AddRows({r.channelSetting, r.voicePrompt, r.sidetone, r.zarerozo});
    else
        w.AddRows({r.channelSetting, r.voicePrompt, r.sidetone, r.zarerozo, r.fmStationGuide});
}

// 0x3124, 0x3126 and 0x3144; 0x3152 always shows the shorter list.
void FillUnitLanguageRows(ArchivedSettingsRowWriter& w, bool withFmStationGuide)
{
    if (!w.BasicView())
        return;
    const Rows3128 r{w};
    if (withFmStationGuide)
        w.AddRows({r.unitLanguage, r.voicePrompt, r.sidetone, r.fmStationGuide, r.voiceCommand});
    else
        w.AddRows({r.unitLanguage, r.voicePrompt, r.sidetone, r.voiceCommand});
}

void Fill3127(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const Rows3128 r{w};
    w.AddRows({
        r.audioBoost,
        r.voxPhone,
        r.voxIntercom,
        r.bluetoothIntercom,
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
} // namespace

bool FillArchivedSettingsRows3128To6491(ArchivedSettingsRowWriter& w)
{
    if (w.IsModel(0x3128))
        Fill3128(w);
    else if (w.IsModel({0x3124, 0x3126}))
        FillUnitLanguageRows(w, !w.DeviceVariantAIs4());
    else if (w.IsModel(0x3152))
        FillUnitLanguageRows(w, false);
    else if (w.IsModel(0x3144))
        FillUnitLanguageRows(w, !w.DeviceVariantAIs4());
    else if (w.IsModel(0x3127))
        Fill3127(w);
    // These models keep no settings in the archive: the basic view stays empty
    // (and is not hidden), any other view hides the list.
    else if (w.IsModel({0x6461, 0x6620, 0x6481, 0x6700, 0x6600, 0x6610, 0x6491}))
        w.BasicView();
    else
        return false;
    return true;
}
