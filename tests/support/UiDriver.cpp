#include "tests/support/UiDriver.h"

#include "platform/ui/CDC.h"
#include "platform/ui/InputInjection.h"
#include "platform/ui/MessageLoop.h"

void UiClick(CWnd& wnd)
{
    CRect client;
    wnd.GetClientRect(&client);
    UiClickAt(wnd, client.CenterPoint());
}

void UiClickAt(CWnd& wnd, CPoint point)
{
    InjectClick(&wnd, point);
    PumpMessages();
}

void UiPressKey(CWnd& wnd, UINT virtualKey)
{
    InjectKey(&wnd, virtualKey);
    PumpMessages();
}

CString UiText(const CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text;
}

COLORREF UiPixel(CWnd& wnd, int x, int y)
{
    CClientDC dc(&wnd);
    return dc.GetPixel(x, y);
}
