// Archived settings rows of 0x6210, 0x6400, 0x5910/0x5920, 0x5560, 0x5562,
// 0x5564, 0x4050 and 0x5410.
#include "archiveviews/ArchivedSettingsRowWriter.h"
#include "archiveviews/ArchivedSettingsRows.h"
#include "archiveviews/ArchivedSettingsWordRows.h"
#include "model/DeviceSettings.h"
#include "text/TextArrays.h"

namespace
{
// Firmware 2.0 adds Rirurivu, Audio Source Priority and HD Voice and drops
// High Quality A2DP.
void Fill6210(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsWordRows r{w};
    // An archive at 1.9 gets eight rows, and one at 2.0 or later gets ten. Unlike Fill5910,
    // neither list has Sidetone.
    if (w.ArchivedOlderThan(2, 0))
        w.AddRows({r.audioBoost, r.voxPhone, r.voxIntercom, r.hdIntercom, r.voicePrompt, r.fmStationGuide,
                   r.highQualityA2dp, r.zarerozo});
    else
        w.AddRows({r.audioBoost, r.voxPhone, r.voxIntercom, r.rirurivu, r.audioSourcePriority, r.hdVoice,
                   r.hdIntercom, r.voicePrompt, r.fmStationGuide, r.zarerozo});
}

// The later 0x6210 rows with a three-level VOX Sensitivity.
void Fill6400(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsWordRows r{w};
    // No version test: the 2.0 list of Fill6210 with voxSensitivity3 placed between HD Intercom
    // and Voice Prompt.
    w.AddRows({r.audioBoost, r.voxPhone, r.voxIntercom, r.rirurivu, r.audioSourcePriority, r.hdVoice,
               r.hdIntercom, r.voxSensitivity3, r.voicePrompt, r.fmStationGuide, r.zarerozo});
}

// Firmware 1.1 adds FM Station Guide.
void Fill5910(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsWordRows r{w};
    // The two lists differ only by FM Station Guide, placed after Voice Prompt. Both keep High
    // Quality A2DP and Sidetone, giving 8 and 9 rows.
    if (w.ArchivedOlderThan(1, 1))
        w.AddRows({r.audioBoost, r.voxPhone, r.voxIntercom, r.hdIntercom, r.voicePrompt, r.highQualityA2dp,
                   r.sidetone, r.zarerozo});
    else
        w.AddRows({r.audioBoost, r.voxPhone, r.voxIntercom, r.hdIntercom, r.voicePrompt, r.fmStationGuide,
                   r.highQualityA2dp, r.sidetone, r.zarerozo});
}

// Shared by 0x5560 and 0x5562: a single FM Station Guide row, whatever the archived version.
void Fill5560(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsWordRows r{w};
    w.AddRows({r.fmStationGuide});
}

void Fill5564(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    // The one row is built inline from the archived settings, so no ArchivedSettingsWordRows set
    // is constructed. It names the language read by GetDeviceLanguageWord1, for both 0x5564 and
    // 0x4050.
    w.AddRows({{g_textUnitLanguageCaption, w.LanguageName(w.Archived().GetDeviceLanguageWord1())}});
}

// Firmware 1.1 adds HD Voice; 2.0 adds VOX Intercom, Audio Source Priority,
// HD Intercom and Zarerozo. Word 24 is called Varoduv here.
void Fill5410(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsWordRows r{w};
    // Three generations, lowest bound first: below 1.1 seven rows; 1.1 up to 2.0 eight rows, with
    // HD Voice after Varoduv; from 2.0 twelve rows. Every list keeps Smart Volume and the
    // ten-level VOX Sensitivity.
    if (w.ArchivedOlderThan(1, 1))
        w.AddRows({r.audioBoost, r.smartVolume, r.voxPhone, r.varoduv, r.voxSensitivity10, r.voicePrompt,
                   r.sidetone});
    else if (w.ArchivedOlderThan(2, 0))
        w.AddRows({r.audioBoost, r.smartVolume, r.voxPhone, r.varoduv, r.hdVoice, r.voxSensitivity10,
                   r.voicePrompt, r.sidetone});
    else
        w.AddRows({r.audioBoost, r.smartVolume, r.voxPhone, r.voxIntercom, r.varoduv, r.audioSourcePriority,
                   r.hdVoice, r.hdIntercom, r.voxSensitivity10, r.voicePrompt, r.sidetone, r.zarerozo});
}
} // namespace

// 0x5562 and 0x4050 reuse the fill of another model. An unmatched model returns false with nothing
// added.
bool FillArchivedSettingsRows6210To5410(ArchivedSettingsRowWriter& w)
{
    if (w.IsModel(0x6210))
        Fill6210(w);
    else if (w.IsModel(0x6400))
        Fill6400(w);
    else if (w.IsModel({0x5910, 0x5920}))
        Fill5910(w);
    else if (w.IsModel(0x5560))
        Fill5560(w);
    else if (w.IsModel(0x5562))
        Fill5560(w);
    else if (w.IsModel(0x5564))
        Fill5564(w);
    else if (w.IsModel(0x4050))
        Fill5564(w);
    else if (w.IsModel(0x5410))
        Fill5410(w);
    else
        return false;
    return true;
}
