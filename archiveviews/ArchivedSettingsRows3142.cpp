// Archived settings rows of 0x3142 and of the headsets 0x5710, 0x5623 and
// 0x5622/0x5624, whose rows change with the archived firmware version.
#include "archiveviews/ArchivedSettingsRowWriter.h"
#include "archiveviews/ArchivedSettingsRows.h"
#include "archiveviews/ArchivedSettingsWordRows.h"
#include "model/DeviceSettings.h"
#include "text/TextArrays.h"

namespace
{
bool Bit(int word, int mask)
{
    return (word & mask) != 0;
}

void Fill3142(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const DeviceSettings& s = w.Archived();
    const int word0 = s.m_settings[0];
    // clang-format off
    w.AddRows({
        {g_textUnitLanguageCaption,            w.LanguageName(s.GetDeviceLanguageWord3())},
        {g_textSidetoneCaption,                w.EnabledIf(Bit(word0, 0x100))},
        {g_textFmStationGuideCaption,          w.EnabledIf(Bit(word0, 0x1000))},
        // This model stores the volume management switch inverted.
        {g_textVaroduvVolumeManagementCaption, w.DisabledIf(Bit(s.m_settings[1], 0x40))},
        {g_textMicrophoneSensitivityCaption,   w.Number(s.GetOverlaySensitivityWord1Bits7To9())},
        {g_textFmRadioFeatureCaption,          w.EnabledIf(s.m_settings[WORD_FM_RADIO] != 0), WORD_FM_RADIO},
        {g_textSmartphoneConnectionCaption,    w.EnabledIf(s.m_settings[WORD_SMARTPHONE_CONNECTION] != 0), WORD_SMARTPHONE_CONNECTION},
    });
    // clang-format on
}

// Firmware 1.2 adds the FM Station Guide row.
void Fill5710(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsWordRows r{w};
    if (w.ArchivedOlderThan(1, 2))
        w.AddRows({r.audioBoost, r.voxPhone, r.voxIntercom, r.hdIntercom, r.voicePrompt, r.highQualityA2dp,
                   r.sidetone, r.zarerozo});
    else
        w.AddRows({r.audioBoost, r.voxPhone, r.voxIntercom, r.hdIntercom, r.voicePrompt, r.fmStationGuide,
                   r.highQualityA2dp, r.sidetone, r.zarerozo});
}

// Firmware 1.1 adds VOX Sensitivity; 2.0 adds Rirurivu, Audio Source Priority
// and HD Voice and drops High Quality A2DP.
void Fill5623(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsWordRows r{w};
    if (w.ArchivedOlderThan(1, 1))
        w.AddRows({r.audioBoost, r.voxPhone, r.voxIntercom, r.hdIntercom, r.voicePrompt, r.highQualityA2dp,
                   r.sidetone, r.zarerozo});
    else if (w.ArchivedOlderThan(2, 0))
        w.AddRows({r.audioBoost, r.voxPhone, r.voxIntercom, r.hdIntercom, r.voxSensitivity3, r.voicePrompt,
                   r.highQualityA2dp, r.sidetone, r.zarerozo});
    else
        w.AddRows({r.audioBoost, r.voxPhone, r.voxIntercom, r.rirurivu, r.audioSourcePriority, r.hdVoice,
                   r.hdIntercom, r.voxSensitivity3, r.voicePrompt, r.sidetone, r.zarerozo});
}

// 0x5622 and 0x5624 show Smart Volume Control and no Sidetone; from firmware
// 2.0 only 0x5622 shows Rirurivu and FM Station Guide.
void Fill5622(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsWordRows r{w};
    if (w.ArchivedOlderThan(1, 1))
        w.AddRows({r.audioBoost, r.smartVolume, r.voxPhone, r.voxIntercom, r.hdIntercom, r.voicePrompt,
                   r.highQualityA2dp, r.zarerozo});
    else if (w.ArchivedOlderThan(2, 0))
        w.AddRows({r.audioBoost, r.smartVolume, r.voxPhone, r.voxIntercom, r.hdIntercom, r.voxSensitivity3,
                   r.voicePrompt, r.highQualityA2dp, r.zarerozo});
    else if (w.IsModel(0x5622))
        w.AddRows({r.audioBoost, r.smartVolume, r.voxPhone, r.voxIntercom, r.rirurivu, r.audioSourcePriority,
                   r.hdVoice, r.hdIntercom, r.voxSensitivity3, r.voicePrompt, r.fmStationGuide, r.zarerozo});
    else
        w.AddRows({r.audioBoost, r.smartVolume, r.voxPhone, r.voxIntercom, r.audioSourcePriority, r.hdVoice,
                   r.hdIntercom, r.voxSensitivity3, r.voicePrompt, r.zarerozo});
}
} // namespace

bool FillArchivedSettingsRows3142To5624(ArchivedSettingsRowWriter& w)
{
    if (w.IsModel(0x3142))
        Fill3142(w);
    else if (w.IsModel(0x5710))
        Fill5710(w);
    else if (w.IsModel(0x5623))
        Fill5623(w);
    else if (w.IsModel({0x5622, 0x5624}))
        Fill5622(w);
    else
        return false;
    return true;
}
