// A real clock that runs a whole number of times faster than real time: a
// device's minute passes in a few seconds, while windows, timers and threads
// run as they do on the real clock (nothing waits for a test to move time).
// Installs itself for its lifetime.
#pragma once

#include "platform/core/Clock.h"

#include <chrono>
#include <thread>

class ScaledClock : public Clock
{
public:
    explicit ScaledClock(DWORD factor) : m_factor(factor) { SetClock(this); }
    ~ScaledClock() override { SetClock(nullptr); }
    ScaledClock(const ScaledClock&) = delete;
    ScaledClock& operator=(const ScaledClock&) = delete;

    DWORD TickCount() override
    {
        const auto real = std::chrono::steady_clock::now() - m_start;
        return 1000 + m_factor * static_cast<DWORD>(
                                     std::chrono::duration_cast<std::chrono::milliseconds>(real).count());
    }
    void SleepFor(DWORD milliseconds) override
    {
        std::this_thread::sleep_for(std::chrono::microseconds(1000ull * milliseconds / m_factor));
    }
    // The real milliseconds of a span of this clock.
    DWORD RealMilliseconds(DWORD milliseconds) const { return milliseconds / m_factor; }

private:
    const DWORD m_factor;
    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};
