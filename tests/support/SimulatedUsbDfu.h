// The DFU library over USB with a simulated bus: a UsbDfuBackend for the
// maker's vendor id on a SimulatedUsbBus, installed as the library's backend
// for the object's lifetime (the one it replaced comes back after).
#pragma once

#include "platform/dfu/DfuBackend.h"
#include "platform/dfu/UsbDfuBackend.h"
#include "platform/usb/MakerUsbVendorId.h"
#include "tests/support/SimulatedUsbBus.h"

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

private:
    SimulatedUsbBus m_bus;
    UsbDfuBackend m_backend{m_bus, MAKER_USB_VENDOR_ID};
    DfuBackend* m_replaced;
};
