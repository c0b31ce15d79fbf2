#include "platform/ui/InputState.h"

#include "platform/ui/WindowCore.h"

#include <QWidget>

#include <atomic>
#include <utility>

namespace
{
std::atomic<unsigned> g_heldKeys{0};

constexpr unsigned kShift = 1;
constexpr unsigned kControl = 2;
constexpr unsigned kLeftButton = 4;
constexpr unsigned kRightButton = 8;

HWND g_capture = nullptr;
HWND g_caretWindow = nullptr;

unsigned KeyBit(int virtualKey)
{
    switch (virtualKey)
    {
    case VK_SHIFT:
        return kShift;
    case VK_CONTROL:
        return kControl;
    case VK_LBUTTON:
        return kLeftButton;
    case VK_RBUTTON:
        return kRightButton;
    default:
        return 0;
    }
}
} // namespace

void NoteModifiersHeld(bool shift, bool control)
{
    unsigned held = g_heldKeys.load();
    while (!g_heldKeys.compare_exchange_weak(held, (held & ~(kShift | kControl)) | (shift ? kShift : 0) |
                                                       (control ? kControl : 0)))
    {
    }
}

void NoteButtonsHeld(bool leftButton, bool rightButton)
{
    unsigned held = g_heldKeys.load();
    while (!g_heldKeys.compare_exchange_weak(held, (held & ~(kLeftButton | kRightButton)) |
                                                       (leftButton ? kLeftButton : 0) |
                                                       (rightButton ? kRightButton : 0)))
    {
    }
}

short GetKeyState(int virtualKey)
{
    unsigned bit = KeyBit(virtualKey);
    return bit && (g_heldKeys.load() & bit) ? static_cast<short>(0x8000) : 0;
}

HWND SetCapture(HWND hwnd)
{
    HWND previous = GetCapture();
    ReleaseCapture();
    WindowState* state = FindWindowState(hwnd);
    if (!state)
        return previous;
    g_capture = hwnd;
    if (state->peer->isVisible())
        state->peer->grabMouse();
    return previous;
}

BOOL ReleaseCapture()
{
    if (WindowState* state = FindWindowState(g_capture); state && QWidget::mouseGrabber() == state->peer)
        state->peer->releaseMouse();
    g_capture = nullptr;
    return TRUE;
}

HWND GetCapture()
{
    return FindWindowState(g_capture) ? g_capture : nullptr;
}

BOOL CreateCaret(HWND hwnd, HBITMAP, int width, int height)
{
    if (!FindWindowState(hwnd) || width < 0 || height < 0)
        return FALSE;
    g_caretWindow = hwnd;
    return TRUE;
}

BOOL DestroyCaret()
{
    return std::exchange(g_caretWindow, nullptr) != nullptr;
}
