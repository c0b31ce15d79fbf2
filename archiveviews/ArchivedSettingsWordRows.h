// The rows of the headsets whose archive keeps each setting in a whole
// settings word (14, 16, 18, 20 to 24, 30, 31) or in a legacy on/off field,
// shared by the row tables of chain 2 from 0x3142 on and of chains 3 and 4.
// Each row has one caption and one way of wording its value on every model
// that shows it; a row table picks the rows of a branch by name.
#pragma once

#include "archiveviews/ArchivedSettingsRowWriter.h"
#include "model/DeviceSettings.h"
#include "text/TextArrays.h"

struct ArchivedSettingsWordRows
{
    const ArchivedSettingsRowWriter& w;
    const DeviceSettings& s = w.Archived();
    // clang-format off
    ArchivedSettingsRow audioBoost          {g_textAudioBoostCaption,          w.DisabledIf(s.m_settings[18] == 1)};
    ArchivedSettingsRow smartVolume         {g_textSmartVolumeControlCaption,  w.OffOrLevel(s.GetSmartVolumeControlWord16())};
    ArchivedSettingsRow voxPhone            {g_textVoxPhoneCaption,            w.EnabledIf(s.m_voxPhone != 0)};
    ArchivedSettingsRow voxIntercom         {g_textVoxIntercomCaption,         w.EnabledIf(s.m_voxIntercom != 0)};
    // Word 24 goes by three names.
    ArchivedSettingsRow rirurivu            {g_textRirurivuCaption,            w.EnabledIf(s.m_settings[24] != 0), 24};
    ArchivedSettingsRow rirurivuPlain       {g_textRirurivuPlainCaption,       w.EnabledIf(s.m_settings[24] != 0), 24};
    ArchivedSettingsRow varoduv             {g_textVaroduvCaption,             w.EnabledIf(s.m_settings[24] != 0), 24};
    ArchivedSettingsRow audioSourcePriority {g_textAudioSourcePriorityCaption, w.ZeroOrOther(s.m_settings[23], g_textIntercomOption, g_textMusicOption), 23};
    ArchivedSettingsRow hdVoice             {g_textHdVoiceCaption,             w.EnabledIf(s.m_settings[22] != 0)};
    ArchivedSettingsRow hdIntercom          {g_textHdIntercomCaption,          w.EnabledIf(s.m_settings[20] != 0)};
    // Word 14 counts from 1: three levels on some models, ten on others.
    ArchivedSettingsRow voxSensitivity3     {g_textVoxSensitivityCaption,      w.Item(g_textLowMediumHighOptions, s.m_settings[14] - 1LL)};
    ArchivedSettingsRow voxSensitivity10    {g_textVoxSensitivityCaption,      w.Item(g_textLevelOptions, s.m_settings[14] - 1LL)};
    ArchivedSettingsRow voicePrompt         {g_textVoicePromptCaption,         w.DisabledIf(s.m_voicePrompt == 1)};
    ArchivedSettingsRow fmStationGuide      {g_textFmStationGuideCaption,      w.EnabledIf(s.m_settings[21] != 0)};
    ArchivedSettingsRow highQualityA2dp     {g_textHighQualityA2dpCaption,     w.EnabledIf(s.m_highQualityA2dp != 0)};
    ArchivedSettingsRow sidetone            {g_textSidetoneCaption,            w.EnabledIf(s.m_sidetone != 0)};
    ArchivedSettingsRow zarerozo            {g_textZarerozoCaption,            w.DisabledIf(s.m_zarerozoOff == 1)};
    ArchivedSettingsRow smartNavi           {g_textSmartNaviSystemCaption,     w.EnabledIf(s.m_settings[30] != 0), 30};
    ArchivedSettingsRow autoOnOff           {g_textAutoOnOffCaption,           w.EnabledIf(s.m_settings[31] != 0), 31};
    // clang-format on
};
