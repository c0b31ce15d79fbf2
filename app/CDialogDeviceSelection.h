// Page 1, WELCOME: the frame of the page in the main window, with the calls
// the main window uses.
#pragma once

#include "platform/ui/CDialog.h"

class CDialogDeviceSelection : public CDialog
{
public:
    CDialogDeviceSelection();

    // Called on every entry to page 1.
    void OnShowPage();
    // Re-labels the page in the current language.
    void RefreshPage();

protected:
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);

    DECLARE_MESSAGE_MAP()
};
