// The start of flashing, a member of the update page also when the restore
// page starts it: the run's context, the common start of the run, then a
// flashing run on its own thread with the job of the page that asked for it
// and a copy of the window's device, started through the window's runs
// owner; the run's reports, with what the run found of the device, the run
// handed back once its job and its thread have ended, and the checks of the
// flashing engine that the page's timers call.
#include "firmware/CDialogFirmwareUpdate.h"

#include "appservices/CDialogMessageBox.h"
#include "firmware/FirmwarePageHost.h"
#include "flashing/DfuRoadChecks.h"
#include "flashing/FlashingFamily.h"
#include "flashing/FlashingRun.h"
#include "flashing/WorkerContext.h"
#include "flashing/WorkerFrame.h"
#include "flashing/WorkerJobAccess.h"
#include "platform/core/CSingleLock.h"
#include "text/TextFunctions.h"

#include <utility>

namespace
{
// How often the page looks whether the engines let go mid-step have finished.
constexpr UINT ENGINES_END_LOOK_MS = 100;
} // namespace

WorkerContext CDialogFirmwareUpdate::MakeWorkerContext()
{
    FirmwarePageHost& main = Main();
    WorkerContext context;
    context.page = main.Page();
    context.firmwareLanguage = main.FirmwareLanguage();
    context.voicePromptLanguageCount = m_voicePromptLanguageCombo.GetCount();
    context.workerWaitsForOk = &main.WorkerOkFlag();
    // The serial-controller worker puts its percent into this page's job also
    // on a restore, and its loader-finished flag into both pages' jobs.
    context.updatePageJob = &m_job;
    context.restorePageJob = m_restoreJob;
    // On the worker's thread: the log is kept under its lock.
    context.processLogWritten = [this](const CString& log)
    {
        CSingleLock lock(&m_processLogLock, TRUE);
        m_processLog = log;
    };
    return context;
}

void CDialogFirmwareUpdate::BeginFlashing(UpdateJob& job)
{
    // A restore run starts here, not through StartRun: its wait at 98 percent starts afresh too.
    m_finishTicks = 0;
    if (RestartsIntoDfuMode(Main().Device().m_productId))
    {
        BeginWaitCursor();
        m_restartWaitCursor = TRUE;
    }
    StartFlashingRunOf(job, FlashingRun::ROAD_OF_FAMILY);
}

void CDialogFirmwareUpdate::BeginDfuFlashing(UpdateJob& job)
{
    StartFlashingRunOf(job, FlashingRun::ROAD_DFU_ALONE);
}

BOOL CDialogFirmwareUpdate::MayClaimHeadsetAndJob(UpdateJob& job)
{
    const Runs& runs = Main().WindowRuns();
    return !runs.Stopping() && !runs.IsClaimed(RunClaim{true, &job});
}

void CDialogFirmwareUpdate::StartFlashingRunOf(UpdateJob& job, int road)
{
    if (MayClaimHeadsetAndJob(job))
    {
        auto run = std::make_unique<FlashingRun>(job, Main().Device(), MakeWorkerContext(), GetSafeHwnd(),
                                                 static_cast<FlashingRun::Road>(road));
        // The run owns the device's handles until it hands them back at its
        // end; one the owner refuses closes them as it goes.
        Main().DeviceHandlesTaken();
        {
            // The first texts and flags on the window's thread, which also
            // closes the job's notice, before the run's thread writes.
            WorkerRunBinding bound(job, run->Context());
            StartFlashingRun();
        }
        // The run works on the headset and the job, and holds the window
        // until the page hands it back.
        if (FlashingRun* started = Main().WindowRuns().Start(std::move(run), RunClaim{true, &job}, true))
        {
            m_flashingRun = started;
            m_flashingRunEndReported = FALSE;
            return;
        }
    }
    {
        // Refused: the failure in the run's name, with the window's thread's own context.
        ConnectedDevice device = Main().Device();
        WorkerContext context = MakeWorkerContext();
        context.device = &device;
        WorkerRunBinding bound(job, context);
        ReportFlashFailure(GetTextCannotUpdateFirmware);
    }
    job.m_done = TRUE;
    m_offerAccepted = FALSE;
    EndRestartWaitCursor();
}

