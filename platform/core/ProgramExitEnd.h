// The end of the program that it does not choose itself: a library calling
// exit() (the window system's code does when the connection to the display
// breaks). The window is gone then, but the device runs may not be: at such
// an exit every listed device run (DeviceRuns.h) is asked to stop at its
// safe point and waited for, and only then does the given end run (the main
// window keeps its configuration) and the exit go on to destroy static
// objects. A program that ends by returning from main has ended its runs
// and cleared the end before.
#pragma once

#include <functional>

// The longest the exit waits for the runs: the longest road a headset may
// take to its safe point, with room to spare. A run stuck beyond it (a worker
// waiting for an answer that no window can give any more) does not hold the
// process for ever.
constexpr unsigned PROGRAM_EXIT_RUNS_WAIT_MS = 600000;

// Asks every listed run to stop at its safe point and waits (a plain wait,
// for a thread whose window is gone) until none is left, at most
// PROGRAM_EXIT_RUNS_WAIT_MS.
void StopDeviceRunsAndWait();

// Sets what runs at such an exit once the runs have ended; an empty function
// clears it, and with none set an exit waits for nothing. The exit handler
// is registered at the first call, so that it runs before the static objects
// made until then are destroyed.
void SetProgramExitEnd(std::function<void()> end);
