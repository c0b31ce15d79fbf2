// The main window as the pages, the recognition and the message box see it:
// the page and window state they read, the brushes they paint with, and the
// calls that ask for a page or tell the window what happened (status line,
// controls refresh, a run started or ended, OK in a message box). The window
// sets its own state in answer.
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

class MainWindowHost : public CDialog
{
public:
    using CDialog::CDialog;

    // State (defaults are those of the state reset at start-up)
    int m_page = PAGE_NONE;
    ConnectedDevice m_device;
    BOOL m_subPageListOpen = FALSE;
    BOOL m_holdNextConfirm = FALSE;
    int m_uiLanguage = UI_LANG_ENGLISH;
    BOOL m_applyToFirmwareLanguage = TRUE;
    CString m_firmwareLanguage;
    CString m_statusTexts[UI_LANG_COUNT];
    CString m_currentPath;
    BOOL m_busy = FALSE;
    BOOL m_statusIsNormal = TRUE;
    int m_progressPercent = -1;

    // Skin brushes the pages and the message box paint with
    CBrush m_backgroundBrush;
    CBrush m_alertBrush;

    // Page changes (CUpdaterDlg says what each one does).
    virtual void GoToPage(int page) = 0;
    virtual void ShowRecognitionPage(BOOL refreshStatus, const DeviceSettings* recordToWrite,
                                     int returnPage) = 0;
    virtual void ShowFirmwareUpdatePage(BOOL refreshStatus) = 0;
    virtual void ShowFirmwareRestorePage(BOOL refreshStatus) = 0;
    virtual void ShowDeviceSettingPage(BOOL refreshStatus) = 0;
    virtual void ShowDeviceSettingSecondPage(BOOL refreshStatus) = 0;
    virtual void ShowSpeedDialPage(BOOL refreshStatus) = 0;
    // NO to the save question on leaving a setting page: its changes are
    // dropped, and the window goes on to the pending page (a value above 100
    // means the page value - 100) without asking again.
    virtual void SettingChangesDiscarded(int pendingPage) = 0;

    // Status line, kept in every UI language. SetBusyStatusTexts fills every
    // language with the current page's in-progress text and returns the one of
    // the UI language; the window shows a text with ShowStatusText.
    void SetStatusText(CString text, int language);
    CString GetStatusText() const;
    CString SetBusyStatusTexts();
    virtual void ShowStatusText(CString text, BOOL isError) = 0;

    // The frame around the page.
    virtual void UpdateControls() = 0;

    // A run the user waits for (a page's list loading, a recognition, a
    // download, a flashing, a settings write, a held OK) has started or has
    // ended: the window is busy in between and refuses the user's commands.
    // The caller refreshes the controls after.
    virtual void RunStarted() = 0;
    virtual void RunEnded() = 0;

    // A recognition run of the recognition page has reported and its outcome
    // is shown: result is its RecognitionResult, announce the flag it was
    // started with.
    virtual void RecognitionEnded(int result, BOOL announce) = 0;

    // OK in a message box this window owns, after any hold and before the box
    // closes.
    virtual void MessageBoxConfirmed() = 0;
};