FlashingRun* CDialogFirmwareUpdate::RunWaitingAtArchiveNotice(UpdateJob& job)
{
    FirmwarePageHost& main = Main();
    if (!m_flashingRun || !main.WorkerWaitsForOk() || job.m_state != JOB_ARCHIVE_FAILED ||
        &m_flashingRun->Job() != &job)
        return nullptr;
    CSingleLock lock(&job.RunLock(), TRUE);
    return job.RunNumber() == m_flashingRun->RunNumber() ? m_flashingRun : nullptr;
}

void CDialogFirmwareUpdate::HandRunToDfuRoad(FlashingRun& run)
{
    // StartDfuUpdate's steps on the job the run already works on, and with
    // the hold it already has; the worker still waits for the OK, so these
    // writes come before any of its own.
    UpdateJob& job = run.Job();
    PrepareRun();
    NoteWhatIsSent();
    // This OK is the notice's own, still being handled: the notice is kept
    // apart until the handler has returned, not closed here.
    m_answeredNotice.reset(job.TakePopup());
    {
        WorkerRunBinding bound(job, run.Context());
        StartFlashingRun();
    }
    run.GoOnIntoDfuRoad();
    UpdateBothControls();
    SetTimer(UPDATE_TIMER_PROGRESS, 1000);
}

BOOL CDialogFirmwareUpdate::IsReportOfCurrentRun(LPARAM runNumber)
{
    // The page follows the current job; a run works on it (the window stays
    // busy, so the page does not change), and its number changes once the
    // page has ended the run.
    UpdateJob& job = CurrentJob();
    CSingleLock lock(&job.RunLock(), TRUE);
    return job.RunNumber() == static_cast<unsigned>(runNumber);
}

LRESULT CDialogFirmwareUpdate::OnFlashingReport(WPARAM report, LPARAM runNumber)
{
    if (report == FLASHING_REPORT_RUN_ENDED)
    {
        TakeDeviceBackFromRun(runNumber);
        FlashingRunEnded(runNumber);
        return 0;
    }
    if (!IsReportOfCurrentRun(runNumber))
        return 0;
    // The window learns what the run found as the run's device steps end,
    // and after a restart into DFU mode; meanwhile the window's device, and
    // with it the progress rule, stays the one the run started with.
    if (report != FLASHING_REPORT_TRANSFER_STARTING)
        TakeFoundDevice(runNumber);
    switch (report)
    {
    case FLASHING_REPORT_TRANSFER_STARTING:
        m_waitNoticeCount = 0;
        m_progressAllowed = TRUE;
        break;
    case FLASHING_REPORT_FAILURE_ENDED:
        m_offerAccepted = FALSE;
        EndRestartWaitCursor();
        break;
    case FLASHING_REPORT_DEVICE_STEPS_DONE:
        ArmDeviceBackTimer();
        break;
    case FLASHING_REPORT_RESTART_ENDED:
        EndRestartWaitCursor();
        break;
    case FLASHING_REPORT_DFU_DEVICES_LISTED:
        // The latest run listed them; the report is of the current run. The
        // preparing phase's progress counts from the engines' start, as it
        // did when the start held the window through the run's pause.
        if (m_flashingRun)
        {
            CurrentJob().m_waitTicks = 0;
            CurrentJob().m_progressTicks = 0;
            StartDfuEngines(CurrentJob(), m_flashingRun->DfuDeviceNames());
        }
        break;
    default:
        break;
    }
    return 0;
}

FlashingRun* CDialogFirmwareUpdate::FlashingRunOf(UpdateJob& job, unsigned runNumber) const
{
    return m_flashingRun && &m_flashingRun->Job() == &job && m_flashingRun->RunNumber() == runNumber
               ? m_flashingRun
               : nullptr;
}

void CDialogFirmwareUpdate::TakeFoundDevice(LPARAM runNumber)
{
    // Once the run has handed the device back, the window's device is the one
    // that counts: what the page learns later (a device check) is not undone.
    FlashingRun* run = FlashingRunOf(CurrentJob(), static_cast<unsigned>(runNumber));
    if (run && !run->HandedBack())
        Main().DeviceFoundByRun(run->FoundDevice(), FALSE);
}

