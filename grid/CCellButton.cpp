#include "grid/CCellButton.h"

// A left click always activates the cell, and it counts as Click only inside m_buttonRect.
BOOL CCellButton::OnLButtonDown(UINT flags, CPoint point)
{
    Activate();
    if (CRect(m_buttonRect).PtInRect(point))
        Click(flags, point);
    return TRUE;
}

void CCellButton::HoverHitTest(UINT, CPoint point)
{
    BOOL hover = CRect(m_buttonRect).PtInRect(point);
    if (hover == m_hover)
        return;
    m_hover = hover;
    // Only a change of hover state repaints, and only the button's rectangle.
    InvalidateInGrid(m_buttonRect, FALSE);
}
