#include "platform/core/Thread.h"

#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

CWinThread* AfxBeginThread(AFX_THREADPROC proc, LPVOID param)
{
    // Thread objects live as long as the program; a deque keeps them in place as it grows.
    static std::mutex guard;
    static std::deque<CWinThread> started;
    if (!proc)
        return nullptr;
    try
    {
        std::thread worker([proc, param] { proc(param); });
        worker.detach();
    }
    catch (const std::system_error&)
    {
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(guard);
    started.emplace_back(static_cast<unsigned long>(started.size() + 1));
    return &started.back();
}
