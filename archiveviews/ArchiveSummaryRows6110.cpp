// Archive summary rows of the products 0x6110 to 0x5720. None of them depends
// on the archived firmware version.
#include "archiveviews/ArchiveSummaryRows.h"

bool ShowArchiveRows6110To5720(ArchiveSummaryPanel& panel)
{
    // 0x6110 and 0x6111
    if (panel.IsProduct({0x6110, 0x6111}))
    {
        panel.ShowBasicSpeedDial({ROW_EDR, ROW_HQ_A2DP, ROW_SIDETONE, ROW_ZAREROZO});
        return true;
    }
    // 0x6120 and 0x6121
    if (panel.IsProduct({0x6120, 0x6121}))
    {
        panel.ShowBasicSpeedDial({ROW_EDR, ROW_HQ_A2DP, ROW_SIDETONE, ROW_ZAREROZO});
        return true;
    }
    // 0x4110 and 0x4111
    if (panel.IsProduct({0x4110, 0x4111}))
    {
        panel.ShowBasicSpeedDial({ROW_EDR, ROW_HQ_A2DP});
        return true;
    }
    // 0x4112
    if (panel.IsProduct({0x4112}))
    {
        panel.ShowBasicSpeedDial({ROW_EDR, ROW_HQ_A2DP});
        return true;
    }
    // 0x4113
    if (panel.IsProduct({0x4113}))
    {
        panel.ShowBasicSpeedDial({ROW_EDR, ROW_HQ_A2DP});
        return true;
    }
    // 0x4120
    if (panel.IsProduct({0x4120}))
    {
        panel.ShowBasicSpeedDial({ROW_EDR, ROW_HQ_A2DP, ROW_SIDETONE, ROW_ZAREROZO, ROW_AUTO_GAIN_CONTROL});
        return true;
    }
    // 0x4210 group: header only on the basic sub-page
    if (panel.IsProduct({0x4210, 0x4310, 0x4350, 0x4330, 0x4430, 0x4410, 0x4510, 0x4530, 0x4610, 0x2030}))
    {
        panel.ShowBasicSpeedDialFmRadio({});
        return true;
    }
    // 0x5610 group
    if (panel.IsProduct({0x5610, 0x5611, 0x5612, 0x5620, 0x5621}))
    {
        panel.ShowBasicSpeedDialFmRadio(kAudioBoostToZarerozoRows);
        return true;
    }
    // 0x5520 group
    if (panel.IsProduct({0x5520, 0x3300, 0x5424, 0x5434, 0x5428, 0x5430, 0x5432,
                         0x5426, 0x6112, 0x6114, 0x5534, 0x5538, 0x6310, 0x6340,
                         0x3070, 0x3080, 0x6320, 0x6335, 0x6330, 0x5526, 0x5720}))
    {
        panel.ShowBasicSpeedDialFmRadio(kAudioBoostToZarerozoRows);
        return true;
    }
    return false;
}
