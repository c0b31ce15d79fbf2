/*
 * Checks a base class that runs at most one body thread per object, and an engine built on that
 * base. Worker's body either polls KeepRunning or spins until the test sets m_release, so tests
 * can tell a cooperative stop from a stop that gives up on its thread. Each test starts threads
 * under a Runs owner, waits for the body to set m_started, then calls Stop, Wait or the destructor
 * and reads IsRunning, IsStopRequested and GetExitCode. The last tests check that Close is refused
 * while an engine thread runs, and the message kept for each error code.
 */
#include "device/Threadable.h"
#include "device/CHidDfuEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace
{
// Counts bodies that have left their loop across every test, so a test compares it before and
// after an action rather than against zero.
std::atomic<int> g_bodiesEnded{0};

// The runs the tests' threads are runs of: no window to hold.
Runs g_runs{[] { return RunHold(); }};

// A body that either follows the keep-running flag or waits for the test.
class Worker : public Threadable
{
public:
    // With followsStop true the body ends on the base's stop request; with false only m_release
    // ends it.
    explicit Worker(bool followsStop) : m_followsStop(followsStop) {}
    ~Worker() override
    {
        // Set before EndThread so that a body which ignores the keep-running flag still leaves its
        // loop.
        m_release = true;
        EndThread();
    }

    void Run() override
    {
        m_started = true;
        while (m_followsStop ? KeepRunning() : !m_release.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_ended = true;
        ++g_bodiesEnded;
    }

    // Start may return before the body has run, so tests spin here before checking IsRunning or
    // stopping.
    void WaitUntilStarted()
    {
        while (!m_started)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    bool m_followsStop;
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_release{false};
    std::atomic<bool> m_ended{false};
};

// An engine whose thread waits for the test.
class BusyEngine : public CHidDfuEngine
{
public:
    ~BusyEngine() override
    {
        // Same release-then-end order as Worker's destructor, because this body never reads the
        // keep-running flag.
        m_release = true;
        EndThread();
    }
    void Run() override
    {
        while (!m_release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::atomic<bool> m_release{false};
};
} // namespace

TEST(Threadable, StopWithoutAThreadNotesTheRequestAtOnce)
{
    Worker worker(true);
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_TRUE(worker.Wait(10));
    // With no thread, Stop(0) records the request and succeeds at once, and the exit code stays 0.
    EXPECT_TRUE(worker.Stop(0));
    EXPECT_TRUE(worker.IsStopRequested());
    EXPECT_EQ(worker.GetExitCode(), 0u);
}

TEST(Threadable, ACooperativeBodyEndsWhenAskedToStop)
{
    Worker worker(true);
    ASSERT_TRUE(worker.Start(g_runs));
    worker.WaitUntilStarted();
    EXPECT_TRUE(worker.IsRunning());
    EXPECT_FALSE(worker.Start(g_runs)) << "one thread at a time";
    EXPECT_FALSE(worker.Wait(5));
    EXPECT_TRUE(worker.Stop(0));
    EXPECT_TRUE(worker.m_ended);
    EXPECT_FALSE(worker.IsRunning());
    // The request made while the thread ran is not reported once that thread has ended and been
    // waited for.
    EXPECT_FALSE(worker.IsStopRequested()) << "asked while the thread ran";
    EXPECT_EQ(worker.GetExitCode(), 0u);
}

TEST(Threadable, ABodyThatIgnoresTheStopIsGivenUpNotKilled)
{
    Worker worker(false);
    ASSERT_TRUE(worker.Start(g_runs));
    worker.WaitUntilStarted();
    // Stop(50) gives up on a body that ignores the flag: it returns true, IsRunning goes false and
    // the exit code is THREAD_EXIT_GIVEN_UP, while the body keeps running until m_release is set.
    EXPECT_TRUE(worker.Stop(50));
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_EQ(worker.GetExitCode(), THREAD_EXIT_GIVEN_UP);
    EXPECT_FALSE(worker.m_ended) << "the thread still runs";
    worker.m_release = true;
    while (!worker.m_ended)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Once the abandoned body has really ended, the same object may start another thread.
    EXPECT_TRUE(worker.Start(g_runs)) << "a new thread may start";
}

TEST(Threadable, DestroyingWaitsForAGivenUpThreadToEnd)
{
    int endedBefore = g_bodiesEnded;
    auto worker = std::make_unique<Worker>(false);
    ASSERT_TRUE(worker->Start(g_runs));
    worker->WaitUntilStarted();
    worker->Stop(5);
    // Stop(5) gave up, so no body has ended yet; reset runs the destructor, whose release and
    // EndThread raise the count by one before reset returns.
    EXPECT_EQ(g_bodiesEnded, endedBefore);
    worker.reset();
    EXPECT_EQ(g_bodiesEnded, endedBefore + 1);
}

// The thread is a run of the owner given: the owner's end asks the body to
// stop through its keep-running flag, and the run is the owner's until the
// body has ended and been waited for.
TEST(Threadable, TheThreadIsARunOfItsOwnerWhoseEndStopsTheBody)
{
    Runs runs([] { return RunHold(); });
    Worker worker(true);
    // RunClaim{true, nullptr} claims the headset for this run, so a second Start with the same
    // claim is refused while the run lasts.
    ASSERT_TRUE(worker.Start(runs, RunClaim{true, nullptr}));
    worker.WaitUntilStarted();
    EXPECT_EQ(runs.Going(), 1);
    EXPECT_TRUE(runs.IsClaimed(RunClaim{true, nullptr}));
    Worker second(true);
    EXPECT_FALSE(second.Start(runs, RunClaim{true, nullptr})) << "the headset is claimed";
    // StopAll makes KeepRunning false, so the cooperative body ends with exit code 0; Going drops
    // to 0 once the body has been waited for, but Idle can lag, hence the bounded poll below.
    runs.StopAll();
    EXPECT_TRUE(worker.Wait(5000));
    EXPECT_TRUE(worker.m_ended);
    EXPECT_EQ(worker.GetExitCode(), 0u);
    EXPECT_EQ(runs.Going(), 0);
    for (int i = 0; i < 5000 && !runs.Idle(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(runs.Idle());
    EXPECT_FALSE(worker.Start(runs)) << "an ending owner starts nothing";
}

TEST(HidDfuEngine, CloseOnAFreshEngineClosesNothing)
{
    CHidDfuEngine engine;
    // A fresh engine has nothing open, so Close returns 0; the global g_hidDfuEngine behaves the
    // same.
    EXPECT_EQ(engine.Close(), 0);
    EXPECT_FALSE(engine.IsRunning());
    EXPECT_EQ(g_hidDfuEngine.Close(), 0);
}

TEST(HidDfuEngine, CloseWhileTheThreadRunsIsRefusedAsBusy)
{
    BusyEngine engine;
    ASSERT_TRUE(engine.Start(g_runs));
    // While the thread runs, Close returns HID_DFU_BUSY and leaves the busy message as the last
    // error.
    EXPECT_EQ(engine.Close(), HID_DFU_BUSY);
    EXPECT_EQ(engine.ErrorTable().GetLastErrorMessage(), CString("Busy, operation in progress"));
    engine.m_release = true;
    EXPECT_TRUE(engine.Wait(0));
    EXPECT_EQ(engine.Close(), 0);
}

TEST(HidDfuEngine, ErrorTableMessages)
{
    struct MessageRow
    {
        int code;
        const char* message;
    };
    const MessageRow rows[] = {
        {0, ""},
        {-1, "Invalid sequence (hidDfuConnect must be called first)"},
        {-8, "Upgrade failed"},
        {-16, "Device firmware is corrupt"},
        {-17, "Unknown error code"},
        {-19, "Unknown error code"},
        {-20, "Unknown error"},
        {5, "Unknown error code"},
    };
    HidDfuErrorTable table;
    for (const MessageRow& row : rows)
    {
        SCOPED_TRACE(row.code);
        // SetLastErrorCode returns the code it was given; in these rows 0 has an empty message,
        // -17, -19 and the positive 5 all give "Unknown error code", and -20 gives "Unknown
        // error".
        EXPECT_EQ(table.SetLastErrorCode(row.code), row.code);
        EXPECT_EQ(table.GetLastErrorMessage(), CString(row.message));
    }
}
