#include "platform/core/BlockingWaits.h"
#include "platform/core/Clock.h"
#include "platform/core/WindowAnswering.h"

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

void NoAnswering() {}
} // namespace

TEST(BlockingWaitsTest, OnlyTheWindowThreadsWaitsReachTheHook)
{
    g_noted.clear();
    WindowAnsweringHook previousAnswering = SetWindowAnsweringHook(&NoAnswering);
    BlockingWaitHook previous = SetBlockingWaitHook(&Note);
    std::thread worker([] { Sleep(1); });
    worker.join();
    EXPECT_TRUE(g_noted.empty());
    Sleep(1);
    SetBlockingWaitHook(previous);
    SetWindowAnsweringHook(previousAnswering);
    EXPECT_EQ(g_noted, std::vector<std::string>{"Sleep"});
}
