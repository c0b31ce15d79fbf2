/*
 * Checks that a blocking wait reaches the installed hook only when it runs on the thread set as
 * the window's thread. A worker's Sleep and a Sleep after that thread is cleared add nothing.
 */
#include "platform/core/BlockingWaits.h"
#include "platform/core/Clock.h"
#include "platform/core/WindowThread.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace
{
std::vector<std::string> g_noted;

void Note(const char* what)
{
    g_noted.push_back(what);
}
} // namespace

TEST(BlockingWaitsTest, OnlyTheWindowThreadsWaitsReachTheHook)
{
    g_noted.clear();
    const std::thread::id previousWindow = SetWindowThread(std::this_thread::get_id());
    BlockingWaitHook previous = SetBlockingWaitHook(&Note);
    std::thread worker([] { Sleep(1); });
    worker.join();
    EXPECT_TRUE(g_noted.empty());
    Sleep(1);
    // An empty thread id matches no thread, so the Sleep below is not noted and the list keeps its
    // single entry.
    SetWindowThread(std::thread::id());
    Sleep(1);
    SetBlockingWaitHook(previous);
    SetWindowThread(previousWindow);
    EXPECT_EQ(g_noted, std::vector<std::string>{"Sleep"}) << "without a window's thread no wait is one";
}
