#include "flashing/WorkerFrame.h"

#include "device/HidTransport.h"
#include "flashing/FirmwarePackage.h"
#include "flashing/SettingsArchiveWriter.h"
#include "flashing/UpdateJob.h"
#include "flashing/WorkerContext.h"
#include "flashing/WorkerJobAccess.h"
#include "model/WizardPage.h"
#include "platform/core/Clock.h"
#include "platform/usb/HidHandle.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <algorithm>

namespace
{
// The archive hand-off: a first long pause, then a look every second.
constexpr DWORD ARCHIVE_NOTICE_FIRST_WAIT_MS = 5000;
constexpr DWORD ARCHIVE_NOTICE_POLL_MS = 1000;

void AwaitArchiveNoticeOk(const WorkerContext& context)
{
    {
        WorkerJobAccess job = WorkerJob();
        const bool waits = job.IsCurrent() && context.workerWaitsForOk;
        // What the worker waits on is set before the state that says it
        // waits: whoever sees the state sees the flag, and its OK clears it.
        if (waits)
            *context.workerWaitsForOk = TRUE;
        job->m_state = JOB_ARCHIVE_FAILED;
        if (!waits)
            return;
    }
    // Nothing is transferred yet: a stop ends the wait at the next look.
    if (!WorkerWait(ARCHIVE_NOTICE_FIRST_WAIT_MS))
        return;
    while (*context.workerWaitsForOk)
    {
        if (!WorkerWait(ARCHIVE_NOTICE_POLL_MS))
            return;
    }
}

// The model rule, the images of the rules' table inside the file with their
// digests, and at least the images the family reads.
BOOL PackageSuits(const FirmwarePackage& package, const PackageRules& rules, int productId)
{
    int modelCode = productId;
    if (rules.acceptsModelCode)
    {
        if (!rules.acceptsModelCode(package, productId))
            return FALSE;
        modelCode = package.GetModelCode();
    }
    // A package without an image has nothing to flash, whatever the family.
    return package.Verify(modelCode, rules.table) &&
           package.GetImageCount() >= std::max(rules.minimumImages, FIRMWARE_PACKAGE_MIN_IMAGES);
}

BOOL ArchiveSettings(const WorkerContext& context)
{
    return WriteSettingsArchive(context.device->m_productId, context.device->m_deviceSettings);
}

// After the archive step: the archive notice's OK sent the run on into the
// DFU road. Nothing of the worker's own road is done then, and nothing is
// written into the job: the page has written the DFU road's first texts.
BOOL HandsOverToDfuRoad()
{
    WorkerContext& context = RunContext();
    context.handedToDfuRoad = context.dfuRoadAsked && context.dfuRoadAsked->load();
    return context.handedToDfuRoad;
}
} // namespace

void ReportFlashFailure(const WorkerDetailText& detail, const char* tag, int number)
{
    const WorkerContext& context = RunContext();
    CString tagText = tag ? CString::Formatted(tag, number) : CString();
    WorkerJobAccess job = WorkerJob();
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        CString headline = GetTextPageFailed(context.page, context.device->m_deviceStatusWord, language);
        job->m_messages.Set(language, JoinFailureAndReason(headline, detail(language), language) + tagText);
    }
}

void SetProgressTexts(const WorkerDetailText& detail)
{
    const WorkerContext& context = RunContext();
    WorkerJobAccess job = WorkerJob();
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        CString headline = GetTextPageInProgress(context.page, context.device->m_deviceStatusWord, language);
        job->m_messages.Set(language,
                            detail ? CString::Formatted("%s %s", headline, detail(language)) : headline);
    }
}

void ReportToPage(FlashingReport report)
{
    const WorkerContext& context = RunContext();
    if (context.report)
        context.report(report, BoundRunNumber());
}

void EndWorkerFailed()
{
    // The report goes first: what the run found of the device goes with it,
    // so the page that sees m_done finds that too.
    WorkerJobAccess job = WorkerJob();
    if (job.IsCurrent())
        ReportToPage(FLASHING_REPORT_FAILURE_ENDED);
    job->m_done = TRUE;
}

