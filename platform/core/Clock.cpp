#include "platform/core/Clock.h"

#include "platform/core/BlockingWaits.h"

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

void Sleep(DWORD milliseconds)
{
    NoteBlockingWait("Sleep");
    CurrentClock().SleepFor(milliseconds);
}

DWORD GetTickCount()
{
    return CurrentClock().TickCount();
}
