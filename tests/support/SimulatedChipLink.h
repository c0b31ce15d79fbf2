// A persistent-store connection to a simulated chip; it stops reaching the
// chip once the chip leaves the bus.
#pragma once

#include "platform/dfu/DfuDeviceLink.h"
#include "tests/support/SimulatedChip.h"

#include <memory>

class SimulatedChipLink : public DfuDeviceLink
{
public:
    SimulatedChipLink(std::shared_ptr<SimulatedChip> chip, int generation);

    DFUEngine::Result ReadKey(WORD key, BYTE* buffer, UINT length, WORD& words) override;
    DFUEngine::Result WriteKey(WORD key, const BYTE* buffer, UINT length) override;

private:
    std::shared_ptr<SimulatedChip> m_chip;
    int m_generation;
};
