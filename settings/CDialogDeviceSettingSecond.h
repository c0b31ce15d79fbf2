// Page 6, DEVICE SETTING (FM radio presets): the frame of the page in the main
// window, with the calls and fields the main window uses.
#pragma once

#include "model/DeviceSettings.h"
#include "platform/ui/CDialog.h"

class CDialogDeviceSettingSecond : public CDialog
{
public:
    CDialogDeviceSettingSecond();

    // The record the page edits, copied from the main window's on entry.
    DeviceSettings m_workingSettings;
    // The page the user asked for while this page was shown; 0 none.
    int m_pendingTargetPage = 0;

    int HasPendingChanges() const;
    int IsModified() const;
    void WriteSettings();
    void EnterPage();
    void UpdateControls();

protected:
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);

    DECLARE_MESSAGE_MAP()
};
