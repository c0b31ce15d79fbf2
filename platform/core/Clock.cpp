/*
 * Provides a real steady clock and an atomic pointer to the clock in use, which SetClock swaps.
 * Sleep, GetTickCount and the stop-aware waits all go through CurrentClock.
 */
#include "platform/core/Clock.h"

#include "platform/core/BlockingWaits.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace
{
class RealClock : public Clock
{
public:
    DWORD TickCount() override
    {
        using namespace std::chrono;
        // The cast to 32 bits makes the count wrap about every 49.7 days.
        return static_cast<DWORD>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }
    void SleepFor(DWORD milliseconds) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
};

RealClock g_realClock;
std::atomic<Clock*> g_clock{&g_realClock};
} // namespace

BOOL Clock::SleepForUnless(DWORD milliseconds, const std::atomic<bool>& stop)
{
    // Example: a 120 ms wait sleeps 50, 50 and 20, then finds left at 0 and returns TRUE; a flag
    // set between slices ends the loop with FALSE.
    for (DWORD left = milliseconds; !stop; left -= std::min(left, STOP_WATCH_SLICE_MS))
    {
        if (left == 0)
            return TRUE;
        SleepFor(std::min(left, STOP_WATCH_SLICE_MS));
    }
    return FALSE;
}

Clock& CurrentClock()
{
    return *g_clock.load();
}

void SetClock(Clock* clock)
{
    g_clock.store(clock ? clock : &g_realClock);
}

void Sleep(DWORD milliseconds)
{
    NoteBlockingWait("Sleep");
    CurrentClock().SleepFor(milliseconds);
}

DWORD GetTickCount()
{
    return CurrentClock().TickCount();
}

BOOL SleepUnlessStopped(DWORD milliseconds, const std::atomic<bool>* stop)
{
    if (!stop)
    {
        Sleep(milliseconds);
        return TRUE;
    }
    NoteBlockingWait("Sleep");
    return CurrentClock().SleepForUnless(milliseconds, *stop);
}
