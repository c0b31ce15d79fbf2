/*
 * Sends synthetic pointer clicks, key taps and window-close requests over a separate XCB
 * connection to the display, so they reach the X server as device input rather than through Qt's
 * event queue. XServerTargetOf runs on the window's thread and turns a client point into a screen
 * point plus a top-level X window id; an XServerInput built on any thread then acts on that
 * target. The constructor opens the connection, checks that XTest answers, and caches the root
 * window, the Shift keycode and the close atom. Each later call returns early when a piece it
 * needs is missing, and flushes so its requests leave at once.
 */
#include "platform/ui/XServerInput.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/WindowCore.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace
{
constexpr uint32_t kShiftLeftKeysym = 0xffe1;
constexpr uint8_t kLeftButton = 1;

// Returns XCB_ATOM_NONE when the server gives no reply. Because only_if_exists is 0, the server
// otherwise creates the atom if it has none yet. Calling free on a null reply does nothing.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The key code that the keyboard map gives the keysym (0: none).
xcb_keycode_t KeycodeOf(xcb_connection_t* connection, uint32_t keysym)
{
    // Fetches the whole keyboard map in one request, from min_keycode to max_keycode; with 8 and
    // 255 that is 248 keycodes of keysyms_per_keycode columns each. The scan stops at the first
    // hit, so the lowest keycode that carries the keysym in any column wins.
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const uint8_t first = setup->min_keycode;
    const uint8_t count = static_cast<uint8_t>(setup->max_keycode - first + 1);
    xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, first, count), nullptr);
    if (!reply)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
    const int perCode = reply->keysyms_per_keycode;
    xcb_keycode_t found = 0;
    for (int code = 0; code < count && !found; ++code)
        for (int column = 0; column < perCode && !found; ++column)
            if (syms[code * perCode + column] == keysym)
                found = static_cast<xcb_keycode_t>(first + code);
    std::free(reply);
    return found;
}
} // namespace

// Filled in only when the constructor reached the server and got an XTest version reply; otherwise
// every field keeps its zero default and each public call returns early.
struct XServerInput::Connection
{
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    xcb_keycode_t shift = 0;
    xcb_atom_t closeWindow = XCB_ATOM_NONE;
};

XServerTarget XServerTargetOf(CWnd* wnd, CPoint clientPoint)
{
    XServerTarget target;
    WindowState* state = wnd ? FindWindowState(wnd->m_hWnd) : nullptr;
    // Qt window ids are X window ids only on the xcb platform. Other platforms, and windows
    // without state, get the default target, whose topWindow of 0 makes AskWindowManagerToClose
    // return early.
    if (!state || QGuiApplication::platformName() != QLatin1String("xcb"))
        return target;
    const int frame = state->FrameWidth();
    // The client point is shifted by the frame width on both axes before mapping, since the peer's
    // coordinates include its frame; client point (10, 20) with a 2-pixel frame maps peer point
    // (12, 22).
    const QPoint global = state->peer->mapToGlobal(QPoint(clientPoint.x + frame, clientPoint.y + frame));
    target.topWindow = static_cast<uint32_t>(state->peer->window()->winId());
    target.screenX = global.x();
    target.screenY = global.y();
    return target;
}

XServerInput::XServerInput() : m_connection(new Connection)
{
    int screenNumber = 0;
    // A null display name makes xcb use the DISPLAY environment variable and report the default
    // screen number in screenNumber.
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns a connection object even on failure, so it is tested with
    // xcb_connection_has_error and disconnected rather than compared with null.
    if (xcb_connection_has_error(connection))
    {
        xcb_disconnect(connection);
        return;
    }
    // No version reply means the server lacks XTest, so the connection is dropped and IsOpen
    // reports false.
    xcb_test_get_version_reply_t* version =
        xcb_test_get_version_reply(connection, xcb_test_get_version(connection, 2, 2), nullptr);
    if (!version)
    {
        xcb_disconnect(connection);
        return;
    }
    std::free(version);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Steps the roots iterator to the screen that the display name selected.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    m_connection->connection = connection;
    m_connection->root = screens.data->root;
    m_connection->shift = KeycodeOf(connection, kShiftLeftKeysym);
    m_connection->closeWindow = InternAtom(connection, "_NET_CLOSE_WINDOW");
}

XServerInput::~XServerInput()
{
    if (m_connection->connection)
        xcb_disconnect(m_connection->connection);
}

bool XServerInput::IsOpen() const
{
    return m_connection->connection != nullptr;
}

void XServerInput::Click(const XServerTarget& target)
{
    xcb_connection_t* c = m_connection->connection;
    if (!c)
        return;
    const auto x = static_cast<int16_t>(target.screenX);
    const auto y = static_cast<int16_t>(target.screenY);
    // Detail 0 together with the root window moves the pointer to absolute coordinates on that
    // root. The press and release then act at the new position, which is why the motion comes
    // first.
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_connection->root, x, y, 0);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, kLeftButton, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, kLeftButton, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // xcb buffers requests; without the flush the fake events could stay queued until some later
    // request.
    xcb_flush(c);
}

void XServerInput::ShiftKey()
{
    xcb_connection_t* c = m_connection->connection;
    // A zero keycode means no key in the keyboard map carries the left Shift keysym, so nothing is
    // sent.
    if (!c || !m_connection->shift)
        return;
    xcb_test_fake_input(c, XCB_KEY_PRESS, m_connection->shift, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_KEY_RELEASE, m_connection->shift, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
}

void XServerInput::AskWindowManagerToClose(const XServerTarget& target)
{
    xcb_connection_t* c = m_connection->connection;
    if (!c || !target.topWindow || m_connection->closeWindow == XCB_ATOM_NONE)
        return;
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = target.topWindow;
    event.type = m_connection->closeWindow;
    event.data.data32[0] = XCB_CURRENT_TIME;
    event.data.data32[1] = 2; // the source: a pager or a user's tool
    // The message goes to the root window with propagate off and the substructure redirect and
    // notify masks, so the window manager receives it, not the target window.
    xcb_send_event(c, 0, m_connection->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}
