#include "platform/core/Thread.h"

#include "platform/core/DeviceRuns.h"

#include <deque>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace
{
// One started thread as the program's end sees it.
class ListedThread : public DeviceRunStop
{
public:
    explicit ListedThread(std::function<void()> requestStop) : m_requestStop(std::move(requestStop)) {}
    ~ListedThread() = default;

    void RequestStopAtSafePoint() override
    {
        if (m_requestStop)
            m_requestStop();
    }

private:
    std::function<void()> m_requestStop;
};

// Thread objects live as long as the program, past static destruction too (a
// deque keeps them in place as it grows).
struct StartedThreads
{
    std::mutex guard;
    std::deque<CWinThread> started;
};

StartedThreads& Started()
{
    static auto* threads = new StartedThreads();
    return *threads;
}
} // namespace

CWinThread* AfxBeginThread(AFX_THREADPROC proc, LPVOID param, std::function<void()> requestStop)
{
    if (!proc)
        return nullptr;
    auto listed = std::make_shared<ListedThread>(std::move(requestStop));
    // Listed before it starts, so that an end asked meanwhile waits for it.
    ListDeviceRun(listed.get());
    try
    {
        std::thread worker(
            [proc, param, listed]
            {
                proc(param);
                UnlistDeviceRun(listed.get());
            });
        worker.detach();
    }
    catch (const std::system_error&)
    {
        UnlistDeviceRun(listed.get());
        return nullptr;
    }
    StartedThreads& threads = Started();
    std::lock_guard<std::mutex> lock(threads.guard);
    threads.started.emplace_back(static_cast<unsigned long>(threads.started.size() + 1));
    return &threads.started.back();
}