BOOL FailWorker(const WorkerDetailText& detail, const char* tag, int number, BOOL setFailed)
{
    if (setFailed)
        WorkerJob()->m_failed = 1;
    ReportFlashFailure(detail, tag, number);
    EndWorkerFailed();
    return FALSE;
}

BOOL WorkerPreamble(FirmwarePackage& package, PackageReadState readState)
{
    PackageRules rules;
    rules.readState = readState;
    return WorkerPreamble(package, rules);
}

BOOL WorkerPreamble(FirmwarePackage& package, const PackageRules& rules)
{
    const WorkerContext& context = RunContext();
    if (rules.readState == STATE_BEFORE_OPENING)
        WorkerJob()->m_state = JOB_CHECKING_PACKAGE;
    const CString path = WorkerJob()->m_packagePath;
    if (!package.Read(path))
        return FailWorker(GetTextFirmwareCorrupted);
    WorkerJob()->m_state = JOB_CHECKING_PACKAGE;
    if (!PackageSuits(package, rules, context.device->m_productId))
        return FailWorker(GetTextFirmwareCorrupted);
    WorkerJob()->m_state = JOB_PACKAGE_VERIFIED;
    ArchiveSettingsWithHandOff();
    if (RunContext().handedToDfuRoad || StopsAtSafePoint())
        return FALSE;
    StartTransfer();
    WorkerJob()->m_state = JOB_FLASHING;
    return TRUE;
}

void ArchiveSettingsWithHandOff()
{
    const WorkerContext& context = RunContext();
    if (context.page == PAGE_FIRMWARE_UPDATE)
    {
        SetProgressTexts(GetTextAboutToMakeBackupFirmware);
        if (!ArchiveSettings(context))
            AwaitArchiveNoticeOk(context);
        if (HandsOverToDfuRoad())
            return;
    }
    SetProgressTexts(nullptr);
}

void StartTransfer()
{
    WorkerJobAccess job = WorkerJob();
    job->m_failed = 0;
    if (job.IsCurrent())
        ReportToPage(FLASHING_REPORT_TRANSFER_STARTING);
    job->m_waitTicks = 0;
    job->m_progressTicks = 0;
}

BOOL WorkerStopRequested()
{
    const std::atomic<bool>* stop = RunContext().stopRequested;
    return stop && *stop;
}

BOOL EndWorkerAtStop()
{
    return FailWorker(GetTextCannotUpdateFirmware);
}

BOOL StopsAtSafePoint()
{
    if (!WorkerStopRequested())
        return FALSE;
    EndWorkerAtStop();
    return TRUE;
}

BOOL WorkerWait(DWORD milliseconds)
{
    return SleepUnlessStopped(milliseconds, RunContext().stopRequested);
}

BOOL SettlesAtSafePoint(DWORD milliseconds)
{
    return WorkerWait(milliseconds) || EndWorkerAtStop();
}

void FinishWorker(BOOL holdButtonNotice)
{
    WorkerJobAccess job = WorkerJob();
    job->m_state = JOB_WAITING_FOR_DEVICE;
    if (holdButtonNotice)
        job->m_waitingForButton = TRUE;
    if (job.IsCurrent())
        ReportToPage(FLASHING_REPORT_DEVICE_STEPS_DONE);
}

HANDLE OpenDeviceWithAttempts(int productId, int attempts)
{
    for (int attempt = 0; attempt < attempts; ++attempt)
    {
        if (HANDLE handle = OpenHidDevice(productId))
            return handle;
        Sleep(WORKER_OPEN_PAUSE_MS);
    }
    return nullptr;
}

HANDLE OpenDeviceUnlessStopped(int productId, int attempts)
{
    for (int attempt = 0; attempt < attempts; ++attempt)
    {
        if (HANDLE handle = OpenHidDevice(productId))
            return handle;
        if (!WorkerWait(WORKER_OPEN_PAUSE_MS))
            break;
    }
    return nullptr;
}

void CloseWorkerHandle(HANDLE& handle)
{
    if (handle)
        CloseHandle(handle);
    handle = nullptr;
}

void ReportUpdateStalled()
{
    FailWorker(GetTextCannotGetStatus, "[26]", 0, TRUE);
}
