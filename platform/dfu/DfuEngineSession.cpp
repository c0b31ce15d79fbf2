#include "platform/dfu/DfuEngineSession.h"

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>

namespace
{
// The sessions alive, for the wait at the process's end.
std::mutex g_sessionsMutex;
std::set<DfuEngineSession*> g_sessions; // under g_sessionsMutex

// Runs at exit before the destructors of every static object that existed
// when it was registered: a step still running (a chip waiting for its reset)
// ends first, however exit was reached.
extern "C" void EndSessionsAtExit()
{
    std::lock_guard<std::mutex> lock(g_sessionsMutex);
    for (DfuEngineSession* session : g_sessions)
        session->Stop();
    // A step ends within the manifestation's bound; a thread stuck beyond it
    // does not hold the process for ever.
    const auto giveUp =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(2 * DFUEngine::LONGEST_MANIFEST_STEP_MS);
    for (DfuEngineSession* session : g_sessions)
    {
        while (session->IsRunning() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // A thread that has returned is joined: none is left behind.
        if (!session->IsRunning())
            session->Join();
    }
}
} // namespace

// The first session is made once its backend, the backend's bus and the
// clock exist, so the handler registered here runs before their destructors.
DfuEngineSession::DfuEngineSession()
{
    static const bool registered = std::atexit(EndSessionsAtExit) == 0;
    (void)registered;
    std::lock_guard<std::mutex> lock(g_sessionsMutex);
    g_sessions.insert(this);
}

DfuEngineSession::~DfuEngineSession()
{
    std::lock_guard<std::mutex> lock(g_sessionsMutex);
    g_sessions.erase(this);
}
