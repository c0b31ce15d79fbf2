// The longest stretch during which the window's thread handles no event: a
// probe thread queues work for the window's thread every 5 ms and keeps the
// longest wait of a probe.
#pragma once

#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowCore.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

// Queues a probe for the window's thread every 5 ms and keeps the longest wait.
class StallProbe
{
public:
    StallProbe()
        : m_thread(
              [this]
              {
                  while (!m_stop)
                  {
                      ++m_queued;
                      auto queued = std::chrono::steady_clock::now();
                      RunOnUiThread(
                          [this, queued]
                          {
                              double ms = std::chrono::duration<double, std::milli>(
                                              std::chrono::steady_clock::now() - queued)
                                              .count();
                              m_longestUs = std::max<long>(m_longestUs.load(), static_cast<long>(ms * 1000));
                              ++m_answered;
                          });
                      std::this_thread::sleep_for(std::chrono::milliseconds(5));
                  }
              })
    {
    }
    // Stops, lets the window's thread answer the rest, and gives the longest wait in ms.
    double Finish()
    {
        m_stop = true;
        m_thread.join();
        PumpMessagesUntil([this] { return m_answered == m_queued; }, 10000);
        return m_longestUs / 1000.0;
    }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_queued{0};
    std::atomic<int> m_answered{0};
    std::atomic<long> m_longestUs{0};
    std::thread m_thread;
};
