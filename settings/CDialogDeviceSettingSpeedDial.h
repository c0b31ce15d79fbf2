// Page 7, DEVICE SETTING (speed dial): the frame of the page in the main
// window, with the calls and fields the main window uses.
#pragma once

#include "model/DeviceSettings.h"
#include "platform/ui/CDialog.h"

class CUpdaterDlg;

class CDialogDeviceSettingSpeedDial : public CDialog
{
public:
    CDialogDeviceSettingSpeedDial();

    // The record the page edits, copied from the main window's on entry.
    DeviceSettings m_workingSettings;
    // The page the user asked for while this page was shown; 0 none.
    int m_pendingTargetPage = 0;

    int HasPendingChanges() const;
    int IsModified() const;
    void WriteSettings();
    void EnterPage();
    void UpdateControls();
    // For NO of the leave prompt: goes on to the pending page without writing.
    void DiscardChangesAndLeave();
    // The same for whichever setting page is being left: its working record
    // takes the device's values again, the main window's page becomes the
    // pending one (so the page switch does not ask again) and that page is
    // shown (a value above 100 means the page value - 100).
    static void DiscardChangesAndLeave(CUpdaterDlg& main, DeviceSettings& workingSettings,
                                       int pendingTargetPage);

protected:
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);

    DECLARE_MESSAGE_MAP()
};
