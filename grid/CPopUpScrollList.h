// The list a combo cell opens below or above itself: as wide as the cell, at
// most m_visibleRows rows, with a scroll bar when there are more items. The
// pointer and the arrow and page keys move the highlight; a click picks the
// highlighted item (CELL_POPUP_SELECT to the grid); F4 closes the list.
#pragma once

#include "grid/CListCtrlCellWnd.h"
#include "platform/ui/CScrollBar.h"

class CCellComboBox;
class CCellDropDown;

class CPopUpScrollList : public CListCtrlCellWnd
{
public:
    // Makes the hidden pop-up window, owned by the grid's parent window.
    virtual BOOL Create(HWND grid, CCellDropDown* owner);
    // Highlights the owner's chosen item and scrolls it into view.
    void ShowSelection();
    // Reports the highlighted line (scroll position + m_curLine) to the grid.
    void PickHighlighted();

    CCellComboBox* m_owner = nullptr;
    int m_curLine = 0;
    CScrollBar m_scrollBar;

protected:
    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    int ItemCount() const;
    int VisibleRows() const;
    int ScrollPosition() const;
    bool ScrollBarShown() const;
    // The client area less the border, and less the scroll bar when it shows.
    CRect LineArea() const;
    int LineHeight(const CRect& area) const;
};
