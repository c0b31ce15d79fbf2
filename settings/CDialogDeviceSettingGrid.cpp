// Page 5's settings grid: its rows are rebuilt on every ShowSettings.
#include "appservices/GetMainDlg.h"
#include "appservices/MainWindowHost.h"
#include "gridrows/SettingsGridBuilder.h"
#include "settings/CDialogDeviceSetting.h"

void CDialogDeviceSetting::BuildSettingsGrid()
{
    if (GetMainDlg(this))
        ::BuildSettingsGrid(m_settingsGrid, m_workingSettings, GridInputs());
}

GridBuildInputs CDialogDeviceSetting::GridInputs() const
{
    const MainWindowHost* main = GetMainDlg(this);
    return GridBuildInputsOf(main->m_device, main->m_uiLanguage);
}
