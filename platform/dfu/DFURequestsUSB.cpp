#include "platform/dfu/DFURequestsUSB.h"

#include "platform/dfu/DFUTransportCOM.h"
#include "platform/dfu/DFUTransportUSB.h"
#include "platform/dfu/DfuBackend.h"
#include "platform/dfu/DfuDeviceLink.h"

int DFURequestsUSB::EnumerateDevices(CStringListX& names)
{
    names.RemoveAll();
    if (!DFUTransportUSB::IsOpen())
        return 0;
    for (const CStringX& name : CurrentDfuBackend().DeviceNames())
        names.AddTail(name);
    return names.GetCount();
}

DFUEngine::Result DFURequestsUSB::ConnectDevice(const CStringX& path, DFUTransportCOM& transport)
{
    transport.Attach(nullptr);
    if (!DFUTransportUSB::IsOpen())
        return DFUEngine::Result(DFUEngine::Result::TRANSPORT_CLOSED, "The USB transport is not open");
    std::shared_ptr<DfuDeviceLink> link;
    DFUEngine::Result result = CurrentDfuBackend().Connect(path, link);
    if (result)
        transport.Attach(link);
    return result;
}
