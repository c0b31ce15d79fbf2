// Archived settings rows of 0x5520 (four firmware generations), 0x6112, 0x6114
// and 0x5534/0x5538: legacy fields and whole settings words.
#include "archiveviews/ArchivedSettingsLegacyRows.h"
#include "archiveviews/ArchivedSettingsRows.h"

namespace
{
// From firmware 2.0 of 0x5520, and 0x6112.
void AddRows5520FromVersion2_0(ArchivedSettingsRowWriter& w, const ArchivedSettingsLegacyRows& r)
{
    // Twelve rows. This is the only 0x5520 list without High Quality A2DP, and Rirurivu, Audio
    // Source and HD Voice sit between VOX Intercom and HD Intercom.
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

// The version tests run from the lowest bound upward, so the first test that holds picks the list.
// For example, an archive at 1.2 fails ArchivedOlderThan(1, 1) and passes (1, 3), so it gets the
// nine rows with HD Intercom but no FM Station Guide. An archive at 2.0 or later falls through to
// the shared twelve-row list.
void Fill5520(ArchivedSettingsRowWriter& w)
{
    // When BasicView() is false nothing is added, and the row set is never built.
    if (!w.BasicView())
        return;
    // The row set is built once and shared by whichever branch runs. Each branch passes a subset
    // of its rows in the order shown.
    const ArchivedSettingsLegacyRows r{w};
    if (w.ArchivedOlderThan(1, 1))
        w.AddRows({
            r.audioBoost,
            r.voxPhone,
            r.voxIntercom,
            r.voxSensitivity,
            r.voicePrompt,
            r.highQualityA2dp,
            r.sidetone,
            r.zarerozo,
        });
    else if (w.ArchivedOlderThan(1, 3))
        w.AddRows({
            r.audioBoost,
            r.voxPhone,
            r.voxIntercom,
            r.hdIntercom,
            r.voxSensitivity,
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
            r.voxSensitivity,
            r.voicePrompt,
            r.fmStationGuide,
            r.highQualityA2dp,
            r.sidetone,
            r.zarerozo,
        });
    else
        AddRows5520FromVersion2_0(w, r);
}

// 0x6112 runs no version test, so every archived version gets the twelve rows of 0x5520 from 2.0.
void Fill6112(ArchivedSettingsRowWriter& w)
{
    if (w.BasicView())
        AddRows5520FromVersion2_0(w, ArchivedSettingsLegacyRows{w});
}

void Fill6114(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsLegacyRows r{w};
    // Eight rows: the 0x5520 list for 1.3 up to 2.0 without HD Intercom and High Quality A2DP,
    // kept in the same order.
    w.AddRows({
        r.audioBoost,
        r.voxPhone,
        r.voxIntercom,
        r.voxSensitivity,
        r.voicePrompt,
        r.fmStationGuide,
        r.sidetone,
        r.zarerozo,
    });
}

// 0x5534 and 0x5538: an equalizer and the headset's language; variant 4 has no FM Station Guide.
void Fill5534(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsLegacyRows r{w};
    // Both lists open with the equalizer where the other models here have Audio Boost, and neither
    // has VOX Sensitivity.
    if (w.DeviceVariantAIs4())
        w.AddRows({
            r.equalizer,
            r.voxPhone,
            r.voxIntercom,
            r.rirurivu,
            r.audioSource,
            r.hdVoice,
            r.hdIntercom,
            r.headsetLanguage,
            r.voicePrompt,
            r.sidetone,
            r.zarerozo,
        });
    else
        w.AddRows({
            r.equalizer,
            r.voxPhone,
            r.voxIntercom,
            r.rirurivu,
            r.audioSource,
            r.hdVoice,
            r.hdIntercom,
            r.headsetLanguage,
            r.voicePrompt,
            r.fmStationGuide,
            r.sidetone,
            r.zarerozo,
        });
}
} // namespace

// Returns false with nothing added when the model matches no test, so another group can handle it.
// A matched model returns true even when BasicView() left the rows empty.
bool FillArchivedSettingsRows5520To5538(ArchivedSettingsRowWriter& w)
{
    if (w.IsModel(0x5520))
        Fill5520(w);
    else if (w.IsModel(0x6112))
        Fill6112(w);
    else if (w.IsModel(0x6114))
        Fill6114(w);
    else if (w.IsModel({0x5534, 0x5538}))
        Fill5534(w);
    else
        return false;
    return true;
}
