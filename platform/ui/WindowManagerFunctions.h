// What the window manager offers the user for a window whose frame the
// program draws itself.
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
