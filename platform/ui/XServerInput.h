// Input that travels through the X server as the user's own does (the XTest
// extension), and the window manager's close: for the benchmarks and session
// tests that measure how the program's windows answer on a real X server.
// Input handed to Qt's own queue skips the window-system plugin, and with it
// whatever the plugin holds back; this does not.
#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <memory>

class CWnd;

// A point of a window on the screen, with its top-level X window.
struct XServerTarget
{
    uint32_t topWindow = 0;
    int screenX = 0;
    int screenY = 0;
};

// On the window's thread: where a point of the window's client area lies on
// the screen. An empty target off the X platform.
XServerTarget XServerTargetOf(CWnd* wnd, CPoint clientPoint);

// An own connection to the display; usable from one thread at a time, any
// thread (a probe thread, say).
class XServerInput
{
public:
    XServerInput();
    ~XServerInput();
    XServerInput(const XServerInput&) = delete;
    XServerInput& operator=(const XServerInput&) = delete;

    // False when no display or no XTest extension could be reached.
    bool IsOpen() const;
    // Moves the pointer to the point and presses and releases the left button.
    void Click(const XServerTarget& target);
    // Presses and releases the left Shift key: a key that changes nothing.
    void ShiftKey();
    // Asks the window manager to close the top-level window (_NET_CLOSE_WINDOW),
    // as its close button or Alt+F4 does.
    void AskWindowManagerToClose(const XServerTarget& target);

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};
