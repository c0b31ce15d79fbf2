// Page 2, DEVICE RECOGNITION: tells the user how to connect the device, shows
// the help page of the UI language, and on NEXT recognises the device and
// reads it into the main window. It also holds the texts with which the
// recognition reports its outcome.
#pragma once

#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CHelpBrowser.h"
#include "platform/ui/CStatic.h"

class DeviceSettings;

class CDialogDeviceRecognition : public CDialog
{
public:
    CDialogDeviceRecognition();

    // After a successful recognition: 0 page 3; 3..7 that page; above 100 the page (value - 100).
    int m_returnPage = 0;

    // Stores the page mode, hides the progress and resets the view.
    void ResetPage(int mode);
    // Shows the page's texts and help page in the current language.
    void ResetView();
    // 0 and 1: recognised; any other value: a failure (2: nothing recognised).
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
    CHelpBrowser m_helpBrowser;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);

private:
    // The main window's UI language; English while the page has no main window.
    int Language() const;

    int m_pageMode = 0;
    CFont m_boldFont;

    DECLARE_MESSAGE_MAP()
};
