// Page 2, DEVICE RECOGNITION: tells the user how to connect the device and on
// NEXT recognises the device and reads it into the main window. It also holds
// the texts with which the recognition reports its outcome. Its browser
// control is shown but never given a document.
#pragma once

#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CWebBrowser.h"

class MainWindowHost;
class DeviceSettings;

class CDialogDeviceRecognition : public CDialog
{
public:
    CDialogDeviceRecognition();

    // After a successful recognition: 3..7 that page, any other value page 3.
    int m_returnPage = 0;
    // The last recognition was handed a settings record and did not get it
    // onto the device: not recognised, or a write the device refused.
    BOOL m_recordNotWritten = FALSE;

    // Stores the page mode, hides the progress and resets the view.
    void ResetPage(int mode);
    // Shows the instruction text in the current language; hides the other controls but the browser.
    void ResetView();
    // One recognition run (a RecognitionResult): finds the device, writes the
    // record when one is given, reads the device into the main window and
    // shows the outcome. announce FALSE keeps results 4 to 8 off the screen.
    int RecognizeDevice(const DeviceSettings* recordToWrite, BOOL announce);
    // The device's 8-bit variant code, or 0 when the device does not answer.
    int QueryVariantCode();

    // The page's texts in the main window's UI language.
    CString GetTextPressNextStep(int step) const;
    CString GetTextConnectInstructions() const;
    // Step 1 follows the page mode: unplug the cable after an activation.
    CString GetTextReconnectInstructions() const;
    CString GetTextActivatedRecognizeAgain() const; // format: the reconnect instructions
    CString GetTextSendDiagnosticLog() const;
    CString GetTextUsbInterfaceCountMismatch(BOOL obtained, int resultCode) const;
    CString GetTextUsbInterfaceProblem() const;
    CString GetTextOtherDeviceRecognized() const; // format: the product's display name

    CStatic m_instructionText;
    CEdit m_edit;
    CWnd m_richEdit;
    CStatic m_noticeText;
    CButton m_vendorProductsButton;
    CButton m_oemProductsButton;
    CWebBrowser m_browser;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);

private:
    // The main window's UI language; English while the page has no main window.
    int Language() const;

    // The outcome of a run (CDialogDeviceRecognitionRun.cpp).
    void ShowRecognized(MainWindowHost& main, int result);
    void ShowReturnPage(MainWindowHost& main, int page);
    void ShowFailure(MainWindowHost& main, int result, BOOL announce);
    void ShowActivated(MainWindowHost& main);
    void ShowCountMismatch(MainWindowHost& main, int result);
    void ShowOtherDevice(MainWindowHost& main);
    // The alert box with SEND Email and OK; SEND Email opens a mail to technical support.
    void AskToMailSupport(MainWindowHost& main, const CString& text);
    INT_PTR ShowMessageBox(MainWindowHost& main, const CString& text, int iconKind, BOOL withSendEmail,
                           SIZE size);

    int m_pageMode = 0;
    CFont m_boldFont;

    DECLARE_MESSAGE_MAP()
};
