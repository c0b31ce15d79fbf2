// Archived settings rows of the 0x5424 family, 0x5426 and 0x3300: legacy
// fields and whole settings words; device variant 4 has no FM Station Guide.
#include "archiveviews/ArchivedSettingsLegacyRows.h"
#include "archiveviews/ArchivedSettingsRows.h"

namespace
{
// 0x5424, 0x5434, 0x5430, 0x5432 and 0x5428
void Fill5424(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsLegacyRows r{w};
    if (w.DeviceVariantAIs4())
        w.AddRows({
            r.unitLanguage,
            r.audioBoost,
            r.voxPhone,
            r.voxIntercom,
            r.rirurivu,
            r.audioSource,
            r.hdVoice,
            r.hdIntercom,
            r.voxSensitivity,
            r.smartVolume,
            r.voicePrompt,
            r.sidetone,
            r.zarerozo,
        });
    else
        w.AddRows({
            r.unitLanguage,
            r.audioBoost,
            r.voxPhone,
            r.voxIntercom,
            r.rirurivu,
            r.audioSource,
            r.hdVoice,
            r.hdIntercom,
            r.voxSensitivity,
            r.smartVolume,
            r.voicePrompt,
            r.fmStationGuide,
            r.sidetone,
            r.zarerozo,
        });
}

// 0x5426: the rows of the 0x5424 family without the unit's language.
void Fill5426(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsLegacyRows r{w};
    if (w.DeviceVariantAIs4())
        w.AddRows({
            r.audioBoost,
            r.voxPhone,
            r.voxIntercom,
            r.rirurivu,
            r.audioSource,
            r.hdVoice,
            r.hdIntercom,
            r.voxSensitivity,
            r.smartVolume,
            r.voicePrompt,
            r.sidetone,
            r.zarerozo,
        });
    else
        w.AddRows({
            r.audioBoost,
            r.voxPhone,
            r.voxIntercom,
            r.rirurivu,
            r.audioSource,
            r.hdVoice,
            r.hdIntercom,
            r.voxSensitivity,
            r.smartVolume,
            r.voicePrompt,
            r.fmStationGuide,
            r.sidetone,
            r.zarerozo,
        });
}

// 0x3300: an equalizer in place of Audio Boost, no VOX sensitivity or smart volume.
void Fill3300(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsLegacyRows r{w};
    w.AddRows({
        r.unitLanguage,
        r.equalizer,
        r.voxPhone,
        r.voxIntercom,
        r.rirurivu,
        r.audioSource,
        r.hdVoice,
        r.hdIntercom,
        r.voicePrompt,
        r.sidetone,
        r.zarerozo,
    });
}
} // namespace

bool FillArchivedSettingsRows5424To3300(ArchivedSettingsRowWriter& w)
{
    if (w.IsModel({0x5424, 0x5434, 0x5430, 0x5432, 0x5428}))
        Fill5424(w);
    else if (w.IsModel(0x5426))
        Fill5426(w);
    else if (w.IsModel(0x3300))
        Fill3300(w);
    else
        return false;
    return true;
}
