#include "firmware/CDialogFirmwareUpdate.h"

#include "app/CUpdaterDlg.h"
#include "app/GetMainDlg.h"
#include "res/ResourceIds.h"

int g_offerNewerFirmware = 1;

// clang-format off
BEGIN_MESSAGE_MAP(CDialogFirmwareUpdate, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()
// clang-format on

CDialogFirmwareUpdate::CDialogFirmwareUpdate() : CDialog(IDD_FIRMWARE_UPDATE) {}

void CDialogFirmwareUpdate::EnterPage()
{
    if (CUpdaterDlg* main = GetMainDlg(this))
        main->m_progressPercent = -1;
}

void CDialogFirmwareUpdate::StartUpdate() {}

void CDialogFirmwareUpdate::StartDfuUpdate() {}

void CDialogFirmwareUpdate::UpdateControls()
{
    Invalidate();
}

HBRUSH CDialogFirmwareUpdate::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    CUpdaterDlg* main = GetMainDlg(this);
    if (!main)
        return CDialog::OnCtlColor(dc, wnd, ctlColor);
    dc->SetBkMode(TRANSPARENT);
    return main->m_backgroundBrush;
}

BOOL CDialogFirmwareUpdate::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    return SetPageBusyCursor(this) || CDialog::OnSetCursor(wnd, hitTest, message);
}
