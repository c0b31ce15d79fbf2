/*
 * Sends header events to the grid that owns the header. A layout change re-places the cells before
 * the default handling runs; a double click on a divider fits that column; any click first gives
 * the focus to the grid.
 */
#include "grid/CConfigHeaderCtrl.h"

#include "grid/CConfigListCtrl.h"

BEGIN_MESSAGE_MAP(CConfigHeaderCtrl, CHeaderCtrl)
ON_WM_LBUTTONDBLCLK()
ON_WM_LBUTTONDOWN()
ON_MESSAGE(HDM_LAYOUT, &CConfigHeaderCtrl::OnLayout)
END_MESSAGE_MAP()

CConfigListCtrl* CConfigHeaderCtrl::Grid() const
{
    return dynamic_cast<CConfigListCtrl*>(GetParent());
}

LRESULT CConfigHeaderCtrl::OnLayout(WPARAM, LPARAM)
{
    if (CConfigListCtrl* grid = Grid())
        grid->RepositionCells();
    return Default();
}

void CConfigHeaderCtrl::OnLButtonDblClk(UINT, CPoint point)
{
    HDHITTESTINFO hit;
    hit.pt = point;
    SendMessage(HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    CConfigListCtrl* grid = Grid();
    // Only a hit on a divider fits the column; double clicks anywhere else get the header's normal
    // handling.
    if (grid && (hit.flags == HHT_ONDIVIDER || hit.flags == HHT_ONDIVOPEN))
        grid->AutoFitColumn(hit.iItem);
    else
        Default();
}

void CConfigHeaderCtrl::OnLButtonDown(UINT, CPoint)
{
    if (CConfigListCtrl* grid = Grid())
        grid->SetFocus();
    Default();
}
