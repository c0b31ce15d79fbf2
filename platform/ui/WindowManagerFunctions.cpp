/*
 * Reads and writes the hints a window manager takes from a window over the X connection that Qt
 * holds, and clears full-screen and maximised states on fixed-size windows. Each X function first
 * asks the Qt application for that connection. Without one, the setters do nothing and the readers
 * fall back on Qt's window flags or window type. Atoms are interned by name on every call, and
 * each property reply is freed with std::free after reading. The setters flush at once, and the
 * readers fetch back from the server what the setters wrote.
 */
#include "platform/ui/WindowManagerFunctions.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>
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

// The atom of a name given as a string literal.
template <size_t N> xcb_atom_t Atom(xcb_connection_t* connection, const char (&name)[N])
{
    // With only_if_exists set to 0, the atom is created if it is missing. N - 1 drops the
    // literal's closing null, so "_NET_WM_STATE" (N = 14) is sent as 13 bytes.
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, N - 1, name), nullptr);
    // A failed request gives a null reply, and XCB_ATOM_NONE tells callers to give up.
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    // The reply is allocated by xcb and belongs to the caller.
    std::free(reply);
    return atom;
}

// The atoms that a window's property lists (its state, say).
std::vector<xcb_atom_t> AtomList(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    std::vector<xcb_atom_t> atoms;
    // The length is counted in 32-bit units, so at most 64 atoms are read from offset 0 and a
    // longer list is cut short.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 64), nullptr);
    // A missing property comes back with format 0 and leaves the list empty, as does a null reply.
    if (reply && reply->format == 32)
    {
        const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        // The value length is in bytes: three atoms give 12 / 4 = 3 entries.
        atoms.assign(values, values + xcb_get_property_value_length(reply) / sizeof(xcb_atom_t));
    }
    std::free(reply);
    return atoms;
}

// Whether the window's state names the atom.
bool StateHolds(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t state, xcb_atom_t atom)
{
    const std::vector<xcb_atom_t> atoms = AtomList(connection, window, state);
    return std::find(atoms.begin(), atoms.end(), atom) != atoms.end();
}

xcb_connection_t* X11Connection()
{
    // There is no connection before the application exists, or when Qt runs on a platform other
    // than X11.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

const char HINTS_NAME[] = "_MOTIF_WM_HINTS";
const char STATE_NAME[] = "_NET_WM_STATE";
const char SKIP_TASKBAR_NAME[] = "_NET_WM_STATE_SKIP_TASKBAR";
} // namespace

void OfferMoveAndCloseOnly(QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    const xcb_atom_t hintsAtom = Atom(connection, HINTS_NAME);
    // If interning failed, nothing is written.
    if (hintsAtom == XCB_ATOM_NONE)
        return;
    // flags, functions, decorations (none: the program draws its frame), input mode, status
    const uint32_t hints[5] = {HINTS_FUNCTIONS | HINTS_DECORATIONS, FUNCTION_MOVE | FUNCTION_CLOSE, 0, 0, 0};
    // The whole property is replaced with five 32-bit words, and its type is the hints atom
    // itself. The flags mark the functions and decorations words as set.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        hintsAtom, hintsAtom, 32, 5, hints);
    // The flush sends the request now rather than when xcb's buffer fills.
    xcb_flush(connection);
}

bool OffersMinimise(QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return (window.windowFlags() & Qt::WindowMinimizeButtonHint) != 0;
    const xcb_atom_t hintsAtom = Atom(connection, HINTS_NAME);
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()),
                                                hintsAtom, hintsAtom, 0, 5),
                               nullptr);
    // With no readable hints, or with no functions flag, all functions count as offered.
    bool offered = true;
    // At least 8 bytes guarantees that the flags and functions words are both present.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 8)
    {
        // Example: functions 36 (move and close) gives false != false, so no minimise; 9 (all and
        // minimise) gives true != true, so minimise is taken away; 1 (all alone) gives false !=
        // true, so minimise is offered.
        const auto* hints = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // With the bit for all functions set, the named ones are those taken away.
        if (hints[0] & HINTS_FUNCTIONS)
            offered = ((hints[1] & FUNCTION_MINIMISE) != 0) != ((hints[1] & FUNCTION_ALL) != 0);
    }
    // Freeing a null pointer does nothing.
    std::free(reply);
    return offered;
}

void KeepOffTaskbar(QWidget& dialog)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    const xcb_atom_t state = Atom(connection, STATE_NAME);
    const xcb_atom_t skipTaskbar = Atom(connection, SKIP_TASKBAR_NAME);
    // Both atoms are needed to read or extend the state list.
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;
    // The window manager reads the state of a window as it is mapped; Qt adds
    // its own states to what it finds there.
    const auto window = static_cast<xcb_window_t>(dialog.winId());
    // This check keeps a repeated show from appending the same atom twice.
    if (StateHolds(connection, window, state, skipTaskbar))
        return;
    // APPEND adds one atom after the existing ones, so states already set are kept.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, state, XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
    xcb_flush(connection);
}

bool ListedInTaskbar(QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    // Off X, only a dialog counts as unlisted.
    if (!connection)
        return window.windowType() != Qt::Dialog;
    return !StateHolds(connection, static_cast<xcb_window_t>(window.winId()), Atom(connection, STATE_NAME),
                       Atom(connection, SKIP_TASKBAR_NAME));
}

void DeclineSizeStates(QWidget& window)
{
    const Qt::WindowStates sizeStates = Qt::WindowFullScreen | Qt::WindowMaximized;
    // Only top-level windows whose minimum and maximum sizes are equal, and which hold a size
    // state, are changed.
    if (!window.isWindow() || window.minimumSize() != window.maximumSize() ||
        !(window.windowState() & sizeStates))
        return;
    // Only the two size bits are cleared, so Maximized with Active becomes just Active.
    window.setWindowState(window.windowState() & ~sizeStates);
}
