// While the window's thread waits for a list, its windows go on painting,
// and the program's own timers and posted messages wait until the list is
// there, so no page logic runs inside the wait.
#include "appservices/HttpDownload.h"
#include "platform/ui/MessageLoop.h"
#include "tests/support/CountingWnd.h"
#include "tests/support/SilentTcpServer.h"

#include <gtest/gtest.h>

#include <chrono>

TEST(ListDownloadWaitTest, TheWindowPaintsWhileTimersAndPostedMessagesWaitForTheList)
{
    InitUiApplication();
    SilentTcpServer server;
    SetListDownloadLimits({LIST_DOWNLOAD_LIMITS.maxBytes, 600});
    CountingWnd wnd;
    ASSERT_TRUE(wnd.CreateShown());
    const int paints = wnd.paints;

    wnd.QueueWork(50);
    char* block = nullptr;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(HttpDownloadList(server.Url("/Firmware"), &block), -1);
    const auto waited = std::chrono::steady_clock::now() - start;
    SetListDownloadLimits(LIST_DOWNLOAD_LIMITS);
    EXPECT_EQ(block, nullptr);
    EXPECT_GE(waited, std::chrono::milliseconds(600)) << "the bound is unchanged";
    EXPECT_LT(waited, std::chrono::milliseconds(1500));
    EXPECT_GT(wnd.paints, paints) << "the window repainted during the wait";
    EXPECT_EQ(wnd.posted, 0) << "no posted message runs inside the wait";
    EXPECT_EQ(wnd.timers, 0) << "no timer runs inside the wait";

    PumpMessagesUntil([&] { return wnd.posted == 1 && wnd.timers == 1; }, 2000);
    EXPECT_EQ(wnd.posted, 1) << "the held message comes after the wait, once";
    EXPECT_EQ(wnd.timers, 1);
    wnd.DestroyWindow();
}
