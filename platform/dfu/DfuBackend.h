// What stands behind the DFU library's classes: the devices and their
// transport. By default the maker's devices on the real USB bus
// (UsbDfuBackend over libusb); tests install simulated ones with
// SetDfuBackend.
#pragma once

#include "platform/dfu/CStringX.h"
#include "platform/dfu/DFUEngine.h"

#include <memory>
#include <vector>

class DfuDeviceLink;
class DfuEngineSession;

class DfuBackend
{
public:
    virtual ~DfuBackend() = default;

    // Told of every DFUTransportUSB::init and deinit call.
    virtual void TransportInit() {}
    virtual void TransportDeinit() {}

    // The names of the devices present, in bus order.
    virtual std::vector<CStringX> DeviceNames() = 0;
    // The internal path of a named device (a Windows-style device path that
    // holds "vid_xxxx&pid_xxxx"); empty for a name not present.
    virtual CStringX DevicePath(const CStringX& name) = 0;
    // Opens the persistent store of the device with this path (letter case
    // does not matter); on failure link stays empty.
    virtual DFUEngine::Result Connect(const CStringX& path, std::shared_ptr<DfuDeviceLink>& link) = 0;
    // Binds a DFU session to the named device; on failure session stays empty.
    virtual DFUEngine::Result Bind(const CStringX& name, std::unique_ptr<DfuEngineSession>& session) = 0;
    // Sends the named device, in DFU mode with no step running on it, back to
    // its run mode with the image it has (DFUEngine::LeaveDfuMode).
    virtual DFUEngine::Result LeaveDfuMode(const CStringX& name) = 0;
};

// The backend in use: the installed one, or the one over the real USB bus.
DfuBackend& CurrentDfuBackend();
// Installs a backend (nullptr restores the real one) and returns the
// one installed before (nullptr when none was). The caller keeps ownership and
// uninstalls it before destroying it.
DfuBackend* SetDfuBackend(DfuBackend* backend);
