// The window's thread: the one thread that runs the windows and their loops.
// It never waits on a device, the network or the clock (BlockingWaits.h);
// device work runs on workers that report back through posted messages.
#pragma once

#include <thread>

// Makes the thread the window's thread (a default id: none); returns the one
// it replaces. The window layer names its thread when it starts.
std::thread::id SetWindowThread(std::thread::id thread);
// True on the window's thread.
bool OnWindowThread();
