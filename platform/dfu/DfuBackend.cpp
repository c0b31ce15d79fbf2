#include "platform/dfu/DfuBackend.h"

#include "platform/dfu/LibusbBus.h"
#include "platform/dfu/UsbDfuBackend.h"
#include "platform/usb/MakerUsbVendorId.h"

#include <atomic>

namespace
{
std::atomic<DfuBackend*> g_backend{nullptr};

// The maker's devices on the real USB bus.
DfuBackend& UsbBackend()
{
    static LibusbBus bus;
    static UsbDfuBackend backend(bus, MAKER_USB_VENDOR_ID);
    return backend;
}
} // namespace

DfuBackend& CurrentDfuBackend()
{
    DfuBackend* backend = g_backend.load();
    return backend ? *backend : UsbBackend();
}

DfuBackend* SetDfuBackend(DfuBackend* backend)
{
    return g_backend.exchange(backend);
}
