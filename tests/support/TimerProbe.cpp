#include "tests/support/TimerProbe.h"

BEGIN_MESSAGE_MAP(TimerProbe, CWnd)
ON_WM_TIMER()
END_MESSAGE_MAP()

void TimerProbe::OnTimer(UINT_PTR)
{
    onTimer();
}
