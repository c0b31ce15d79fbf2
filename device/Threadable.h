// Owns one worker thread that runs Run(). Stopping is cooperative: Stop asks
// the body to end (the keep-running flag goes false) and waits; a body that
// does not end in time is given up (exit code THREAD_EXIT_GIVEN_UP, no longer
// running) but never killed, and is waited for when the object is destroyed.
// A derived class whose Run uses its own members calls EndThread() first in its
// destructor, so that those members outlive the thread.
//
// A started thread is listed with the program's device runs (DeviceRuns.h)
// until it ends; the program's end asks it to stop as RequestStop does.
#pragma once

#include "device/NoCopy.h"
#include "platform/core/DeviceRuns.h"
#include "platform/core/WinTypes.h"

struct ThreadableState;

constexpr DWORD THREAD_EXIT_GIVEN_UP = 0xDEAD2;
constexpr DWORD THREAD_STILL_ACTIVE = 259;
constexpr DWORD THREADABLE_DESTROY_WAIT_MS = 1000;

class Threadable : private NoCopy, private DeviceRunStop
{
public:
    Threadable();
    virtual void Run() = 0;
    virtual ~Threadable();
    // Clears the keep-running flag; with no thread running also notes the request.
    virtual void RequestStop();

    // Starts Run() on a new thread; FALSE when one is already running or cannot start.
    BOOL Start();
    // TRUE while a started thread has not ended and has not been waited for.
    BOOL IsRunning();
    // Waits up to milliseconds (0: without limit) for the thread to end; TRUE
    // when it ended (or none was there), FALSE when the wait ran out.
    BOOL Wait(DWORD milliseconds);
    // Asks the thread to stop, waits up to milliseconds (0: without limit) and
    // gives the thread up when it has not ended by then. Always TRUE.
    BOOL Stop(DWORD milliseconds);

    BOOL IsStopRequested();
    // 0 after a normal end, THREAD_EXIT_GIVEN_UP after Stop gave it up,
    // THREAD_STILL_ACTIVE while it runs.
    DWORD GetExitCode();

protected:
    // The body's go-on flag.
    BOOL KeepRunning();
    // Stops a running thread as the destructor does and waits for every thread
    // given up so far to end.
    void EndThread();

private:
    void RequestStopAtSafePoint() override;

    ThreadableState* m_state;
};
