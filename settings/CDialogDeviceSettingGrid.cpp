// Page 5's settings grid: its rows are rebuilt on every ShowSettings.
#include "appservices/MainWindowHost.h"
#include "gridrows/SettingsGridBuilder.h"
#include "settings/CDialogDeviceSetting.h"

void CDialogDeviceSetting::BuildSettingsGrid()
{
    if (&m_host)
        ::BuildSettingsGrid(m_settingsGrid, m_workingSettings, GridInputs());
}

GridBuildInputs CDialogDeviceSetting::GridInputs() const
{
    const MainWindowHost* main = &m_host;
    return GridBuildInputsOf(main->Device(), main->UiLanguage());
}
