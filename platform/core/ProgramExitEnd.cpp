#include "platform/core/ProgramExitEnd.h"

#include "platform/core/DeviceRuns.h"

#include <atomic>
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

std::atomic<DWORD> g_runsWaitMs{PROGRAM_END_RUNS_WAIT_MS};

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

DWORD ProgramEndRunsWaitMs()
{
    return g_runsWaitMs.load();
}

void SetProgramEndRunsWaitForTesting(DWORD milliseconds)
{
    g_runsWaitMs = milliseconds ? milliseconds : PROGRAM_END_RUNS_WAIT_MS;
}

bool AwaitRunsWithoutWindow(const std::function<bool()>& ended)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(ProgramEndRunsWaitMs());
    while (!ended())
    {
        if (std::chrono::steady_clock::now() >= giveUp)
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
