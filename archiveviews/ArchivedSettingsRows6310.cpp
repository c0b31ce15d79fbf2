// Archived settings rows of 0x6310/0x6340, 0x3080, 0x3070, 0x6320, 0x6335 and
// 0x6330: short lists that all begin with the unit's language.
#include "archiveviews/ArchivedSettingsLegacyRows.h"
#include "archiveviews/ArchivedSettingsRows.h"

namespace
{
void Fill6310(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsLegacyRows r{w};
    w.AddRows({r.unitLanguage, r.voicePrompt});
}

// 0x3080, and 0x3070 with device variant 4.
void Fill3080(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsLegacyRows r{w};
    w.AddRows({r.unitLanguage, r.voicePrompt, r.sidetone});
}

void Fill3070(ArchivedSettingsRowWriter& w)
{
    if (w.DeviceVariantAIs4())
    {
        Fill3080(w);
        return;
    }
    if (!w.BasicView())
        return;
    const ArchivedSettingsLegacyRows r{w};
    w.AddRows({r.unitLanguage, r.voicePrompt, r.fmStationGuide, r.sidetone});
}

// 0x6320, 0x6335 and 0x6330
void Fill6320(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsLegacyRows r{w};
    w.AddRows({
        r.unitLanguage,
        r.voxPhone,
        r.hdVoice,
        r.hdIntercom,
        r.voicePrompt,
        r.zarerozo,
    });
}
} // namespace

bool FillArchivedSettingsRows6310To6330(ArchivedSettingsRowWriter& w)
{
    if (w.IsModel({0x6310, 0x6340}))
        Fill6310(w);
    else if (w.IsModel(0x3080))
        Fill3080(w);
    else if (w.IsModel(0x3070))
        Fill3070(w);
    else if (w.IsModel(0x6320))
        Fill6320(w);
    else if (w.IsModel(0x6335))
        Fill6320(w);
    else if (w.IsModel(0x6330))
        Fill6320(w);
    else
        return false;
    return true;
}
