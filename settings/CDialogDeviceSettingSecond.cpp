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
    return IsModified();
}

// The FM block counts on this page.
int CDialogDeviceSettingSecond::IsModified() const
{
    CUpdaterDlg* main = GetMainDlg(this);
    return main && main->m_deviceSettings.DiffersFrom(m_workingSettings, TRUE) ? 1 : 0;
}

void CDialogDeviceSettingSecond::WriteSettings() {}

void CDialogDeviceSettingSecond::EnterPage()
{
    m_pendingTargetPage = 0;
    CUpdaterDlg* main = GetMainDlg(this);
    if (!main)
        return;
    m_workingSettings.CopyFrom(main->m_deviceSettings, TRUE);
    main->m_progressPercent = -1;
    main->m_subPageIndex = main->FindSubPageIndex(PAGE_DEVICE_SETTING_SECOND);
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
