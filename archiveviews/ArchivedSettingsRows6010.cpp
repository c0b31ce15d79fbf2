// Archived settings rows of the 0x60xx headsets at the end of the list fill:
// the last groups of chain 2 (0x6010 to 0x6036), the single test of 0x6034 and
// chain 4 (0x6018 to 0x6024). Several of them choose their rows by the
// connected device's firmware version.
#include "archiveviews/ArchivedSettingsRowWriter.h"
#include "archiveviews/ArchivedSettingsRows.h"
#include "archiveviews/ArchivedSettingsWordRows.h"
#include "model/DeviceSettings.h"
#include "text/TextArrays.h"

namespace
{
enum class List6010
{
    Basic,            // the first firmware versions of 0x6014/0x6016 and 0x6018
    SmartNavi,        // Smart Navi System in front of the basic rows
    Ess,              // the basic rows and the two ESS rows
    SmartNaviEss,     // both additions
    NaviAutoOnOff,    // Rirurivu, Smart Navi and Auto On-Off in front, no High Quality A2DP
    NaviAutoOnOffEss, // the same with the two ESS rows
    Short,            // six rows
};

CString EssConfiguration(const ArchivedSettingsRowWriter& w, int configuration)
{
    switch (configuration)
    {
    case 0:
        return w.Text(g_textEssLightOption);
    case 1:
        return w.Text(g_textHeadlightEssOption);
    case 2:
        return w.Text(g_textFlashingLightEssOption);
    default: // 3, the only other value of two bits
        return w.Text(g_textDisabledFunctionOption);
    }
}

void Fill(ArchivedSettingsRowWriter& w, List6010 list)
{
    if (!w.BasicView())
        return;
    const ArchivedSettingsWordRows r{w};
    const DeviceSettings& s = w.Archived();
    // clang-format off
    const ArchivedSettingsRow essConfiguration {g_textEssConfigurationCaption, EssConfiguration(w, s.GetEssConfiguration())};
    const ArchivedSettingsRow essSensitivity   {g_textEssSensitivityCaption,   w.Item(g_textLowMediumHighOptions, s.GetEssSensitivity() - 1)};
    // clang-format on
    switch (list)
    {
    case List6010::Basic:
        w.AddRows({r.audioBoost, r.voxPhone, r.voxIntercom, r.hdIntercom, r.voxSensitivity10, r.voicePrompt,
                   r.highQualityA2dp, r.sidetone, r.zarerozo});
        return;
    case List6010::SmartNavi:
        w.AddRows({r.smartNavi, r.audioBoost, r.voxPhone, r.voxIntercom, r.hdIntercom, r.voxSensitivity10,
                   r.voicePrompt, r.highQualityA2dp, r.sidetone, r.zarerozo});
        return;
    case List6010::Ess:
        w.AddRows({r.audioBoost, r.voxPhone, r.voxIntercom, r.hdIntercom, r.voxSensitivity10, r.voicePrompt,
                   r.highQualityA2dp, r.sidetone, r.zarerozo, essConfiguration, essSensitivity});
        return;
    case List6010::SmartNaviEss:
        w.AddRows({r.smartNavi, r.audioBoost, r.voxPhone, r.voxIntercom, r.hdIntercom, r.voxSensitivity10,
                   r.voicePrompt, r.highQualityA2dp, r.sidetone, r.zarerozo, essConfiguration,
                   essSensitivity});
        return;
    case List6010::NaviAutoOnOff:
        w.AddRows({r.rirurivuPlain, r.smartNavi, r.autoOnOff, r.audioBoost, r.voxPhone, r.voxIntercom,
                   r.hdIntercom, r.voxSensitivity10, r.voicePrompt, r.sidetone, r.zarerozo});
        return;
    case List6010::NaviAutoOnOffEss:
        w.AddRows({r.rirurivuPlain, r.smartNavi, r.autoOnOff, r.audioBoost, r.voxPhone, r.voxIntercom,
                   r.hdIntercom, r.voxSensitivity10, r.voicePrompt, r.sidetone, r.zarerozo, essConfiguration,
                   essSensitivity});
        return;
    case List6010::Short:
        w.AddRows({r.smartNavi, r.voxPhone, r.voxSensitivity10, r.voicePrompt, r.sidetone, r.zarerozo});
        return;
    }
}
} // namespace

bool FillArchivedSettingsRows6010To6036(ArchivedSettingsRowWriter& w)
{
    // From device firmware 1.2 these show Smart Navi System.
    if (w.IsModel({0x6010, 0x6012}))
        Fill(w, w.DeviceOlderThan(1, 2) ? List6010::Ess : List6010::SmartNaviEss);
    else if (w.IsModel({0x6014, 0x6016}))
        Fill(w, w.DeviceOlderThan(1, 2) ? List6010::Basic : List6010::SmartNavi);
    else if (w.IsModel(0x6026))
        Fill(w, List6010::SmartNavi);
    else if (w.IsModel({0x6028, 0x6030, 0x6032, 0x6036}))
        Fill(w, List6010::NaviAutoOnOff);
    else
        return false;
    return true;
}

bool FillArchivedSettingsRows6034(ArchivedSettingsRowWriter& w)
{
    if (!w.IsModel(0x6034))
        return false;
    Fill(w, List6010::NaviAutoOnOffEss);
    return true;
}

bool FillArchivedSettingsRows6018To6024(ArchivedSettingsRowWriter& w)
{
    // From device firmware 1.1 0x6018 shows Smart Navi System.
    if (w.IsModel(0x6018))
        Fill(w, w.DeviceOlderThan(1, 1) ? List6010::Basic : List6010::SmartNavi);
    else if (w.IsModel({0x6020, 0x6022, 0x6024}))
        Fill(w, List6010::Short);
    else
        return false;
    return true;
}
