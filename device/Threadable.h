// Owns one worker thread that runs Run(), started as a run of a window's runs
// (Runs.h): the owner keeps the run with its claim, and the window's end asks
// it to stop with every other run. Stopping is cooperative: Stop asks the body
// to end (the keep-running flag goes false) and waits; a body that does not
// end in time is given up (exit code THREAD_EXIT_GIVEN_UP, no longer running)
// but never killed, and is waited for when the object is destroyed. A derived
// class whose Run uses its own members calls EndThread() first in its
// destructor, so that those members outlive the thread.
#pragma once

#include "device/NoCopy.h"
#include "platform/core/Runs.h"
#include "platform/core/WinTypes.h"

struct ThreadableState;

constexpr DWORD THREAD_EXIT_GIVEN_UP = 0xDEAD2;
constexpr DWORD THREAD_STILL_ACTIVE = 259;
constexpr DWORD THREADABLE_DESTROY_WAIT_MS = 1000;

class Threadable : private NoCopy
{
public:
    Threadable();
    virtual void Run() = 0;
    virtual ~Threadable();
    // Clears the keep-running flag; with no thread running also notes the request.
    virtual void RequestStop();

    // Starts Run() on a new thread, as a run of runs with the claim given;
    // FALSE when one is already running or runs refuses the run. The thread
    // is waited for and ended (Wait, Stop) on the thread that calls the
    // owner's runs.
    BOOL Start(Runs& runs, RunClaim claim = RunClaim());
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
    // The body's go-on flag: false once a stop was asked, by Stop or by the
    // end of the window whose runs keep the thread.
    BOOL KeepRunning();
    // Stops a running thread as the destructor does and waits for every thread
    // given up so far to end.
    void EndThread();

private:
    ThreadableState* m_state;
};
