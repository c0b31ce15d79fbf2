// The start of a flashing run, as a road test waits for it: the window's
// messages pumped (in real time) while the run's thread goes through the
// steps that come before the device work the page follows on its timers, with
// the window's thread never waiting on a device or the clock meanwhile.
#pragma once

#include "app/CUpdaterDlg.h"
#include "flashing/FlashingFamily.h"
#include "flashing/FlashingRun.h"
#include "platform/ui/MessageLoop.h"
#include "tests/support/NoWindowThreadWaits.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

// For the DFU road (with a restart into DFU mode first, or alone): until the
// run has listed the DFU devices and the page has started its engines, or the
// run has failed. For the ready-poll family: until the restart into update
// mode is over and the worker checks the package. A worker family's run goes
// on with its transfer while the test drives the page: nothing to wait for.
// passTime, when given, lets the test's time pass for a run's thread that
// waits for it.
inline void AwaitFlashingStart(CUpdaterDlg& main, const std::function<void()>& passTime = {})
{
    NoWindowThreadWaits guard;
    const FlashingRun* started = main.m_updatePage.LatestFlashingRun();
    if (!started)
        return;
    const UpdateJob& job = started->Job();
    const FlashingFamily family = GetFlashingFamily(main.Device().m_productId);
    const bool readyPoll = family == FAMILY_READY_POLL_HID;
    if (!readyPoll && family != FAMILY_DFU_AFTER_RESTART && family != FAMILY_DFU_ROAD)
        return;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The page may hand its run back meanwhile: it is asked for afresh each time.
    for (const FlashingRun* run = started; run && run->IsRunning();
         run = main.m_updatePage.LatestFlashingRun())
    {
        if (readyPoll && (job.m_done || job.m_state >= JOB_CHECKING_PACKAGE))
            break;
        ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the flashing run does not get going";
        PumpMessages();
        if (passTime)
            passTime();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    PumpMessages();
}
