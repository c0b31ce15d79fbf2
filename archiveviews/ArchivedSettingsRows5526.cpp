// Archived settings rows of 0x5526, 0x5720 and the 0x5610 family, chosen by the
// archived firmware version.
#include "archiveviews/ArchivedSettingsLegacyRows.h"
#include "archiveviews/ArchivedSettingsRows.h"

namespace
{
// 0x5526 before firmware 2.0, and 0x5720.
void AddRows5526BeforeVersion2_0(ArchivedSettingsRowWriter& w, const ArchivedSettingsLegacyRows& r)
{
    // Ten rows shared by two paths: Fill5526 below 2.0, and Fill5720 at any version.
    w.AddRows({
        r.audioBoost,
        r.voxPhone,
        r.voxIntercom,
        r.hdIntercom,
        r.voxSensitivity,
        r.voicePrompt,
        r.fmStationGuide,
        r.highQualityA2dp,
        r.sidetone,
        r.zarerozo,
    });
}

void Fill5526(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsLegacyRows r{w};
    // There is one version boundary. An archive at 1.9 gets the ten-row list with High Quality
    // A2DP. From 2.0 that row goes, and Rirurivu, Audio Source and HD Voice are inserted before HD
    // Intercom, giving twelve rows.
    if (w.ArchivedOlderThan(2, 0))
        AddRows5526BeforeVersion2_0(w, r);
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
            r.voicePrompt,
            r.fmStationGuide,
            r.sidetone,
            r.zarerozo,
        });
}

// 0x5720 runs no version test, so even a 2.x archive shows the pre-2.0 rows of 0x5526.
void Fill5720(ArchivedSettingsRowWriter& w)
{
    if (w.BasicView())
        AddRows5526BeforeVersion2_0(w, ArchivedSettingsLegacyRows{w});
}

// 0x5610, 0x5611, 0x5612, 0x5620 and 0x5621: no VOX sensitivity in any generation.
void Fill5610(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsLegacyRows r{w};
    // Three generations, tested from the lowest bound: below 1.1 seven rows; 1.1 up to 2.0 adds HD
    // Intercom; from 2.0 High Quality A2DP is dropped and Rirurivu, Audio Source, HD Voice and FM
    // Station Guide are added.
    if (w.ArchivedOlderThan(1, 1))
        w.AddRows({
            r.audioBoost,
            r.voxPhone,
            r.voxIntercom,
            r.voicePrompt,
            r.highQualityA2dp,
            r.sidetone,
            r.zarerozo,
        });
    else if (w.ArchivedOlderThan(2, 0))
        w.AddRows({
            r.audioBoost,
            r.voxPhone,
            r.voxIntercom,
            r.hdIntercom,
            r.voicePrompt,
            r.highQualityA2dp,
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
            r.voicePrompt,
            r.fmStationGuide,
            r.sidetone,
            r.zarerozo,
        });
}
} // namespace

// The whole 0x5610 family is matched by one list test. An unmatched model returns false with
// nothing added.
bool FillArchivedSettingsRows5526To5621(ArchivedSettingsRowWriter& w)
{
    if (w.IsModel(0x5526))
        Fill5526(w);
    else if (w.IsModel(0x5720))
        Fill5720(w);
    else if (w.IsModel({0x5610, 0x5611, 0x5612, 0x5620, 0x5621}))
        Fill5610(w);
    else
        return false;
    return true;
}
