#include "platform/ui/Input.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/WindowCore.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

SHORT GetKeyState(int virtualKey)
{
    constexpr SHORT down = static_cast<SHORT>(0x8000);
    switch (virtualKey)
    {
    case VK_SHIFT:
        return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier ? down : 0;
    case VK_CONTROL:
        return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier ? down : 0;
    case VK_LBUTTON:
        return QGuiApplication::mouseButtons() & Qt::LeftButton ? down : 0;
    case VK_RBUTTON:
        return QGuiApplication::mouseButtons() & Qt::RightButton ? down : 0;
    default:
        return 0;
    }
}

int GetSystemMetrics(int index)
{
    QScreen* screen = QCoreApplication::instance() ? QGuiApplication::primaryScreen() : nullptr;
    switch (index)
    {
    case SM_CXSCREEN:
        return screen ? screen->geometry().width() : 1024;
    case SM_CYSCREEN:
        return screen ? screen->geometry().height() : 768;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVTHUMB:
        return 17;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CXFIXEDFRAME:
    case SM_CYFIXEDFRAME:
        return 3;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    default:
        return 0;
    }
}

CWnd* SetCapture(CWnd* wnd)
{
    CWnd* previous = GetCapture();
    WindowState* state = wnd ? FindWindowState(wnd->m_hWnd) : nullptr;
    if (state)
        state->peer->grabMouse();
    return previous;
}

BOOL ReleaseCapture()
{
    QWidget* grabber = QWidget::mouseGrabber();
    if (!grabber)
        return FALSE;
    grabber->releaseMouse();
    return TRUE;
}

namespace
{
HWND g_caretOwner = nullptr;
} // namespace

BOOL CreateCaret(HWND hwnd, void*, int, int)
{
    if (!IsWindow(hwnd))
        return FALSE;
    g_caretOwner = hwnd;
    return TRUE;
}

BOOL DestroyCaret()
{
    BOOL had = g_caretOwner != nullptr;
    g_caretOwner = nullptr;
    return had;
}

HWND GetCaretOwner()
{
    return IsWindow(g_caretOwner) ? g_caretOwner : nullptr;
}

CWnd* GetCapture()
{
    return CWnd::FromHandle(WindowOfWidget(QWidget::mouseGrabber()));
}
