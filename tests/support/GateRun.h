// A stand-in for any run an owner keeps: it works until the test opens its
// gate or, when it heeds stops, until a stop is asked; then it takes the
// given time to reach its safe point (on the real clock) and returns. It
// notes what it saw, for any thread to read.
#pragma once

#include "platform/core/WorkerRun.h"

#include <atomic>
#include <chrono>
#include <thread>

class GateRun : public WorkerRun
{
public:
    explicit GateRun(bool heedsStop = true,
                     std::chrono::milliseconds toSafePoint = std::chrono::milliseconds(0))
        : m_heedsStop(heedsStop), m_toSafePoint(toSafePoint)
    {
    }
    ~GateRun() override
    {
        Open();
        Join();
    }

    void Open() { m_open = true; }
    // Waits (real time, bounded) until Run() has begun.
    bool AwaitStart() const
    {
        for (int i = 0; i < 10000 && !started; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return started;
    }

    std::atomic<bool> started{false};
    std::atomic<bool> stopSeen{false};
    std::atomic<bool> safePointReached{false};

protected:
    void Run() override
    {
        started = true;
        while (!m_open && !(m_heedsStop && StopRequested()))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        stopSeen = StopRequested();
        std::this_thread::sleep_for(m_toSafePoint);
        safePointReached = true;
    }

private:
    const bool m_heedsStop;
    const std::chrono::milliseconds m_toSafePoint;
    std::atomic<bool> m_open{false};
};
