// The one clock behind Sleep, GetTickCount and window timers. A test installs
// a fake clock, in which Sleep returns at once after moving time on.
#pragma once

#include "platform/core/WinTypes.h"

#include <atomic>

// The longest a stop-aware wait goes on without reading its flag.
constexpr DWORD STOP_WATCH_SLICE_MS = 50;

class Clock
{
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start; wraps like a 32-bit tick count.
    virtual DWORD TickCount() = 0;
    // A wait of the calling thread, which handles nothing meanwhile.
    virtual void SleepFor(DWORD milliseconds) = 0;
    // The same wait, which stop cuts short: it passes in slices of at most
    // STOP_WATCH_SLICE_MS and the flag is read before each. TRUE after the
    // whole wait; FALSE once the flag is set (at once when it already is).
    virtual BOOL SleepForUnless(DWORD milliseconds, const std::atomic<bool>& stop);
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

// A run's wait that its stop cuts short (Clock::SleepForUnless on the clock
// in use). A null flag: a plain Sleep that returns TRUE.
BOOL SleepUnlessStopped(DWORD milliseconds, const std::atomic<bool>* stop);
