// Moving a top-level window with the mouse, for a window that draws no
// caption of its own. A press arms the move; the window follows the pointer
// only once the pointer has moved the platform's drag distance from the press
// with the left button held, as a drag starts. A release ends it, so a press
// and release with no move between leave the window where it was and the
// pointer free.
#pragma once

class QPoint;
class QWidget;

// Called while the press of the left button is handled; pressedAt is the
// pointer's screen position at the press.
void ArmWindowMove(QWidget& window, const QPoint& pressedAt);
