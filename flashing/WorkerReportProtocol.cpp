#include "flashing/WorkerReportProtocol.h"

#include "flashing/FirmwarePackage.h"
#include "flashing/ReportImageTransfer.h"
#include "flashing/UpdateJob.h"
#include "flashing/WorkerContext.h"
#include "flashing/WorkerFrame.h"
#include "flashing/WorkerJobAccess.h"
#include "platform/core/Clock.h"
#include "text/TextFunctions.h"

namespace
{
// How a failed step is reported: its tag (filled with the image's type) and
// whether it marks the run as failed.
struct StepReport
{
    const char* tag;
    BOOL setFailed;
};

// What tells the two families apart.
struct ReportFamilyRules
{
    ReportAnswerMode mode;
    BOOL (*checksVersion)(const FirmwarePackageImage& image);
    BYTE (*selector)(const FirmwarePackageImage& image);
    int reopenAttempts;
    StepReport version;
    StepReport steps[REPORT_STEP_CHECK + 1]; // by ReportTransferStep
};

constexpr int TYPE_ALWAYS_WRITTEN = 3;
constexpr DWORD TARGET_VERSION_CHECKED = 1;
const char* const OPEN_FAILED_TAG = "[13][ai]";

// clang-format off
const ReportFamilyRules g_reportRules = {
    REPORT_ANSWERS_FIXED,
    [](const FirmwarePackageImage& image) -> BOOL { return image.type != TYPE_ALWAYS_WRITTEN; },
    [](const FirmwarePackageImage& image) { return static_cast<BYTE>(image.type); },
    REPORT_WORKER_REOPEN_ATTEMPTS,
    {"[20][ai][%d]", FALSE},
    {
        {"", FALSE},                                    // REPORT_STEP_DONE
        {"[20][ai][%d]", FALSE},                        // REPORT_STEP_VERSION
        {"[0][mirta][%d]", FALSE},                      // REPORT_STEP_START
        {"[1][mirta][%d]", FALSE},                      // REPORT_STEP_SEND
        {"[2][mirta][%d]", FALSE},                      // REPORT_STEP_DATA_ANSWER
        {"[60][crc][%d]_Write CRC Check Fail", FALSE},  // REPORT_STEP_CRC
        {"[verify][MIRTA][%d]_Verify All Fail", FALSE}, // REPORT_STEP_VERIFY
        {"[run loader][MIRTA][%d]", TRUE},              // REPORT_STEP_FINISH
        {"[5][ai][%d]", TRUE},                          // REPORT_STEP_REOPEN
        {"[dfu][MIRTA][%d]", TRUE},                     // REPORT_STEP_CHECK
    },
};

const ReportFamilyRules g_tableReportRules = {
    REPORT_ANSWERS_TABLE,
    [](const FirmwarePackageImage& image) -> BOOL { return image.target == TARGET_VERSION_CHECKED; },
    [](const FirmwarePackageImage&) { return BYTE{0}; },
    TABLE_REPORT_WORKER_REOPEN_ATTEMPTS,
    {"[20][ai][%d]", FALSE},
    {
        {"", FALSE},                                    // REPORT_STEP_DONE
        {"[20][ai][%d]", FALSE},                        // REPORT_STEP_VERSION
        {"[0][ai][%d]", FALSE},                         // REPORT_STEP_START
        {"[1][ai][%d]", FALSE},                         // REPORT_STEP_SEND (table answers fail as data answers)
        {"[1][ai][%d]", FALSE},                         // REPORT_STEP_DATA_ANSWER
        {"[1][ai][%d]_Write CRC Check Fail", FALSE},    // REPORT_STEP_CRC
        {"[1][ai][%d]_Verify All Fail", FALSE},         // REPORT_STEP_VERIFY
        {"[4][ai][%d]", TRUE},                          // REPORT_STEP_FINISH
        {"[5][ai][%d]", TRUE},                          // REPORT_STEP_REOPEN
        {"[6][ai][%d]", FALSE},                         // REPORT_STEP_CHECK
    },
};
// clang-format on

// A failed step of one image: how to report it and the image's type.
struct ImageFailure
{
    const StepReport* report = nullptr;
    int type = 0;
};

// One entry: the version check where the rules ask for it, the transfer,
// then the restart on a fresh handle. FALSE with the failure filled in.
BOOL FlashImage(HANDLE& handle, const ReportFamilyRules& rules, const FirmwarePackage& package,
                const FirmwarePackageImage& image, ImageFailure& failure)
{
    failure.type = image.type;
    if (rules.checksVersion(image))
    {
        ReportImageVersion version = ReportImageIsCurrent(handle, rules.mode, image);
        if (version == REPORT_IMAGE_VERSION_FAILED)
            failure.report = &rules.version;
        if (version != REPORT_IMAGE_DIFFERS)
            return failure.report == nullptr;
    }
    ReportTransferStep step = SendImageOverReports(handle, rules.mode, package, image, rules.selector(image));
    if (step == REPORT_STEP_DONE)
    {
        RunContext().device->CloseHidHandles();
        CloseWorkerHandle(handle);
        step = AwaitReportRestart(handle, rules.mode, RunContext().device->m_productId, rules.reopenAttempts);
    }
    if (step != REPORT_STEP_DONE)
        failure.report = &rules.steps[step];
    return failure.report == nullptr;
}

BOOL FlashImages(HANDLE& handle, const ReportFamilyRules& rules, const FirmwarePackage& package,
                 ImageFailure& failure)
{
    for (int index = 0; index < package.GetImageCount(); ++index)
    {
        FirmwarePackageImage image;
        package.GetImage(index, PACKAGE_TABLE_B, image);
        if (!FlashImage(handle, rules, package, image, failure))
            return FALSE;
    }
    return TRUE;
}

UINT RunReportWorker(const ReportFamilyRules& rules)
{
    FirmwarePackage package;
    if (!WorkerPreamble(package))
        return 0;
    {
        WorkerJobAccess job = WorkerJob();
        job->m_waitingForButton = FALSE;
        job->m_oneButtonPrompt = FALSE;
    }
    RunContext().device->CloseHidHandles();
    Sleep(REPORT_WORKER_FIRST_OPEN_PAUSE_MS);
    HANDLE handle =
        OpenDeviceWithAttempts(RunContext().device->m_productId & 0xFFFF, REPORT_WORKER_OPEN_ATTEMPTS);
    if (!handle)
    {
        FailWorker(GetTextCannotGetStatus, OPEN_FAILED_TAG, 0, TRUE);
        return 0;
    }
    ImageFailure failure;
    BOOL flashed = FlashImages(handle, rules, package, failure);
    // The handle is closed before the page can see the end.
    CloseWorkerHandle(handle);
    if (flashed)
        FinishWorker(FALSE);
    else
        FailWorker(GetTextCannotGetStatus, failure.report->tag, failure.type, failure.report->setFailed);
    return 0;
}
} // namespace

UINT HidReportUpdateThreadProc(LPVOID)
{
    return RunReportWorker(g_reportRules);
}

UINT HidTableReportUpdateThreadProc(LPVOID)
{
    return RunReportWorker(g_tableReportRules);
}
