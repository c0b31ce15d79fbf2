/*
 * Flashes every image of a verified package through the HID restart cycle, on a handle the worker
 * opens itself after closing the main window's handles. For a model listed in the table whose
 * firmware is below its threshold, and whose package's first image is above it, an intermediate
 * package is first downloaded into memory and flashed through the same cycle. Intermediate images
 * all go with target 0, while the chosen package's images carry their own targets. The first
 * helper that fails fills a StagedFailure, which is reported once, after the handle has been
 * closed.
 */
#include "flashing/WorkerStaged.h"

#include "appservices/HttpDownload.h"
#include "appservices/ServerAccess.h"
#include "flashing/FirmwarePackage.h"
#include "flashing/HidImageCycle.h"
#include "flashing/UpdateJob.h"
#include "flashing/WorkerContext.h"
#include "flashing/WorkerFrame.h"
#include "flashing/WorkerJobAccess.h"
#include "model/DeviceSettings.h"
#include "platform/core/Clock.h"
#include "text/TextFunctions.h"

#include <cstdlib>

namespace
{
// One row per model that may need a stepping package: its product id, the threshold version and
// the file name on the firmware server.
struct IntermediatePackage
{
    int productId;
    int major; // needed below this version, for a package above it
    int minor;
    const char* file;
};

// clang-format off
const IntermediatePackage g_intermediatePackages[] = {
    {0x3340, 1, 3, "hasko-v1.3-build3-lp1.img"},
    {0x3341, 1, 3, "dorquin-v1.3-build3-lp1.img"},
    {0x3420, 1, 2, "MOSKEL-v1.2-build3-lp1.img"},
    {0x3430, 1, 2, "HALBEK-v1.2-build3-lp1.img"},
};
// clang-format on

struct StagedFailure
{
    // The detail text and last flag handed to FailWorker at the end, filled by the first helper
    // that fails.
    WorkerDetailText detail = GetTextCannotGetStatus;
    BOOL setFailed = FALSE;
};

// Linear search of the table. A nullptr result means the model never takes the intermediate stage.
const IntermediatePackage* FindIntermediate(int productId)
{
    for (const IntermediatePackage& row : g_intermediatePackages)
    {
        if (row.productId == productId)
            return &row;
    }
    return nullptr;
}

// The device runs firmware below the row's version and the package's first image is above it.
BOOL NeedsIntermediate(const IntermediatePackage& row, const FirmwarePackage& package)
{
    // A comparison result of zero or more is taken as the device being at or above the threshold.
    // That case, a package without images and an unreadable first entry each mean no intermediate
    // stage.
    const DeviceSettings& record = RunContext().device->m_deviceSettings;
    FirmwarePackageImage first;
    if (record.CompareFirmwareVersion(row.major, row.minor) >= 0 || package.GetImageCount() < 1 ||
        !package.GetImage(0, PACKAGE_TABLE_B, first))
        return FALSE;
    DWORD major = static_cast<DWORD>(row.major);
    DWORD minor = static_cast<DWORD>(row.minor);
    // Only the first two version parts count. With threshold 1.3, first images 1.4 and 2.0 need
    // the stage, while 1.3 itself does not.
    return first.version[0] > major || (first.version[0] == major && first.version[1] > minor);
}

// Sends the images in entry order and stops at the first cycle that does not reach HID_CYCLE_DONE.
// The detail is always "Cannot get status", and the failing step decides the flag through
// HidCycleStepSetsFailed.
BOOL FlashImages(HANDLE& handle, const FirmwarePackage& package, BOOL withTargets, StagedFailure& failure)
{
    for (int index = 0; index < package.GetImageCount(); ++index)
    {
        FirmwarePackageImage image;
        package.GetImage(index, PACKAGE_TABLE_B, image);
        BYTE target = withTargets ? static_cast<BYTE>(image.target) : 0;
        HidCycleStep step = RunHidImageCycle(handle, package.GetImageData(image), image.length, target);
        if (step != HID_CYCLE_DONE)
        {
            failure = {GetTextCannotGetStatus, HidCycleStepSetsFailed(step)};
            return FALSE;
        }
    }
    return TRUE;
}

// Downloads the intermediate package into memory and checks its model code and digests.
BOOL DownloadIntermediate(const IntermediatePackage& row, FirmwarePackage& intermediate,
                          StagedFailure& failure)
{
    char* block = nullptr;
    // The URL is the firmware base followed by the row's file name. The block is freed right after
    // parsing, whatever the outcome.
    int size = HttpDownload(GetFirmwareBaseUrl() + row.file, &block, nullptr, nullptr);
    BOOL read = size > 0 && intermediate.ReadFromMemory(reinterpret_cast<const BYTE*>(block), size);
    std::free(block);
    // A download of zero or fewer bytes is a server failure with the flag set. A parse or
    // verification failure, or too few images, is "firmware corrupted" without it.
    if (size <= 0)
    {
        failure = {GetTextCannotConnectToServer, TRUE};
        return FALSE;
    }
    // The intermediate package must carry the device's own model code in table B.
    if (!read || !intermediate.Verify(RunContext().device->m_productId, PACKAGE_TABLE_B) ||
        intermediate.GetImageCount() < FIRMWARE_PACKAGE_MIN_IMAGES)
    {
        failure = {GetTextFirmwareCorrupted, FALSE};
        return FALSE;
    }
    return TRUE;
}

// Returns TRUE without touching the device when the model has no row or does not need the stage.
// Otherwise it downloads the package and sends every image with target 0.
BOOL FlashIntermediate(HANDLE& handle, const FirmwarePackage& package, StagedFailure& failure)
{
    const IntermediatePackage* row = FindIntermediate(RunContext().device->m_productId);
    if (!row || !NeedsIntermediate(*row, package))
        return TRUE;
    FirmwarePackage intermediate;
    return DownloadIntermediate(*row, intermediate, failure) &&
           FlashImages(handle, intermediate, FALSE, failure);
}
} // namespace

