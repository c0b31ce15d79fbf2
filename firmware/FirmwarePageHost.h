// The main window as the firmware update and restore pages see it: besides
// what every page reaches (MainWindowHost), what one firmware page needs the
// other or the frame to do, the recognition's answer to an archived record,
// and what a flashing run reads of the window. CUpdaterDlg implements it
// with its own pages and controls.
#pragma once

#include "appservices/MainWindowHost.h"

#include <atomic>

class UpdateJob;

class FirmwarePageHost : public MainWindowHost
{
public:
    using MainWindowHost::MainWindowHost;

    // A flashing worker waits for the user's OK: the worker sets the flag
    // (through WorkerOkFlag, handed to its run), OK in a message box of this
    // window clears it.
    BOOL WorkerWaitsForOk() const { return m_workerWaitsForOk.load(); }
    void WorkerStartedWaitingForOk() { m_workerWaitsForOk = TRUE; }
    void WorkerOkGiven() { m_workerWaitsForOk = FALSE; }
    std::atomic<BOOL>& WorkerOkFlag() { return m_workerWaitsForOk; }

    // TRUE when the last recognition could not write the record it was given.
    virtual BOOL RecognitionRecordNotWritten() const = 0;
    // The restore page's backup has arrived: the update page flashes it with
    // the restore page's job and follows the run's progress.
    virtual void FlashDownloadedBackup(UpdateJob& job) = 0;
    // A run of the restore page has ended: the restore page lays out again.
    virtual void UpdateRestorePageControls() = 0;
    // What the recognition writes back after a restore: the archived settings,
    // with the device's own value (deviceSettings) where the archive held none.
    virtual const DeviceSettings& ArchivedSettingsToWriteBack(const DeviceSettings& deviceSettings) = 0;
    // The status line shows its text in the current UI language.
    virtual void ShowStatusLine() = 0;
    // ACTION is pressed once the window's queued messages before it are handled.
    virtual void PostActionClick() = 0;
    // The open sub-page list keeps the keyboard focus.
    virtual void FocusSubPageList() = 0;

private:
    std::atomic<BOOL> m_workerWaitsForOk{FALSE};
};
