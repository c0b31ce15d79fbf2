// The update page checks the device on a worker (the device back after a run,
// its firmware read back, the held version key given back, the build read for
// the list): a road step whose timer may start such a check waits, the window
// answering, until the check has reported and the page has gone on.
#pragma once

#include "firmware/CDialogFirmwareUpdate.h"
#include "tests/support/AwaitRunReport.h"

#include <gtest/gtest.h>

inline void AwaitDeviceChecks(const CDialogFirmwareUpdate& page)
{
    EXPECT_TRUE(AwaitRunReport([&page] { return !page.DeviceChecksUnderWay(); }))
        << "the update page's device check did not report";
}
