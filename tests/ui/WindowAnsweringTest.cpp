// A long wait of the user-interface thread lets the windows repaint, while
// posted messages, timers and the window system's close wait until the
// program's own loop runs again.
#include "platform/core/WindowAnswering.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/InputInjection.h"
#include "platform/ui/MessageLoop.h"
#include "tests/support/FakeClock.h"

#include <gtest/gtest.h>

namespace
{
constexpr UINT WM_TEST_POSTED = WM_USER + 77;
constexpr UINT_PTR kTimerId = 7;

class CountingWnd : public CWnd
{
public:
    int paints = 0;
    int posted = 0;
    int timers = 0;
    int closes = 0;

protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        ++paints;
    }
    LRESULT OnPosted(WPARAM, LPARAM)
    {
        ++posted;
        return 0;
    }
    void OnClose() { ++closes; }
    void OnTimer(UINT_PTR)
    {
        KillTimer(kTimerId);
        ++timers;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CountingWnd, CWnd)
ON_WM_PAINT()
ON_WM_TIMER()
ON_WM_CLOSE()
ON_MESSAGE(WM_TEST_POSTED, &CountingWnd::OnPosted)
END_MESSAGE_MAP()
} // namespace

TEST(WindowAnsweringTest, AWaitRepaintsButHoldsPostedMessagesTimersAndCloses)
{
    FakeClock clock;
    InitUiApplication();
    CountingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "Plain", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 40, 40), nullptr, 0));
    PumpMessages();
    const int paints = wnd.paints;

    wnd.Invalidate();
    wnd.PostMessage(WM_TEST_POSTED);
    wnd.SetTimer(kTimerId, 100);
    InjectWindowSystemClose(&wnd);
    clock.Advance(200);
    KeepWindowAnswering();
    EXPECT_GT(wnd.paints, paints) << "the window repainted during the wait";
    EXPECT_EQ(wnd.posted, 0) << "no posted message runs inside the wait";
    EXPECT_EQ(wnd.timers, 0) << "no timer runs inside the wait";
    EXPECT_EQ(wnd.closes, 0) << "the window system's close waits too";

    PumpMessages();
    EXPECT_EQ(wnd.posted, 1) << "the held message comes after the wait, once";
    EXPECT_EQ(wnd.timers, 1);
    EXPECT_EQ(wnd.closes, 1) << "the held close comes after the wait, once";
    wnd.DestroyWindow();
}
