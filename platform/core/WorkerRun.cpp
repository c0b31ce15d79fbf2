/*
 * Runs a WorkerRun's Run() once on a std::thread kept in the Thread struct. When listed, the run
 * is on the device-run list from before its thread starts until Run() returns. The thread's last
 * act clears m_running under the Thread's mutex and notifies, so Join can wait briefly for that
 * and note a blocking wait only when the run still works. A process-wide counter tracks how many
 * runs are between start and return.
 */
#include "platform/core/WorkerRun.h"

#include "platform/core/BlockingWaits.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace
{
// A run that has posted its last report still takes a moment to return from
// Run(); a join within this time is not a wait for its work.
constexpr auto kReturnAfterReport = std::chrono::milliseconds(100);

// Raised before each thread starts, and lowered when its run returns or its start fails.
std::atomic<int> g_working{0};
} // namespace

struct WorkerRun::Thread
{
    std::thread thread;
    std::mutex mutex;
    std::condition_variable returned;
    bool listed = false;

    // True once Run() has returned, waiting up to the time given.
    bool AwaitReturn(const std::atomic<bool>& running, std::chrono::milliseconds within)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return returned.wait_for(lock, within, [&running] { return !running.load(); });
    }
};

WorkerRun::WorkerRun() : m_thread(new Thread) {}

WorkerRun::~WorkerRun()
{
    Join();
}

bool WorkerRun::Start()
{
    return StartThread(true);
}

bool WorkerRun::StartThread(bool listed)
{
    // A thread started once, even one whose run has returned but that is not yet joined, makes any
    // later start fail.
    if (m_thread->thread.joinable())
        return false;
    m_running = true;
    ++g_working;
    m_thread->listed = listed;
    // The run is listed before its thread exists, so an end asked in the meantime still waits for
    // it.
    if (listed)
        ListDeviceRun(this);
    try
    {
        m_thread->thread = std::thread(
            [this]
            {
                Run();
                if (m_thread->listed)
                    UnlistDeviceRun(this);
                // The lock pairs with AwaitReturn's wait, so the notify cannot slip in between its
                // check and its sleep.
                std::lock_guard<std::mutex> lock(m_thread->mutex);
                m_running = false;
                --g_working;
                m_thread->returned.notify_all();
            });
    }
    catch (const std::system_error&)
    {
        if (listed)
            UnlistDeviceRun(this);
        m_running = false;
        --g_working;
        return false;
    }
    return true;
}

bool WorkerRun::IsRunning() const
{
    return m_running.load();
}

void WorkerRun::RequestStop()
{
    m_stopRequested = true;
}

void WorkerRun::Join()
{
    // Joining from the run's own thread would make join throw, so that case returns without
    // joining.
    if (!m_thread->thread.joinable() || m_thread->thread.get_id() == std::this_thread::get_id())
        return;
    if (!m_thread->AwaitReturn(m_running, kReturnAfterReport))
        NoteBlockingWait("joining a run that still works");
    m_thread->thread.join();
}

int WorkerRun::Working()
{
    return g_working.load();
}

bool WorkerRun::StopRequested() const
{
    return m_stopRequested.load();
}

void WorkerRun::RequestStopAtSafePoint()
{
    RequestStop();
}
