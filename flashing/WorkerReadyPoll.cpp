/*
 * Runs the ready-poll HID update on a worker thread. After WorkerPreamble, every table-B entry
 * goes over the run's two HID handles through SendImageOverCommands. The device is then polled
 * until ready under the button notice, activated when the first interface took part, and given a
 * settle wait before FinishWorker(TRUE). Each failed step is reported under its HidTransferStep
 * tag.
 */
#include "flashing/WorkerReadyPoll.h"

#include "flashing/FirmwarePackage.h"
#include "flashing/HidImageTransfer.h"
#include "flashing/UpdateJob.h"
#include "flashing/WorkerContext.h"
#include "flashing/WorkerFrame.h"
#include "flashing/WorkerJobAccess.h"
#include "platform/core/Clock.h"
#include "text/TextFunctions.h"

namespace
{
// The tag comes from the failed step, and the detail is always 0.
BOOL FailStep(HidTransferStep step, BOOL setFailed)
{
    return FailWorker(GetTextCannotGetStatus, GetHidTransferStepTag(step), 0, setFailed);
}

BOOL SendImages(const FirmwarePackage& package, const WorkerContext& context, BOOL& firstInterfaceUsed)
{
    for (int index = 0; index < package.GetImageCount(); ++index)
    {
        FirmwarePackageImage image;
        package.GetImage(index, PACKAGE_TABLE_B, image);
        // firstInterfaceUsed is shared by reference across all images, so it ends TRUE if any
        // image used the first interface.
        HidTransferStep step = SendImageOverCommands(
            context.device->m_hidHandle, context.device->m_hidHandle2, package, image, firstInterfaceUsed);
        if (step != HID_STEP_DONE)
            return FailStep(step, FALSE);
    }
    return TRUE;
}

BOOL FlashPackage(const FirmwarePackage& package)
{
    const WorkerContext& context = RunContext();
    BOOL firstInterfaceUsed = FALSE;
    if (!SendImages(package, context, firstInterfaceUsed))
        return FALSE;
    WorkerJob()->m_waitingForButton = TRUE;
    // A device that never says ready (or is gone) ends the run as failed.
    HidTransferStep step = AwaitDeviceReady(context.device->m_hidHandle);
    if (step != HID_STEP_DONE)
        return FailStep(step, TRUE);
    if (firstInterfaceUsed)
    {
        // Without the first interface there is no activation, and the button notice stays set.
        step = ActivateImages(context.device->m_hidHandle);
        if (step != HID_STEP_DONE)
            return FailStep(step, TRUE);
        WorkerJob()->m_waitingForButton = FALSE;
    }
    // The device is ready with its images activated: a safe point before the settle.
    return SettlesAtSafePoint(READY_POLL_SETTLE_MS);
}
} // namespace

UINT HidReadyPollUpdateThreadProc(LPVOID)
{
    FirmwarePackage package;
    if (WorkerPreamble(package) && FlashPackage(package))
        FinishWorker(TRUE);
    return 0;
}
