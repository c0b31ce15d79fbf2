/*
 * Sends every image of a package over command requests, with both of the device's handles given
 * for each image, then activates each interface that took an image of an activating type. After a
 * safe point, the job waits for the device and settles before the successful end. Any failed
 * transfer or activation ends with "Cannot get status".
 */
#include "flashing/WorkerTwoInterface.h"

#include "flashing/HidImageTransfer.h"
#include "flashing/UpdateJob.h"
#include "flashing/WorkerContext.h"
#include "flashing/WorkerFrame.h"
#include "flashing/WorkerJobAccess.h"
#include "platform/core/Clock.h"
#include "text/TextFunctions.h"

namespace
{
// An image of this type marks the second interface for activation. SendImageOverCommands sets
// firstUsed itself.
constexpr int TYPE_ACTIVATES_SECOND = 1;

BOOL AcceptsAnyModelCode(const FirmwarePackage&, int)
{
    return TRUE;
}

// Stops at the first image that does not reach HID_STEP_DONE.
BOOL SendImages(const FirmwarePackage& package, FirmwarePackageTable table, BOOL& firstUsed, BOOL& secondUsed)
{
    const WorkerContext& context = RunContext();
    for (int index = 0; index < package.GetImageCount(); ++index)
    {
        FirmwarePackageImage image;
        package.GetImage(index, table, image);
        if (image.type == TYPE_ACTIVATES_SECOND)
            secondUsed = TRUE;
        if (SendImageOverCommands(context.device->m_hidHandle, context.device->m_hidHandle2, package, image,
                                  firstUsed) != HID_STEP_DONE)
            return FALSE;
    }
    return TRUE;
}

BOOL ActivateInterfaces(BOOL firstUsed, BOOL secondUsed)
{
    const WorkerContext& context = RunContext();
    // The first interface is activated before the second. A failure there leaves the second
    // unactivated.
    if (firstUsed && ActivateImages(context.device->m_hidHandle) != HID_STEP_DONE)
        return FALSE;
    return !secondUsed || ActivateImages(context.device->m_hidHandle2) == HID_STEP_DONE;
}
} // namespace

void RunTwoInterfaceTransfer(const FirmwarePackage& package, FirmwarePackageTable table)
{
    BOOL firstUsed = FALSE;
    BOOL secondUsed = FALSE;
    if (!SendImages(package, table, firstUsed, secondUsed) || !ActivateInterfaces(firstUsed, secondUsed))
    {
        FailWorker(GetTextCannotGetStatus);
        return;
    }
    // Both interfaces activated: a safe point before the settle.
    if (StopsAtSafePoint())
        return;
    WorkerJob()->m_state = JOB_WAITING_FOR_DEVICE;
    // FinishWorker runs only when the settle passes its safe point.
    if (SettlesAtSafePoint(TWO_INTERFACE_SETTLE_MS))
        FinishWorker(FALSE);
}

UINT HidTwoInterfaceUpdateThreadProc(LPVOID)
{
    PackageRules rules;
    // Replaces the model-code check with one that accepts any package.
    rules.acceptsModelCode = AcceptsAnyModelCode;
    FirmwarePackage package;
    if (WorkerPreamble(package, rules))
        RunTwoInterfaceTransfer(package, PACKAGE_TABLE_B);
    return 0;
}
