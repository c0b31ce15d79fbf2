#include "app/CDialogDeviceSelection.h"

#include "app/CUpdaterDlg.h"
#include "app/GetMainDlg.h"
#include "res/ResourceIds.h"

// clang-format off
BEGIN_MESSAGE_MAP(CDialogDeviceSelection, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()
// clang-format on

CDialogDeviceSelection::CDialogDeviceSelection() : CDialog(IDD_DEVICE_SELECTION) {}

void CDialogDeviceSelection::OnShowPage()
{
    RefreshPage();
}

void CDialogDeviceSelection::RefreshPage()
{
    Invalidate();
}

HBRUSH CDialogDeviceSelection::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    CUpdaterDlg* main = GetMainDlg(this);
    if (!main)
        return CDialog::OnCtlColor(dc, wnd, ctlColor);
    dc->SetBkMode(TRANSPARENT);
    return main->m_backgroundBrush;
}

BOOL CDialogDeviceSelection::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    return SetPageBusyCursor(this) || CDialog::OnSetCursor(wnd, hitTest, message);
}
