#include "device/Threadable.h"

#include "platform/core/CCriticalSection.h"
#include "platform/core/CSingleLock.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
// The end of one started body, shared between its run and the object.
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

// The run that carries one body: its owner keeps it until its thread has
// returned, which is after the body has ended and said so.
class ThreadableRun : public WorkerRun
{
public:
    ThreadableRun(Threadable& body, std::shared_ptr<ThreadEnd> end) : m_body(body), m_end(std::move(end)) {}
    ~ThreadableRun() override { Join(); }

    bool StopAsked() const { return StopRequested(); }

protected:
    void Run() override
    {
        m_body.Run();
        // The last touch of the body's object: it may go once this is marked.
        m_end->Mark();
    }

private:
    Threadable& m_body;
    const std::shared_ptr<ThreadEnd> m_end;
};
} // namespace

struct ThreadableState
{
    CCriticalSection lock;
    bool running = false;
    bool stopRequested = false;
    bool keepRunning = true;
    DWORD exitCode = 0;
    // The run of the started body and the owner that keeps it; null once
    // the body has been waited for or given up.
    Runs* runs = nullptr;
    ThreadableRun* run = nullptr;
    std::shared_ptr<ThreadEnd> end;
    // Bodies that did not stop in time; waited for when the object goes.
    std::vector<std::shared_ptr<ThreadEnd>> givenUp;

    // The body's run is no longer followed: its owner may let it go.
    void EndRun()
    {
        if (run)
            runs->Ended(run);
        run = nullptr;
        runs = nullptr;
        end.reset();
        running = false;
    }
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
    std::vector<std::shared_ptr<ThreadEnd>> ends;
    {
        CSingleLock lock(&m_state->lock, TRUE);
        ends.swap(m_state->givenUp);
    }
    for (const std::shared_ptr<ThreadEnd>& end : ends)
        end->WaitFor(0);
}

void Threadable::RequestStop()
{
    CSingleLock lock(&m_state->lock, TRUE);
    if (!m_state->running)
        m_state->stopRequested = true;
    m_state->keepRunning = false;
}

BOOL Threadable::Start(Runs& runs, RunClaim claim)
{
    if (IsRunning())
        return FALSE;
    // A body that ended without being waited for is done with.
    Wait(1);
    CSingleLock lock(&m_state->lock, TRUE);
    auto end = std::make_shared<ThreadEnd>();
    m_state->keepRunning = true;
    m_state->stopRequested = false;
    ThreadableRun* run = runs.Start(std::make_unique<ThreadableRun>(*this, end), claim, false);
    if (!run)
        return FALSE;
    m_state->runs = &runs;
    m_state->run = run;
    m_state->end = end;
    m_state->running = true;
    m_state->exitCode = THREAD_STILL_ACTIVE;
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
        m_state->EndRun();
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
    if (m_state->end)
        m_state->givenUp.push_back(m_state->end);
    m_state->EndRun();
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

BOOL Threadable::KeepRunning()
{
    CSingleLock lock(&m_state->lock, TRUE);
    return m_state->keepRunning && !(m_state->run && m_state->run->StopAsked());
}
