// The window's thread never waits: a Sleep there just sleeps, answering
// nothing meanwhile, and is a fault the tests' guard reports; a worker's
// Sleep is not. What comes for the window while its loop runs (a posted
// message, a timer, the window system's close) reaches it at once and once.
#include "platform/core/Clock.h"
#include "platform/core/WindowThread.h"
#include "platform/ui/InputInjection.h"
#include "platform/ui/MessageLoop.h"
#include "tests/support/CountingWnd.h"
#include "tests/support/FakeClock.h"
#include "tests/support/NoWindowThreadWaits.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{
// Sleeps on the window's thread without the guard that the test program holds.
void UnguardedSleep(DWORD milliseconds)
{
    BlockingWaitHook guard = SetBlockingWaitHook(nullptr);
    Sleep(milliseconds);
    SetBlockingWaitHook(guard);
}
} // namespace

TEST(WindowThreadWaitsTest, TheWindowsLoopRunsOnTheWindowsThreadOnly)
{
    InitUiApplication();
    EXPECT_TRUE(OnWindowThread());
    bool onWorker = true;
    std::thread([&] { onWorker = OnWindowThread(); }).join();
    EXPECT_FALSE(onWorker);
}

TEST(WindowThreadWaitsTest, ASleepOfTheWindowsThreadIsAFaultTheGuardReports)
{
    InitUiApplication();
    FakeClock clock;
    NoWindowThreadWaits guard;
    EXPECT_NONFATAL_FAILURE(Sleep(10), "the window's thread waited: Sleep");
    const DWORD start = GetTickCount();
    std::thread([] { Sleep(5000); }).join();
    EXPECT_EQ(GetTickCount() - start, 5000u) << "a worker's Sleep waits, unreported";
}

// A Sleep of the window's thread lasts the time asked and lets nothing
// through: no paint, no posted message, no timer, no close. Once the loop
// runs, each comes once.
TEST(WindowThreadWaitsTest, ASleepOfTheWindowsThreadJustSleeps)
{
    InitUiApplication();
    CountingWnd wnd;
    ASSERT_TRUE(wnd.CreateShown());
    const int paints = wnd.paints;
    wnd.QueueWork(20);
    InjectWindowSystemClose(&wnd);
    const auto start = std::chrono::steady_clock::now();
    UnguardedSleep(100);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_EQ(wnd.paints, paints);
    EXPECT_EQ(wnd.posted, 0);
    EXPECT_EQ(wnd.timers, 0);
    EXPECT_EQ(wnd.closes, 0);

    PumpMessagesUntil([&] { return wnd.posted == 1 && wnd.timers == 1 && wnd.closes == 1; }, 2000);
    PumpMessages();
    EXPECT_GT(wnd.paints, paints);
    EXPECT_EQ(wnd.posted, 1);
    EXPECT_EQ(wnd.timers, 1);
    EXPECT_EQ(wnd.closes, 1);
    wnd.DestroyWindow();
}

// Without a wait in between, what the window is sent arrives on the loop's
// next round, in the loop that runs: once each, nothing held back for later.
TEST(WindowThreadWaitsTest, PostedMessagesTimersAndClosesComeAtOnceAndOnce)
{
    InitUiApplication();
    FakeClock clock;
    CountingWnd wnd;
    ASSERT_TRUE(wnd.CreateShown());
    for (int round = 1; round <= 3; ++round)
    {
        SCOPED_TRACE(round);
        wnd.QueueWork(100);
        InjectWindowSystemClose(&wnd);
        PumpMessages();
        EXPECT_EQ(wnd.posted, round);
        EXPECT_EQ(wnd.closes, round);
        EXPECT_EQ(wnd.timers, round - 1) << "the timer is not due yet";
        clock.Advance(100);
        PumpMessages();
        EXPECT_EQ(wnd.timers, round);
        clock.Advance(500);
        PumpMessages();
        EXPECT_EQ(wnd.timers, round) << "the timer was killed at its tick";
        EXPECT_EQ(wnd.posted, round);
        EXPECT_EQ(wnd.closes, round);
    }
    wnd.DestroyWindow();
}
