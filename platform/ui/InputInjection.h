// Synthetic user input, delivered the way the system delivers the user's own:
// to the window under the point (or holding the focus), through
// PreTranslateMessage first. For tests and for driving windows without a display.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/ui/WinUser.h"

class CWnd;

// A point in the window's client coordinates; the deepest window there gets it.
void InjectMouseButton(CWnd* wnd, CPoint point, bool down, bool rightButton = false);
void InjectMouseMove(CWnd* wnd, CPoint point);
// The mouse resting at the point: the window there shows its tool tip, if it has one.
void InjectMouseRest(CWnd* wnd, CPoint point);
// Press and release of the left button.
void InjectClick(CWnd* wnd, CPoint point);
// A key press and release (virtual key), to the window holding the focus, or
// to the given window when nothing in its window has the focus.
// With shift set the Shift key is held during the press.
void InjectKey(CWnd* wnd, UINT virtualKey, bool shift = false);
// One turn of the wheel by delta (120 a notch, positive away from the user).
void InjectMouseWheel(CWnd* wnd, CPoint point, int delta);
// The window system's request to close the window's top-level window (its
// frame's close button, Alt+F4), queued as the system queues it.
void InjectWindowSystemClose(CWnd* wnd);
