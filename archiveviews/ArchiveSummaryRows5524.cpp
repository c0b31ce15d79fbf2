// Archive summary rows of the products 0x5524 to 0x6430: the 0x5524 group, the
// 0x3030 family, 0x6210, 0x6400, 0x5910 and 0x5920, the 0x5560, 0x6020 and
// 0x6010 families, the 0x5510 family and the 0x6420 to 0x6430 models. None of
// them depends on the archived firmware version.
#include "archiveviews/ArchiveSummaryRows.h"

bool ShowArchiveRows5524To6430(ArchiveSummaryPanel& panel)
{
    // 0x5524 group
    if (panel.IsProduct({0x5524, 0x5536, 0x5522}))
    {
        panel.ShowBasicSpeedDialFmRadio(kAudioBoostToZarerozoRows);
        return true;
    }
    // 0x3030 family
    if (panel.IsProduct({0x3030, 0x3032, 0x3050, 0x3060, 0x3040}))
    {
        panel.ShowBasicSpeedDialFmRadio(kAudioBoostToZarerozoRows);
        return true;
    }
    // 0x6210
    if (panel.IsProduct({0x6210}))
    {
        panel.ShowBasicSpeedDialFmRadio(kAudioBoostToZarerozoRows);
        return true;
    }
    // 0x6400
    if (panel.IsProduct({0x6400}))
    {
        panel.ShowBasicSpeedDialFmRadio(kAudioBoostToZarerozoRows);
        return true;
    }
    // 0x5910 and 0x5920
    if (panel.IsProduct({0x5910, 0x5920}))
    {
        panel.ShowBasicSpeedDialFmRadio(kAudioBoostToZarerozoRows);
        return true;
    }
    // 0x5560 family: header only on the basic sub-page
    if (panel.IsProduct({0x5560, 0x5562, 0x5564, 0x4050, 0x5410, 0x5412, 0x5414, 0x5420, 0x5418, 0x5416}))
    {
        panel.ShowBasicSpeedDialFmRadio({});
        return true;
    }
    // 0x6020 family: speed-dial rows only
    if (panel.IsProduct({0x6020, 0x6022, 0x6024}))
    {
        panel.ShowBasicSpeedDial({});
        return true;
    }
    // 0x6010 family
    if (panel.IsProduct(
            {0x6010, 0x6018, 0x6012, 0x6014, 0x6016, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036}))
    {
        panel.ShowBasicSpeedDialFmRadio(kAudioBoostToZarerozoRows);
        return true;
    }
    // 0x5510 family
    if (panel.IsProduct({0x5510, 0x5580, 0x5576, 0x5570}))
    {
        panel.ShowBasicSpeedDialFmRadio(kAudioBoostToZarerozoRows);
        return true;
    }
    // 0x6420, 0x6470, 0x6460, 0x6480, 0x6490, 0x6440 and 0x6450, each a group of its own
    if (panel.IsProduct({0x6420, 0x6470, 0x6460, 0x6480, 0x6490, 0x6440, 0x6450}))
    {
        panel.ShowBasicSpeedDial({ROW_VOX_PHONE, ROW_EDR});
        return true;
    }
    // 0x6430
    if (panel.IsProduct({0x6430}))
    {
        panel.ShowBasicSpeedDial({ROW_VOX_PHONE});
        return true;
    }
    return false;
}
