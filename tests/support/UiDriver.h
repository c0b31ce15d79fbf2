// Drives windows in tests: clicks and keys delivered like the user's, and the
// text and the colour of a pixel of what a window shows.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/ui/CWnd.h"

// Left click at the centre of the window (or at a point of its client area).
void UiClick(CWnd& wnd);
void UiClickAt(CWnd& wnd, CPoint point);
// A key press and release in the window's top-level window.
void UiPressKey(CWnd& wnd, UINT virtualKey);
// The window's text (a control's caption or contents).
CString UiText(const CWnd& wnd);
// The colour at a point of the window's client area as it shows now.
COLORREF UiPixel(CWnd& wnd, int x, int y);
