// Closes a top-level window of an X server as a window manager does when the
// user closes it (its close button, a pager, Alt+F4 under most window
// managers): a WM_DELETE_WINDOW message of the WM_PROTOCOLS kind sent to the
// window, which the program may refuse.
#pragma once

#include <string>

// display as DISPLAY names it (":5"); title the window's name. False when no
// top-level window of that name is shown or the server was not reached.
bool RequestWindowClose(const std::string& display, const std::string& title);
