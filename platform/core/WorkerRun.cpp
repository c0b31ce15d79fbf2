#include "platform/core/WorkerRun.h"

#include "platform/core/BlockingWaits.h"

#include <chrono>
#include <system_error>
#include <thread>

namespace
{
// A run that has posted its last report returns at once; one still working
// after this long is waited for.
constexpr auto kReturningGrace = std::chrono::milliseconds(100);
} // namespace

struct WorkerRun::Thread
{
    std::thread thread;
};

WorkerRun::WorkerRun() : m_thread(new Thread) {}

WorkerRun::~WorkerRun()
{
    Join();
}

bool WorkerRun::Start()
{
    if (m_thread->thread.joinable())
        return false;
    m_running = true;
    ListDeviceRun(this);
    try
    {
        m_thread->thread = std::thread(
            [this]
            {
                Run();
                UnlistDeviceRun(this);
                m_running = false;
            });
    }
    catch (const std::system_error&)
    {
        UnlistDeviceRun(this);
        m_running = false;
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
    if (!m_thread->thread.joinable() || m_thread->thread.get_id() == std::this_thread::get_id())
        return;
    // Joining a run that still works is a blocking wait (BlockingWaits.h);
    // joining one that is only returning after its last report is not.
    const auto graceEnd = std::chrono::steady_clock::now() + kReturningGrace;
    while (m_running && std::chrono::steady_clock::now() < graceEnd)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (m_running)
        NoteBlockingWait("a run's thread joined while it works");
    m_thread->thread.join();
}

bool WorkerRun::StopRequested() const
{
    return m_stopRequested.load();
}

void WorkerRun::RequestStopAtSafePoint()
{
    RequestStop();
}
