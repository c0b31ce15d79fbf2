// Page 2, DEVICE RECOGNITION: finds the connected device and reads it into
// the main window. This is the page's frame in the main window: its place,
// its fields and the calls the main window makes.
#pragma once

#include "platform/ui/CDialog.h"

class DeviceSettings;

class CDialogDeviceRecognition : public CDialog
{
public:
    CDialogDeviceRecognition();

    // After a successful recognition: 0 page 3; 3..7 that page; above 100 the page (value - 100).
    int m_returnPage = 0;

    // Stores the page mode, hides the progress and resets the view.
    void ResetPage(int mode);
    // Shows the page's texts in the current language.
    void ResetView();
    // 0 and 1: recognised; any other value: a failure (2: nothing recognised).
    int RecognizeDevice(const DeviceSettings* recordToWrite, BOOL announce);
    // The device's 8-bit variant code, or 0 when the device does not answer.
    int QueryVariantCode();

protected:
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);

private:
    int m_pageMode = 0;

    DECLARE_MESSAGE_MAP()
};
