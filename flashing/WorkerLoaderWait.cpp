#include "flashing/WorkerLoaderWait.h"

#include "device/VoicePromptLanguageWriter.h"
#include "flashing/FirmwarePackage.h"
#include "flashing/FlashingUtilities.h"
#include "flashing/HidImageTransfer.h"
#include "flashing/LoaderProductStage.h"
#include "flashing/ReportImageTransfer.h"
#include "flashing/WorkerContext.h"
#include "flashing/WorkerFrame.h"
#include "flashing/WorkerJobAccess.h"
#include "platform/core/Clock.h"
#include "text/TextFunctions.h"

namespace
{
using LoaderWaitFailure = LoaderStageFailure;

const LoaderWaitFailure LOADER_NOT_FOUND = {"[7][50]", TRUE};
const LoaderWaitFailure DEVICE_ACTIVATE = {"[4][50]", TRUE};
const LoaderWaitFailure DEVICE_NOT_BACK = {"[5][50]", TRUE};

LoaderWaitFailure GetDeviceFailure(HidTransferStep step)
{
    switch (step)
    {
    case HID_STEP_DONE:
    case HID_STEP_START:
    case HID_STEP_READY_POLL:
        return {"[0][50]", FALSE};
    case HID_STEP_BLOCK_WRITE:
        return {"[1][50]", FALSE};
    case HID_STEP_BLOCK_ANSWER:
        return {"[2][50]", FALSE};
    case HID_STEP_END:
        return {"[3][50]", FALSE};
    case HID_STEP_ACTIVATE:
        return DEVICE_ACTIVATE;
    }
    return {"[0][50]", FALSE};
}

// The handles a run opens, closed at either end.
struct LoaderWaitHandles
{
    HANDLE loader = nullptr;
    HANDLE reopened = nullptr;

    ~LoaderWaitHandles()
    {
        CloseWorkerHandle(loader);
        CloseWorkerHandle(reopened);
    }
};

// Waits for the loader product, writes its image, waits for its restart and checks it.
BOOL FlashLoader(HANDLE& loader, const FirmwarePackage& package, const FirmwarePackageImage& image,
                 LoaderWaitFailure& failure)
{
    loader = OpenDeviceWithAttempts(LOADER_PRODUCT_ID, LOADER_WAIT_OPEN_ATTEMPTS);
    if (!loader)
    {
        failure = LOADER_NOT_FOUND;
        return FALSE;
    }
    ReportTransferStep step = SendImageOverReports(loader, REPORT_ANSWERS_TABLE, package, image, 0);
    if (step == REPORT_STEP_DONE)
    {
        CloseWorkerHandle(loader);
        step = AwaitReportRestart(loader, REPORT_ANSWERS_TABLE, LOADER_PRODUCT_ID, LOADER_WAIT_OPEN_ATTEMPTS);
    }
    if (step == REPORT_STEP_DONE)
        return TRUE;
    failure = GetLoaderReportFailure(step);
    return FALSE;
}

// The images before the loader's go to the device; activation when one of type 0 went.
BOOL FlashDevice(const FirmwarePackage& package, LoaderWaitFailure& failure)
{
    HANDLE& device = RunContext().device->m_hidHandle;
    BOOL typeZeroSent = FALSE;
    for (int index = 0; index < package.GetImageCount() && index != LOADER_WAIT_LOADER_IMAGE; ++index)
    {
        FirmwarePackageImage image;
        package.GetImage(index, PACKAGE_TABLE_B, image);
        HidTransferStep step = SendImageOverCommands(device, device, package, image, typeZeroSent);
        if (step != HID_STEP_DONE)
        {
            failure = GetDeviceFailure(step);
            return FALSE;
        }
    }
    if (typeZeroSent && ActivateImages(device) != HID_STEP_DONE)
    {
        failure = DEVICE_ACTIVATE;
        return FALSE;
    }
    return TRUE;
}

// The settle, the device opened again and its voice-prompt language set.
BOOL ReopenAndSetLanguage(HANDLE& reopened, LoaderWaitFailure& failure)
{
    const WorkerContext& context = RunContext();
    if (WorkerWait(LOADER_WAIT_SETTLE_MS))
        reopened = OpenDeviceUnlessStopped(context.device->m_productId, LOADER_WAIT_OPEN_ATTEMPTS);
    if (!reopened)
    {
        failure = DEVICE_NOT_BACK;
        return FALSE;
    }
    // With one language or none on offer, there is no choice to apply.
    if (context.voicePromptLanguageCount >= 2)
        SetVoicePromptLanguage(reopened, VoicePromptLanguageFromName(context.firmwareLanguage));
    return TRUE;
}
} // namespace

UINT HidLoaderWaitUpdateThreadProc(LPVOID)
{
    PackageRules rules;
    rules.minimumImages = LOADER_WAIT_LOADER_IMAGE + 1;
    FirmwarePackage package;
    if (!WorkerPreamble(package, rules))
        return 0;
    FirmwarePackageImage loaderImage;
    package.GetImage(LOADER_WAIT_LOADER_IMAGE, PACKAGE_TABLE_B, loaderImage);
    LoaderWaitFailure failure{};
    BOOL flashed;
    BOOL stopped;
    {
        // Both handles are closed before the page can see the end.
        LoaderWaitHandles handles;
        flashed = FlashLoader(handles.loader, package, loaderImage, failure) && FlashDevice(package, failure);
        // The images are in and activated: a safe point before the settle.
        stopped = flashed && WorkerStopRequested();
        if (flashed && !stopped)
        {
            flashed = ReopenAndSetLanguage(handles.reopened, failure);
            stopped = !flashed && WorkerStopRequested();
        }
    }
    if (stopped)
        EndWorkerAtStop();
    else if (flashed)
        FinishWorker(FALSE);
    else
        FailWorker(GetTextCannotGetStatus, failure.tag, loaderImage.type, failure.setFailed);
    return 0;
}
