// The one clock behind Sleep, GetTickCount and window timers. A test installs
// a fake clock, in which Sleep returns at once after moving time on.
#pragma once

#include "platform/core/WinTypes.h"

class Clock
{
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start; wraps like a 32-bit tick count.
    virtual DWORD TickCount() = 0;
    // A wait of the calling thread, which handles nothing meanwhile.
    virtual void SleepFor(DWORD milliseconds) = 0;
    // True for a clock whose time moves only when told to.
    virtual bool IsFake() const { return false; }
};

// The clock in use; the real one unless a test has installed another.
Clock& CurrentClock();
// Installs a clock (nullptr restores the real one). The caller keeps ownership.
void SetClock(Clock* clock);

// The calling thread just waits. The window's thread must not: its Sleep is
// noted as a blocking wait (BlockingWaits.h), which a test's guard reports.
void Sleep(DWORD milliseconds);
DWORD GetTickCount();
