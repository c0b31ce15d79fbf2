#include "settings/CDialogDeviceSettingSecond.h"

#include "app/CUpdaterDlg.h"
#include "app/GetMainDlg.h"
#include "res/ResourceIds.h"

// clang-format off
BEGIN_MESSAGE_MAP(CDialogDeviceSettingSecond, CDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()
// clang-format on

CDialogDeviceSettingSecond::CDialogDeviceSettingSecond() : CDialog(IDD_DEVICE_SETTING_SECOND) {}

int CDialogDeviceSettingSecond::HasPendingChanges() const
{
    return 0;
}

int CDialogDeviceSettingSecond::IsModified() const
{
    return 0;
}

void CDialogDeviceSettingSecond::WriteSettings() {}

void CDialogDeviceSettingSecond::EnterPage()
{
    m_pendingTargetPage = 0;
    if (CUpdaterDlg* main = GetMainDlg(this))
        main->m_progressPercent = -1;
}

void CDialogDeviceSettingSecond::UpdateControls()
{
    Invalidate();
}

HBRUSH CDialogDeviceSettingSecond::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    CUpdaterDlg* main = GetMainDlg(this);
    if (!main)
        return CDialog::OnCtlColor(dc, wnd, ctlColor);
    dc->SetBkMode(TRANSPARENT);
    return main->m_backgroundBrush;
}
