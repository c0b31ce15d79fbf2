// The worker of the ready-poll HID family: devices that BeginFlashing has
// restarted into their update mode, where they show up as product 0x3142 or
// 0x3143. It sends every image of the package over the command protocol,
// polls the device until it is ready, has it activate the images, gives it 65
// seconds to restart and settle, and leaves the end to the update page.
#pragma once

#include "platform/core/WinTypes.h"

// The device's restart and settle time after the activation.
constexpr DWORD READY_POLL_SETTLE_MS = 65000;

// Thread routine; the argument is the run's context, which the
// worker also reaches, with the run's job, through RunContext and WorkerJob.
UINT HidReadyPollUpdateThreadProc(LPVOID context);
