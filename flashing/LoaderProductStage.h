// The loader-product stage of the two-stage HID products: the running device
// is told over the command protocol to restart as its loader (product 0x3220),
// the loader takes the loader image over the 62-byte reports (answer sizes
// from the answer table) and restarts, and the device is then opened again
// under its own product id. Every step runs on the worker thread and yields
// the failure to report, or none.
#pragma once

#include "flashing/FirmwarePackage.h"
#include "flashing/ReportImageTransfer.h"
#include "platform/core/WinTypes.h"

constexpr int LOADER_STAGE_PRODUCT_ID = 0x3220;
constexpr int LOADER_STAGE_OPEN_ATTEMPTS = 100;
constexpr DWORD LOADER_STAGE_SWITCH_PAUSE_MS = 2000;
// The restarted device is given this long before the first open after its image's activation.
constexpr DWORD LOADER_MAIN_RESTART_WAIT_MS = 6000;

// A failing step: its tag after "Cannot get status" (a "%d" takes the loader
// image's type) and whether it marks the run as failed.
struct LoaderStageFailure
{
    const char* tag = nullptr; // nullptr: no failure
    BOOL setFailed = FALSE;
};

// Commands 18 and 15 on the main window's handle, then the loader product
// opened into loader.
LoaderStageFailure EnterLoaderProduct(HANDLE& loader);
// The loader image written over reports, the loader's restart awaited and
// checked; loader then holds the restarted loader.
LoaderStageFailure FlashLoaderImage(HANDLE& loader, const FirmwarePackage& package,
                                    const FirmwarePackageImage& image);
// Closes the loader and the main window's handles and opens the run product into run.
LoaderStageFailure ReturnToRunProduct(HANDLE& loader, HANDLE& run);
// One main image on run: start (target 0), data (the last block as command
// 14), end, activation, then the restart: run is closed with the main
// window's handles and opened again, and sent command 10. startTag is the
// tag of a failed start.
LoaderStageFailure SendLoaderMainImage(HANDLE& run, const FirmwarePackage& package,
                                       const FirmwarePackageImage& image, const char* startTag);
// Reports the failure with "Cannot get status" and ends the run.
// The tag of a failed loader-image transfer ("%d": the loader image's type).
LoaderStageFailure GetLoaderReportFailure(ReportTransferStep step);

void FailLoaderStage(const LoaderStageFailure& failure, int loaderType = 0);
