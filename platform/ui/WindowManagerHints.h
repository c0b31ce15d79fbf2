// What a top-level window tells the window manager about itself, as the
// window manager reads it once the window is shown.
#pragma once

#include "platform/core/CString.h"
#include "platform/ui/WinUser.h"

class CWnd;

struct WindowManagerHints
{
    HWND transientFor = nullptr; // the window it belongs to and stays above; null for none
    CString title;               // the title task lists and window switchers show
    bool dialog = false;         // a dialog of the window it belongs to
    bool modal = false;          // blocks its program's other windows while shown
    bool minimizable = false;    // offers the window manager a minimise
    bool taskbarEntry = false;   // listed in a taskbar on its own
};

// FALSE for a child window or a top-level window not shown yet.
BOOL GetWindowManagerHints(const CWnd& window, WindowManagerHints& hints);
