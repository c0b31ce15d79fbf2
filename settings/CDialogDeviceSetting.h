// Page 5, DEVICE SETTING: the frame of the page in the main window, with the
// calls and fields the main window uses.
#pragma once

#include "model/DeviceSettings.h"
#include "platform/ui/CDialog.h"

class CDialogDeviceSetting : public CDialog
{
public:
    CDialogDeviceSetting();

    // The record the page edits, copied from the main window's on entry.
    DeviceSettings m_workingSettings;
    // The page the user asked for while this page was shown; 0 none.
    int m_pendingTargetPage = 0;
    // A grid cell's pop-up list is open.
    BOOL m_cellListOpen = FALSE;

    // 1 when the working values differ from the main window's device record.
    int HasPendingChanges() const;
    int IsModified() const;
    // Writes the working values to the device.
    void WriteSettings();
    // Called on every entry.
    void EnterPage();
    void UpdateControls();
    void SetBoldFonts();
    void ShowSettings();

protected:
    BOOL OnInitDialog() override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);

    DECLARE_MESSAGE_MAP()
};
