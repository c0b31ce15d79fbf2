// The two loader-product workers. HidLoaderTwoImageUpdateThreadProc (0x5630,
// 0x5632): the loader image is entry 2, then main images entry 0 and entry 1,
// the second only when the device does not already run it.
// HidLoaderUpdateThreadProc (0x5552, 0x5553, 0x5600): the loader image is
// entry 1, then main image entry 0. Both go through the loader-product stage
// of LoaderProductStage.h.
#pragma once

#include "platform/core/WinTypes.h"

// Thread routines; the argument is the run's context, which the
// worker also reaches, with the run's job, through RunContext and WorkerJob.
UINT HidLoaderTwoImageUpdateThreadProc(LPVOID context);
UINT HidLoaderUpdateThreadProc(LPVOID context);
