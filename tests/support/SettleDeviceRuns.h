// The test's stand-in for a user who waits: pumps the window's messages until
// no run of a kind is left and the report each run posted last has been
// handled (a report may start the next run, which is waited for too). The
// runs move the fake clock with their own Sleeps; the bound is real time.
#pragma once

#include "platform/core/DeviceRuns.h"
#include "platform/core/WorkerRun.h"
#include "platform/ui/MessageLoop.h"

#include <chrono>
#include <functional>
#include <thread>

inline bool PumpWhileRunsGo(const std::function<int()>& runsInProgress,
                            std::chrono::milliseconds limit = std::chrono::seconds(120))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;)
    {
        PumpMessages();
        // A run posts its report before it counts as ended: one more pump
        // handles it.
        if (runsInProgress() == 0)
        {
            PumpMessages();
            if (runsInProgress() == 0)
                return true;
        }
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Every run: the runs an owner keeps (Runs.h) and those no owner keeps (DeviceRuns.h).
inline bool SettleDeviceRuns(std::chrono::milliseconds limit = std::chrono::seconds(120))
{
    return PumpWhileRunsGo([] { return WorkerRun::Working() + DeviceRunsInProgress(); }, limit);
}
