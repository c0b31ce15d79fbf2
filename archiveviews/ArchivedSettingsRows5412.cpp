// Archived settings rows of 0x5412, 0x5414, 0x5420, 0x5418 and 0x5416: one
// list that grows with the firmware version, less the FM Station Guide row on a
// device of variant 4.
#include "archiveviews/ArchivedSettingsRowWriter.h"
#include "archiveviews/ArchivedSettingsRows.h"
#include "archiveviews/ArchivedSettingsWordRows.h"

namespace
{
enum class List5412
{
    WithoutVaroduv,        // 0x5416 before device firmware 1.1
    WithoutHdVoice,        // the first firmware versions
    Full,                  // with Varoduv and HD Voice
    WithoutFmStationGuide, // the full list on a device of variant 4
};

void Fill(ArchivedSettingsRowWriter& w, List5412 list)
{
    const ArchivedSettingsWordRows r{w};
    switch (list)
    {
    case List5412::WithoutVaroduv:
        w.AddRows({r.audioBoost, r.smartVolume, r.voxPhone, r.voxIntercom, r.audioSourcePriority,
                   r.hdIntercom, r.voxSensitivity10, r.voicePrompt, r.fmStationGuide, r.sidetone,
                   r.zarerozo});
        return;
    case List5412::WithoutHdVoice:
        w.AddRows({r.audioBoost, r.smartVolume, r.voxPhone, r.voxIntercom, r.varoduv, r.audioSourcePriority,
                   r.hdIntercom, r.voxSensitivity10, r.voicePrompt, r.fmStationGuide, r.sidetone,
                   r.zarerozo});
        return;
    case List5412::Full:
        w.AddRows({r.audioBoost, r.smartVolume, r.voxPhone, r.voxIntercom, r.varoduv, r.audioSourcePriority,
                   r.hdVoice, r.hdIntercom, r.voxSensitivity10, r.voicePrompt, r.fmStationGuide, r.sidetone,
                   r.zarerozo});
        return;
    case List5412::WithoutFmStationGuide:
        w.AddRows({r.audioBoost, r.smartVolume, r.voxPhone, r.voxIntercom, r.varoduv, r.audioSourcePriority,
                   r.hdVoice, r.hdIntercom, r.voxSensitivity10, r.voicePrompt, r.sidetone, r.zarerozo});
        return;
    }
}

List5412 FullOrVariant4(const ArchivedSettingsRowWriter& w)
{
    return w.DeviceVariantAIs4() ? List5412::WithoutFmStationGuide : List5412::Full;
}

List5412 List5412For(const ArchivedSettingsRowWriter& w)
{
    if (w.ArchivedOlderThan(1, 1))
        return List5412::WithoutHdVoice;
    if (w.ArchivedOlderThan(1, 2))
        return List5412::Full;
    return FullOrVariant4(w);
}

List5412 List5414For(const ArchivedSettingsRowWriter& w)
{
    return w.ArchivedOlderThan(1, 1) ? List5412::WithoutHdVoice : List5412::Full;
}

// 0x5416 follows the connected device's firmware, not the archived one.
List5412 List5416For(const ArchivedSettingsRowWriter& w)
{
    if (w.DeviceOlderThan(1, 1))
        return List5412::WithoutVaroduv;
    if (w.DeviceOlderThan(1, 2))
        return List5412::WithoutHdVoice;
    return List5412::Full;
}

void FillBasicView(ArchivedSettingsRowWriter& w, List5412 (*choose)(const ArchivedSettingsRowWriter&))
{
    if (w.BasicView())
        Fill(w, choose(w));
}

List5412 AlwaysFull(const ArchivedSettingsRowWriter&)
{
    return List5412::Full;
}
} // namespace

bool FillArchivedSettingsRows5412To5416(ArchivedSettingsRowWriter& w)
{
    if (w.IsModel(0x5412))
        FillBasicView(w, List5412For);
    else if (w.IsModel(0x5414))
        FillBasicView(w, List5414For);
    else if (w.IsModel(0x5420))
        FillBasicView(w, AlwaysFull);
    else if (w.IsModel(0x5418))
        FillBasicView(w, FullOrVariant4);
    else if (w.IsModel(0x5416))
        FillBasicView(w, List5416For);
    else
        return false;
    return true;
}
