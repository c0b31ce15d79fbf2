// What a flashing worker thread needs of the main window and the update page,
// gathered in one place so that the worker does not depend on either window.
// The main window keeps one WorkerContext for the life of the program, fills
// it (and g_updateJob) right before BeginFlashing starts a worker, and points
// g_workerContext at it; nothing in it changes while the worker runs, because
// the main window stays busy for the whole run. The connected device is the
// main window's own: the worker reopens and closes its HID handles and writes
// its record in place, as the main window reads them after the run.
//
// The hooks run on the worker thread: the update page must make them safe to
// call from there (atomics, or a posted message that the page handles).
#pragma once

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

    // The main window's own members, used in place. The device's product id
    // is the one the package's model code must equal, its status word goes
    // into the page texts, its record into the settings archive.
    ConnectedDevice* device = nullptr;             // m_device
    std::atomic<BOOL>* workerWaitsForOk = nullptr; // m_workerWaitsForOk: set by the worker, cleared by OK

    // The update page. Each may be empty.
    // Flashing starts: m_statusNoticeCount := 0, m_awaitingFirstStatus := 1.
    std::function<void()> transferStarting;
    // A run ended as failed: m_autoStartUpdate := 0.
    std::function<void()> failureEnded;
    // The device steps are done: arm timer 205 (500 ms) unless it is armed,
    // keeping its id in m_timerId.
    std::function<void()> armDeviceBackTimer;

    // The serial-controller worker's extras; each may be null or empty.
    // The update page's own job, which takes the worker's percent also when
    // the restore page runs the update (null: the run's job).
    UpdateJob* updatePageJob = nullptr;
    // The restore page's job; the loader-finished flag goes to both pages' jobs.
    UpdateJob* restorePageJob = nullptr;
    // Keeps the log of the external loader run as the update page's m_processLog.
    std::function<void(const CString& log)> processLogWritten;
};

// The context of the run in progress; set with g_updateJob before the worker starts.
extern WorkerContext* g_workerContext;
