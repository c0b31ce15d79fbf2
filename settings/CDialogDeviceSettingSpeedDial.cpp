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
    return 0;
}

int CDialogDeviceSettingSpeedDial::IsModified() const
{
    return 0;
}

void CDialogDeviceSettingSpeedDial::WriteSettings() {}

void CDialogDeviceSettingSpeedDial::EnterPage()
{
    m_pendingTargetPage = 0;
    if (CUpdaterDlg* main = GetMainDlg(this))
        main->m_progressPercent = -1;
}

void CDialogDeviceSettingSpeedDial::UpdateControls()
{
    Invalidate();
}

void CDialogDeviceSettingSpeedDial::DiscardChangesAndLeave()
{
    CUpdaterDlg* main = GetMainDlg(this);
    if (!main)
        return;
    main->m_page = m_pendingTargetPage;
    main->GoToPage(m_pendingTargetPage > 100 ? m_pendingTargetPage - 100 : m_pendingTargetPage);
}

HBRUSH CDialogDeviceSettingSpeedDial::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    CUpdaterDlg* main = GetMainDlg(this);
    if (!main)
        return CDialog::OnCtlColor(dc, wnd, ctlColor);
    dc->SetBkMode(TRANSPARENT);
    return main->m_backgroundBrush;
}
