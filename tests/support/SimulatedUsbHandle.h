// An open simulated USB chip: every call goes, at the bus's pace, to the chip
// with the generation the handle was opened in, so a chip that re-enumerated
// answers USB_GONE; the time a transfer took on the chip passes on the platform
// clock. Interfaces taken from the kernel driver are given back on
// close.
#pragma once

#include "platform/dfu/UsbDeviceHandle.h"
#include "tests/support/SimulatedUsbChip.h"

#include <memory>
#include <utility>
#include <vector>

class SimulatedUsbBus;

class SimulatedUsbHandle : public UsbDeviceHandle
{
public:
    SimulatedUsbHandle(const SimulatedUsbBus& bus, std::shared_ptr<SimulatedUsbChip> chip, int generation);
    ~SimulatedUsbHandle() override;

    UsbStatus ClaimInterface(BYTE number, bool takeFromKernelDriver) override;
    UsbStatus ControlTransfer(BYTE requestType, BYTE request, WORD value, WORD index, BYTE* data, WORD length,
                              int& transferred, unsigned timeoutMs) override;
    UsbStatus InterruptRead(BYTE endpoint, BYTE* data, int length, int& transferred,
                            unsigned timeoutMs) override;
    UsbStatus Reset() override;

private:
    const SimulatedUsbBus& m_bus;
    std::shared_ptr<SimulatedUsbChip> m_chip;
    int m_generation;
    std::vector<std::pair<BYTE, bool>> m_claims;
};
