#include "settings/CDialogDeviceSettingSpeedDial.h"

#include "app/CUpdaterDlg.h"
#include "app/GetMainDlg.h"
#include "res/ResourceIds.h"

// clang-format off
BEGIN_MESSAGE_MAP(CDialogDeviceSettingSpeedDial, CDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()
// clang-format on

CDialogDeviceSettingSpeedDial::CDialogDeviceSettingSpeedDial() : CDialog(IDD_DEVICE_SETTING_SPEEDDIAL) {}

int CDialogDeviceSettingSpeedDial::HasPendingChanges() const
{
    return IsModified();
}

// Only the three numbers count on this page.
int CDialogDeviceSettingSpeedDial::IsModified() const
{
    CUpdaterDlg* main = GetMainDlg(this);
    if (!main)
        return 0;
    for (int i = 0; i < SPEED_DIAL_COUNT; ++i)
        if (m_workingSettings.m_speedDialNumbers[i] != main->m_deviceSettings.m_speedDialNumbers[i])
            return 1;
    return 0;
}

void CDialogDeviceSettingSpeedDial::WriteSettings() {}

void CDialogDeviceSettingSpeedDial::EnterPage()
{
    m_pendingTargetPage = 0;
    CUpdaterDlg* main = GetMainDlg(this);
    if (!main)
        return;
    m_workingSettings.CopyFrom(main->m_deviceSettings, TRUE);
    main->m_progressPercent = -1;
    main->m_subPageIndex = main->FindSubPageIndex(PAGE_SPEED_DIAL);
}

void CDialogDeviceSettingSpeedDial::UpdateControls()
{
    Invalidate();
}

void CDialogDeviceSettingSpeedDial::DiscardChangesAndLeave()
{
    if (CUpdaterDlg* main = GetMainDlg(this))
        DiscardChangesAndLeave(*main, m_workingSettings, m_pendingTargetPage);
}

void CDialogDeviceSettingSpeedDial::DiscardChangesAndLeave(CUpdaterDlg& main, DeviceSettings& workingSettings,
                                                           int pendingTargetPage)
{
    workingSettings.CopyFrom(main.m_deviceSettings, FALSE);
    main.m_page = pendingTargetPage;
    main.GoToPage(pendingTargetPage > 100 ? pendingTargetPage - 100 : pendingTargetPage);
}

HBRUSH CDialogDeviceSettingSpeedDial::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    CUpdaterDlg* main = GetMainDlg(this);
    if (!main)
        return CDialog::OnCtlColor(dc, wnd, ctlColor);
    dc->SetBkMode(TRANSPARENT);
    return main->m_backgroundBrush;
}
