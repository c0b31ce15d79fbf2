/*
 * Records the window's thread in one atomic id. A default id means none, so then no thread counts
 * as the window's thread.
 */
#include "platform/core/WindowThread.h"

#include <atomic>

namespace
{
std::atomic<std::thread::id> g_windowThread{};
} // namespace

std::thread::id SetWindowThread(std::thread::id thread)
{
    return g_windowThread.exchange(thread);
}

bool OnWindowThread()
{
    const std::thread::id window = g_windowThread.load();
    return window != std::thread::id() && std::this_thread::get_id() == window;
}
