#include "platform/core/WorkerRun.h"

#include <system_error>
#include <thread>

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
    if (m_thread->thread.joinable() && m_thread->thread.get_id() != std::this_thread::get_id())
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
