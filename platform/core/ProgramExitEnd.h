// The end of the program that it does not choose itself: a library calling
// exit() (the window system's code does when the connection to the display
// breaks). The window is gone then, but its runs may not be: at such an exit
// the end the main window set here runs (it asks its runs to stop at their
// safe points, waits for them and keeps the configuration), and only then
// does the exit go on to destroy static objects. A program that ends by
// returning from main has ended its runs and cleared the end before.
#pragma once

#include "platform/core/WinTypes.h"

#include <functional>

// The longest any end of the program (a close, a signal, a lost display)
// waits for its runs, in real time. Every run reaches its safe point far
// sooner once asked to stop (the longest: a USB DFU download begun, which
// goes on through its manifestation to the chip's reset); a run still working
// after this never will (it waits for something no window can give any
// more), and the program ends without it. A login manager ends a session
// 90 s after its SIGTERM: this leaves the program time to end on its own.
constexpr DWORD PROGRAM_END_RUNS_WAIT_MS = 80000;

// The bound in force: PROGRAM_END_RUNS_WAIT_MS, unless a test shortened it
// (0 gives the default back).
DWORD ProgramEndRunsWaitMs();
void SetProgramEndRunsWaitForTesting(DWORD milliseconds);

// Asks every run no owner keeps (DeviceRuns.h) to stop at its safe point and
// waits (a plain wait, for threads whose window is gone) until none is left,
// at most the bound.
void StopDeviceRunsAndWait();

// Waits without a window (a plain wait) until ended() holds, at most the
// bound; the last value of ended().
bool AwaitRunsWithoutWindow(const std::function<bool()>& ended);

// Sets what runs at such an exit; an empty function clears it, and with none
// set an exit waits for nothing. The exit handler is registered at the first
// call, so that it runs before the static objects made until then are
// destroyed.
void SetProgramExitEnd(std::function<void()> end);
