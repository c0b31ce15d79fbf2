// The frame controls drawn with the system's look: the combo-box drop button.
#include "platform/ui/CBrush.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CPen.h"
#include "platform/ui/CommCtrl.h"

#include <algorithm>

BOOL CDC::DrawFrameControl(LPRECT rect, UINT type, UINT state)
{
    if (!rect || type != DFC_SCROLL || (state & 0xFF) != DFCS_SCROLLCOMBOBOX)
        return FALSE;
    CRect button(*rect);
    if (button.IsRectEmpty())
        return TRUE;
    int saved = SaveDC();
    FillSolidRect(&button, GetSysColor(COLOR_BTNFACE));
    bool down = (state & (DFCS_FLAT | DFCS_PUSHED)) != 0;
    if (state & DFCS_FLAT)
        Draw3dRect(&button, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DSHADOW));
    else
        DrawEdge(&button, down ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    COLORREF arrowColor = GetSysColor((state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
    CBrush brush(arrowColor);
    CPen pen(PS_SOLID, 1, arrowColor);
    SelectObject(&brush);
    SelectObject(&pen);
    int shift = down ? 1 : 0;
    int half = std::max(std::min(button.Width(), button.Height()) / 5, 1);
    int cx = button.left + button.Width() / 2 + shift;
    int cy = button.top + button.Height() / 2 + shift;
    const POINT arrow[] = {{cx - half, cy - half / 2}, {cx + half, cy - half / 2}, {cx, cy + half / 2 + 1}};
    Polygon(arrow, 3);
    RestoreDC(saved);
    return TRUE;
}
