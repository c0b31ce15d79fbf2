// The resets a simulated chip has had in DFU mode, as a child's END line
// tells them.
#pragma once

#include "tests/support/ScaledClock.h"
#include "tests/support/SimulatedUsbChip.h"

struct ChipDfuResets
{
    int count = 0;
    DWORD lastAt = 0; // the tick count of the last one

    explicit ChipDfuResets(const SimulatedUsbChip& chip)
    {
        for (const SimulatedUsbChip::ResetRecord& reset : chip.Resets())
        {
            if (reset.dfuMode)
            {
                ++count;
                lastAt = reset.at;
            }
        }
    }

    // Real milliseconds from the last one until now; 0 when there was none.
    DWORD RealMillisecondsSince(ScaledClock& clock) const
    {
        return count ? clock.RealMilliseconds(clock.TickCount() - lastAt) : 0;
    }
};
