// The main window as the firmware update and restore pages see it: besides
// what every page reaches (MainWindowHost), the two firmware pages, which
// read each other's job, the recognition's answer to an archived record, the
// frame controls they drive, and what a flashing worker reads of the window.
// CUpdaterDlg implements it.
#pragma once

#include "appservices/MainWindowHost.h"
#include "flashing/WorkerContext.h"

#include <atomic>

class CButton;
class CDialogFirmwareRestore;
class CDialogFirmwareUpdate;
class CListBox;
class CStatic;

class FirmwarePageHost : public MainWindowHost
{
public:
    using MainWindowHost::MainWindowHost;

    // What a flashing worker reads of this window and the update page; filled
    // by CDialogFirmwareUpdate::BeginFlashing before each run.
    WorkerContext m_workerContext;
    // Set by a flashing worker that waits for the user's OK; cleared by OK in a
    // message box of this window.
    std::atomic<BOOL> m_workerWaitsForOk{FALSE};

    virtual CDialogFirmwareUpdate& UpdatePage() = 0;
    virtual CDialogFirmwareRestore& RestorePage() = 0;
    // TRUE when the last recognition could not write the record it was given.
    virtual BOOL RecognitionRecordNotWritten() const = 0;
    // The frame's status line, action button and sub-page list.
    virtual CStatic& StatusTextControl() = 0;
    virtual CButton& ActionButton() = 0;
    virtual CListBox& SubPageList() = 0;
};

// The main window of a firmware page; null when the page does not sit in the
// main window's page area.
FirmwarePageHost* GetFirmwarePageHost(const CWnd* page);
