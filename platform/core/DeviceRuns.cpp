#include "platform/core/DeviceRuns.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace
{
struct Runs
{
    std::mutex mutex;
    std::vector<DeviceRunStop*> listed;
    bool stopping = false;
};

// Never destroyed: a run may leave the list while static objects go.
Runs& TheRuns()
{
    static auto* runs = new Runs();
    return *runs;
}
} // namespace

void ListDeviceRun(DeviceRunStop* run)
{
    Runs& runs = TheRuns();
    bool stopAtOnce = false;
    {
        std::lock_guard<std::mutex> lock(runs.mutex);
        runs.listed.push_back(run);
        stopAtOnce = runs.stopping;
    }
    if (stopAtOnce)
        run->RequestStopAtSafePoint();
}

void UnlistDeviceRun(DeviceRunStop* run)
{
    Runs& runs = TheRuns();
    std::lock_guard<std::mutex> lock(runs.mutex);
    auto it = std::find(runs.listed.begin(), runs.listed.end(), run);
    if (it != runs.listed.end())
        runs.listed.erase(it);
}

int DeviceRunsInProgress()
{
    Runs& runs = TheRuns();
    std::lock_guard<std::mutex> lock(runs.mutex);
    return static_cast<int>(runs.listed.size());
}

void StopDeviceRunsAtSafePoints()
{
    Runs& runs = TheRuns();
    // Asked under the lock, so that no run leaves the list (and goes) meanwhile;
    // a request only sets a flag.
    std::lock_guard<std::mutex> lock(runs.mutex);
    runs.stopping = true;
    for (DeviceRunStop* run : runs.listed)
        run->RequestStopAtSafePoint();
}

bool DeviceRunsStopping()
{
    Runs& runs = TheRuns();
    std::lock_guard<std::mutex> lock(runs.mutex);
    return runs.stopping;
}

void ForgetDeviceRunsStop()
{
    Runs& runs = TheRuns();
    std::lock_guard<std::mutex> lock(runs.mutex);
    runs.stopping = false;
}

void ResetDeviceRunsForTest()
{
    ForgetDeviceRunsStop();
}
