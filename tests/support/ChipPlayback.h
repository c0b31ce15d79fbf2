// Plays a held simulated chip through the update page's DFU report queue.
#pragma once

#include "firmware/CDialogFirmwareUpdate.h"
#include "flashing/FlashingRun.h"
#include "platform/core/CSingleLock.h"
#include "platform/ui/MessageLoop.h"
#include "tests/support/SimulatedChip.h"

#include <chrono>
#include <thread>

inline bool DfuReportQueueEmpty(CDialogFirmwareUpdate& page)
{
    CSingleLock lock(&page.m_queueLock, TRUE);
    return page.m_callbackQueue.empty();
}

// Lets the chip's events through one at a time until no step runs; each
// report is handled (one per posted message) before the next event happens.
// A report may take long to arrive on a loaded machine: up to 30 seconds.
// The page's flashing run may still be on its way to the engines (a loaded
// machine's worker can lag the window): its end is awaited first, with the
// window's messages handled, so the step it starts is there to be played.
inline void PlayChip(SimulatedChip& chip, CDialogFirmwareUpdate& page)
{
    // The page may hand its run back meanwhile: it is asked for afresh each time.
    auto runGoes = [&page]
    {
        const FlashingRun* run = page.LatestFlashingRun();
        return run && run->IsRunning();
    };
    for (int wait = 0; runGoes() && !chip.IsBusy() && wait < 60000; ++wait)
    {
        PumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    PumpMessages();
    SimulatedChip::Event event;
    for (int i = 0; i < 64 && chip.IsBusy() && chip.WaitForHeldEvent(&event); ++i)
    {
        chip.ReleaseEvent();
        bool report =
            event.kind != SimulatedChip::Event::LeaveBus && event.kind != SimulatedChip::Event::ReturnBus;
        for (int wait = 0; report && DfuReportQueueEmpty(page) && wait < 30000; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (event.kind == SimulatedChip::Event::StepResult)
            chip.WaitUntilIdle();
        PumpMessages();
    }
}
