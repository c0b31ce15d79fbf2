// Archived settings rows of the intercom units 0x3560, 0x3570, 0x3500 and
// 0x3540: the channel and, on 0x3560, the volume. Firmware too old to archive
// them shows no rows.
#include "archiveviews/ArchivedSettingsRowWriter.h"
#include "archiveviews/ArchivedSettingsRows.h"
#include "model/DeviceSettings.h"
#include "text/TextArrays.h"

namespace
{
ArchivedSettingsRow ChannelRow(const ArchivedSettingsRowWriter& w)
{
    return {g_textChannelCaption, w.Number(w.Archived().GetOverlaySensitivityWord0() - 1LL)};
}

// Word 1 holds the volume as 8 to 12, shown as "1" to "5"; any other value shows "3".
ArchivedSettingsRow VolumeRow(const ArchivedSettingsRowWriter& w)
{
    const long long step = w.Archived().GetVolume() - 8LL;
    return {g_textVolumeCaption, step >= 0 && step <= 4 ? w.Number(step + 1) : CString("3")};
}

void Fill3560(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    if (!w.ArchivedOlderThan(1, 1))
        w.AddRows({ChannelRow(w), VolumeRow(w)});
}

// 0x3570 from firmware 1.1 and 0x3500 from 2.2 show the channel alone.
void FillChannelFrom(ArchivedSettingsRowWriter& w, int major, int minor)
{
    if (!w.BasicView())
        return;
    if (!w.ArchivedOlderThan(major, minor))
        w.AddRows({ChannelRow(w)});
}

void Fill3540(ArchivedSettingsRowWriter& w)
{
    if (w.BasicView())
        w.AddRows({ChannelRow(w)});
}
} // namespace

bool FillArchivedSettingsRows3560To3540(ArchivedSettingsRowWriter& w)
{
    if (w.IsModel(0x3560))
        Fill3560(w);
    else if (w.IsModel(0x3570))
        FillChannelFrom(w, 1, 1);
    else if (w.IsModel(0x3500))
        FillChannelFrom(w, 2, 2);
    else if (w.IsModel(0x3540))
        Fill3540(w);
    else
        return false;
    return true;
}
