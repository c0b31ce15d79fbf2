// What the window manager offers the user for a window whose frame the
// program draws itself, and where it lists a dialog.
#pragma once

class QWidget;

// On an X server, names moving and closing as the only functions the window
// manager offers for window. Qt names no functions for a window without the
// window manager's frame, which window managers read as all of them: a
// dialog could then be minimised on its own, leaving its owner blocked
// behind a dialog no one sees. Without an X server nothing is done.
void OfferMoveAndCloseOnly(QWidget& window);

// Whether the window manager is told it may minimise window: on an X server
// as the window's hints read back from the server (no functions named means
// all of them), elsewhere as Qt's flags ask for a minimise button.
bool OffersMinimise(QWidget& window);

// On an X server, asks the window manager to list the dialog in no taskbar:
// a taskbar entry of its own would let the user minimise it and leave its
// owner blocked. Called before the window is mapped; without an X server
// nothing is done.
void KeepOffTaskbar(QWidget& dialog);

// Whether the window has a taskbar entry of its own: on an X server as the
// window's state read back from the server, elsewhere as the layer lists a
// window (every window but a dialog).
bool ListedInTaskbar(QWidget& window);

// A window of fixed size keeps its size and place: asked by the window
// manager (its key or menu, or another program through it) to go full
// screen or maximised, it declines the state. Called as the window's state
// changes; for any other window or state nothing is done.
void DeclineSizeStates(QWidget& window);
