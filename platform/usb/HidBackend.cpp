#include "platform/usb/HidBackend.h"

#include "platform/usb/LinuxHidBackend.h"

#include <atomic>
#include <cstdio>

namespace
{
// Never destroyed, like the handle table: a worker may still read through it
// while static objects go at the process's end.
HidBackend& RealBackend()
{
    static auto* backend = new LinuxHidBackend();
    return *backend;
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
