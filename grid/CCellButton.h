// The base of the cells that react to a click inside a rectangle of their own
// (check box, push button, drop-down): a click there becomes Click.
#pragma once

#include "grid/CCellCtrl.h"

class CCellButton : public virtual CCellCtrl
{
public:
    virtual void Click(UINT flags, CPoint point) = 0;

    void ReleaseTracked() override { m_hover = FALSE; }
    BOOL OnLButtonDown(UINT flags, CPoint point) override;
    void HoverHitTest(UINT flags, CPoint point) override;

    RECT m_buttonRect{0, 0, 0, 0};
    BOOL m_hover = FALSE;
};
