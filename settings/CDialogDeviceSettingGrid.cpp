// Page 5's settings grid: its rows are rebuilt on every ShowSettings.
#include "appservices/GetMainDlg.h"
#include "appservices/MainWindowHost.h"
#include "gridrows/SettingsGridBuilder.h"
#include "settings/CDialogDeviceSetting.h"

void CDialogDeviceSetting::BuildSettingsGrid()
{
    if (MainWindowHost* main = GetMainDlg(this))
        ::BuildSettingsGrid(m_settingsGrid, m_workingSettings, GridBuildInputsFromMainWindow(*main));
}
