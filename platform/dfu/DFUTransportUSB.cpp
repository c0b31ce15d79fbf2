#include "platform/dfu/DFUTransportUSB.h"

#include "platform/dfu/DfuBackend.h"

#include <atomic>

namespace
{
std::atomic<int> g_openCount{0};
} // namespace

void DFUTransportUSB::init()
{
    ++g_openCount;
    CurrentDfuBackend().TransportInit();
}

void DFUTransportUSB::deinit()
{
    int count = g_openCount.load();
    while (count > 0 && !g_openCount.compare_exchange_weak(count, count - 1))
    {
    }
    CurrentDfuBackend().TransportDeinit();
}

bool DFUTransportUSB::IsOpen()
{
    return g_openCount.load() > 0;
}

CStringX DFUTransportUSB::PathInternal(const CStringX& name)
{
    return CurrentDfuBackend().DevicePath(name);
}
