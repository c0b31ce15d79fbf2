// A server list downloads on a worker while the window goes on: its paints,
// timers and posted messages run meanwhile and the window's thread waits for
// nothing; the list's end comes as the page's message, once, with the result
// and the body. A stop (the page going, or the program's end) ends a download
// from a server that never answers at once.
#include "appservices/HttpDownload.h"
#include "appservices/ListDownloadRun.h"
#include "platform/core/DeviceRuns.h"
#include "platform/ui/MessageLoop.h"
#include "tests/support/CountingWnd.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/NoWindowThreadWaits.h"
#include "tests/support/SilentTcpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
using SteadyClock = std::chrono::steady_clock;

// A page that counts its list reports besides its paints, timers and posts.
class ListPage : public CountingWnd
{
public:
    // The LPARAM of each end-of-download message, in arrival order; the tests check how many came
    // and, through IsReportOf, that each belongs to its run.
    std::vector<LPARAM> reports;

protected:
    // Any code other than LIST_DOWNLOAD_ENDED fails the test, but the number is still recorded, so
    // the count checks still see the message.
    LRESULT OnListDownload(WPARAM code, LPARAM number)
    {
        EXPECT_EQ(code, LIST_DOWNLOAD_ENDED);
        reports.push_back(number);
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ListPage, CountingWnd)
ON_MESSAGE(WM_APP_LIST_DOWNLOAD, &ListPage::OnListDownload)
END_MESSAGE_MAP()

class ListDownloadWaitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitUiApplication();
        ASSERT_TRUE(m_page.CreateShown());
    }
    void TearDown() override
    {
        // Puts back the default limits, so the 600 ms bound one test sets does not carry into the
        // next test.
        SetListDownloadLimits(LIST_DOWNLOAD_LIMITS);
        m_page.DestroyWindow();
        ResetDeviceRunsForTest();
    }

    // Declared before m_page, so it is constructed before the page and destroyed after it, and it
    // covers the page's whole life.
    NoWindowThreadWaits m_noWaits;
    ListPage m_page;
};
} // namespace

TEST_F(ListDownloadWaitTest, TheWindowGoesOnWhileTheListDownloadsAndHearsOfItsEndOnce)
{
    SilentTcpServer server;
    // Keeps the byte bound and sets the second limit to 600. The silent server never answers, so
    // this run can only end when that bound runs out, which the later timings check.
    SetListDownloadLimits({LIST_DOWNLOAD_LIMITS.maxBytes, 600});
    const int paints = m_page.paints;
    ListDownloadRun run(server.Url("/Firmware"), m_page.GetSafeHwnd());
    const auto start = SteadyClock::now();
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(ListDownloadRun::InProgress(), 1);

    // The pump below must see both the posted message and the timer within 500 ms. That is before
    // the 600 ms bound, so they can only have come while the run was still downloading.
    m_page.QueueWork(50);
    ASSERT_TRUE(PumpMessagesUntil([&] { return m_page.posted == 1 && m_page.timers == 1; }, 500));
    EXPECT_LT(SteadyClock::now() - start, std::chrono::milliseconds(600));
    EXPECT_TRUE(run.IsRunning()) << "the timer and the posted message came while the list downloaded";
    EXPECT_GT(m_page.paints, paints) << "the window repainted during the download";
    EXPECT_TRUE(m_page.reports.empty());

    // Second phase: waits up to 5 s for the single report, which must arrive no earlier than 600
    // ms after the start.
    ASSERT_TRUE(PumpMessagesUntil([&] { return !m_page.reports.empty(); }, 5000));
    EXPECT_GE(SteadyClock::now() - start, std::chrono::milliseconds(600)) << "the bound is unchanged";
    EXPECT_TRUE(run.IsReportOf(LIST_DOWNLOAD_ENDED, m_page.reports[0]));
    // The report number matches only this run; a neighbouring value is rejected.
    EXPECT_FALSE(run.IsReportOf(LIST_DOWNLOAD_ENDED, m_page.reports[0] + 1));
    // A run ended by its time bound gives -1 and no body.
    EXPECT_EQ(run.Result(), -1);
    EXPECT_EQ(run.Body(), nullptr);
    run.Join();
    EXPECT_EQ(ListDownloadRun::InProgress(), 0);
    // Pumps for 100 ms more with a condition that never holds, so that a second report, if one
    // were posted, would arrive before the count is checked.
    PumpMessagesUntil([] { return false; }, 100);
    EXPECT_EQ(m_page.reports.size(), 1u) << "one report per download";
    EXPECT_EQ(m_page.posted, 1);
}

TEST_F(ListDownloadWaitTest, TheArrivedListIsTheBodyZeroTerminated)
{
    LocalHttpServer server;
    const std::string list = "Product : v1.3 : English : fw.img\nProduct : 7\n";
    server.Serve("/Firmware", list);
    ListDownloadRun run(server.Url("/Firmware"), m_page.GetSafeHwnd());
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(PumpMessagesUntil([&] { return !m_page.reports.empty(); }, 10000));
    EXPECT_EQ(run.Result(), static_cast<int>(list.size()));
    ASSERT_NE(run.Body(), nullptr);
    EXPECT_STREQ(run.Body(), list.c_str());
}

TEST_F(ListDownloadWaitTest, AStopEndsADownloadFromASilentServerAtOnce)
{
    SilentTcpServer server;
    struct Row
    {
        const char* name;
        bool programEnds; // else the page goes, and its run with it
    };
    // First row: the program-wide stop through StopDeviceRunsAtSafePoints. Second row: the run is
    // destroyed on its own.
    for (const Row& row : {Row{"the program ends", true}, Row{"the page goes", false}})
    {
        SCOPED_TRACE(row.name);
        auto run = std::make_unique<ListDownloadRun>(server.Url("/Revisions"), m_page.GetSafeHwnd());
        ASSERT_TRUE(run->Start());
        EXPECT_EQ(DeviceRunsInProgress(), 1);
        // Gives the worker 200 ms to connect and block on the silent server, so the stop
        // interrupts a wait already under way.
        PumpMessagesUntil([] { return false; }, 200);
        const auto asked = SteadyClock::now();
        if (row.programEnds)
        {
            StopDeviceRunsAtSafePoints();
            ASSERT_TRUE(PumpMessagesUntil([] { return DeviceRunsInProgress() == 0; }, 5000));
            EXPECT_EQ(run->Result(), -1);
        }
        // For the row where the page goes, this destruction is the stop itself. For the other row
        // the run has already ended, and this only frees it.
        run.reset();
        EXPECT_LT(SteadyClock::now() - asked, std::chrono::seconds(2)) << "not the 30 s list bound";
        EXPECT_EQ(DeviceRunsInProgress(), 0);
        EXPECT_EQ(ListDownloadRun::InProgress(), 0);
        // Undoes the first row's program-wide stop before the second row starts its own run.
        ResetDeviceRunsForTest();
    }
}
