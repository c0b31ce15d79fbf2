// The worker of the loader-wait HID family (0x3210 to 0x321A, 0x321C, 0x3221,
// 0x3223). It waits for the device's loader to show up as product 0x3220,
// writes the package's third image into it over the 62-byte reports (answer
// sizes from the answer table), waits for the loader's restart and checks it.
// The package's first two images then go to the device itself over the
// command requests on the main window's handle; after their activation and a
// long settle the device is opened again and, when the update page offers a
// choice of voice-prompt languages, given the user's language.
#pragma once

#include "platform/core/WinTypes.h"

constexpr int LOADER_PRODUCT_ID = 0x3220;
constexpr int LOADER_WAIT_OPEN_ATTEMPTS = 100;
constexpr DWORD LOADER_WAIT_SETTLE_MS = 65000;
// The index of the loader's image; the images before it go to the device.
constexpr int LOADER_WAIT_LOADER_IMAGE = 2;

// Thread routine; the argument is the run's context, which the
// worker also reaches, with the run's job, through RunContext and WorkerJob.
UINT HidLoaderWaitUpdateThreadProc(LPVOID context);
