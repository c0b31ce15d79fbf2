// A clock whose time moves only when a test (or a Sleep call) moves it.
// Installs itself for its lifetime.
#pragma once

#include "platform/core/Clock.h"

#include <atomic>

class FakeClock : public Clock
{
public:
    explicit FakeClock(DWORD start = 1000) : m_now(start) { SetClock(this); }
    ~FakeClock() override { SetClock(nullptr); }

    DWORD TickCount() override { return m_now.load(); }
    void SleepFor(DWORD milliseconds) override { m_now += milliseconds; }
    // Time moves at once: a stop-aware wait passes whole, as one SleepFor,
    // and tells whether the stop had come by its end.
    BOOL SleepForUnless(DWORD milliseconds, const std::atomic<bool>& stop) override
    {
        if (stop)
            return FALSE;
        SleepFor(milliseconds);
        return !stop;
    }
    bool IsFake() const override { return true; }

    void Advance(DWORD milliseconds) { m_now += milliseconds; }

private:
    std::atomic<DWORD> m_now;
};
