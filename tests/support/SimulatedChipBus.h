// The DFU library's backend made of simulated chips. Constructing the bus
// installs it (SetDfuBackend) for its lifetime and its destruction puts back
// the backend it replaced; chips attached to it are listed
// in the order of attachment while they are on the bus.
//
//   SimulatedChipBus bus;
//   SimulatedChip& chip = bus.Attach(vendorId, 0x4D10);
//   chip.SetKey(0x02A3, {0x4D10});
//
// UsbDevices gives the USB ids of the chips on the bus, for a simulated USB
// scan that should see them leave and come back during an update.
#pragma once

#include "platform/dfu/DfuBackend.h"
#include "tests/support/SimulatedChip.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class SimulatedChipBus : public DfuBackend
{
public:
    SimulatedChipBus();
    ~SimulatedChipBus() override;
    SimulatedChipBus(const SimulatedChipBus&) = delete;
    SimulatedChipBus& operator=(const SimulatedChipBus&) = delete;

    // A new chip named "dfu-<n>" (n counting from 1).
    SimulatedChip& Attach(WORD vendorId, WORD productId);
    // (vendor id, product id) of every chip on the bus, in order.
    std::vector<std::pair<WORD, WORD>> UsbDevices() const;
    int InitCalls() const { return m_initCalls.load(); }
    int DeinitCalls() const { return m_deinitCalls.load(); }

    void TransportInit() override { ++m_initCalls; }
    void TransportDeinit() override { ++m_deinitCalls; }
    std::vector<CStringX> DeviceNames() override;
    CStringX DevicePath(const CStringX& name) override;
    DFUEngine::Result Connect(const CStringX& path, std::shared_ptr<DfuDeviceLink>& link) override;
    DFUEngine::Result Bind(const CStringX& name, std::unique_ptr<DfuEngineSession>& session) override;
    DFUEngine::Result LeaveDfuMode(const CStringX& name) override;

private:
    std::shared_ptr<SimulatedChip> FindByName(const CStringX& name) const;
    std::vector<std::shared_ptr<SimulatedChip>> ChipsOnBus() const;

    DfuBackend* m_replaced;
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<SimulatedChip>> m_chips;
    std::atomic<int> m_initCalls{0};
    std::atomic<int> m_deinitCalls{0};
};
