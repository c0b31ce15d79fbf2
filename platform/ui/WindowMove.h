// Moving a top-level window with the mouse, for a window that draws no
// caption of its own. A press arms the move; the window follows the pointer
// only once the pointer has moved the platform's drag distance from the press
// with the left button held, as a drag starts. A release ends it, so a press
// and release with no move between leave the window where it was and the
// pointer free. The window goes where the pointer takes it as far as its
// top band stays on the work area of the screen the pointer is on: across
// the whole area where the window is as wide as that or narrower, covering
// it where it is wider. A window larger than the work area, and any window
// under a Wayland compositor, is handed to the window manager's own move
// once the drag starts.
#pragma once

class QPoint;
class QWidget;

// Called while the press of the left button is handled; pressedAt is the
// pointer's screen position at the press, windowAt the window's position
// then, as the window system placed it.
void ArmWindowMove(QWidget& window, const QPoint& pressedAt, const QPoint& windowAt);
