#include "tests/support/CountingWnd.h"

#include "platform/ui/CDC.h"

BEGIN_MESSAGE_MAP(CountingWnd, CWnd)
ON_WM_PAINT()
ON_WM_TIMER()
ON_WM_CLOSE()
ON_MESSAGE(WM_COUNTED_POST, &CountingWnd::OnPosted)
END_MESSAGE_MAP()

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
    KillTimer(COUNTED_TIMER);
    ++timers;
}
