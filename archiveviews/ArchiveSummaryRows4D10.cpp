// Archive summary rows of the 0x4D10 family, 0x6000, 0x4D21, 0x4D75, 0x5011,
// 0x5020 and 0x5070, 0x4040 and 0x2020.
#include "archiveviews/ArchiveSummaryRows.h"

namespace
{
// The 0x4D10 family: PLC came with firmware 4.0 (when the EDR flag turned into
// an off switch), HQ A2DP with 4.1, PLC went with 4.2, Sidetone came with 5.0.
// Only three of the models boost the microphone.
ArchiveSummaryRows GetBasicRows4D10Family(const ArchiveSummaryPanel& panel)
{
    const ArchiveSummaryRow micBoost =
        panel.IsProduct({0x4D10, 0x4D30, 0x4D40}) ? ROW_MICROPHONE_BOOSTING : ROW_NONE;
    if (panel.IsFirmwareBelow(4, 0))
        return {ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR_SET_MEANS_ENABLED};
    if (panel.IsFirmwareBelow(4, 1))
        return {ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR, ROW_PLC};
    if (panel.IsFirmwareBelow(4, 2))
        return {ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR, ROW_PLC, ROW_HQ_A2DP, micBoost};
    if (panel.IsFirmwareBelow(5, 0))
        return {ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR, ROW_HQ_A2DP, micBoost};
    return {ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR, ROW_HQ_A2DP, ROW_SIDETONE, micBoost};
}

// 0x5020 and 0x5070: the 0x4D10 family's changes up to 4.2, without Sidetone.
ArchiveSummaryRows GetBasicRows5020(const ArchiveSummaryPanel& panel)
{
    if (panel.IsFirmwareBelow(4, 0))
        return {ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR_SET_MEANS_ENABLED};
    if (panel.IsFirmwareBelow(4, 1))
        return {ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR, ROW_PLC};
    if (panel.IsFirmwareBelow(4, 2))
        return {ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR, ROW_PLC, ROW_HQ_A2DP};
    return {ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR, ROW_HQ_A2DP};
}

// 0x2020: Zarerozo came with firmware 1.1.
ArchiveSummaryRows GetBasicRows2020(const ArchiveSummaryPanel& panel)
{
    if (panel.IsFirmwareBelow(1, 1))
        return {ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR, ROW_HQ_A2DP, ROW_SIDETONE};
    return {ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR, ROW_HQ_A2DP, ROW_SIDETONE, ROW_ZAREROZO};
}
} // namespace

bool ShowArchiveRows4D10To2020(ArchiveSummaryPanel& panel)
{
    // 0x4D10 family
    if (panel.IsProduct(
            {0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D50, 0x5010, 0x5060, 0x5061, 0x5030, 0x5080, 0x5040, 0x5050}))
    {
        panel.ShowBasicSpeedDialFmRadio(GetBasicRows4D10Family(panel));
        return true;
    }
    // 0x6000
    if (panel.IsProduct({0x6000}))
    {
        panel.ShowBasicSpeedDial({ROW_VOX_PHONE, ROW_EDR, ROW_HQ_A2DP, ROW_SIDETONE});
        return true;
    }
    // 0x4D21
    if (panel.IsProduct({0x4D21}))
    {
        panel.ShowBasicSpeedDialFmRadio({ROW_SIDETONE});
        return true;
    }
    // 0x4D75
    if (panel.IsProduct({0x4D75}))
    {
        panel.ShowBasicSpeedDial({ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR, ROW_HQ_A2DP, ROW_SIDETONE});
        return true;
    }
    // 0x5011
    if (panel.IsProduct({0x5011}))
    {
        panel.ShowBasicSpeedDial({ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR, ROW_HQ_A2DP, ROW_SIDETONE});
        return true;
    }
    // 0x5020 and 0x5070
    if (panel.IsProduct({0x5020, 0x5070}))
    {
        panel.ShowBasicSpeedDial(GetBasicRows5020(panel));
        return true;
    }
    // 0x4040: no speed dial, no FM radio
    if (panel.IsProduct({0x4040}))
    {
        if (panel.IsBasicSubPage())
            panel.ShowRows({ROW_SIDETONE});
        return true;
    }
    // 0x2020
    if (panel.IsProduct({0x2020}))
    {
        panel.ShowBasicSpeedDial(GetBasicRows2020(panel));
        return true;
    }
    return false;
}