// Runs the preamble, clears the button prompts, closes the main window's handles, pauses and opens
// the worker's own handle. It then runs the optional intermediate stage and the package, closes
// the handle and reports the end.
UINT RunStagedHidWorker(BOOL intermediateStage)
{
    FirmwarePackage package;
    if (!WorkerPreamble(package, STATE_BEFORE_OPENING))
        return 0;
    {
        WorkerJobAccess job = WorkerJob();
        // The block limits the job access to these two writes.
        job->m_waitingForButton = FALSE;
        job->m_oneButtonPrompt = FALSE;
    }
    RunContext().device->CloseHidHandles();
    Sleep(STAGED_FIRST_OPEN_PAUSE_MS);
    HANDLE handle = OpenDeviceWithAttempts(RunContext().device->m_productId, STAGED_OPEN_ATTEMPTS);
    if (!handle)
    {
        // A device that does not open within STAGED_OPEN_ATTEMPTS tries fails with the flag set
        // and no tag.
        FailWorker(GetTextCannotGetStatus, "", 0, TRUE);
        return 0;
    }
    StagedFailure failure;
    BOOL flashed = TRUE;
    if (intermediateStage)
    {
        flashed = FlashIntermediate(handle, package, failure);
        // A skipped stage also returns TRUE, so the pause comes before the package whether or not
        // an intermediate was flashed.
        if (flashed)
            Sleep(STAGED_PACKAGE_PAUSE_MS);
    }
    // After a failed intermediate stage the package is not sent, and the failure keeps the
    // intermediate's detail.
    flashed = flashed && FlashImages(handle, package, TRUE, failure);
    // The handle is closed before the page can see the end.
    CloseWorkerHandle(handle);
    if (flashed)
        FinishWorker(FALSE);
    else
        FailWorker(failure.detail, "", 0, failure.setFailed);
    return 0;
}

// The staged family's routine, with the intermediate stage on. The argument is unused because the
// context is reached through RunContext.
UINT HidStagedUpdateThreadProc(LPVOID)
{
    return RunStagedHidWorker(TRUE);
}
