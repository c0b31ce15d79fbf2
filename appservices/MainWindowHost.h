// The main window as the pages, the recognition and the message box see it:
// its state, the brushes they paint with, and the few main-window calls they
// make (status line, controls refresh, page changes, the recognition page).
// The pages live below the main window, so they reach it through this class,
// which CUpdaterDlg implements.
#pragma once

#include "model/ConnectedDevice.h"
#include "model/DeviceSettings.h"
#include "model/WizardPage.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CDialog.h"
#include "text/UiLanguage.h"

#include <atomic>

class MainWindowHost : public CDialog
{
public:
    using CDialog::CDialog;

    // State (defaults are those of the state reset at start-up)
    int m_page = PAGE_NONE;
    ConnectedDevice m_device;
    BOOL m_subPageListOpen = FALSE;
    BOOL m_holdNextConfirm = FALSE;
    std::atomic<BOOL> m_workerWaitsForOk{FALSE}; // set by flashing workers, cleared by the message box
    CString m_managerVersionText;
    int m_uiLanguage = UI_LANG_ENGLISH;
    BOOL m_applyToFirmwareLanguage = TRUE;
    CString m_firmwareLanguage;
    CString m_statusTexts[UI_LANG_COUNT];
    CString m_currentPath;
    BOOL m_busy = FALSE;
    BOOL m_statusIsNormal = TRUE;
    int m_progressPercent = -1;

    // Skin brushes
    CBrush m_backgroundBrush;
    CBrush m_pageButtonBrush;
    CBrush m_accentBrush;
    CBrush m_statusBrush;
    CBrush m_alertBrush;

    // Page changes (CUpdaterDlg says what each one does).
    virtual void GoToPage(int page) = 0;
    virtual void ShowWelcomePage() = 0;
    virtual void ShowRecognitionPage(BOOL refreshStatus, const DeviceSettings* recordToWrite,
                                     int returnPage) = 0;
    virtual void ShowFirmwareUpdatePage(BOOL refreshStatus) = 0;
    virtual void ShowFirmwareRestorePage(BOOL refreshStatus) = 0;
    virtual void ShowDeviceSettingPage(BOOL refreshStatus) = 0;
    virtual void ShowDeviceSettingSecondPage(BOOL refreshStatus) = 0;
    virtual void ShowSpeedDialPage(BOOL refreshStatus) = 0;

    // Status line, kept in every UI language.
    virtual void SetStatusText(CString text, int language) = 0;
    virtual CString GetStatusText() const = 0;
    virtual void ShowStatusText(CString text, BOOL isError) = 0;
    virtual CString SetBusyStatusTexts() = 0;

    // The frame around the page.
    virtual void UpdateControls() = 0;

    // The main window's own texts in the current UI language.
    virtual CString GetTextPressAndHoldButton() const = 0;
    virtual CString& GetTextPressAndHoldButton(CString& out) const = 0;
    virtual CString GetTextPressAndHoldTwoButtons() const = 0;
    virtual CString& GetTextPressAndHoldTwoButtons(CString& out) const = 0;
    virtual CString GetTextBackupFileFailed() const = 0;
    virtual CString& GetTextBackupFileFailed(CString& out) const = 0;

    // OK in a message box a flashing worker waits on, for a product of the
    // chip-vendor DFU family: the update page starts its DFU update.
    virtual void StartDfuUpdate() = 0;
};
