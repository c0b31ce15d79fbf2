// The state of keyboard and mouse input: keys and buttons held down, the
// window that captures the mouse, and the focus caret.
#pragma once

#include "platform/ui/CommCtrl.h"
#include "platform/ui/WinGdi.h"

// The high bit (the result is negative) while the key or mouse button
// (VK_LBUTTON, VK_RBUTTON, VK_SHIFT, VK_CONTROL) is down, as last seen in the
// input; safe from any thread.
short GetKeyState(int virtualKey);

// Mouse input goes to the window until ReleaseCapture; returns the window that
// had it before.
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();

// The window's caret: made, never shown, and destroyed again. One caret exists
// at a time; making one replaces the one before.
BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height);
BOOL DestroyCaret();
