// The focus caret of a window: made, never shown, and destroyed again. One
// caret exists at a time; making one replaces the one before.
#pragma once

#include "platform/ui/WinGdi.h"
#include "platform/ui/WinUser.h"

BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height);
BOOL DestroyCaret();
