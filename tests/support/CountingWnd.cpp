/*
 * Handlers that count each paint, posted test message, timer tick and close that reach the window;
 * QueueWork sets off one paint, one post and one timer, so a test sees which of them a wait
 * delivered.
 */
#include "tests/support/CountingWnd.h"

#include "platform/ui/CDC.h"
#include "platform/ui/MessageLoop.h"

BEGIN_MESSAGE_MAP(CountingWnd, CWnd)
ON_WM_PAINT()
ON_WM_TIMER()
ON_WM_CLOSE()
ON_MESSAGE(WM_COUNTED_POST, &CountingWnd::OnPosted)
END_MESSAGE_MAP()

BOOL CountingWnd::CreateShown()
{
    if (!CreateEx(0, "Plain", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 40, 40), nullptr, 0))
        return FALSE;
    PumpMessages();
    return TRUE;
}

void CountingWnd::QueueWork(UINT timerMilliseconds)
{
    Invalidate();
    PostMessage(WM_COUNTED_POST);
    SetTimer(COUNTED_TIMER, timerMilliseconds);
}

void CountingWnd::OnPaint()
{
    CPaintDC dc(this);
    ++paints;
}

LRESULT CountingWnd::OnPosted(WPARAM, LPARAM)
{
    ++posted;
    return 0;
}

void CountingWnd::OnClose()
{
    ++closes;
}

void CountingWnd::OnTimer(UINT_PTR)
{
    // Killing the timer at its first tick keeps timers at one per QueueWork call, however long the
    // wait runs.
    KillTimer(COUNTED_TIMER);
    ++timers;
}
