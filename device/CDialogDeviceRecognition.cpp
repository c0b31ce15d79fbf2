/*
 * Sets up the DEVICE RECOGNITION page's controls and look, while its recognition runs live in
 * CDialogDeviceRecognitionRun.cpp. OnInitDialog gives the instruction and notice lines a bold copy
 * of the dialog font, and ResetView puts the page back to the bare instructions. OnCtlColor paints
 * the page and its text controls on the main window's background brush, and OnSetCursor lets the
 * main window's busy cursor win. Each text getter passes the main window's current UI language to
 * the global text function of the same name.
 */
#include "device/CDialogDeviceRecognition.h"

#include "appservices/MainWindowHost.h"
#include "appservices/PageBusyCursor.h"
#include "device/RecognitionRun.h"
#include "platform/ui/CDataExchange.h"
#include "res/ResourceIds.h"
#include "text/RecognitionPageTexts.h"

// clang-format off
BEGIN_MESSAGE_MAP(CDialogDeviceRecognition, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_SETCURSOR()
    ON_MESSAGE(WM_APP_RECOGNITION_REPORT, &CDialogDeviceRecognition::OnRecognitionReport)
END_MESSAGE_MAP()
// clang-format on

CDialogDeviceRecognition::CDialogDeviceRecognition(MainWindowHost& host)
    : CDialog(IDD_DEVICE_RECOGNITION), m_host(host)
{
}

// A run whose end was never handled stays with the main window's runs, which
// let it go once its thread has returned (it closes the handles it holds).
CDialogDeviceRecognition::~CDialogDeviceRecognition()
{
    // A wait-cursor report that turned the cursor on and never got its matching off report is
    // balanced here, so the wait cursor does not outlive the page.
    if (m_waitCursorShown)
        EndWaitCursor();
}

void CDialogDeviceRecognition::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // Every member control is bound here, before ResetView or OnInitDialog touches any of them.
    DDX_Control(dx, IDC_RECOGNITION_INSTRUCTIONS, m_instructionText);
    DDX_Control(dx, IDC_RECOGNITION_EDIT, m_edit);
    DDX_Control(dx, IDC_RECOGNITION_RICH_TEXT, m_richEdit);
    DDX_Control(dx, IDC_RECOGNITION_NOTICE, m_noticeText);
    DDX_Control(dx, IDC_RECOGNITION_VENDOR, m_vendorProductsButton);
    DDX_Control(dx, IDC_RECOGNITION_OEM, m_oemProductsButton);
    DDX_Control(dx, IDC_RECOGNITION_BROWSER, m_browser);
}

BOOL CDialogDeviceRecognition::OnInitDialog()
{
    CDialog::OnInitDialog();
    LOGFONT logFont;
    CFont* dialogFont = GetFont();
    // With no dialog font, or one whose LOGFONT cannot be read, both lines keep the plain dialog
    // font.
    if (dialogFont && dialogFont->GetLogFont(&logFont))
    {
        logFont.lfWeight = FW_BOLD;
        // Moves the height one unit toward positive: a character height of -11 becomes -10.
        logFont.lfHeight += 1;
        m_boldFont.CreateFontIndirect(&logFont);
        // The bold font is a member so that it lives as long as the controls that draw with it;
        // TRUE redraws at once.
        m_instructionText.SetFont(&m_boldFont, TRUE);
        m_noticeText.SetFont(&m_boldFont, TRUE);
    }
    return TRUE;
}

int CDialogDeviceRecognition::Language() const
{
    return m_host.UiLanguage();
}

void CDialogDeviceRecognition::ResetPage(int mode)
{
    // The mode is stored first because GetTextReconnectInstructions reads it; ShowActivated sets
    // mode 1 this way.
    m_pageMode = mode;
    ResetView();
}

void CDialogDeviceRecognition::ResetView()
{
    m_instructionText.SetWindowText(GetTextConnectInstructions());
    m_noticeText.ShowWindow(SW_HIDE);
    // Each button is hidden and disabled, so it cannot be reached from the keyboard either; the
    // browser is left as it is.
    m_vendorProductsButton.ShowWindow(SW_HIDE);
    m_vendorProductsButton.EnableWindow(FALSE);
    m_oemProductsButton.ShowWindow(SW_HIDE);
    m_oemProductsButton.EnableWindow(FALSE);
    m_edit.ShowWindow(SW_HIDE);
    m_richEdit.ShowWindow(SW_HIDE);
}

CString CDialogDeviceRecognition::GetTextPressNextStep(int step) const
{
    return ::GetTextPressNextStep(step, Language());
}

CString CDialogDeviceRecognition::GetTextConnectInstructions() const
{
    return ::GetTextConnectInstructions(Language());
}

CString CDialogDeviceRecognition::GetTextReconnectInstructions() const
{
    return ::GetTextReconnectInstructions(m_pageMode, Language());
}

CString CDialogDeviceRecognition::GetTextActivatedRecognizeAgain() const
{
    return ::GetTextActivatedRecognizeAgain(Language());
}

CString CDialogDeviceRecognition::GetTextSendDiagnosticLog() const
{
    return ::GetTextSendDiagnosticLog(Language());
}

CString CDialogDeviceRecognition::GetTextUsbInterfaceCountMismatch(BOOL obtained, int resultCode) const
{
    return ::GetTextUsbInterfaceCountMismatch(obtained, resultCode, Language());
}

CString CDialogDeviceRecognition::GetTextUsbInterfaceProblem() const
{
    return ::GetTextUsbInterfaceProblem(Language());
}

CString CDialogDeviceRecognition::GetTextOtherDeviceRecognized() const
{
    return ::GetTextOtherDeviceRecognized(Language());
}

HBRUSH CDialogDeviceRecognition::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    // A null window gets id 0, which matches no listed control, so then only CTLCOLOR_DLG gets the
    // page brush.
    int id = wnd ? wnd->GetDlgCtrlID() : 0;
    bool pageColoured = ctlColor == CTLCOLOR_DLG || id == IDC_RECOGNITION_INSTRUCTIONS ||
                        id == IDC_RECOGNITION_NOTICE || id == IDC_RECOGNITION_EDIT ||
                        id == IDC_RECOGNITION_RICH_TEXT;
    if (!pageColoured)
        return CDialog::OnCtlColor(dc, wnd, ctlColor);
    // Transparent text lets the page brush show behind the text of these controls.
    dc->SetBkMode(TRANSPARENT);
    return m_host.BackgroundBrush();
}

BOOL CDialogDeviceRecognition::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    // The dialog's own cursor handling runs only when SetPageBusyCursor returns false.
    return SetPageBusyCursor(m_host) || CDialog::OnSetCursor(wnd, hitTest, message);
}
