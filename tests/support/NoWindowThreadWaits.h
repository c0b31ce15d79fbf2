// While an object of this class lives, a blocking wait of the window's thread
// (Sleep, a HID or USB transfer, a network read) fails the running test: the
// window must go on answering while devices and servers work.
#pragma once

#include "platform/core/BlockingWaits.h"

#include <gtest/gtest.h>

class NoWindowThreadWaits
{
public:
    NoWindowThreadWaits() : m_previous(SetBlockingWaitHook(&Fail)) {}
    ~NoWindowThreadWaits() { SetBlockingWaitHook(m_previous); }
    NoWindowThreadWaits(const NoWindowThreadWaits&) = delete;
    NoWindowThreadWaits& operator=(const NoWindowThreadWaits&) = delete;

private:
    static void Fail(const char* what) { ADD_FAILURE() << "the window's thread waited: " << what; }

    BlockingWaitHook m_previous;
};
