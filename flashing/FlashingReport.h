// The reports a flashing run sends its page, each a message posted to the
// page's window: WM_APP_FLASHING_REPORT with the report in wParam and the
// run's number of its job in lParam, so that the page drops a report of a run
// it has already ended.
#pragma once

#include "platform/ui/ReportMessages.h"

enum FlashingReport : int
{
    // The transfer starts: the page's wait-notice count goes to 0 and its
    // progress may advance.
    FLASHING_REPORT_TRANSFER_STARTING = 1,
    // The run ended as failed (the job's texts and done flag are set): an
    // accepted offer is not pressed again.
    FLASHING_REPORT_FAILURE_ENDED = 2,
    // The device steps are done and the device restarts: the page waits for
    // it (timer 205) unless it does already.
    FLASHING_REPORT_DEVICE_STEPS_DONE = 3,
    // The restart into DFU mode has ended, or failed: the wait cursor goes.
    FLASHING_REPORT_RESTART_ENDED = 4,
    // The DFU road's checks passed and DFU devices are listed: the page binds
    // its engines to them and starts the first step.
    FLASHING_REPORT_DFU_DEVICES_LISTED = 5,
    // The run's thread is done with the device: the page may let the run go.
    FLASHING_REPORT_RUN_ENDED = 6,
};
