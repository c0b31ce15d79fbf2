#include "platform/dfu/DFUTransportCOM.h"

#include "platform/dfu/DFUTransportUSB.h"
#include "platform/dfu/DfuDeviceLink.h"

#include <utility>

DFUTransportCOM::DFUTransportCOM() = default;
DFUTransportCOM::~DFUTransportCOM() = default;

void DFUTransportCOM::Attach(std::shared_ptr<DfuDeviceLink> link)
{
    m_link = std::move(link);
}

DFUEngine::Result DFUTransportCOM::CheckReady(const void* buffer, UINT length) const
{
    using Result = DFUEngine::Result;
    if (!DFUTransportUSB::IsOpen())
        return Result(Result::TRANSPORT_CLOSED, "The USB transport is not open");
    if (!m_link)
        return Result(Result::NOT_CONNECTED, "No device is connected");
    if (!buffer || length == 0)
        return Result(Result::BAD_ARGUMENT, "No buffer given");
    return Result();
}

DFUEngine::Result DFUTransportCOM::BCCMDGetPS(WORD key, void* buffer, UINT length, WORD* count)
{
    if (count)
        *count = 0;
    DFUEngine::Result ready = CheckReady(buffer, length);
    if (!ready)
        return ready;
    WORD words = 0;
    DFUEngine::Result result = m_link->ReadKey(key, static_cast<BYTE*>(buffer), length, words);
    if (count)
        *count = words;
    return result;
}

DFUEngine::Result DFUTransportCOM::BCCMDSetPS(WORD key, const void* buffer, UINT length)
{
    DFUEngine::Result ready = CheckReady(buffer, length);
    if (!ready)
        return ready;
    return m_link->WriteKey(key, static_cast<const BYTE*>(buffer), length);
}
