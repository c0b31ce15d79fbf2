// The worker of the staged HID family (0x3340, 0x3341, 0x3420, 0x3430): every
// image of the package goes through the restart cycle of HidImageCycle.h on
// the worker's own handle. A device whose firmware is older than its model's
// threshold, given a package newer than it, first gets an intermediate
// package from the firmware server (into memory only) through the same cycle.
#pragma once

#include "platform/core/WinTypes.h"

// The pause after closing the main window's handles, before the first open.
constexpr DWORD STAGED_FIRST_OPEN_PAUSE_MS = 2000;
constexpr int STAGED_OPEN_ATTEMPTS = 100;
// The pause before the chosen package's first image.
constexpr DWORD STAGED_PACKAGE_PAUSE_MS = 3000;

// Thread routine; the argument is the run's context, which the
// worker also reaches, with the run's job, through RunContext and WorkerJob.
UINT HidStagedUpdateThreadProc(LPVOID context);

// The staged worker's body; without the intermediate stage (and its pause)
// it is the reopen-and-check family's worker.
UINT RunStagedHidWorker(BOOL intermediateStage);
