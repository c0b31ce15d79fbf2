// The start of flashing, a member of the update page also when the restore
// page starts it: the run's context, the common start of the run, then a
// flashing run on its own thread with the job of the page that asked for it
// and a copy of the window's device; the run's reports, with what the run
// found of the device, and the checks of the flashing engine that the page's
// timers call.
#include "firmware/CDialogFirmwareUpdate.h"

#include "firmware/FirmwarePageHost.h"
#include "flashing/DfuRoadChecks.h"
#include "flashing/FlashingFamily.h"
#include "flashing/FlashingRun.h"
#include "flashing/WorkerContext.h"
#include "flashing/WorkerFrame.h"
#include "flashing/WorkerJobAccess.h"
#include "platform/core/CSingleLock.h"
#include "text/TextFunctions.h"

#include <algorithm>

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

void CDialogFirmwareUpdate::StartFlashingRunOf(UpdateJob& job, int road)
{
    LetEndedRunsGo();
    auto run = std::make_unique<FlashingRun>(job, Main().Device(), MakeWorkerContext(), GetSafeHwnd(),
                                             static_cast<FlashingRun::Road>(road));
    // The run owns the device's handles until it hands them back at its end.
    Main().DeviceHandlesTaken();
    {
        // The first texts and flags on the window's thread, which also closes the job's notice.
        WorkerRunBinding bound(job, run->Context());
        StartFlashingRun();
        if (run->Start())
        {
            m_flashingRuns.push_back(std::move(run));
            return;
        }
        ReportFlashFailure(GetTextCannotUpdateFirmware);
        job.m_done = TRUE;
    }
    m_offerAccepted = FALSE;
    EndRestartWaitCursor();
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
        LetEndedRunsGo();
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
        if (!m_flashingRuns.empty())
        {
            CurrentJob().m_waitTicks = 0;
            CurrentJob().m_progressTicks = 0;
            StartDfuEngines(CurrentJob(), m_flashingRuns.back()->DfuDeviceNames());
        }
        break;
    default:
        break;
    }
    return 0;
}

FlashingRun* CDialogFirmwareUpdate::FlashingRunOf(UpdateJob& job, unsigned runNumber) const
{
    for (const std::unique_ptr<FlashingRun>& run : m_flashingRuns)
    {
        if (&run->Job() == &job && run->RunNumber() == runNumber)
            return run.get();
    }
    return nullptr;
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

void CDialogFirmwareUpdate::LetEndedRunsGo()
{
    // A run whose thread has ended is joined at once; one that still goes on
    // (after the page reported it stalled) stays until it ends.
    m_flashingRuns.erase(std::remove_if(m_flashingRuns.begin(), m_flashingRuns.end(),
                                        [](const std::unique_ptr<FlashingRun>& run)
                                        { return !run->IsRunning(); }),
                         m_flashingRuns.end());
}

void CDialogFirmwareUpdate::EndFlashingRuns()
{
    // All are asked first, so that their ways to their safe points overlap;
    // a worker waiting for the user's OK gives way to the stop.
    for (const std::unique_ptr<FlashingRun>& run : m_flashingRuns)
        run->RequestStop();
    for (const std::unique_ptr<FlashingRun>& run : m_flashingRuns)
        run->Join();
    m_flashingRuns.clear();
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
    // The worker is not told and goes on: nothing it writes from now on reaches the job.
    job.EndRun();
}
