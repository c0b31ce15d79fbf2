// Message maps, synchronous and posted messages, and timers on the platform clock.
#include "platform/ui/CDialog.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MessageLoop.h"
#include "tests/support/FakeClock.h"
#include "tests/support/ModalHook.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr UINT WM_TEST_PING = WM_USER + 1;
constexpr UINT WM_TEST_ECHO = WM_USER + 2;
constexpr UINT WM_TEST_BASE_ONLY = WM_USER + 3;

class BaseWindow : public CWnd
{
public:
    std::vector<std::string> log;
    BOOL Make()
    {
        return CreateEx(0, "TestWindow", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0);
    }

    LRESULT OnPing(WPARAM, LPARAM)
    {
        log.push_back("base ping");
        return 1;
    }
    LRESULT OnBaseOnly(WPARAM wParam, LPARAM)
    {
        log.push_back("base only " + std::to_string(wParam));
        return 7;
    }
    void OnButtons(UINT id) { log.push_back("button " + std::to_string(id)); }

    DECLARE_MESSAGE_MAP()
};

// clang-format off
BEGIN_MESSAGE_MAP(BaseWindow, CWnd)
    ON_MESSAGE(WM_TEST_PING, &BaseWindow::OnPing)
    ON_MESSAGE(WM_TEST_BASE_ONLY, &BaseWindow::OnBaseOnly)
    ON_CONTROL_RANGE(BN_CLICKED, 100, 102, &BaseWindow::OnButtons)
END_MESSAGE_MAP()
// clang-format on

class DerivedWindow : public BaseWindow
{
public:
    std::vector<UINT_PTR> timers;
    std::function<void(UINT_PTR)> onTimer;

    LRESULT OnPing(WPARAM, LPARAM)
    {
        log.push_back("derived ping");
        return 2;
    }
    LRESULT OnEcho(WPARAM wParam, LPARAM)
    {
        log.push_back("echo " + std::to_string(wParam));
        return static_cast<LRESULT>(wParam);
    }
    void OnButton101() { log.push_back("derived 101"); }
    void OnTimer(UINT_PTR id)
    {
        timers.push_back(id);
        if (onTimer)
            onTimer(id);
    }

    DECLARE_MESSAGE_MAP()
};

// clang-format off
BEGIN_MESSAGE_MAP(DerivedWindow, BaseWindow)
    ON_MESSAGE(WM_TEST_PING, &DerivedWindow::OnPing)
    ON_MESSAGE(WM_TEST_ECHO, &DerivedWindow::OnEcho)
    ON_BN_CLICKED(101, &DerivedWindow::OnButton101)
    ON_WM_TIMER()
END_MESSAGE_MAP()
// clang-format on

WPARAM Command(int id, UINT code)
{
    return MAKEWPARAM(id, static_cast<int>(code));
}
} // namespace

TEST(MessageMapTest, MostDerivedEntryWinsAndUnmappedMessagesReachTheBase)
{
    DerivedWindow wnd;
    ASSERT_TRUE(wnd.Make());
    EXPECT_EQ(wnd.SendMessage(WM_TEST_PING), 2);
    EXPECT_EQ(wnd.SendMessage(WM_TEST_BASE_ONLY, 5), 7);
    EXPECT_EQ(wnd.SendMessage(WM_TEST_ECHO, 42), 42);
    EXPECT_EQ(wnd.SendMessage(WM_USER + 99), 0); // nobody maps it
    EXPECT_EQ(wnd.log, (std::vector<std::string>{"derived ping", "base only 5", "echo 42"}));
}

TEST(MessageMapTest, CommandsRouteByIdAndNotificationCode)
{
    DerivedWindow wnd;
    ASSERT_TRUE(wnd.Make());
    struct Row
    {
        int id;
        UINT code;
        const char* expected;
    };
    const Row rows[] = {
        {100, BN_CLICKED, "button 100"}, {101, BN_CLICKED, "derived 101"}, {102, BN_CLICKED, "button 102"},
        {103, BN_CLICKED, nullptr},      {100, BN_SETFOCUS, nullptr},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.id);
        wnd.log.clear();
        wnd.SendMessage(WM_COMMAND, Command(row.id, row.code), 0);
        if (row.expected)
            EXPECT_EQ(wnd.log, std::vector<std::string>{row.expected});
        else
            EXPECT_TRUE(wnd.log.empty());
    }
}

