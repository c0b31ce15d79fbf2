// A unit test of the device, storage or network layer may call it straight
// from the test's thread, which in a window test program is the window's
// thread. While an object of this class lives, such waits are not reported
// (NoWindowThreadWaits is off); whoever holds one says why its waits are
// not a window's.
#pragma once

#include "platform/core/BlockingWaits.h"

class WindowThreadWaitsAllowed
{
public:
    WindowThreadWaitsAllowed() : m_previous(SetBlockingWaitHook(nullptr)) {}
    ~WindowThreadWaitsAllowed() { SetBlockingWaitHook(m_previous); }
    WindowThreadWaitsAllowed(const WindowThreadWaitsAllowed&) = delete;
    WindowThreadWaitsAllowed& operator=(const WindowThreadWaitsAllowed&) = delete;

private:
    BlockingWaitHook m_previous;
};
