#include "platform/dfu/DfuBackend.h"

#include "platform/dfu/DfuDeviceLink.h"
#include "platform/dfu/DfuEngineSession.h"

#include <atomic>

namespace
{
// Without the vendor's USB protocol no real device can be reached.
class NoDeviceBackend : public DfuBackend
{
public:
    std::vector<CStringX> DeviceNames() override { return {}; }
    CStringX DevicePath(const CStringX&) override { return CStringX(); }
    DFUEngine::Result Connect(const CStringX&, std::shared_ptr<DfuDeviceLink>&) override
    {
        return DFUEngine::Result(DFUEngine::Result::NO_DEVICE, "No such device");
    }
    DFUEngine::Result Bind(const CStringX&, std::unique_ptr<DfuEngineSession>&) override
    {
        return DFUEngine::Result(DFUEngine::Result::NO_DEVICE, "No such device");
    }
};

NoDeviceBackend g_noDevice;
std::atomic<DfuBackend*> g_backend{nullptr};
} // namespace

DfuBackend& CurrentDfuBackend()
{
    DfuBackend* backend = g_backend.load();
    return backend ? *backend : g_noDevice;
}

DfuBackend* SetDfuBackend(DfuBackend* backend)
{
    return g_backend.exchange(backend);
}
