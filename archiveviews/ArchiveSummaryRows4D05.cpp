// Archive summary rows of the 0x4D05 family, 0x4D85, the 0x4020 family, 0x4021
// and 0x2120, and 0x5210: the last groups tested.
#include "archiveviews/ArchiveSummaryRows.h"

namespace
{
// The 0x4D05 family: HQ A2DP took PLC's row with firmware 1.2, Sidetone came with 2.0.
ArchiveSummaryRows GetBasicRows4D05Family(const ArchiveSummaryPanel& panel)
{
    if (panel.IsFirmwareBelow(1, 2))
        return {ROW_VOX_PHONE, ROW_EDR, ROW_PLC};
    if (panel.IsFirmwareBelow(2, 0))
        return {ROW_VOX_PHONE, ROW_EDR, ROW_HQ_A2DP};
    return {ROW_VOX_PHONE, ROW_EDR, ROW_HQ_A2DP, ROW_SIDETONE};
}
} // namespace

bool ShowArchiveRows4D05To5210(ArchiveSummaryPanel& panel)
{
    // 0x4D05 family
    if (panel.IsProduct({0x4D05, 0x4D35, 0x4D55, 0x4D15, 0x4D45, 0x4D65}))
    {
        panel.ShowBasicSpeedDialFmRadio(GetBasicRows4D05Family(panel));
        return true;
    }
    // 0x4D85
    if (panel.IsProduct({0x4D85}))
    {
        panel.ShowBasicSpeedDialFmRadio({ROW_VOX_PHONE, ROW_EDR, ROW_HQ_A2DP, ROW_SIDETONE});
        return true;
    }
    // 0x4020 family: one page of settings, the same rows on every sub-page
    if (panel.IsProduct({0x4020, 0x2310, 0x2010, 0x2011, 0x2110, 0x2210, 0x4030, 0x4010}))
    {
        panel.ShowRows({ROW_VOX_PHONE, ROW_EDR, ROW_HQ_A2DP});
        return true;
    }
    // 0x4021 and 0x2120: the same rows on every sub-page
    if (panel.IsProduct({0x4021, 0x2120}))
    {
        panel.ShowRows({ROW_VOX_PHONE});
        return true;
    }
    // 0x5210: the radio's transmit gain and channel timeout on every sub-page
    if (panel.IsProduct({0x5210}))
    {
        panel.ShowRows({ROW_RADIO_TRANSMIT_GAIN, ROW_AUDIO_CHANNEL_TIMEOUT});
        return true;
    }
    return false;
}