void CDialogFirmwareUpdate::TakeDeviceBackFromRun(LPARAM runNumber)
{
    // A run the page has ended since (a stall, the end of a failed job) keeps
    // its handles, which it closes: the window may have gone on without it.
    if (!IsReportOfCurrentRun(runNumber))
        return;
    FlashingRun* run = FlashingRunOf(CurrentJob(), static_cast<unsigned>(runNumber));
    if (run && !run->HandedBack())
        Main().DeviceFoundByRun(run->HandHandlesBack(), TRUE);
}

BOOL CDialogFirmwareUpdate::HandsDeviceBackLater(UpdateJob& job) const
{
    const FlashingRun* run = FlashingRunOf(job, job.RunNumber());
    return run && !run->HandedBack();
}

void CDialogFirmwareUpdate::FlashingRunEnded(LPARAM runNumber)
{
    if (!m_flashingRun || m_flashingRun->RunNumber() != static_cast<unsigned>(runNumber))
        return;
    m_flashingRunEndReported = TRUE;
    LetFlashingRunGo();
    // A run that went on after its job had ended gave the window back now.
    if (!m_flashingRun)
        UpdateControlsAfterRun();
}

void CDialogFirmwareUpdate::LetFlashingRunGo()
{
    if (m_flashingRun)
    {
        UpdateJob& job = m_flashingRun->Job();
        CSingleLock lock(&job.RunLock(), TRUE);
        if (!m_flashingRunEndReported || job.RunNumber() == m_flashingRun->RunNumber())
            return;
    }
    // An engine's session let go mid-step finishes the headset first (the
    // rest of the image and its manifestation, or the way back to run mode):
    // until then the run keeps its claim on the headset and the window.
    if (m_flashingRun && EnginesFinishing())
    {
        SetTimer(UPDATE_TIMER_ENGINES_END, ENGINES_END_LOOK_MS);
        return;
    }
    KillTimer(UPDATE_TIMER_ENGINES_END);
    // After a failure the held key's check takes the window before the run
    // gives it back: nothing else starts on the headset in between.
    RunHold bridge = m_flashingRun && m_heldKeyPending ? Main().TakeHold() : RunHold();
    if (FlashingRun* ended = std::exchange(m_flashingRun, nullptr))
        Main().WindowRuns().Ended(ended);
    StartPendingHeldKey();
}

void CDialogFirmwareUpdate::EndFlashingRuns()
{
    // The window's end: a run still going is asked to stop at its safe point
    // (a worker waiting for the user's OK gives way to the stop) and waited
    // for, as the job it writes goes with the page. The runs' owner gives
    // its hold back as the window goes.
    if (FlashingRun* run = std::exchange(m_flashingRun, nullptr))
    {
        run->RequestStop();
        run->Join();
    }
}

void CDialogFirmwareUpdate::EndRestartWaitCursor()
{
    if (!m_restartWaitCursor)
        return;
    m_restartWaitCursor = FALSE;
    EndWaitCursor();
}

BOOL CDialogFirmwareUpdate::HasNewerFirmware()
{
    FirmwarePageHost& main = Main();
    return ::HasNewerFirmware(main.Device().m_productId, main.Device().m_deviceSettings, OfferedVersion());
}

void CDialogFirmwareUpdate::ReportUpdateStalled()
{
    UpdateJob& job = CurrentJob();
    {
        // In the run's name, on its job, with the window's thread's own context.
        ConnectedDevice device = Main().Device();
        WorkerContext context = MakeWorkerContext();
        context.device = &device;
        WorkerRunBinding bound(job, context);
        ::ReportUpdateStalled();
    }
    m_offerAccepted = FALSE;
    // The run is asked to stop at its next safe point; nothing it writes from
    // now on reaches the job, and the window stays busy (the run's hold)
    // until it has reported its end.
    if (m_flashingRun && &m_flashingRun->Job() == &job)
        m_flashingRun->RequestStop();
    job.EndRun();
}
