// The end of a job and the start of the next one, back to back: nothing left
// over from the ended job (a DFU report still queued, a run's report that asks
// for the device-back timer late, a worker that goes on writing into its job)
// may act on the next job.
#include "flashing/FirmwarePackage.h"
#include "flashing/FlashingReport.h"
#include "flashing/WorkerContext.h"
#include "flashing/WorkerFrame.h"
#include "flashing/WorkerJobAccess.h"
#include "platform/core/CSingleLock.h"
#include "tests/firmware/UpdatePageFixture.h"
#include "text/TextFunctions.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>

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
    // A job that has got as far as flashing, as far as the page can tell
    // (without a run, which would hold the window itself).
    void BeginJob()
    {
        Job().m_state = JOB_FLASHING;
        Job().m_done = FALSE;
        Job().m_failed = 0;
        Job().m_progress = 40;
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
    // The run of the job now under way reports that its device steps are
    // done, from a thread of its own bound to that run, as a worker's end does.
    std::thread ReportDeviceStepsDone()
    {
        const HWND page = Page().GetSafeHwnd();
        m_reportContext.page = PAGE_FIRMWARE_UPDATE;
        m_reportDevice = m_main.Device();
        m_reportContext.device = &m_reportDevice;
        m_reportContext.report = [page](FlashingReport report, unsigned runNumber)
        { PostMessage(page, WM_APP_FLASHING_REPORT, report, runNumber); };
        return std::thread(
            [this, runNumber = Job().RunNumber()]
            {
                WorkerRunBinding bound(Job(), m_reportContext, runNumber);
                WorkerJobAccess job = WorkerJob();
                if (job.IsCurrent())
                    ReportToPage(FLASHING_REPORT_DEVICE_STEPS_DONE);
            });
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

    // A run's own copy of the device, as a run has one.
    ConnectedDevice m_reportDevice;
    WorkerContext m_reportContext;
};

// A worker thread of the run in progress, held until it is let go; then it
// does one step of a worker and says so.
struct HeldWorker
{
    std::function<void()> step;
    std::promise<void> go;
    std::promise<void> done;
};

// A worker that goes on after the page has ended its run: whatever it writes
// must not reach the next job that runs on the same job object.
class LateWorkerTest : public UpdatePageJobEndTest
{
protected:
    void SetUp() override
    {
        UpdatePageJobEndTest::SetUp();
        m_context.page = PAGE_FIRMWARE_UPDATE;
        m_device = m_main.Device();
        m_context.device = &m_device;
        m_context.report = [this](FlashingReport, unsigned) { ++m_hookCalls; };
    }
    // A worker thread bound to the run now under way, held until it is let
    // go; then it does one step of a worker and says so.
    std::thread StartHeldWorker(HeldWorker& worker)
    {
        return std::thread(
            [this, &worker, runNumber = Job().RunNumber()]
            {
                WorkerRunBinding bound(Job(), m_context, runNumber);
                worker.go.get_future().wait();
                worker.step();
                worker.done.set_value();
            });
    }
    // A job under way with values that each worker step would change.
    void BeginMarkedJob()
    {
        BeginJob();
        Job().m_messages.Clear();
        Job().m_waitingForButton = FALSE;
        Job().m_progressTicks = 7;
        Job().m_waitTicks = 3;
        m_hookCalls = 0;
    }
    void ExpectTheMarkedJobUntouched()
    {
        ExpectTheNewJobUntouched();
        EXPECT_EQ(Job().m_failed, 0);
        EXPECT_FALSE(Job().m_waitingForButton);
        EXPECT_EQ(Job().m_progressTicks, 7);
        EXPECT_EQ(Job().m_waitTicks, 3);
        for (int language = 0; language < UI_LANG_COUNT; ++language)
            EXPECT_EQ(Job().m_messages.Get(language), "") << "language " << language;
        EXPECT_EQ(m_hookCalls, 0) << "no report sent to the page";
    }

    std::atomic<int> m_hookCalls{0};
    ConnectedDevice m_device;
    WorkerContext m_context;
};
} // namespace

TEST_F(UpdatePageJobEndTest, NothingOfAnEndedJobActsOnTheNextOne)
{
    struct Row
    {
        const char* name;
        bool queuedReport; // a DFU report of the ended job still waits in the queue
        bool lateWorker;   // the ended job's run asks for timer 205, its report handled after the end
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
        if (row.lateWorker)
            ReportDeviceStepsDone().join();
        if (row.queuedReport)
            ReportRestartFromTheLibrary();
        EndJobAsFailed();
        EXPECT_EQ(Job().m_state, JOB_IDLE);
        EXPECT_FALSE(m_main.IsBusy());

        BeginJob();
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
        std::thread worker = ReportDeviceStepsDone();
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

TEST_F(LateWorkerTest, WritesNothingIntoTheNextJob)
{
    struct Row
    {
        const char* name;
        void (*step)();
    };
    const Row rows[] = {
        {"its end", [] { FinishWorker(TRUE); }},
        {"its failure end", [] { FailWorker(GetTextCannotGetStatus, "[9]", 0, TRUE); }},
        {"its transfer start", [] { StartTransfer(); }},
        {"its progress texts", [] { SetProgressTexts(GetTextAboutToMakeBackupFirmware); }},
        {"its package check",
         []
         {
             FirmwarePackage package;
             WorkerPreamble(package, STATE_BEFORE_OPENING);
         }},
    };
    std::vector<std::unique_ptr<HeldWorker>> workers;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        BeginMarkedJob();
        workers.push_back(std::make_unique<HeldWorker>());
        HeldWorker& worker = *workers.back();
        worker.step = row.step;
        std::future<void> done = worker.done.get_future();
        std::thread thread = StartHeldWorker(worker);
        EndJobAsFailed();

        BeginMarkedJob();
        worker.go.set_value();
        ASSERT_EQ(done.wait_for(std::chrono::seconds(60)), std::future_status::ready);
        thread.join();
        PumpMessages();
        ExpectTheMarkedJobUntouched();
        Tick(1000);
        ExpectTheMarkedJobUntouched();
        EndJobAsFailed();
    }
}
