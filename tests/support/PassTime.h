// Lets the windows' timers run for a time: on the test's fake clock by moving
// it; with the real clock in use (a benchmark that drives a road) by pumping
// the messages for that long.
#pragma once

#include "platform/ui/MessageLoop.h"
#include "tests/support/FakeClock.h"

inline void PassTime(FakeClock& clock, DWORD milliseconds)
{
    if (CurrentClock().IsFake())
        clock.Advance(milliseconds);
    else
        PumpMessagesUntil([] { return false; }, milliseconds);
    PumpMessages();
}
