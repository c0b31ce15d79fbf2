#include "platform/core/ProgramExitEnd.h"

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
    if (!end)
        return;
    StopDeviceRunsAndWait();
    end();
}
} // namespace

void StopDeviceRunsAndWait()
{
    StopDeviceRunsAtSafePoints();
    const auto giveUp =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(PROGRAM_EXIT_RUNS_WAIT_MS);
    while (DeviceRunsInProgress() > 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

void SetProgramExitEnd(std::function<void()> end)
{
    static const bool registered = std::atexit(EndRunsAtExit) == 0;
    (void)registered;
    ExitEnd& exitEnd = TheExitEnd();
    std::lock_guard<std::mutex> lock(exitEnd.mutex);
    exitEnd.end = std::move(end);
}
