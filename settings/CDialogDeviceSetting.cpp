#include "settings/CDialogDeviceSetting.h"

#include "app/CUpdaterDlg.h"
#include "app/GetMainDlg.h"
#include "res/ResourceIds.h"

// clang-format off
BEGIN_MESSAGE_MAP(CDialogDeviceSetting, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()
// clang-format on

CDialogDeviceSetting::CDialogDeviceSetting() : CDialog(IDD_DEVICE_SETTING) {}

BOOL CDialogDeviceSetting::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_cellListOpen = FALSE;
    return TRUE;
}

int CDialogDeviceSetting::HasPendingChanges() const
{
    return IsModified();
}

int CDialogDeviceSetting::IsModified() const
{
    CUpdaterDlg* main = GetMainDlg(this);
    return main && main->m_deviceSettings.DiffersFrom(m_workingSettings, FALSE) ? 1 : 0;
}

void CDialogDeviceSetting::WriteSettings() {}

void CDialogDeviceSetting::EnterPage()
{
    m_pendingTargetPage = 0;
    CUpdaterDlg* main = GetMainDlg(this);
    if (!main)
        return;
    m_workingSettings.CopyFrom(main->m_deviceSettings, TRUE);
    main->m_progressPercent = -1;
    main->m_subPageIndex = main->FindSubPageIndex(PAGE_DEVICE_SETTING);
}

void CDialogDeviceSetting::UpdateControls()
{
    Invalidate();
}

void CDialogDeviceSetting::SetBoldFonts() {}

void CDialogDeviceSetting::ShowSettings()
{
    Invalidate();
}

HBRUSH CDialogDeviceSetting::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    CUpdaterDlg* main = GetMainDlg(this);
    if (!main)
        return CDialog::OnCtlColor(dc, wnd, ctlColor);
    dc->SetBkMode(TRANSPARENT);
    return main->m_backgroundBrush;
}

BOOL CDialogDeviceSetting::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    return SetPageBusyCursor(this) || CDialog::OnSetCursor(wnd, hitTest, message);
}
