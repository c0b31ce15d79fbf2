// Waits, pumping the window's messages, until the server lists the pages
// asked for have arrived (or failed) and their reports have been handled.
#pragma once

#include "appservices/ListDownloadRun.h"
#include "tests/support/SettleDeviceRuns.h"

inline bool SettleListDownloads(std::chrono::milliseconds limit = std::chrono::seconds(120))
{
    return PumpWhileRunsGo(&ListDownloadRun::InProgress, limit);
}
