// Page 5's settings grid: its rows are rebuilt on every ShowSettings.
#include "appservices/MainWindowHost.h"
#include "gridrows/SettingsGridBuilder.h"
#include "settings/CDialogDeviceSetting.h"

void CDialogDeviceSetting::BuildSettingsGrid()
{
    ::BuildSettingsGrid(m_settingsGrid, m_workingSettings, GridInputs());
}

GridBuildInputs CDialogDeviceSetting::GridInputs() const
{
    return GridBuildInputsOf(m_host.Device(), m_host.UiLanguage());
}
