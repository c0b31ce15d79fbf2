// Archived settings rows of the 0x3340 family, 0x3400, the long list led by
// 0x5590 and 0x3052/0x3082/0x3072. Most values are whole settings words 20 to
// 24 and the legacy on/off fields; the 0x3340 family and 0x3400 also keep
// speed-dial numbers, which their speed-dial view shows.
#include "archiveviews/ArchivedSettingsRowWriter.h"
#include "archiveviews/ArchivedSettingsRows.h"
#include "model/DeviceSettings.h"
#include "text/TextArrays.h"

namespace
{
// Every row these models show, each with its one way of wording the value.
struct Rows3340
{
    const ArchivedSettingsRowWriter& w;
    const DeviceSettings& s = w.Archived();
    // clang-format off
    ArchivedSettingsRow hdSpeakerAccessory  {g_textHdSpeakerAccessoryCaption,  w.EnabledIf((s.m_settings[1] & 0x2000) != 0)};
    ArchivedSettingsRow equalizerWord3      {g_textAudioEqualizerCaption,      w.EqualizerPreset(s.GetAudioEqualizerWord3Bits11To14())};
    ArchivedSettingsRow equalizerWord1      {g_textAudioEqualizerCaption,      w.EqualizerPreset(s.GetAudioEqualizerWord1Bits5To8())};
    ArchivedSettingsRow voxPhone            {g_textVoxPhoneCaption,            w.EnabledIf(s.m_voxPhone != 0)};
    ArchivedSettingsRow voxIntercom         {g_textVoxIntercomCaption,         w.EnabledIf(s.m_voxIntercom != 0)};
    ArchivedSettingsRow rirurivu            {g_textRirurivuCaption,            w.EnabledIf(s.m_settings[24] != 0), 24};
    ArchivedSettingsRow audioSourcePriority {g_textAudioSourcePriorityCaption, w.ZeroOrOther(s.m_settings[23], g_textIntercomOption, g_textMusicOption), 23};
    ArchivedSettingsRow hdVoice             {g_textHdVoiceCaption,             w.EnabledIf(s.m_settings[22] != 0)};
    ArchivedSettingsRow hdIntercom          {g_textHdIntercomCaption,          w.EnabledIf(s.m_settings[20] != 0)};
    ArchivedSettingsRow headsetLanguage     {g_textHeadsetLanguageCaption,     w.LanguageName(s.GetDeviceLanguageWord1())};
    ArchivedSettingsRow voicePrompt         {g_textVoicePromptCaption,         w.DisabledIf(s.m_voicePrompt == 1)};
    ArchivedSettingsRow advancedFeatures    {g_textAdvancedFeaturesCaption,    w.EnabledIf((s.m_settings[1] & 0x1000) != 0)};
    ArchivedSettingsRow fmStationGuide      {g_textFmStationGuideCaption,      w.EnabledIf(s.m_settings[21] != 0)};
    // clang-format on
};

void Fill3340(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicViewOrSpeedDial())
        return;
    const Rows3340 r{w};
    w.AddRows({
        r.hdSpeakerAccessory,
        r.equalizerWord3,
        r.voxPhone,
        r.voxIntercom,
        r.rirurivu,
        r.audioSourcePriority,
        r.hdVoice,
        r.hdIntercom,
        r.headsetLanguage,
        r.voicePrompt,
        r.advancedFeatures,
    });
}

// 0x3400 inserts two more rows than it fills.
void Fill3400(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicViewOrSpeedDial())
        return;
    const Rows3340 r{w};
    w.AddRows({
        r.voxPhone,
        r.voxIntercom,
        r.rirurivu,
        r.audioSourcePriority,
        r.hdVoice,
        r.hdIntercom,
        r.headsetLanguage,
        r.voicePrompt,
        r.advancedFeatures,
        ArchivedSettingsRow::Unfilled(),
        ArchivedSettingsRow::Unfilled(),
    });
}

// A device of variant 4 has no FM Station Guide row.
void Fill5590(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const Rows3340 r{w};
    if (w.DeviceVariantAIs4())
        w.AddRows({
            r.equalizerWord1,
            r.voxPhone,
            r.voxIntercom,
            r.rirurivu,
            r.audioSourcePriority,
            r.hdVoice,
            r.hdIntercom,
            r.headsetLanguage,
            r.voicePrompt,
        });
    else
        w.AddRows({
            r.equalizerWord1,
            r.voxPhone,
            r.voxIntercom,
            r.rirurivu,
            r.audioSourcePriority,
            r.hdVoice,
            r.hdIntercom,
            r.headsetLanguage,
            r.voicePrompt,
            r.fmStationGuide,
        });
}

// Each setting once, decoded from settings words 0 to 2 as the setting grid
// shows and saves them; a device of variant 4 keeps its language in word 1
// and has no FM Station Guide.
void Fill5552(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const DeviceSettings& s = w.Archived();
    const int word0 = s.m_settings[0];
    // clang-format off
    const ArchivedSettingsRow equalizer {g_textAudioEqualizerCaption, w.EqualizerPreset(s.GetAudioEqualizerWord1Bits5To8())};
    const ArchivedSettingsRow hdVoice   {g_textHdVoiceCaption,        w.EnabledIf((word0 & 0x2000) != 0)};
    const ArchivedSettingsRow prompt    {g_textVoicePromptCaption,    w.DisabledIf((word0 & 0x8) != 0)};
    // clang-format on
    if (w.DeviceVariantAIs4())
        w.AddRows({equalizer,
                   hdVoice,
                   {g_textHeadsetLanguageCaption, w.LanguageName(s.GetDeviceLanguageWord1())},
                   prompt});
    else
        w.AddRows({equalizer,
                   hdVoice,
                   {g_textHeadsetLanguageCaption, w.LanguageName(s.GetDeviceLanguageWord2())},
                   prompt,
                   {g_textFmStationGuideCaption, w.EnabledIf((word0 & 0x1000) != 0)}});
}
} // namespace

bool FillArchivedSettingsRows3340To3072(ArchivedSettingsRowWriter& w)
{
    // clang-format off
    if (w.IsModel({0x3340, 0x3420, 0x3430, 0x3341}))
        Fill3340(w);
    else if (w.IsModel(0x3400))
        Fill3400(w);
    // 0x6461 is taken by an earlier group; the two codes of more than four
    // digits match no model. 0x3085 has no group of its own.
    else if (w.IsModel(0x5552))
        Fill5552(w);
    else if (w.IsModel({0x5590, 0x6042, 0x321B, 0x6900, 0x6910, 0x3350, 0x3360, 0x3370, 0x3410, 0x544188,
                        0x3380, 0x3701, 0x5440, 0x5441, 0x5451, 0x5442, 0x5443, 0x5444, 0x5445, 0x3085,
                        0x55533, 0x5598, 0x5595, 0x5596, 0x6461, 0x5591, 0x5597, 0x5592, 0x5593,
                        0x5594, 0x4023, 0x6322}))
        Fill5590(w);
    else if (w.IsModel({0x3052, 0x3082, 0x3072}))
        Fill5590(w);
    else
        return false;
    // clang-format on
    return true;
}
