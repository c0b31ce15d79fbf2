// The end of a job and the start of the next one, back to back: nothing left
// over from the ended job (a DFU report still queued, a worker that asks for
// the device-back timer late) may act on the next job.
#include "platform/core/CSingleLock.h"
#include "tests/firmware/UpdatePageFixture.h"

#include <functional>
#include <thread>

namespace
{
class UpdatePageJobEndTest : public UpdatePageFixture
{
protected:
    void SetUp() override
    {
        UpdatePageFixture::SetUp();
        SetDevice(0x4D10, 3, 2);
        EnterAndLoad();
    }
    // A job that has got as far as flashing, as far as the page can tell.
    void BeginJob()
    {
        Job().m_state = JOB_FLASHING;
        Job().m_done = FALSE;
        Job().m_failed = 0;
        Job().m_progress = 40;
        m_main.m_busy = TRUE;
    }
    // The job fails and the progress timer ends it, without handling any posted message first.
    void EndJobAsFailed()
    {
        Job().m_failed = 1;
        Job().m_done = TRUE;
        Page().SendMessage(WM_TIMER, UPDATE_TIMER_PROGRESS);
    }
    // The DFU library's thread reports that the device restarts.
    void ReportRestartFromTheLibrary()
    {
        DFUEngine::Status restarting(DFUEngine::STEP_MANIFEST, DFUEngine::Result(),
                                     DFUEngine::ACTIVITY_RESTARTING);
        DFUEngine::Callback& callback = Page();
        std::thread library([&] { callback.OnEngineNotice(0, restarting); });
        library.join();
    }
    // Nothing of the ended job has touched the running one.
    void ExpectTheNewJobUntouched()
    {
        EXPECT_EQ(Page().m_deviceBackTimer, 0u);
        EXPECT_FALSE(Page().KillTimer(UPDATE_TIMER_DEVICE_BACK)) << "timer 205 is not armed";
        EXPECT_EQ(Job().m_state, JOB_FLASHING);
        EXPECT_FALSE(Job().m_done);
        EXPECT_EQ(Job().m_progress, 40);
        CSingleLock lock(&Page().m_queueLock, TRUE);
        EXPECT_TRUE(Page().m_callbackQueue.empty());
    }
};
} // namespace

TEST_F(UpdatePageJobEndTest, NothingOfAnEndedJobActsOnTheNextOne)
{
    struct Row
    {
        const char* name;
        bool queuedReport; // a DFU report of the ended job still waits in the queue
        bool lateWorker;   // the ended job's worker asks for timer 205 after the end
    };
    const Row rows[] = {
        {"a queued DFU report", true, false},
        {"a late worker", false, true},
        {"both", true, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        BeginJob();
        std::function<void()> requestDeviceBack = Page().DeviceBackRequester();
        if (row.queuedReport)
            ReportRestartFromTheLibrary();
        EndJobAsFailed();
        EXPECT_EQ(Job().m_state, JOB_IDLE);
        EXPECT_FALSE(m_main.m_busy);

        BeginJob();
        if (row.lateWorker)
            requestDeviceBack();
        PumpMessages();
        ExpectTheNewJobUntouched();
        Tick(1000); // a timer 205 armed for the ended job would now find the device back
        ExpectTheNewJobUntouched();
        EndJobAsFailed();
    }
}

// The same end and start many times over, with the worker's request racing
// the end from its own thread. (The library's reports cannot race it: the
// end destroys the engines, which stops their thread.)
TEST_F(UpdatePageJobEndTest, EndsRacingLateRequestsLeaveNoTimerBehind)
{
    for (int round = 0; round < 300; ++round)
    {
        SCOPED_TRACE(round);
        BeginJob();
        ReportRestartFromTheLibrary();
        std::function<void()> requestDeviceBack = Page().DeviceBackRequester();
        std::thread worker(requestDeviceBack);
        EndJobAsFailed();
        worker.join();
        BeginJob();
        PumpMessages();
        ExpectTheNewJobUntouched();
        if (HasFailure())
            break;
        EndJobAsFailed();
    }
}
