// Waits, the window answering, until a run on a worker has reported: pumps
// the window's messages and lets real time pass between pumps, whatever clock
// is installed (a worker's Sleep on the fake clock moves the fake time on at
// once, but the worker itself needs real time to get there).
#pragma once

#include "platform/ui/MessageLoop.h"

#include <chrono>
#include <functional>
#include <thread>

// True once reported() holds after a pump; false when limitMs of real time
// passed first.
inline bool AwaitRunReport(const std::function<bool()>& reported, int limitMs = 60000)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    for (;;)
    {
        PumpMessages();
        if (reported())
            return true;
        if (std::chrono::steady_clock::now() >= limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
