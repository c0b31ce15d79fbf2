#include "platform/core/ProgramExitEnd.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceRuns.h"

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace
{
struct ExitEnd
{
    std::mutex mutex;
    std::function<void()> end;
};

// Never destroyed: the exit handler reads it while static objects go.
ExitEnd& TheExitEnd()
{
    static auto* exitEnd = new ExitEnd();
    return *exitEnd;
}

extern "C" void EndRunsAtExit()
{
    std::function<void()> end;
    {
        ExitEnd& exitEnd = TheExitEnd();
        std::lock_guard<std::mutex> lock(exitEnd.mutex);
        end.swap(exitEnd.end);
    }
    if (end)
        end();
}
} // namespace

void StopDeviceRunsAndWait()
{
    StopDeviceRunsAtSafePoints();
    AwaitRunsWithoutWindow([] { return DeviceRunsInProgress() == 0; });
}

bool AwaitRunsWithoutWindow(const std::function<bool()>& ended)
{
    const DWORD start = GetTickCount();
    while (!ended())
    {
        if (GetTickCount() - start >= PROGRAM_END_RUNS_WAIT_MS)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void SetProgramExitEnd(std::function<void()> end)
{
    static const bool registered = std::atexit(EndRunsAtExit) == 0;
    (void)registered;
    ExitEnd& exitEnd = TheExitEnd();
    std::lock_guard<std::mutex> lock(exitEnd.mutex);
    exitEnd.end = std::move(end);
}
