#include "platform/core/CSingleLock.h"
#include "platform/core/Clock.h"
#include "tests/support/FakeClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

TEST(CriticalSection, SameThreadMayEnterAgain)
{
    CCriticalSection section;
    CSingleLock outer(&section, TRUE);
    CSingleLock inner(&section, TRUE);
    EXPECT_TRUE(outer.IsLocked());
    EXPECT_TRUE(inner.IsLocked());

    // Another thread waits until both holds are released.
    std::atomic<bool> entered{false};
    std::thread other(
        [&]
        {
            CSingleLock lock(&section, TRUE);
            entered = true;
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(entered.load());
    inner.Unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(entered.load());
    outer.Unlock();
    other.join();
    EXPECT_TRUE(entered.load());
}

TEST(ClockTest, FakeClockSleepAdvancesTimeAtOnce)
{
    {
        FakeClock clock(5000);
        auto start = std::chrono::steady_clock::now();
        Sleep(30000);
        EXPECT_EQ(GetTickCount(), 35000u);
        clock.Advance(250);
        EXPECT_EQ(GetTickCount(), 35250u);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        EXPECT_TRUE(CurrentClock().IsFake());
    }
    EXPECT_FALSE(CurrentClock().IsFake());
    DWORD before = GetTickCount();
    Sleep(20);
    EXPECT_GE(GetTickCount() - before, 15u);
}

TEST(ClockTest, TickDifferencesSurviveWrapAround)
{
    FakeClock clock(0xFFFFFF00u);
    DWORD start = GetTickCount();
    Sleep(0x200);
    EXPECT_EQ(GetTickCount() - start, 0x200u);
}
