#include "platform/core/WorkerRun.h"
#include "platform/core/DeviceRuns.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace
{
// A run that goes on until it is told to stop, then takes a step to reach its
// safe point; it notes what it saw.
class StepRun : public WorkerRun
{
public:
    explicit StepRun(std::atomic<bool>& reachedSafePoint) : reachedSafePoint(reachedSafePoint) {}
    ~StepRun() override { Join(); }

    std::atomic<bool> started{false};
    std::atomic<bool>& reachedSafePoint;

protected:
    void Run() override
    {
        started = true;
        while (!StopRequested())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        reachedSafePoint = true;
    }
};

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
