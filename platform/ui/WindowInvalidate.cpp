// Repaint requests by window handle, from any thread.
#include "platform/ui/CWnd.h"
#include "platform/ui/WindowCore.h"

#include <QCoreApplication>
#include <QMetaObject>

BOOL InvalidateRect(HWND hwnd, LPCRECT rect, BOOL erase)
{
    if (OnUiThread())
    {
        CWnd* wnd = CWnd::FromHandle(hwnd);
        if (!wnd)
            return FALSE;
        wnd->InvalidateRect(rect, erase);
        return TRUE;
    }
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return FALSE;
    bool whole = rect == nullptr;
    RECT copy = whole ? RECT{} : *rect;
    QMetaObject::invokeMethod(
        application, [hwnd, copy, whole, erase] { InvalidateRect(hwnd, whole ? nullptr : &copy, erase); },
        Qt::QueuedConnection);
    return TRUE;
}
