#include "platform/usb/HidBackend.h"

#include "platform/usb/LinuxHidBackend.h"

#include <atomic>
#include <cstdio>

namespace
{
HidBackend& RealBackend()
{
    static LinuxHidBackend backend;
    return backend;
}

std::atomic<HidBackend*> g_backend{nullptr};
} // namespace

HidBackend& CurrentHidBackend()
{
    HidBackend* backend = g_backend.load();
    return backend ? *backend : RealBackend();
}

void SetHidBackend(HidBackend* backend)
{
    g_backend.store(backend);
}

std::string FormatUsbHardwareId(WORD vendorId, WORD productId, WORD revision)
{
    char text[32];
    snprintf(text, sizeof text, "USB\\VID_%04X&PID_%04X&REV_%04X", vendorId, productId, revision);
    return text;
}
