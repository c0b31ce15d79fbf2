// Whether a control's text fits the room its control paints it in: the text
// measured with the control's font against its client rectangle, the way the
// layer lays it out (statics wrap words unless they keep one line; buttons,
// check boxes, radio buttons and group box captions keep one line).
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"

#include <vector>

class CWnd;

struct ControlTextFit
{
    CString text;
    CSize room;   // pixels the text may take
    CSize needed; // pixels the text takes; a wrapped text as a block of the room's width
    bool wraps = false;
    bool Fits() const { return needed.cx <= room.cx && needed.cy <= room.cy; }
};

// Measures the text of a static or a button. An owner-drawn button's text is
// taken as one line in its client area less inset pixels on every side (its
// owner's drawing decides the margin). FALSE for a window that shows no text
// of its own (pictures, frames, other kinds of window).
BOOL MeasureControlText(const CWnd& control, ControlTextFit& fit, int inset = 0);
// The visible child windows of a window, in creation order.
std::vector<CWnd*> GetVisibleChildren(const CWnd& parent);