namespace
{
class ChainWindow : public CWnd
{
public:
    std::vector<std::string> log;
    LRESULT OnFirst(WPARAM, LPARAM)
    {
        log.push_back("first begins");
        PostMessage(WM_TEST_ECHO);
        log.push_back("first ends");
        return 0;
    }
    LRESULT OnSecond(WPARAM, LPARAM)
    {
        log.push_back("second");
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

// clang-format off
BEGIN_MESSAGE_MAP(ChainWindow, CWnd)
    ON_MESSAGE(WM_TEST_PING, &ChainWindow::OnFirst)
    ON_MESSAGE(WM_TEST_ECHO, &ChainWindow::OnSecond)
END_MESSAGE_MAP()
// clang-format on
} // namespace

TEST(PostMessageTest, PostedFromAHandlerRunsAfterItInOrder)
{
    ChainWindow wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "Chain", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    wnd.SendMessage(WM_TEST_PING);
    EXPECT_EQ(wnd.log, (std::vector<std::string>{"first begins", "first ends"}));
    PumpMessages();
    EXPECT_EQ(wnd.log, (std::vector<std::string>{"first begins", "first ends", "second"}));
}

TEST(PostMessageTest, DroppedForADestroyedWindowAndSafeFromOtherThreads)
{
    auto wnd = std::make_unique<DerivedWindow>();
    ASSERT_TRUE(wnd->Make());
    HWND hwnd = wnd->m_hWnd;
    std::thread worker(
        [hwnd]
        {
            for (int i = 0; i < 3; ++i)
                ::PostMessage(hwnd, WM_TEST_ECHO, static_cast<WPARAM>(i));
        });
    worker.join();
    PumpMessages();
    EXPECT_EQ(wnd->log, (std::vector<std::string>{"echo 0", "echo 1", "echo 2"}));

    ::PostMessage(hwnd, WM_TEST_ECHO, 9);
    wnd.reset(); // destroys the window with the message still queued
    PumpMessages();
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(SendMessage(hwnd, WM_TEST_ECHO, 1), 0);
}

TEST(TimerTest, DueTimersFireInOrderOfTheirDueTime)
{
    FakeClock clock;
    DerivedWindow wnd;
    ASSERT_TRUE(wnd.Make());
    wnd.SetTimer(1, 300);
    wnd.SetTimer(2, 100);
    wnd.SetTimer(3, 200);
    clock.Advance(99);
    PumpMessages();
    EXPECT_TRUE(wnd.timers.empty());
    clock.Advance(201);
    PumpMessages();
    EXPECT_EQ(wnd.timers, (std::vector<UINT_PTR>{2, 3, 1}));
}

TEST(TimerTest, RearmingReplacesAndKillingStops)
{
    FakeClock clock;
    DerivedWindow wnd;
    ASSERT_TRUE(wnd.Make());
    wnd.SetTimer(5, 100);
    clock.Advance(50);
    wnd.SetTimer(5, 100); // due 100 ms from now, not from the first arming
    clock.Advance(60);
    PumpMessages();
    EXPECT_TRUE(wnd.timers.empty());
    clock.Advance(40);
    PumpMessages();
    EXPECT_EQ(wnd.timers, std::vector<UINT_PTR>{5});
    clock.Advance(100);
    PumpMessages();
    EXPECT_EQ(wnd.timers.size(), 2u) << "a timer keeps firing until killed";
    EXPECT_TRUE(wnd.KillTimer(5));
    clock.Advance(500);
    PumpMessages();
    EXPECT_EQ(wnd.timers.size(), 2u);
    EXPECT_FALSE(wnd.KillTimer(5));
}

TEST(TimerTest, TimersOfADestroyedWindowAreGone)
{
    FakeClock clock;
    auto wnd = std::make_unique<DerivedWindow>();
    ASSERT_TRUE(wnd->Make());
    wnd->SetTimer(1, 10);
    wnd->DestroyWindow();
    clock.Advance(100);
    PumpMessages();
    EXPECT_TRUE(wnd->timers.empty());
}

TEST(TimerTest, RealClockTimerFires)
{
    DerivedWindow wnd;
    ASSERT_TRUE(wnd.Make());
    wnd.SetTimer(8, 20);
    EXPECT_TRUE(PumpMessagesUntil([&] { return !wnd.timers.empty(); }, 5000));
    wnd.KillTimer(8);
}

TEST(TimerTest, ArmedFromAWorkerThreadFiresOnTheUserInterfaceThread)
{
    FakeClock clock;
    DerivedWindow wnd;
    ASSERT_TRUE(wnd.Make());
    std::thread::id firedOn;
    wnd.onTimer = [&](UINT_PTR) { firedOn = std::this_thread::get_id(); };
    std::thread worker([&wnd] { wnd.SetTimer(205, 500); });
    worker.join();
    PumpMessages();
    clock.Advance(500);
    PumpMessages();
    EXPECT_EQ(wnd.timers, std::vector<UINT_PTR>{205});
    EXPECT_EQ(firedOn, std::this_thread::get_id());
}

namespace
{
class EnableWindowLog : public CWnd
{
public:
    std::vector<BOOL> changes;

protected:
    void OnEnable(BOOL enable) { changes.push_back(enable); }
    DECLARE_MESSAGE_MAP()
};

// clang-format off
BEGIN_MESSAGE_MAP(EnableWindowLog, CWnd)
    ON_WM_ENABLE()
END_MESSAGE_MAP()
// clang-format on
} // namespace

TEST(MessageMapTest, EnablingSendsWmEnableOnlyOnAChange)
{
    EnableWindowLog wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "Log", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    wnd.EnableWindow(TRUE);
    wnd.EnableWindow(FALSE);
    wnd.EnableWindow(FALSE);
    wnd.EnableWindow(TRUE);
    EXPECT_EQ(wnd.changes, (std::vector<BOOL>{FALSE, TRUE}));
    EXPECT_TRUE(wnd.IsWindowEnabled());
}
