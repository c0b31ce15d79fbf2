// Page 3, FIRMWARE UPDATE: the frame of the page in the main window, with the
// calls and fields the main window uses.
#pragma once

#include "firmware/UpdateJob.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CStatic.h"

class CDialogFirmwareUpdate : public CDialog
{
public:
    CDialogFirmwareUpdate();

    // Called on every entry: hides the progress.
    void EnterPage();
    // ACTION on page 3.
    void StartUpdate();
    // Starts the chip-vendor DFU update of the firmware chosen on the page.
    void StartDfuUpdate();
    // Re-labels the page in the current language.
    void UpdateControls();

    // The page's update job.
    UpdateJob m_job;
    // The voice-prompt languages of the firmware list.
    CComboBox m_voicePromptLanguageCombo;
    // The firmware file to update; empty: nothing to update.
    CEdit m_firmwareFileEdit;
    // The voice-prompt instructions, in the place the main window's progress bar takes.
    CStatic m_voicePromptNote;

protected:
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);

    DECLARE_MESSAGE_MAP()
};

// After loading the firmware list, offer a newer firmware when set (1 at start).
extern int g_offerNewerFirmware;
