// The rows of the headsets whose archived record keeps its settings in the
// legacy on/off fields and in whole settings words 14 and 16 to 24. Each row
// has one caption and one way of wording its value on every such model; the
// row tables pick and order them per model and firmware version.
#pragma once

#include "archiveviews/ArchivedSettingsRowWriter.h"
#include "model/DeviceSettings.h"
#include "text/TextArrays.h"

struct ArchivedSettingsLegacyRows
{
    const ArchivedSettingsRowWriter& w;
    const DeviceSettings& s = w.Archived();
    // clang-format off
    ArchivedSettingsRow unitLanguage       {g_textUnitLanguageCaption,        w.LanguageName(s.GetDeviceLanguageWord1())};
    ArchivedSettingsRow headsetLanguage    {g_textHeadsetLanguageCaption,     w.LanguageName(s.GetDeviceLanguageWord1())};
    ArchivedSettingsRow equalizer          {g_textAudioEqualizerCaption,      w.EqualizerPreset(s.GetAudioEqualizerWord1Bits5To8())};
    ArchivedSettingsRow autoStartRecording {g_textAutoStartRecordingCaption,  w.DisabledIf(s.m_settings[19] == 1)};
    ArchivedSettingsRow audioBoost         {g_textAudioBoostCaption,          w.DisabledIf(s.m_settings[18] == 1)};
    ArchivedSettingsRow voxPhone           {g_textVoxPhoneCaption,            w.EnabledIf(s.m_voxPhone != 0)};
    ArchivedSettingsRow voxIntercom        {g_textVoxIntercomCaption,         w.EnabledIf(s.m_voxIntercom != 0)};
    ArchivedSettingsRow rirurivu           {g_textRirurivuCaption,            w.EnabledIf(s.m_settings[24] != 0), 24};
    ArchivedSettingsRow audioSource        {g_textAudioSourcePriorityCaption, w.ZeroOrOther(s.m_settings[23], g_textIntercomOption, g_textMusicOption), 23};
    ArchivedSettingsRow hdVoice            {g_textHdVoiceCaption,             w.EnabledIf(s.m_settings[22] != 0)};
    ArchivedSettingsRow hdIntercom         {g_textHdIntercomCaption,          w.EnabledIf(s.m_settings[20] != 0)};
    ArchivedSettingsRow voxSensitivity     {g_textVoxSensitivityCaption,      w.Item(g_textLevelOptions, s.m_settings[14] - 1LL)};
    ArchivedSettingsRow smartVolume        {g_textSmartVolumeControlCaption,  w.OffOrLevel(s.GetSmartVolumeControlWord16())};
    ArchivedSettingsRow voicePrompt        {g_textVoicePromptCaption,         w.DisabledIf(s.m_voicePrompt == 1)};
    ArchivedSettingsRow fmStationGuide     {g_textFmStationGuideCaption,      w.EnabledIf(s.m_settings[21] != 0)};
    ArchivedSettingsRow highQualityA2dp    {g_textHighQualityA2dpCaption,     w.EnabledIf(s.m_highQualityA2dp != 0)};
    ArchivedSettingsRow sidetone           {g_textSidetoneCaption,            w.EnabledIf(s.m_sidetone != 0)};
    ArchivedSettingsRow zarerozo           {g_textZarerozoCaption,            w.DisabledIf(s.m_zarerozoOff == 1)};
    ArchivedSettingsRow hdSpeakerAccessory {g_textHdSpeakerAccessoryCaption,  w.EnabledIf(s.GetHdSpeakerAccessoryWord1Bit9() != 0)};
    // clang-format on
};
