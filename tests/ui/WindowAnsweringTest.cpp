// A long wait of the user-interface thread lets the windows repaint, while
// posted messages, timers and the window system's close wait until the
// program's own loop runs again.
#include "platform/core/WindowAnswering.h"
#include "platform/ui/InputInjection.h"
#include "platform/ui/MessageLoop.h"
#include "tests/support/CountingWnd.h"
#include "tests/support/FakeClock.h"

#include <gtest/gtest.h>

TEST(WindowAnsweringTest, AWaitRepaintsButHoldsPostedMessagesTimersAndCloses)
{
    FakeClock clock;
    InitUiApplication();
    CountingWnd wnd;
    ASSERT_TRUE(wnd.CreateShown());
    const int paints = wnd.paints;

    wnd.QueueWork(100);
    InjectWindowSystemClose(&wnd);
    clock.Advance(200);
    KeepWindowAnswering();
    EXPECT_GT(wnd.paints, paints) << "the window repainted during the wait";
    EXPECT_EQ(wnd.posted, 0) << "no posted message runs inside the wait";
    EXPECT_EQ(wnd.timers, 0) << "no timer runs inside the wait";
    EXPECT_EQ(wnd.closes, 0) << "the window system's close waits too";

    PumpMessages();
    EXPECT_EQ(wnd.posted, 1) << "the held message comes after the wait, once";
    EXPECT_EQ(wnd.timers, 1);
    EXPECT_EQ(wnd.closes, 1) << "the held close comes after the wait, once";
    wnd.DestroyWindow();
}
