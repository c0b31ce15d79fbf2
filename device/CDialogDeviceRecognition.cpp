#include "device/CDialogDeviceRecognition.h"

#include "app/CUpdaterDlg.h"
#include "app/GetMainDlg.h"
#include "res/ResourceIds.h"

// clang-format off
BEGIN_MESSAGE_MAP(CDialogDeviceRecognition, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()
// clang-format on

CDialogDeviceRecognition::CDialogDeviceRecognition() : CDialog(IDD_DEVICE_RECOGNITION) {}

void CDialogDeviceRecognition::ResetPage(int mode)
{
    m_pageMode = mode;
    if (CUpdaterDlg* main = GetMainDlg(this))
        main->m_progressPercent = -1;
    ResetView();
}

void CDialogDeviceRecognition::ResetView()
{
    Invalidate();
}

int CDialogDeviceRecognition::RecognizeDevice(const DeviceSettings*, BOOL)
{
    return 2; // nothing recognised
}

int CDialogDeviceRecognition::QueryVariantCode()
{
    return 0;
}

HBRUSH CDialogDeviceRecognition::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    CUpdaterDlg* main = GetMainDlg(this);
    if (!main)
        return CDialog::OnCtlColor(dc, wnd, ctlColor);
    dc->SetBkMode(TRANSPARENT);
    return main->m_backgroundBrush;
}

BOOL CDialogDeviceRecognition::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    return SetPageBusyCursor(this) || CDialog::OnSetCursor(wnd, hitTest, message);
}
