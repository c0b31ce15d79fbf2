// The DFU library's backend over a USB bus: the maker's devices that show a
// Bluetooth HCI interface or a DFU interface, their persistent store through
// HCI vendor commands (HciPersistentStore) and the DFU 1.1 procedure on a
// session of its own (UsbDfuSession). A device's name is where it is plugged in
// ("<bus>-<port>..."), so it stays the same while the device re-enumerates
// into DFU mode and back; its path is "\\?\usb#vid_xxxx&pid_xxxx#<name>".
#pragma once

#include "platform/dfu/DfuBackend.h"
#include "platform/dfu/UsbBus.h"

#include <atomic>
#include <string>
#include <vector>

class UsbDfuBackend : public DfuBackend
{
public:
    UsbDfuBackend(UsbBus& bus, WORD vendorId);

    std::vector<CStringX> DeviceNames() override;
    CStringX DevicePath(const CStringX& name) override;
    DFUEngine::Result Connect(const CStringX& path, std::shared_ptr<DfuDeviceLink>& link) override;
    DFUEngine::Result Bind(const CStringX& name, std::unique_ptr<DfuEngineSession>& session) override;
    DFUEngine::Result LeaveDfuMode(const CStringX& name) override;

    UsbBus& Bus() { return m_bus; }
    // The device of the maker at location, when one is there now.
    bool FindDevice(const std::string& location, UsbDeviceDescription& device);
    // Counts the engine steps that have started and not yet made their last report.
    std::atomic<int>& RunningSteps() { return m_runningSteps; }
    // Counts the stops asked of its sessions (Stop, Destroy, their destruction);
    // an owner's stop or the program's end only sets a session's stop flag.
    std::atomic<int>& StopsAsked() { return m_stopsAsked; }

private:
    std::vector<UsbDeviceDescription> MakerDevices();

    UsbBus& m_bus;
    const WORD m_vendorId;
    std::atomic<int> m_runningSteps{0};
    std::atomic<int> m_stopsAsked{0};
};
