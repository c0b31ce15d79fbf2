#include "device/Threadable.h"

#include "platform/core/CCriticalSection.h"
#include "platform/core/CSingleLock.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
// The end of one started thread, shared between the thread and its owner.
struct ThreadEnd
{
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;

    void Mark()
    {
        std::lock_guard<std::mutex> lock(mutex);
        finished = true;
        ended.notify_all();
    }

    bool WaitFor(DWORD milliseconds)
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (milliseconds == 0)
        {
            ended.wait(lock, [this] { return finished; });
            return true;
        }
        return ended.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return finished; });
    }

    bool IsFinished()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return finished;
    }
};
} // namespace

struct ThreadableState
{
    std::thread thread;
    std::shared_ptr<ThreadEnd> end;
    CCriticalSection lock;
    bool running = false;
    bool stopRequested = false;
    bool keepRunning = true;
    DWORD exitCode = 0;
    // The program's end asked the thread to stop; kept apart from the lock,
    // which the end must not wait for.
    std::atomic<bool> endAsked{false};
    // Threads that did not stop in time; joined when the object goes.
    std::vector<std::thread> givenUp;
};

Threadable::Threadable() : m_state(new ThreadableState) {}

Threadable::~Threadable()
{
    EndThread();
    delete m_state;
}

void Threadable::EndThread()
{
    if (IsRunning())
        Stop(THREADABLE_DESTROY_WAIT_MS);
    std::vector<std::thread> threads;
    {
        CSingleLock lock(&m_state->lock, TRUE);
        threads.swap(m_state->givenUp);
        if (m_state->thread.joinable())
            threads.push_back(std::move(m_state->thread));
    }
    for (std::thread& thread : threads)
        thread.join();
}

void Threadable::RequestStop()
{
    CSingleLock lock(&m_state->lock, TRUE);
    if (!m_state->running)
        m_state->stopRequested = true;
    m_state->keepRunning = false;
}

BOOL Threadable::Start()
{
    CSingleLock lock(&m_state->lock, TRUE);
    if (m_state->running && m_state->end && !m_state->end->IsFinished())
        return FALSE;
    if (m_state->thread.joinable())
        m_state->thread.join();
    auto end = std::make_shared<ThreadEnd>();
    m_state->keepRunning = true;
    m_state->stopRequested = false;
    m_state->exitCode = THREAD_STILL_ACTIVE;
    ListDeviceRun(this);
    try
    {
        m_state->thread = std::thread(
            [this, end]
            {
                Run();
                UnlistDeviceRun(this);
                end->Mark();
            });
    }
    catch (const std::system_error&)
    {
        UnlistDeviceRun(this);
        m_state->exitCode = 0;
        return FALSE;
    }
    m_state->end = end;
    m_state->running = true;
    return TRUE;
}

BOOL Threadable::IsRunning()
{
    CSingleLock lock(&m_state->lock, TRUE);
    return m_state->running && m_state->end && !m_state->end->IsFinished();
}

BOOL Threadable::Wait(DWORD milliseconds)
{
    std::shared_ptr<ThreadEnd> end;
    {
        CSingleLock lock(&m_state->lock, TRUE);
        end = m_state->end;
    }
    if (!end)
        return TRUE;
    if (!end->WaitFor(milliseconds))
        return FALSE;
    CSingleLock lock(&m_state->lock, TRUE);
    if (m_state->end == end)
    {
        if (m_state->thread.joinable())
            m_state->thread.join();
        m_state->end.reset();
        m_state->running = false;
        m_state->exitCode = 0;
    }
    return TRUE;
}

BOOL Threadable::Stop(DWORD milliseconds)
{
    {
        CSingleLock lock(&m_state->lock, TRUE);
        if (m_state->running)
        {
            RequestStop();
        }
        else
        {
            m_state->stopRequested = true;
            m_state->keepRunning = false;
        }
    }
    if (Wait(milliseconds))
        return TRUE;
    CSingleLock lock(&m_state->lock, TRUE);
    if (m_state->thread.joinable())
        m_state->givenUp.push_back(std::move(m_state->thread));
    m_state->end.reset();
    m_state->running = false;
    m_state->exitCode = THREAD_EXIT_GIVEN_UP;
    return TRUE;
}

BOOL Threadable::IsStopRequested()
{
    CSingleLock lock(&m_state->lock, TRUE);
    return m_state->stopRequested;
}

DWORD Threadable::GetExitCode()
{
    CSingleLock lock(&m_state->lock, TRUE);
    if (m_state->exitCode == THREAD_STILL_ACTIVE && m_state->end && m_state->end->IsFinished())
        return 0;
    return m_state->exitCode;
}

void Threadable::RequestStopAtSafePoint()
{
    m_state->endAsked = true;
}

BOOL Threadable::KeepRunning()
{
    CSingleLock lock(&m_state->lock, TRUE);
    return m_state->keepRunning && !m_state->endAsked;
}
