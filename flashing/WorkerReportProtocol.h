// The workers of the two report-protocol families, which take their images
// over the vendor interface's 62-byte reports on a handle of their own: the
// 0x6A01 family (fixed-size answers with timeouts; images the device already
// runs are skipped unless of type 3) and the 68xx family (answer sizes from
// the answer table; only images of target 1 are checked against the device's
// version). After every image written the device restarts and is opened again.
#pragma once

#include "platform/core/WinTypes.h"

// Open attempts after each image's restart.
constexpr int REPORT_WORKER_REOPEN_ATTEMPTS = 500;
constexpr int TABLE_REPORT_WORKER_REOPEN_ATTEMPTS = 100;
// Open attempts at the start, one second apart after a first pause.
constexpr int REPORT_WORKER_OPEN_ATTEMPTS = 100;
constexpr DWORD REPORT_WORKER_FIRST_OPEN_PAUSE_MS = 1000;

// Thread routines; the argument is the run's context, which the
// worker also reaches, with the run's job, through RunContext and WorkerJob.
UINT HidReportUpdateThreadProc(LPVOID context);
UINT HidTableReportUpdateThreadProc(LPVOID context);
