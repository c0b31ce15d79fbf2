#include "platform/dfu/DFUEngine.h"

#include "platform/dfu/DfuBackend.h"
#include "platform/dfu/DfuEngineSession.h"
#include "platform/dfu/DfuFile.h"

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>

namespace
{
// The engines bound to a device, for the wait at the process's end.
std::mutex g_boundMutex;
std::set<DFUEngine*> g_bound; // under g_boundMutex

// Runs at exit before the destructors of every static object that existed
// when it was registered: a step still running (a chip waiting for its reset)
// ends first, however exit was reached.
extern "C" void EndBoundEnginesAtExit()
{
    std::lock_guard<std::mutex> lock(g_boundMutex);
    for (DFUEngine* engine : g_bound)
        engine->Stop();
    // A step ends within the manifestation's bound; a thread stuck beyond it
    // does not hold the process for ever.
    const auto giveUp =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(2 * DFUEngine::LONGEST_MANIFEST_STEP_MS);
    for (DFUEngine* engine : g_bound)
    {
        while (!engine->IsStopped() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Registered once the first binding has made the backend, its bus and the
// clock, so that the wait runs before their destructors.
void WaitForBoundEnginesAtExit()
{
    static const bool registered = std::atexit(EndBoundEnginesAtExit) == 0;
    (void)registered;
}
} // namespace

DFUEngine::DFUEngine() = default;

DFUEngine::~DFUEngine()
{
    Destroy();
}

int DFUEngine::GetUSBDeviceNames(CStringListX& names)
{
    names.RemoveAll();
    for (const CStringX& name : CurrentDfuBackend().DeviceNames())
        names.AddTail(name);
    return names.IsEmpty() ? 0 : 1;
}

bool DFUEngine::IsDFUFileValid(const CStringX& path)
{
    return DfuFile::Load(path, nullptr);
}

DFUEngine::Result DFUEngine::LeaveDfuMode(const CStringX& name)
{
    return CurrentDfuBackend().LeaveDfuMode(name);
}

DFUEngine::Result DFUEngine::CreateUSB(const CStringX& name)
{
    Destroy();
    std::unique_ptr<DfuEngineSession> session;
    Result result = CurrentDfuBackend().Bind(name, session);
    if (!session)
        return result;
    session->SetCallback(m_callback);
    session->SetThreadEndNotice([this] { UnlistDeviceRun(this); });
    WaitForBoundEnginesAtExit();
    {
        std::lock_guard<std::mutex> lock(g_boundMutex);
        g_bound.insert(this);
    }
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        m_session = std::move(session);
    }
    // Outside the engine's lock: an ending program stops the engine at once.
    ListDeviceRun(this);
    return result;
}

void DFUEngine::SetCallback(Callback* callback)
{
    m_callback = callback;
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    if (m_session)
        m_session->SetCallback(callback);
}

DFUEngine::Result DFUEngine::StartReconfigure(bool force, bool wait, const CStringX& file)
{
    if (!m_session)
        return Result(Result::NOT_BOUND, "The engine is not bound to a device");
    return m_session->StartReconfigure(force, wait, file);
}

DFUEngine::Result DFUEngine::StartDownload(const CStringX& file)
{
    if (!m_session)
        return Result(Result::NOT_BOUND, "The engine is not bound to a device");
    return m_session->StartDownload(file);
}

DFUEngine::Result DFUEngine::StartManifest()
{
    if (!m_session)
        return Result(Result::NOT_BOUND, "The engine is not bound to a device");
    return m_session->StartManifest();
}

void DFUEngine::Stop()
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    if (m_session)
        m_session->Stop();
}

bool DFUEngine::IsStopped() const
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    return !m_session || m_session->IsStopped();
}

void DFUEngine::Destroy()
{
    std::unique_ptr<DfuEngineSession> session;
    {
        std::lock_guard<std::mutex> boundLock(g_boundMutex);
        g_bound.erase(this);
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        session = std::move(m_session);
    }
    // The session's destructor stops its thread and joins it; only then is
    // nothing of the engine working on the device.
    session.reset();
    UnlistDeviceRun(this);
}

void DFUEngine::RequestStopAtSafePoint()
{
    Stop();
}
