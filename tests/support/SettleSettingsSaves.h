// Waits, pumping the window's messages, until the settings saves the test's
// clicks started have written the device and their reports have been handled.
#pragma once

#include "settings/SettingsSaveRun.h"
#include "tests/support/SettleDeviceRuns.h"

inline bool SettleSettingsSaves(std::chrono::milliseconds limit = std::chrono::seconds(120))
{
    return PumpWhileRunsGo(&SettingsSaveRun::InProgress, limit);
}

// Waits without pumping until every save made has written the device and
// posted its report (the report itself is left for the next pump). A test
// holds a NoWindowThreadWaits meanwhile to show that the save's click and its
// device writes keep off the window's thread.
inline bool WaitForSettingsSavesToReport(std::chrono::milliseconds limit = std::chrono::seconds(120))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (SettingsSaveRun::InProgress() > 0)
    {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
