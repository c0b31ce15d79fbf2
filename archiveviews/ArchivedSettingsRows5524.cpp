// Archived settings rows of 0x5524, 0x5536, 0x5522 and the small headsets
// 0x3030, 0x3032, 0x3050, 0x3060 and 0x3040.
#include "archiveviews/ArchivedSettingsRowWriter.h"
#include "archiveviews/ArchivedSettingsRows.h"
#include "archiveviews/ArchivedSettingsWordRows.h"

namespace
{
// Firmware 1.1 adds FM Station Guide; 2.0 adds Rirurivu, Audio Source Priority
// and HD Voice and drops High Quality A2DP.
void Fill5524(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsWordRows r{w};
    if (w.ArchivedOlderThan(1, 1))
        w.AddRows({r.audioBoost, r.voicePrompt, r.highQualityA2dp, r.zarerozo});
    else if (w.ArchivedOlderThan(2, 0))
        w.AddRows({r.audioBoost, r.voicePrompt, r.fmStationGuide, r.highQualityA2dp, r.zarerozo});
    else
        w.AddRows({r.audioBoost, r.rirurivu, r.audioSourcePriority, r.hdVoice, r.voicePrompt,
                   r.fmStationGuide, r.zarerozo});
}

void Fill5536(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsWordRows r{w};
    w.AddRows({r.audioBoost, r.voicePrompt, r.fmStationGuide, r.highQualityA2dp, r.zarerozo});
}

void Fill3030(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsWordRows r{w};
    w.AddRows({r.voicePrompt, r.fmStationGuide, r.zarerozo});
}

// A device of variant 4 has no FM Station Guide row.
void Fill3032(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsWordRows r{w};
    if (w.DeviceVariantAIs4())
        w.AddRows({r.voicePrompt, r.zarerozo});
    else
        w.AddRows({r.voicePrompt, r.fmStationGuide, r.zarerozo});
}

// As 0x3032, and firmware 1.4 drops the Zarerozo row.
void Fill3050(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsWordRows r{w};
    if (w.DeviceVariantAIs4())
    {
        if (w.ArchivedOlderThan(1, 4))
            w.AddRows({r.voicePrompt, r.zarerozo});
        else
            w.AddRows({r.voicePrompt});
    }
    else if (w.ArchivedOlderThan(1, 4))
    {
        w.AddRows({r.voicePrompt, r.fmStationGuide, r.zarerozo});
    }
    else
    {
        w.AddRows({r.voicePrompt, r.fmStationGuide});
    }
}
} // namespace

bool FillArchivedSettingsRows5524To3040(ArchivedSettingsRowWriter& w)
{
    if (w.IsModel(0x5524))
        Fill5524(w);
    else if (w.IsModel(0x5536))
        Fill5536(w);
    else if (w.IsModel(0x5522))
        Fill5536(w);
    else if (w.IsModel(0x3030))
        Fill3030(w);
    else if (w.IsModel(0x3032))
        Fill3032(w);
    else if (w.IsModel(0x3050))
        Fill3050(w);
    else if (w.IsModel(0x3060))
        Fill3030(w);
    else if (w.IsModel(0x3040))
        Fill3030(w);
    else
        return false;
    return true;
}
