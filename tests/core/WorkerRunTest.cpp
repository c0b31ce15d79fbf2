#include "platform/core/WorkerRun.h"
#include "platform/core/BlockingWaits.h"
#include "platform/core/DeviceRuns.h"
#include "platform/core/WindowThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
// A run that goes on until it is told to stop, then takes a step to reach its
// safe point; it notes what it saw.
class StepRun : public WorkerRun
{
public:
    explicit StepRun(std::atomic<bool>& reachedSafePoint, int stepMs = 20)
        : reachedSafePoint(reachedSafePoint), stepMs(stepMs)
    {
    }
    ~StepRun() override { Join(); }

    std::atomic<bool> started{false};
    std::atomic<bool>& reachedSafePoint;
    const int stepMs;

protected:
    void Run() override
    {
        started = true;
        while (!StopRequested())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(stepMs));
        reachedSafePoint = true;
    }
};

std::vector<std::string> g_noted;

void Note(const char* what)
{
    g_noted.push_back(what);
}

bool WaitFor(const std::atomic<bool>& flag)
{
    for (int i = 0; i < 5000 && !flag; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return flag;
}

class WorkerRunTest : public ::testing::Test
{
protected:
    void TearDown() override { ResetDeviceRunsForTest(); }
};
} // namespace

TEST_F(WorkerRunTest, IsListedWhileItsThreadRunsAndStartsOnlyOnce)
{
    std::atomic<bool> reached{false};
    StepRun run(reached);
    EXPECT_EQ(DeviceRunsInProgress(), 0);
    ASSERT_TRUE(run.Start());
    EXPECT_FALSE(run.Start());
    ASSERT_TRUE(WaitFor(run.started));
    EXPECT_TRUE(run.IsRunning());
    EXPECT_EQ(DeviceRunsInProgress(), 1);
    run.RequestStop();
    run.Join();
    EXPECT_TRUE(run.reachedSafePoint);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(DeviceRunsInProgress(), 0);
}

TEST_F(WorkerRunTest, ProgramEndStopsRunsInProgressAndRunsStartedLater)
{
    std::atomic<bool> firstReached{false};
    std::atomic<bool> laterReached{false};
    StepRun first(firstReached);
    ASSERT_TRUE(first.Start());
    ASSERT_TRUE(WaitFor(first.started));
    StopDeviceRunsAtSafePoints();
    EXPECT_TRUE(DeviceRunsStopping());
    first.Join();
    EXPECT_TRUE(first.reachedSafePoint);

    StepRun later(laterReached);
    ASSERT_TRUE(later.Start());
    later.Join();
    EXPECT_TRUE(later.reachedSafePoint);
    EXPECT_EQ(DeviceRunsInProgress(), 0);
}

TEST_F(WorkerRunTest, DestroyingTheRunWaitsForItsSafePoint)
{
    std::atomic<bool> reached{false};
    auto run = std::make_unique<StepRun>(reached);
    ASSERT_TRUE(run->Start());
    ASSERT_TRUE(WaitFor(run->started));
    StopDeviceRunsAtSafePoints();
    // The step after the stop request takes 20 ms; the destructor waits for it.
    run.reset();
    EXPECT_TRUE(reached);
    EXPECT_EQ(DeviceRunsInProgress(), 0);
}

// The window's thread joins a run: one that only returns after its stop (its
// last report given) is no wait; one that still works a while is a blocking
// wait, which the window-thread guard of the tests sees.
TEST_F(WorkerRunTest, JoiningARunThatStillWorksIsABlockingWait)
{
    struct Row
    {
        const char* name;
        int stepMs;
        std::vector<std::string> noted;
    };
    const Row rows[] = {
        {"returning at once", 0, {}},
        {"working on for 400 ms", 400, {"a run's thread joined while it works"}},
    };
    const std::thread::id previousWindow = SetWindowThread(std::this_thread::get_id());
    const BlockingWaitHook previous = SetBlockingWaitHook(&Note);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        g_noted.clear();
        std::atomic<bool> reached{false};
        StepRun run(reached, row.stepMs);
        ASSERT_TRUE(run.Start());
        ASSERT_TRUE(WaitFor(run.started));
        run.RequestStop();
        run.Join();
        EXPECT_TRUE(reached);
        EXPECT_EQ(g_noted, row.noted);
    }
    SetBlockingWaitHook(previous);
    SetWindowThread(previousWindow);
}
