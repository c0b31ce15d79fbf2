// What a flashing run needs of the main window and the update page, gathered
// in one place so that the run does not depend on either window. The update
// page fills one for each run it starts and hands it to the run (FlashingRun),
// which keeps its own copy and binds its thread to it; the worker reaches it
// through RunContext. The connected device is the run's own copy: the run
// reopens and closes its HID handles and writes what it finds into it, and
// hands that back through its reports (FlashingRun.h); no worker writes what
// the window reads.
//
// The run tells the page what happened through named reports: the run posts
// each one to the page's window (WM_APP_FLASHING_REPORT) with the run's number
// of its job, and the page acts on it on the user-interface thread.
#pragma once

#include "flashing/FlashingReport.h"
#include "model/ConnectedDevice.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

#include <atomic>
#include <functional>

class UpdateJob;

struct WorkerContext
{
    // Copies of the main window's fields at the start of the run.
    int page = 0;             // m_page: 3 update, 4 restore
    CString firmwareLanguage; // m_firmwareLanguage: English name of the chosen voice-prompt language
    int voicePromptLanguageCount =
        0; // entries of the update page's voice-prompt language list (control 1032)

    // The run's own device: its product id is the one the package's model
    // code must equal, its status word goes into the page texts, its record
    // into the settings archive.
    ConnectedDevice* device = nullptr;
    // The main window's own member, used in place.
    std::atomic<BOOL>* workerWaitsForOk = nullptr; // m_workerWaitsForOk: set by the worker, cleared by OK
    // The run's stop flag (the program ends); null: never asked. The worker
    // reads it at its safe points and in its waits outside a transfer
    // (WorkerFrame.h, StopsAtSafePoint and WorkerWait).
    const std::atomic<bool>* stopRequested = nullptr;

    // Set by the page when OK in the archive notice sends the run on into the
    // DFU road alone (null: never); the worker waiting for that OK then
    // leaves its road before the transfer and sets handedToDfuRoad.
    const std::atomic<bool>* dfuRoadAsked = nullptr;
    BOOL handedToDfuRoad = FALSE;

    // Where the run's reports go, with the run's number of its job; empty:
    // nowhere. A run sets it to post them to the page.
    std::function<void(FlashingReport report, unsigned runNumber)> report;

    // The serial-controller worker's extras; each may be null or empty.
    // The update page's own job, which takes the worker's percent also when
    // the restore page runs the update (null: the run's job).
    UpdateJob* updatePageJob = nullptr;
    // The restore page's job; the loader-finished flag goes to both pages' jobs.
    UpdateJob* restorePageJob = nullptr;
    // Keeps the log of the external loader run as the update page's m_processLog.
    std::function<void(const CString& log)> processLogWritten;
};
