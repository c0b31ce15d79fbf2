#include "platform/ui/WindowManagerFunctions.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>

namespace
{
// The Motif window manager hints, as window managers still read them.
constexpr uint32_t HINTS_FUNCTIONS = 1;
constexpr uint32_t HINTS_DECORATIONS = 2;
constexpr uint32_t FUNCTION_ALL = 1;
constexpr uint32_t FUNCTION_MOVE = 4;
constexpr uint32_t FUNCTION_MINIMISE = 8;
constexpr uint32_t FUNCTION_CLOSE = 32;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name, size_t length)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

xcb_connection_t* X11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

const char HINTS_NAME[] = "_MOTIF_WM_HINTS";
} // namespace

void OfferMoveAndCloseOnly(QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    const xcb_atom_t hintsAtom = Atom(connection, HINTS_NAME, sizeof HINTS_NAME - 1);
    if (hintsAtom == XCB_ATOM_NONE)
        return;
    // flags, functions, decorations (none: the program draws its frame), input mode, status
    const uint32_t hints[5] = {HINTS_FUNCTIONS | HINTS_DECORATIONS, FUNCTION_MOVE | FUNCTION_CLOSE, 0, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        hintsAtom, hintsAtom, 32, 5, hints);
    xcb_flush(connection);
}

bool OffersMinimise(QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return (window.windowFlags() & Qt::WindowMinimizeButtonHint) != 0;
    const xcb_atom_t hintsAtom = Atom(connection, HINTS_NAME, sizeof HINTS_NAME - 1);
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()),
                                                hintsAtom, hintsAtom, 0, 5),
                               nullptr);
    bool offered = true;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 8)
    {
        const auto* hints = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // With the bit for all functions set, the named ones are those taken away.
        if (hints[0] & HINTS_FUNCTIONS)
            offered = ((hints[1] & FUNCTION_MINIMISE) != 0) != ((hints[1] & FUNCTION_ALL) != 0);
    }
    std::free(reply);
    return offered;
}
