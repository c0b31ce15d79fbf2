// The keyboard and mouse state, mouse capture, the text caret and the system
// metrics the layout code counts on.
#pragma once

#include "platform/ui/WinUser.h"

class CWnd;

// The high bit (0x8000) is set while the key or mouse button is down, as the
// input last showed it; safe from any thread.
SHORT GetKeyState(int virtualKey);
// Classic values: scroll bar 17, thumb 17, edge 2, fixed frame 3, border 1; the screen's size.
int GetSystemMetrics(int index);
// Mouse input goes to the window until released, wherever the mouse is.
CWnd* SetCapture(CWnd* wnd);
BOOL ReleaseCapture();
CWnd* GetCapture();

// The text caret of the window holding the focus. The layer keeps its owner
// and size; it is not drawn.
BOOL CreateCaret(HWND hwnd, void* bitmap, int width, int height);
BOOL DestroyCaret();
// The window that owns the caret, or null.
HWND GetCaretOwner();
