#include "firmware/CDialogFirmwareRestore.h"

#include "app/CUpdaterDlg.h"
#include "app/GetMainDlg.h"
#include "res/ResourceIds.h"

// clang-format off
BEGIN_MESSAGE_MAP(CDialogFirmwareRestore, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()
// clang-format on

CDialogFirmwareRestore::CDialogFirmwareRestore() : CDialog(IDD_FIRMWARE_RESTORE) {}

void CDialogFirmwareRestore::EnterPage(BOOL)
{
    if (CUpdaterDlg* main = GetMainDlg(this))
        main->m_progressPercent = -1;
}

void CDialogFirmwareRestore::StartRestore() {}

void CDialogFirmwareRestore::UpdateControls()
{
    Invalidate();
}

void CDialogFirmwareRestore::ShowArchiveSummary()
{
    Invalidate();
}

HBRUSH CDialogFirmwareRestore::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    CUpdaterDlg* main = GetMainDlg(this);
    if (!main)
        return CDialog::OnCtlColor(dc, wnd, ctlColor);
    dc->SetBkMode(TRANSPARENT);
    return main->m_backgroundBrush;
}

BOOL CDialogFirmwareRestore::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    return SetPageBusyCursor(this) || CDialog::OnSetCursor(wnd, hitTest, message);
}
