// Page 4, FIRMWARE RESTORE: the frame of the page in the main window, with the
// calls and fields the main window uses.
#pragma once

#include "firmware/UpdateJob.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"

class CDialogFirmwareRestore : public CDialog
{
public:
    CDialogFirmwareRestore();

    // Called on every entry: hides the progress.
    void EnterPage(BOOL refreshStatus);
    // ACTION on page 4.
    void StartRestore();
    // Redraws the page for the archived sub-page chosen.
    void UpdateControls();
    // Redraws the summary of the settings archive.
    void ShowArchiveSummary();

    // The page's restore job; m_backupAvailable offers ACTION and the archive tabs.
    UpdateJob m_job;
    // The backup revisions on the server.
    CComboBox m_revisionCombo;
    // The sub-pages of the archived settings view (SettingSubPageKind).
    int m_subPageCount = 0;
    int m_subPageKinds[3] = {0, 0, 0};
    int m_subPageIndex = 0;

protected:
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);

    DECLARE_MESSAGE_MAP()
};
