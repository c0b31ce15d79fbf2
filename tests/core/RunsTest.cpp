#include "platform/core/Runs.h"
#include "platform/core/DeviceRuns.h"
#include "platform/core/RunHold.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace
{
// A run that works until it is told to stop; it counts its starts.
class UntilStopRun : public WorkerRun
{
public:
    explicit UntilStopRun(std::atomic<int>& starts) : m_starts(starts) {}
    ~UntilStopRun() override { Join(); }

protected:
    void Run() override
    {
        ++m_starts;
        while (!StopRequested())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

private:
    std::atomic<int>& m_starts;
};

class RunsTest : public ::testing::Test
{
protected:
    void TearDown() override { ResetDeviceRunsForTest(); }

    Runs MakeRuns()
    {
        return Runs(
            [this]
            {
                ++holds;
                return RunHold([this] { --holds; });
            });
    }

    void AwaitIdle(Runs& runs)
    {
        for (int i = 0; i < 5000 && !runs.Idle(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::atomic<int> starts{0};
    int holds = 0;
};
} // namespace

TEST_F(RunsTest, AStartWhoseClaimMeetsAGoingRunsIsRefusedWithNothingDone)
{
    Runs runs = MakeRuns();
    int job = 0;
    struct Row
    {
        const char* name;
        RunClaim first;
        RunClaim second;
        bool refused;
    };
    const Row rows[] = {
        {"same headset", {true, nullptr}, {true, nullptr}, true},
        {"same job", {false, &job}, {false, &job}, true},
        {"headset, then its job", {true, &job}, {false, &job}, true},
        {"neither shared", {true, nullptr}, {false, &job}, false},
        {"no claims", {}, {}, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        starts = 0;
        WorkerRun* first = runs.Start(std::make_unique<UntilStopRun>(starts), row.first, true);
        ASSERT_NE(first, nullptr);
        WorkerRun* second = runs.Start(std::make_unique<UntilStopRun>(starts), row.second, true);
        EXPECT_EQ(second == nullptr, row.refused);
        EXPECT_EQ(holds, row.refused ? 1 : 2);
        for (WorkerRun* run : {first, second})
            if (run)
            {
                run->RequestStop();
                runs.Ended(run);
            }
        AwaitIdle(runs);
        EXPECT_EQ(starts, row.refused ? 1 : 2);
        EXPECT_EQ(holds, 0);
        EXPECT_EQ(runs.Going(), 0);
    }
}

TEST_F(RunsTest, TheHoldIsGivenBackOnceWhenTheRunIsEndedAndItsClaimIsFreed)
{
    Runs runs = MakeRuns();
    WorkerRun* run = runs.Start(std::make_unique<UntilStopRun>(starts), {true, nullptr}, true);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(holds, 1);
    EXPECT_TRUE(runs.IsClaimed({true, nullptr}));
    run->RequestStop();
    runs.Ended(run);
    EXPECT_EQ(holds, 0);
    EXPECT_FALSE(runs.IsClaimed({true, nullptr}));
    AwaitIdle(runs);
    EXPECT_TRUE(runs.Idle());
}

TEST_F(RunsTest, AHoldGivenBackTwiceFailsTheTest)
{
    Runs runs = MakeRuns();
    WorkerRun* run = runs.Start(std::make_unique<UntilStopRun>(starts), {}, true);
    ASSERT_NE(run, nullptr);
    run->RequestStop();
    runs.Ended(run);
    EXPECT_NONFATAL_FAILURE(runs.Ended(run), "run fault");
    EXPECT_EQ(holds, 0);

    int givenBack = 0;
    RunHold hold([&givenBack] { ++givenBack; });
    hold.GiveBack();
    EXPECT_NONFATAL_FAILURE(hold.GiveBack(), "run fault");
    EXPECT_EQ(givenBack, 1);
}

TEST_F(RunsTest, StopAllAsksEveryRunToStopAndRefusesLaterStarts)
{
    Runs runs = MakeRuns();
    WorkerRun* a = runs.Start(std::make_unique<UntilStopRun>(starts), {true, nullptr}, true);
    WorkerRun* b = runs.Start(std::make_unique<UntilStopRun>(starts), {}, false);
    ASSERT_TRUE(a && b);
    runs.StopAll();
    AwaitIdle(runs);
    EXPECT_TRUE(runs.Idle());
    // Their pages have not handled their last reports yet: the hold stays.
    EXPECT_EQ(runs.Going(), 2);
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(runs.Start(std::make_unique<UntilStopRun>(starts), {}, true), nullptr);
    runs.Ended(a);
    runs.Ended(b);
    EXPECT_EQ(holds, 0);
    EXPECT_EQ(starts, 2);
}

// A run its owner keeps is the owner's alone: it is not listed with the runs
// no owner keeps, which the program's end asks apart.
TEST_F(RunsTest, ARunAnOwnerKeepsIsNotListedWithTheRunsNoOwnerKeeps)
{
    Runs runs = MakeRuns();
    const int working = WorkerRun::Working();
    WorkerRun* run = runs.Start(std::make_unique<UntilStopRun>(starts), {}, false);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(WorkerRun::Working(), working + 1);
    EXPECT_EQ(DeviceRunsInProgress(), 0);
    StopDeviceRunsAtSafePoints();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(run->IsRunning()) << "the list's stop does not reach a run its owner keeps";
    runs.StopAll();
    AwaitIdle(runs);
    EXPECT_TRUE(runs.Idle());
    runs.Ended(run);
    EXPECT_EQ(WorkerRun::Working(), working);
}
