// Asks the window manager of the X session to put a window into a state, as
// a pager, a window list or wmctrl -b add does: a _NET_WM_STATE message to
// the root window on the window's behalf.
#pragma once

#include <string>

// window as xprop and xwininfo name it ("0x400006"); states are names such as
// "_NET_WM_STATE_FULLSCREEN", one or two, the second empty for none. False
// without an X server.
bool RequestWindowState(const std::string& window, const char* first, const char* second = "");
