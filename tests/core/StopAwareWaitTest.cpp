// The stop-aware wait of a run and the thread's bound stop flag: on a clock
// that passes its waits in slices, a stop set while the wait goes on ends it
// within one slice; the fake clock passes it whole.
#include "platform/core/Clock.h"
#include "platform/core/RunStopBinding.h"
#include "tests/support/FakeClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
// A clock whose time moves only by its sleeps, as the real one's does, and
// that sets a stop flag once its time reaches a given tick.
class StoppingClock : public Clock
{
public:
    StoppingClock(std::atomic<bool>& stop, DWORD stopAt) : m_stop(stop), m_stopAt(stopAt) { SetClock(this); }
    ~StoppingClock() override { SetClock(nullptr); }
    DWORD TickCount() override { return m_now; }
    void SleepFor(DWORD milliseconds) override
    {
        m_now += milliseconds;
        if (m_now >= m_stopAt)
            m_stop = true;
    }

private:
    std::atomic<bool>& m_stop;
    const DWORD m_stopAt;
    DWORD m_now = 1000;
};
} // namespace

TEST(StopAwareWaitTest, AStopEndsTheWaitWithinOneSlice)
{
    struct Row
    {
        const char* name;
        DWORD wait;
        DWORD stopAfter; // 0: the flag is set before the wait
        BOOL whole;
        DWORD elapsed;
    };
    // clang-format off
    const Row rows[] = {
        {"no stop: the whole wait",            65000, 99999999, TRUE,  65000},
        {"stop set before: at once",           65000, 0,        FALSE, 0},
        {"stop amid a settle",                 65000, 1210,     FALSE, 1250},
        {"stop amid a short pause",            30,    10,       FALSE, 30},
        {"a wait shorter than a slice",        7,     99999999, TRUE,  7},
    };
    // clang-format on
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        std::atomic<bool> stop{row.stopAfter == 0};
        StoppingClock clock(stop, 1000 + row.stopAfter);
        const BOOL whole = SleepUnlessStopped(row.wait, &stop);
        EXPECT_EQ(whole, row.whole);
        EXPECT_EQ(GetTickCount() - 1000, row.elapsed);
        EXPECT_LE(GetTickCount() - 1000 - (row.whole ? row.wait : row.stopAfter), STOP_WATCH_SLICE_MS);
    }
}

TEST(StopAwareWaitTest, WithoutAFlagItIsAPlainSleepAndTheFakeClockPassesItWhole)
{
    FakeClock clock(1000);
    EXPECT_TRUE(SleepUnlessStopped(65000, nullptr));
    EXPECT_EQ(GetTickCount(), 66000u);
    std::atomic<bool> stop{false};
    EXPECT_TRUE(SleepUnlessStopped(65000, &stop));
    EXPECT_EQ(GetTickCount(), 131000u);
    stop = true;
    EXPECT_FALSE(SleepUnlessStopped(65000, &stop));
    EXPECT_EQ(GetTickCount(), 131000u);
}

TEST(StopAwareWaitTest, TheBoundFlagIsTheThreadsOwnAndComesBackAfterTheBinding)
{
    std::atomic<bool> outer{false};
    std::atomic<bool> inner{true};
    EXPECT_EQ(BoundRunStop(), nullptr);
    {
        RunStopBinding bindOuter(&outer);
        EXPECT_EQ(BoundRunStop(), &outer);
        EXPECT_FALSE(BoundRunStopRequested());
        {
            RunStopBinding bindInner(&inner);
            EXPECT_TRUE(BoundRunStopRequested());
            // Another thread has no binding of its own.
            bool otherSees = true;
            std::thread([&] { otherSees = BoundRunStopRequested() || BoundRunStop(); }).join();
            EXPECT_FALSE(otherSees);
        }
        EXPECT_EQ(BoundRunStop(), &outer);
    }
    EXPECT_EQ(BoundRunStop(), nullptr);
}
