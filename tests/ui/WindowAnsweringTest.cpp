// A long wait of the user-interface thread lets the windows repaint, while
// posted messages, timers and the window system's close wait until the
// program's own loop runs again. A Sleep of the window's thread is such a
// wait and still lasts the time asked; the fake clock fails a test whose
// window's thread waits without answering.
#include "platform/core/WindowAnswering.h"
#include "platform/core/Clock.h"
#include "platform/ui/InputInjection.h"
#include "platform/ui/MessageLoop.h"
#include "tests/support/CountingWnd.h"
#include "tests/support/FakeClock.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace
{
// What reached the window during a wait, and what came once it was over.
void ExpectHeldThenDelivered(CountingWnd& wnd, int paintsBefore)
{
    EXPECT_GT(wnd.paints, paintsBefore) << "the window repainted during the wait";
    EXPECT_EQ(wnd.posted, 0) << "no posted message runs inside the wait";
    EXPECT_EQ(wnd.timers, 0) << "no timer runs inside the wait";
    EXPECT_EQ(wnd.closes, 0) << "the window system's close waits too";

    PumpMessagesUntil([&] { return wnd.posted == 1 && wnd.timers == 1 && wnd.closes == 1; }, 2000);
    EXPECT_EQ(wnd.posted, 1) << "the held message comes after the wait, once";
    EXPECT_EQ(wnd.timers, 1);
    EXPECT_EQ(wnd.closes, 1) << "the held close comes after the wait, once";
}

// Runs the wait with work queued for the window and checks what reached it.
void CheckWait(const std::function<void()>& wait, UINT timerMilliseconds)
{
    InitUiApplication();
    CountingWnd wnd;
    ASSERT_TRUE(wnd.CreateShown());
    const int paints = wnd.paints;
    wnd.QueueWork(timerMilliseconds);
    InjectWindowSystemClose(&wnd);
    wait();
    ExpectHeldThenDelivered(wnd, paints);
    wnd.DestroyWindow();
}
} // namespace

TEST(WindowAnsweringTest, AWaitRepaintsButHoldsPostedMessagesTimersAndCloses)
{
    FakeClock clock;
    CheckWait(
        [&]
        {
            clock.Advance(200);
            KeepWindowAnswering();
        },
        100);
}

TEST(WindowAnsweringTest, ASleepOfTheWindowsThreadAnswersAndLastsTheTimeAsked)
{
    const auto start = std::chrono::steady_clock::now();
    CheckWait([] { Sleep(300); }, 20);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
}

TEST(WindowAnsweringTest, OnTheFakeClockASleepOfTheWindowsThreadIsOneWaitThatAnswers)
{
    FakeClock clock;
    const DWORD start = GetTickCount();
    CheckWait([] { Sleep(3000); }, 100);
    EXPECT_EQ(GetTickCount() - start, 3000u) << "the wait moves the time exactly as far as asked";
}

// The fake clock's guard: time that passes on the window's thread in plain
// waits (a device's read, a sleep that does not answer) fails the test once
// it passes 100 ms without the windows answering.
TEST(WindowAnsweringTest, TheFakeClockFailsAWindowThreadThatWaitsWithoutAnswering)
{
    InitUiApplication();
    FakeClock clock;
    PumpMessages();
    EXPECT_NONFATAL_FAILURE(CurrentClock().SleepFor(150), "without answering");
    PumpMessages();
    EXPECT_NONFATAL_FAILURE(
        {
            for (int wait = 0; wait < 11; ++wait)
                CurrentClock().SleepFor(10);
        },
        "110 ms");

    // Answering in between, or waiting on another thread, is fine.
    PumpMessages();
    for (int wait = 0; wait < 10; ++wait)
    {
        CurrentClock().SleepFor(60);
        KeepWindowAnswering();
    }
    CurrentClock().SleepFor(100);
    PumpMessages();
    std::thread([] { CurrentClock().SleepFor(5000); }).join();
    Sleep(5000);
}
