// Page 5's settings grid: its rows are rebuilt on every ShowSettings.
#include "settings/CDialogDeviceSetting.h"

void CDialogDeviceSetting::BuildSettingsGrid()
{
    if (m_settingsGrid.GetItemCount() > 0)
        m_settingsGrid.DeleteAllItems();
}
