// The user-interface thread's message loop, for code that waits while the
// window keeps working and for tests that drive windows without a display.
#pragma once

#include "platform/ui/WinUser.h"

#include <functional>

// Makes the user-interface application (windows, fonts) if it does not exist yet.
void InitUiApplication();
// Handles every waiting event, posted message and due timer, then returns.
void PumpMessages();
// Pumps until the condition holds; with the real clock it waits for events up
// to the time limit, with a fake clock it gives up once nothing is left to do.
// Returns the condition's last value.
bool PumpMessagesUntil(const std::function<bool()>& condition, DWORD timeLimitMs);
// Pumps until the condition holds, whatever clock is installed: a wait for
// workers to end, not for time to pass. Gives up after realLimitMs of real
// time; returns the condition's last value.
bool PumpMessagesWhileWorkersEnd(const std::function<bool()>& condition, DWORD realLimitMs);
// True when windows are drawn off screen because there is no display.
bool IsOffscreenDisplay();
