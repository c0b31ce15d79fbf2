// Archived settings rows of 0x5580, 0x5570, 0x5576, 0x5530, 0x5532 and 0x5550:
// legacy fields and whole settings words, by firmware version and, for 0x5570
// and 0x5530, by device variant (4 has no FM Station Guide).
#include "archiveviews/ArchivedSettingsLegacyRows.h"
#include "archiveviews/ArchivedSettingsRows.h"

namespace
{
// 0x5580 from 2.0, 0x5570 before 1.4, 0x5530 from 2.0.
void AddRowsWithHdVoice(ArchivedSettingsRowWriter& w, const ArchivedSettingsLegacyRows& r)
{
    // Eleven rows with Audio Boost first. 0x5530 reaches this list from 2.0 up to 2.1 for every
    // variant, and again from 2.1 for any variant other than 4.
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

// 0x5580 from 2.6 and 0x5570 from 1.4: Audio Boost moves behind Zarerozo,
// followed by the speaker accessory and the equalizer.
void AddRowsWithEqualizer(ArchivedSettingsRowWriter& w, const ArchivedSettingsLegacyRows& r)
{
    // The same eleven rows as AddRowsWithHdVoice plus two more, so a model reaching this helper
    // shows 13 rows instead of 11.
    w.AddRows({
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
        r.audioBoost,
        r.hdSpeakerAccessory,
        r.equalizer,
    });
}

// 0x5530 from 1.4 to below 2.0, and 0x5532.
void AddRows5532(ArchivedSettingsRowWriter& w, const ArchivedSettingsLegacyRows& r)
{
    // Ten rows: HD Voice without Rirurivu or Audio Source, and High Quality A2DP still present.
    w.AddRows({
        r.audioBoost,
        r.voxPhone,
        r.voxIntercom,
        r.hdVoice,
        r.hdIntercom,
        r.voicePrompt,
        r.fmStationGuide,
        r.highQualityA2dp,
        r.sidetone,
        r.zarerozo,
    });
}

void Fill5580(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsLegacyRows r{w};
    // Versions are tested lowest first. An archive at 1.9 gets the nine-row list below, 2.3 gets
    // AddRowsWithHdVoice, and 2.6 or later gets AddRowsWithEqualizer.
    if (w.ArchivedOlderThan(2, 0))
        w.AddRows({
            r.audioBoost,
            r.voxPhone,
            r.voxIntercom,
            r.hdIntercom,
            r.voicePrompt,
            r.fmStationGuide,
            r.highQualityA2dp,
            r.sidetone,
            r.zarerozo,
        });
    else if (w.ArchivedOlderThan(2, 6))
        AddRowsWithHdVoice(w, r);
    else
        AddRowsWithEqualizer(w, r);
}

void Fill5570(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsLegacyRows r{w};
    // The version test comes before the variant test, so a variant-4 archive below 1.4 still shows
    // FM Station Guide through AddRowsWithHdVoice. Only from 1.4 does variant 4 get the twelve-row
    // equalizer list without it.
    if (w.ArchivedOlderThan(1, 4))
        AddRowsWithHdVoice(w, r);
    else if (w.DeviceVariantAIs4())
        w.AddRows({
            r.voxPhone,
            r.voxIntercom,
            r.rirurivu,
            r.audioSource,
            r.hdVoice,
            r.hdIntercom,
            r.voicePrompt,
            r.sidetone,
            r.zarerozo,
            r.audioBoost,
            r.hdSpeakerAccessory,
            r.equalizer,
        });
    else
        AddRowsWithEqualizer(w, r);
}

// 0x5576 leads with Auto-start Recording.
void Fill5576(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsLegacyRows r{w};
    // No version or variant test. These are the twelve rows of AddRowsWithHdVoice with Auto-start
    // Recording in front.
    w.AddRows({
        r.autoStartRecording,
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

void Fill5530(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsLegacyRows r{w};
    // Five cases in order: below 1.4, eight rows without FM Station Guide or HD Voice; 1.4 up to
    // 2.0, AddRows5532; 2.0 up to 2.1, AddRowsWithHdVoice for every variant; from 2.1, variant 4
    // gets that list minus FM Station Guide. So a variant-4 archive at 2.0 still shows FM Station
    // Guide.
    if (w.ArchivedOlderThan(1, 4))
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
    else if (w.ArchivedOlderThan(2, 0))
        AddRows5532(w, r);
    else if (w.ArchivedOlderThan(2, 1))
        AddRowsWithHdVoice(w, r);
    else if (w.DeviceVariantAIs4())
        w.AddRows({
            r.audioBoost,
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
    else
        AddRowsWithHdVoice(w, r);
}

// 0x5532 runs no version test and always gets the ten rows that 0x5530 shows from 1.4 up to 2.0.
void Fill5532(ArchivedSettingsRowWriter& w)
{
    if (w.BasicView())
        AddRows5532(w, ArchivedSettingsLegacyRows{w});
}

// 0x5550 has no VOX or sidetone rows in any generation.
void Fill5550(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsLegacyRows r{w};
    // Below 1.2 the list includes HD Intercom; from 1.2 up to 2.0 it is dropped, leaving five
    // rows. From 2.0 High Quality A2DP goes, Rirurivu, Audio Source and HD Voice follow Audio
    // Boost, and HD Intercom stays absent.
    if (w.ArchivedOlderThan(1, 2))
        w.AddRows({
            r.audioBoost,
            r.hdIntercom,
            r.voicePrompt,
            r.fmStationGuide,
            r.highQualityA2dp,
            r.zarerozo,
        });
    else if (w.ArchivedOlderThan(2, 0))
        w.AddRows({
            r.audioBoost,
            r.voicePrompt,
            r.fmStationGuide,
            r.highQualityA2dp,
            r.zarerozo,
        });
    else
        w.AddRows({
            r.audioBoost,
            r.rirurivu,
            r.audioSource,
            r.hdVoice,
            r.voicePrompt,
            r.fmStationGuide,
            r.zarerozo,
        });
}
} // namespace

// Each model is tested once and the first match wins. False means no row was added and another
// group must handle the model.
bool FillArchivedSettingsRows5580To5550(ArchivedSettingsRowWriter& w)
{
    if (w.IsModel(0x5580))
        Fill5580(w);
    else if (w.IsModel(0x5570))
        Fill5570(w);
    else if (w.IsModel(0x5576))
        Fill5576(w);
    else if (w.IsModel(0x5530))
        Fill5530(w);
    else if (w.IsModel(0x5532))
        Fill5532(w);
    else if (w.IsModel(0x5550))
        Fill5550(w);
    else
        return false;
    return true;
}
