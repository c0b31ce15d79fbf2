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
    bool IsFake() const override { return true; }

    void Advance(DWORD milliseconds) { m_now += milliseconds; }

private:
    std::atomic<DWORD> m_now;
};
