// The DFU library over USB with a simulated bus: a UsbDfuBackend for the
// maker's vendor id on a SimulatedUsbBus, installed as the library's backend
// for the object's lifetime (the one it replaced comes back after).
#pragma once

#include "platform/dfu/DfuBackend.h"
#include "platform/dfu/UsbDfuBackend.h"
#include "platform/usb/MakerUsbVendorId.h"
#include "tests/support/SimulatedUsbBus.h"

#include <chrono>
#include <thread>

class SimulatedUsbDfu
{
public:
    SimulatedUsbDfu() : m_replaced(SetDfuBackend(&m_backend)) {}
    ~SimulatedUsbDfu() { SetDfuBackend(m_replaced); }
    SimulatedUsbDfu(const SimulatedUsbDfu&) = delete;
    SimulatedUsbDfu& operator=(const SimulatedUsbDfu&) = delete;

    // A chip of the maker in run mode.
    SimulatedUsbChip& Attach(WORD productId) { return m_bus.Attach(MAKER_USB_VENDOR_ID, productId); }
    SimulatedUsbBus& Bus() { return m_bus; }
    // True while no engine step is running or making its reports.
    bool Idle() { return m_backend.RunningSteps().load() == 0; }
    // How many stops were asked of the engine bindings (Stop, Destroy, their
    // destruction); the program's end and an owner's stop are not counted.
    int StopsAsked() { return m_backend.StopsAsked().load(); }
    // Waits (up to 30 seconds) until no engine step runs; false when one still does.
    bool WaitUntilIdle()
    {
        for (int wait = 0; wait < 30000 && !Idle(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return Idle();
    }

private:
    SimulatedUsbBus m_bus;
    UsbDfuBackend m_backend{m_bus, MAKER_USB_VENDOR_ID};
    DfuBackend* m_replaced;
};
