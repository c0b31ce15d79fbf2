#include "platform/dfu/DFUEngine.h"

#include "platform/dfu/DfuBackend.h"
#include "platform/dfu/DfuEngineSession.h"
#include "platform/dfu/DfuFile.h"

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

DFUEngine::Result DFUEngine::CreateUSB(const CStringX& name)
{
    Destroy();
    Result result = CurrentDfuBackend().Bind(name, m_session);
    if (m_session)
        m_session->SetCallback(m_callback);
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

void DFUEngine::Destroy()
{
    m_session.reset();
}
