// The worker of the dual-processor HID family (0x3150, 0x6500, 0x6510). Two
// commands on the main window's handle bring up the second processor under
// its own product id; it takes the package's second image (32-byte entries)
// in 65-byte requests, is activated and restarts. The main processor then
// takes the first image over the 1023-byte command requests, restarts under
// the run product id and is sent a check command.
#pragma once

#include "platform/core/WinTypes.h"

constexpr DWORD DUAL_SWITCH_PAUSE_MS = 2000;
constexpr int DUAL_SECOND_OPEN_ATTEMPTS = 15;
constexpr DWORD DUAL_SECOND_RESTART_WAIT_MS = 5000;
constexpr DWORD DUAL_MAIN_RESTART_WAIT_MS = 6000;
constexpr int DUAL_REOPEN_ATTEMPTS = 100;
// Image bytes per 65-byte data request.
constexpr int DUAL_SHORT_BLOCK_MAX = 61;

// Thread routine; the argument is the run's context, which the
// worker also reaches, with the run's job, through RunContext and WorkerJob.
UINT HidDualProcessorUpdateThreadProc(LPVOID context);

// The product id under which the second processor of productId shows up.
int GetSecondProcessorProductId(int productId);
