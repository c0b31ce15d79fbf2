#include "tests/support/WindowStateRequest.h"

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace
{
xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    if (!*name)
        return XCB_ATOM_NONE;
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}
} // namespace

bool RequestWindowState(const std::string& window, const char* first, const char* second)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
    {
        xcb_disconnect(connection);
        return false;
    }
    constexpr uint32_t ADD = 1;
    constexpr uint32_t FROM_PAGER = 2;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(std::strtoul(window.c_str(), nullptr, 0));
    message.type = Atom(connection, "_NET_WM_STATE");
    message.data.data32[0] = ADD;
    message.data.data32[1] = Atom(connection, first);
    message.data.data32[2] = Atom(connection, second);
    message.data.data32[3] = FROM_PAGER;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    xcb_disconnect(connection);
    return true;
}
