/*
 * Carries out the loader-product stage and turns each step's outcome into a LoaderStageFailure,
 * which FailLoaderStage reports. EnterLoaderProduct fills loader, FlashLoaderImage replaces it
 * with the restarted loader, ReturnToRunProduct closes it and fills run, and SendLoaderMainImage
 * works on run. Each step reopens handles because the device restarts between steps.
 */
#include "flashing/LoaderProductStage.h"

#include "device/HidTransport.h"
#include "flashing/HidImageCycle.h"
#include "flashing/ReportImageTransfer.h"
#include "flashing/WorkerContext.h"
#include "flashing/WorkerFrame.h"
#include "flashing/WorkerJobAccess.h"
#include "platform/core/Clock.h"
#include "text/TextFunctions.h"

namespace
{
constexpr BYTE CMD_ENTER_LOADER = 18;
constexpr BYTE CMD_RESTART_AS_LOADER = 15;
constexpr int RESULT_BYTE = 3;

// Maps a step of the HID image cycle to its tag. Only the start step's tag comes from the caller,
// and only the activation and restart steps mark the run failed. Values outside the enum fall back
// to the start tag.
LoaderStageFailure CycleStepFailure(HidCycleStep step, const char* startTag)
{
    switch (step)
    {
    case HID_CYCLE_DONE:
        return {};
    case HID_CYCLE_START:
        return {startTag, FALSE};
    case HID_CYCLE_DATA:
        return {"[1][qb]", FALSE};
    case HID_CYCLE_DATA_STATUS:
        return {"[2][qb]", FALSE};
    case HID_CYCLE_END:
        return {"[3][qb]", FALSE};
    case HID_CYCLE_ACTIVATE:
        return {"[4][qb]", TRUE};
    case HID_CYCLE_RESTART:
        return {"[5][qb]", TRUE};
    case HID_CYCLE_CHECK:
        return {"[6][qb]", FALSE};
    }
    return {startTag, FALSE};
}

// Sends a bare command, with byte 0 = 1 and byte 1 = command, and leaves the answer in answer for
// the caller.
BOOL Exchange(HANDLE& handle, BYTE command, HidCommandResponse& answer)
{
    HidCommandRequest request{};
    request[0] = 1;
    request[1] = command;
    return HidExchange(handle, request, answer);
}
} // namespace

LoaderStageFailure GetLoaderReportFailure(ReportTransferStep step)
{
    // Version and start failures share one tag, and so do send and data-answer failures. Only the
    // finish and reopen failures mark the run failed.
    switch (step)
    {
    case REPORT_STEP_DONE:
        return {};
    case REPORT_STEP_VERSION:
    case REPORT_STEP_START:
        return {"[0][ai][%d]", FALSE};
    case REPORT_STEP_SEND:
    case REPORT_STEP_DATA_ANSWER:
        return {"[1][ai][%d]", FALSE};
    case REPORT_STEP_CRC:
        return {"[1][ai][%d]_Write CRC Check Fail", FALSE};
    case REPORT_STEP_VERIFY:
        return {"[1][ai][%d]_Verify All Fail", FALSE};
    case REPORT_STEP_FINISH:
        return {"[4][ai][%d]", TRUE};
    case REPORT_STEP_REOPEN:
        return {"[5][ai][%d]", TRUE};
    case REPORT_STEP_CHECK:
        return {"[6][ai][%d]", FALSE};
    }
    return {"[0][ai][%d]", FALSE};
}

LoaderStageFailure EnterLoaderProduct(HANDLE& loader)
{
    // The commands go to the main device's own HID handle. loader is filled only at the end.
    HANDLE& device = RunContext().device->m_hidHandle;
    HidCommandResponse answer{};
    if (!Exchange(device, CMD_ENTER_LOADER, answer))
        return {"[01][qm]", TRUE};
    // Byte 3 of the answer to command 18 is its result. Any value other than 0 is a refusal, and
    // command 15 is then not sent.
    if (answer[RESULT_BYTE] != 0)
        return {"[02][qm]", TRUE};
    if (!Exchange(device, CMD_RESTART_AS_LOADER, answer))
        return {"[6][qm]", TRUE};
    // The pause lets the device drop off and come back as the loader before the first open
    // attempt.
    Sleep(LOADER_STAGE_SWITCH_PAUSE_MS);
    loader = OpenDeviceWithAttempts(LOADER_STAGE_PRODUCT_ID, LOADER_STAGE_OPEN_ATTEMPTS);
    if (!loader)
        return {"[7][50]", TRUE};
    return {};
}

LoaderStageFailure FlashLoaderImage(HANDLE& loader, const FirmwarePackage& package,
                                    const FirmwarePackageImage& image)
{
    ReportTransferStep step = SendImageOverReports(loader, REPORT_ANSWERS_TABLE, package, image, 0);
    if (step == REPORT_STEP_DONE)
    {
        // The loader restarts after the finish command, so its handle is closed before
        // AwaitReportRestart writes the reopened one into loader. A failed transfer leaves loader
        // open.
        CloseWorkerHandle(loader);
        step = AwaitReportRestart(loader, REPORT_ANSWERS_TABLE, LOADER_STAGE_PRODUCT_ID,
                                  LOADER_STAGE_OPEN_ATTEMPTS);
    }
    return GetLoaderReportFailure(step);
}

LoaderStageFailure ReturnToRunProduct(HANDLE& loader, HANDLE& run)
{
    // The loader and all of the main device's handles are closed before the pause. The run product
    // is then opened under the device's own product id.
    CloseWorkerHandle(loader);
    RunContext().device->CloseHidHandles();
    Sleep(LOADER_STAGE_SWITCH_PAUSE_MS);
    run = OpenDeviceWithAttempts(RunContext().device->m_productId, LOADER_STAGE_OPEN_ATTEMPTS);
    if (!run)
        return {"[10][qb]", TRUE};
    return {};
}

LoaderStageFailure SendLoaderMainImage(HANDLE& run, const FirmwarePackage& package,
                                       const FirmwarePackageImage& image, const char* startTag)
{
    const BYTE* data = package.GetImageData(image);
    // An image whose data the package cannot give fails the same way a failed start would.
    if (!data)
        return {startTag, FALSE};
    HidCycleStep step = SendAndActivateImage(run, data, image.length, 0, FALSE);
    // The restart and check run only after the image was sent and activated.
    if (step == HID_CYCLE_DONE)
        step = RestartAndCheck(run, RunContext().device->m_productId, LOADER_MAIN_RESTART_WAIT_MS);
    return CycleStepFailure(step, startTag);
}

void FailLoaderStage(const LoaderStageFailure& failure, int loaderType)
{
    FailWorker(GetTextCannotGetStatus, failure.tag, loaderType, failure.setFailed);
}
