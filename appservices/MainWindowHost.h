// The main window as the pages, the recognition and the message box see it:
// the page and window state they read, the brushes they paint with, and the
// calls that ask for a page or tell the window what happened (status line,
// controls refresh, a run started or ended, a device recognised, progress,
// OK in a message box). The state is the window's own: callers read it and
// say what happened, and the host updates it in answer.
// The pages live below the main window, so they reach it through this class,
// which CUpdaterDlg implements; each page is given it when it is made.
#pragma once

#include "model/ConnectedDevice.h"
#include "model/DeviceSettings.h"
#include "model/WizardPage.h"
#include "platform/core/CString.h"
#include "platform/core/RunHold.h"
#include "platform/core/Runs.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CDialog.h"
#include "text/UiLanguage.h"

class MainWindowHost : public CDialog
{
public:
    using CDialog::CDialog;

    // ---- The window's state ----
    int Page() const { return m_page; }
    const ConnectedDevice& Device() const { return m_device; }
    BOOL SubPageListOpen() const { return m_subPageListOpen; }
    // The next OK of a message box waits for the device first (a held confirm).
    BOOL HoldsNextConfirm() const { return m_holdNextConfirm; }
    int UiLanguage() const { return m_uiLanguage; }
    // The voice-prompt language follows the UI language when listed.
    BOOL AppliesToFirmwareLanguage() const { return m_applyToFirmwareLanguage; }
    // English name of the chosen voice-prompt language.
    const CString& FirmwareLanguage() const { return m_firmwareLanguage; }
    // The folder the file dialogs open in.
    const CString& CurrentPath() const { return m_currentPath; }
    // A run the user waits for holds the window (see RunStarted).
    BOOL IsBusy() const { return m_busyHolders > 0; }
    BOOL StatusIsNormal() const { return m_statusIsNormal; }
    // The progress bar's value; -1: no bar.
    int ProgressPercent() const { return m_progressPercent; }

    // Skin brushes the pages and the message box paint with.
    HBRUSH BackgroundBrush() const { return m_backgroundBrush; }
    HBRUSH AlertBrush() const { return m_alertBrush; }

    // ---- What happened ----
    // A page is now the current one; the progress bar of the page before goes.
    void PageShown(int page);
    // A recognition has found the device: its record replaces the one held.
    void DeviceRecognized(const ConnectedDevice& device);
    // The user picked the product to look for on the welcome page.
    void ProductChosen(int productId);
    // A run has taken over the device's HID interfaces: the window no longer
    // holds them.
    void DeviceHandlesTaken();
    // A flashing run has told what it found of the device: the id and status
    // word it shows after a restart, its record and the version key held.
    // withHandles: also the HID handles the run held at its end, which the
    // window holds now. Called on the window's thread only.
    virtual void DeviceFoundByRun(const ConnectedDevice& found, BOOL withHandles);
    // A device check after a run has ended. With reattached, the device came
    // back as found says: its product id, its HID handles (the window holds
    // them now) and its record.
    void DeviceCheckedAfterRun(const ConnectedDevice& found, BOOL reattached);
    // A settings save has reached the device: record is the device's record now.
    void DeviceRecordSaved(const DeviceSettings& record) { m_device.m_deviceSettings = record; }
    // A setting page (5, 6 or 7) is shown: it becomes the current sub-page.
    void SettingSubPageShown(int page);
    // The device runs this firmware, read back after an update: the header
    // and the setting sub-pages follow it.
    void FirmwareReadBack(const FirmwareVersion& running);
    void SubPageListOpened() { m_subPageListOpen = TRUE; }
    void SubPageListClosed() { m_subPageListOpen = FALSE; }
    // The next OK of a message box waits for the device; the hold is done.
    void NextConfirmHeld() { m_holdNextConfirm = TRUE; }
    void NextConfirmHoldDone() { m_holdNextConfirm = FALSE; }
    void UiLanguageChosen(int language) { m_uiLanguage = language; }
    void FirmwareLanguageChosen(const CString& englishName) { m_firmwareLanguage = englishName; }
    void ApplyToFirmwareLanguageChosen(BOOL apply) { m_applyToFirmwareLanguage = apply; }
    // A file dialog was left in this folder.
    void FolderUsed(const CString& folder) { m_currentPath = folder; }
    // A run's progress; ProgressCleared takes the bar away.
    void ProgressMade(int percent) { m_progressPercent = percent; }
    void ProgressCleared() { m_progressPercent = -1; }
    // The status line's texts are a failure (FALSE) or not, before the
    // window shows them.
    void StatusJudged(BOOL isNormal) { m_statusIsNormal = isNormal; }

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

    // Status line, kept in every UI language: the only way to set its texts.
    // SetBusyStatusTexts fills every language with the current page's
    // in-progress text and returns the one of the UI language; the window
    // shows a text with ShowStatusText.
    void SetStatusText(CString text, int language);
    CString GetStatusText() const;
    CString GetStatusText(int language) const;
    CString SetBusyStatusTexts();
    virtual void ShowStatusText(CString text, BOOL isError) = 0;

    // The frame around the page.
    virtual void UpdateControls() = 0;

    // A run the user waits for (a page's list loading, a recognition, a
    // download, a flashing, a settings write, a held OK, the welcome page's
    // update check) has started or has ended: the window is busy while any
    // run holds it and refuses the user's commands. Each start is ended once;
    // an end without a start is a fault of the program (RunFault.h). The
    // caller refreshes the controls after.
    virtual void RunStarted();
    virtual void RunEnded();
    // A hold on the window that RunEnded gives back, once, when it is given back.
    RunHold TakeHold();

    // The one owner of the window's runs: every run starts here and holds
    // the window through it (Runs.h).
    Runs& WindowRuns() { return m_runs; }

    // A recognition run of the recognition page has reported and its outcome
    // is shown: result is its RecognitionResult, announce the flag it was
    // started with.
    virtual void RecognitionEnded(int result, BOOL announce) = 0;

    // OK in a message box this window owns, after any hold and before the box
    // closes.
    virtual void MessageBoxConfirmed() = 0;

protected:
    // The state of a window just started: no page, no device, English.
    void ResetHostState();
    // The window's own device record, which it changes as it forgets or
    // picks a device.
    ConnectedDevice& WindowDevice() { return m_device; }

private:
    int m_page = PAGE_NONE;
    ConnectedDevice m_device;
    BOOL m_subPageListOpen = FALSE;
    BOOL m_holdNextConfirm = FALSE;
    int m_uiLanguage = UI_LANG_ENGLISH;
    BOOL m_applyToFirmwareLanguage = TRUE;
    CString m_firmwareLanguage;
    CString m_statusTexts[UI_LANG_COUNT];
    CString m_currentPath;
    int m_busyHolders = 0;
    BOOL m_statusIsNormal = TRUE;
    int m_progressPercent = -1;

    Runs m_runs{[this] { return TakeHold(); }};

    CBrush m_backgroundBrush{RGB(255, 255, 255)};
    CBrush m_alertBrush{RGB(255, 142, 0)};
};
