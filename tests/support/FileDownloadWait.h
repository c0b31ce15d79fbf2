// A file download runs on a worker thread in real time while the test holds
// the window's thread: this pumps the window's messages until the page has
// taken the download's end, and then once more for what that end posted.
#pragma once

#include "flashing/UpdateJob.h"
#include "platform/ui/MessageLoop.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

inline void WaitForFileDownload(const UpdateJob& job, int timeoutMs = 60000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (job.m_state == JOB_DOWNLOADING)
    {
        if (std::chrono::steady_clock::now() >= end)
        {
            ADD_FAILURE() << "the file download did not end";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        PumpMessages();
    }
    PumpMessages();
}
