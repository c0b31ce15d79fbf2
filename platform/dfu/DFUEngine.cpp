/*
 * Binds the engine to a device through the current backend and forwards each step to the resulting
 * session. With a run owner, the owner starts and keeps the session; Destroy hands it back at
 * once, or parks it in m_finishing while it still has device work. IsFinishing and the destructor
 * hand back a parked session. Without an owner, the engine keeps the session in m_ownSession and
 * resets it in Destroy.
 */
#include "platform/dfu/DFUEngine.h"

#include "platform/core/BlockingWaits.h"
#include "platform/core/Runs.h"
#include "platform/dfu/DfuBackend.h"
#include "platform/dfu/DfuEngineSession.h"
#include "platform/dfu/DfuFile.h"

#include <utility>

DFUEngine::DFUEngine() = default;

DFUEngine::~DFUEngine()
{
    Destroy();
    // Destroy may just have parked a session, and the engine's end hands it back to the owner at
    // once, even while it still runs.
    HandBackFinishing();
}

int DFUEngine::GetUSBDeviceNames(CStringListX& names)
{
    names.RemoveAll();
    for (const CStringX& name : CurrentDfuBackend().DeviceNames())
        names.AddTail(name);
    // The number of names is not returned: any devices give 1, none gives 0.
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
    // Bind may fill session and still report a failure. That result is returned once the session
    // has started.
    if (!session)
        return result;
    session->SetCallback(m_callback);
    if (m_owner)
        m_session = m_owner->Start(std::move(session), RunClaim(), false);
    else if (session->Start())
    {
        m_ownSession = std::move(session);
        m_session = m_ownSession.get();
    }
    // Covers both an owner that did not start the session and a thread that could not be started.
    if (!m_session)
        return Result(Result::NOT_BOUND, "The engine's work cannot start");
    return result;
}

void DFUEngine::SetCallback(Callback* callback)
{
    m_callback = callback;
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
    if (m_session)
        m_session->Stop();
}

bool DFUEngine::IsStopped() const
{
    return !m_session || m_session->IsStopped();
}

void DFUEngine::Destroy()
{
    // m_session is cleared first, so any call made during the rest of Destroy sees the engine as
    // unbound.
    DfuEngineSession* session = std::exchange(m_session, nullptr);
    if (!session)
        return;
    session->Stop();
    // A report being made ends here; none is made from the stop on.
    session->SetCallback(nullptr);
    if (m_owner)
    {
        // One let go earlier is the owner's alone from now on.
        HandBackFinishing();
        // A session still running with device work left stays parked here until it returns.
        // Anything else goes back to the owner now.
        if (session->IsRunning() && session->HasDeviceWorkLeft())
            m_finishing = session;
        else
            m_owner->Ended(session);
        return;
    }
    if (session->IsRunning())
        NoteBlockingWait("a DFU engine's end");
    m_ownSession.reset();
}

bool DFUEngine::IsFinishing()
{
    // Polled by the caller. Once the parked session has returned, it is handed back here and every
    // later call gives false.
    if (m_finishing && m_finishing->IsRunning())
        return true;
    HandBackFinishing();
    return false;
}

void DFUEngine::HandBackFinishing()
{
    // m_owner is not checked, because only the owner branch of Destroy sets m_finishing.
    if (DfuEngineSession* session = std::exchange(m_finishing, nullptr))
        m_owner->Ended(session);
}
