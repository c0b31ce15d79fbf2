#include "platform/ui/Input.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/WindowCore.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <atomic>

namespace
{
// The keys and buttons held as the input last showed them; the input filter
// writes it on the user-interface thread, any thread may read it.
std::atomic<unsigned> g_held{0};

constexpr unsigned kShift = 1;
constexpr unsigned kControl = 2;
constexpr unsigned kLeftButton = 4;
constexpr unsigned kRightButton = 8;

void SetHeld(unsigned mask, unsigned bits)
{
    g_held = (g_held.load() & ~mask) | bits;
}
} // namespace

void NoteModifiersHeld(bool shift, bool control)
{
    SetHeld(kShift | kControl, (shift ? kShift : 0) | (control ? kControl : 0));
}

void NoteButtonsHeld(bool leftButton, bool rightButton)
{
    SetHeld(kLeftButton | kRightButton, (leftButton ? kLeftButton : 0) | (rightButton ? kRightButton : 0));
}

SHORT GetKeyState(int virtualKey)
{
    constexpr SHORT down = static_cast<SHORT>(0x8000);
    unsigned held = g_held.load();
    switch (virtualKey)
    {
    case VK_SHIFT:
        return held & kShift ? down : 0;
    case VK_CONTROL:
        return held & kControl ? down : 0;
    case VK_LBUTTON:
        return held & kLeftButton ? down : 0;
    case VK_RBUTTON:
        return held & kRightButton ? down : 0;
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
