#include "platform/core/Clock.h"

#include "platform/core/BlockingWaits.h"
#include "platform/core/WindowAnswering.h"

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

Clock& CurrentClock()
{
    return *g_clock.load();
}

void SetClock(Clock* clock)
{
    g_clock.store(clock ? clock : &g_realClock);
}

void Clock::SleepAnswering(DWORD milliseconds)
{
    const DWORD start = TickCount();
    DWORD slept = 0;
    do
    {
        const DWORD slice = std::min(WINDOW_ANSWER_INTERVAL_MS, milliseconds - slept);
        SleepFor(slice);
        KeepWindowAnsweringWhenDue();
        slept = IsFake() ? slept + slice : std::max(slept + slice, TickCount() - start);
    } while (slept < milliseconds);
}

void Sleep(DWORD milliseconds)
{
    NoteBlockingWait("Sleep");
    Clock& clock = CurrentClock();
    if (OnWindowThread())
        clock.SleepAnswering(milliseconds);
    else
        clock.SleepFor(milliseconds);
}

DWORD GetTickCount()
{
    return CurrentClock().TickCount();
}
