// Lets the update page's flashing run started last go on until its thread has
// ended (a minute at most), handling the reports it posts meanwhile and then
// the rest of them.
#pragma once

#include "firmware/CDialogFirmwareUpdate.h"
#include "flashing/FlashingRun.h"
#include "platform/ui/MessageLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

inline void AwaitFlashingRunEnd(CDialogFirmwareUpdate& page)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (const FlashingRun* run = page.LatestFlashingRun(); run && run->IsRunning();
         run = page.LatestFlashingRun())
    {
        ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the flashing run does not end";
        PumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    PumpMessages();
}
