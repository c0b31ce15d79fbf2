// The worker of the reopen-and-check HID family (0x3342, 0x3343, 0x5597,
// 0x6042): the staged family's package stage alone. Every image goes through
// the restart cycle of HidImageCycle.h; there is no intermediate package and
// no pause before the first image.
#pragma once

#include "platform/core/WinTypes.h"

// Thread routine; the argument is the run's context, which the
// worker also reaches, with the run's job, through RunContext and WorkerJob.
UINT HidReopenCheckUpdateThreadProc(LPVOID context);
