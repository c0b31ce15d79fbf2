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

// A run that reports at once and returns.
class ReportingRun : public WorkerRun
{
public:
    ~ReportingRun() override { Join(); }
    std::atomic<bool> reported{false};

protected:
    void Run() override { reported = true; }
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

// A join is a wait for a thread: on the window's thread, a join while the run
// still works is noted as a blocking wait (the tests' guard fails on it); a
// join once the run has reported and its thread only returns is not.
TEST_F(WorkerRunTest, AJoinOnTheWindowsThreadWhileTheRunWorksIsABlockingWait)
{
    g_noted.clear();
    const std::thread::id previousWindow = SetWindowThread(std::this_thread::get_id());
    const BlockingWaitHook previousHook = SetBlockingWaitHook(&Note);

    ReportingRun reporting;
    ASSERT_TRUE(reporting.Start());
    ASSERT_TRUE(WaitFor(reporting.reported));
    reporting.Join();
    EXPECT_TRUE(g_noted.empty()) << "a run that has reported is not waited for";

    std::atomic<bool> reached{false};
    StepRun working(reached);
    ASSERT_TRUE(working.Start());
    ASSERT_TRUE(WaitFor(working.started));
    std::thread stopper(
        [&working]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            working.RequestStop();
        });
    working.Join();
    stopper.join();
    EXPECT_TRUE(reached);

    SetBlockingWaitHook(previousHook);
    SetWindowThread(previousWindow);
    EXPECT_EQ(g_noted, std::vector<std::string>{"joining a run that still works"});
}

TEST_F(WorkerRunTest, WorkingCountsEveryRunWhileItsThreadRuns)
{
    std::atomic<bool> reached{false};
    StepRun run(reached);
    const int before = WorkerRun::Working();
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(WorkerRun::Working(), before + 1);
    run.RequestStop();
    run.Join();
    EXPECT_EQ(WorkerRun::Working(), before);
}
