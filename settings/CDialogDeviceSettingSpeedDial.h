// Page 7, DEVICE SETTING (speed dial): the frame of the page in the main
// window, with the calls and fields the main window uses.
#pragma once

#include "platform/ui/CDialog.h"

class CDialogDeviceSettingSpeedDial : public CDialog
{
public:
    CDialogDeviceSettingSpeedDial();

    // The page the user asked for while this page was shown; 0 none.
    int m_pendingTargetPage = 0;

    int HasPendingChanges() const;
    int IsModified() const;
    void WriteSettings();
    void EnterPage();
    void UpdateControls();
    // For NO of the leave prompt on any setting page: goes on to the pending
    // page without writing.
    void DiscardChangesAndLeave();

protected:
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);

    DECLARE_MESSAGE_MAP()
};
