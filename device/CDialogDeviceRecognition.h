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
class RecognitionRun;

class CDialogDeviceRecognition : public CDialog
{
public:
    // host: the main window the page is shown in, for the page's life.
    explicit CDialogDeviceRecognition(MainWindowHost& host);
    ~CDialogDeviceRecognition() override;

    // After a successful recognition: 3..7 that page, any other value page 3.
    int m_returnPage = 0;
    // The last recognition was handed a settings record and did not get it
    // onto the device: not recognised, or a write the device refused.
    BOOL m_recordNotWritten = FALSE;

    // Stores the page mode, hides the progress and resets the view.
    void ResetPage(int mode);
    // Shows the instruction text in the current language; hides the other controls but the browser.
    void ResetView();
    // Starts one recognition run through the main window's runs: the run
    // holds the window busy, finds the device, writes the record when one is
    // given (a copy is taken) and reads the device. When it reports, the
    // device goes back into the main window, the run is ended, the outcome is
    // shown and the main window is told (RecognitionEnded). announce FALSE
    // keeps results 4 to 8 off the screen. FALSE, with nothing done, when no
    // run was started: a run of this page or another run on the headset is
    // still going on, or the window is ending.
    BOOL RecognizeDevice(const DeviceSettings* recordToWrite, BOOL announce);
    // TRUE from RecognizeDevice until its run's report has been handled.
    BOOL IsRecognizing() const;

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
    // The run's reports (a RecognitionReport and its value).
    LRESULT OnRecognitionReport(WPARAM report, LPARAM value);

private:
    MainWindowHost& m_host;
    // The main window's UI language.
    int Language() const;

    // The outcome of a run (CDialogDeviceRecognitionRun.cpp).
    void EndRun();
    void ShowRecognized(int result);
    void ShowReturnPage(int page);
    void ShowFailure(int result, BOOL announce);
    void ShowActivated();
    void ShowCountMismatch(int result);
    void ShowOtherDevice();
    // The alert box with SEND Email and OK; SEND Email opens a mail to technical support.
    void AskToMailSupport(const CString& text);
    INT_PTR ShowMessageBox(const CString& text, int iconKind, BOOL withSendEmail, SIZE size);

    int m_pageMode = 0;
    CFont m_boldFont;
    // The run going on (the main window's runs keep it), until its end is
    // reported; the announce flag it was started with.
    RecognitionRun* m_run = nullptr;
    BOOL m_announce = FALSE;
    // The wait cursor the run asked for is shown.
    BOOL m_waitCursorShown = FALSE;

    DECLARE_MESSAGE_MAP()
};
