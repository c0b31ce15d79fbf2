/*
 * Draws and drives the pop-up list of a combo cell. The owning CCellComboBox supplies the items,
 * the visible row count and the current selection. The child scroll bar holds the index of the
 * first shown item, and m_curLine is the highlighted line among the shown rows, so the highlighted
 * item is the scroll position plus m_curLine. Wheel, bar and key handlers keep both in step. A
 * pick or a close goes through ReportToGrid, which may destroy the window, so a handler that goes
 * on afterwards checks the saved handle again.
 */
#include "grid/CPopUpScrollList.h"

#include "grid/CCellComboBox.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CPen.h"
#include "platform/ui/CommCtrl.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CPopUpScrollList, CListCtrlCellWnd)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_VSCROLL()
ON_WM_KEYDOWN()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

BOOL CPopUpScrollList::Create(HWND grid, CCellDropDown* owner)
{
    // Stored before creation so that ReportToGrid and OnMouseMove can reach the grid. The pop-up
    // is owned by the grid's parent, or by no window when FromHandle gives null.
    m_hGrid = grid;
    CWnd* gridWnd = CWnd::FromHandle(grid);
    if (!CreateEx(0, "CPopUpScrollList", "", WS_POPUP, CRect(0, 0, 0, 0),
                  gridWnd ? gridWnd->GetParent() : nullptr, 0))
        return FALSE;
    // An owner that is not a CCellComboBox leaves m_owner null, and every item and row count then
    // reads as zero.
    m_owner = dynamic_cast<CCellComboBox*>(owner);
    m_scrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT | SBS_RIGHTALIGN, CRect(0, 0, 0, 0), this, 0);
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    info.nMin = 0;
    // The range runs from 0 to count-1 with a page of the visible rows. For example, 12 items and
    // 5 rows let the position run from 0 to 7.
    info.nMax = ItemCount() - 1;
    info.nPage = static_cast<UINT>(VisibleRows());
    info.nPos = 0;
    m_scrollBar.SetScrollInfo(&info, TRUE);
    return TRUE;
}

int CPopUpScrollList::ItemCount() const
{
    return m_owner ? static_cast<int>(m_owner->m_items.size()) : 0;
}

int CPopUpScrollList::VisibleRows() const
{
    return m_owner ? m_owner->m_visibleRows : 0;
}

int CPopUpScrollList::ScrollPosition() const
{
    return m_scrollBar.m_hWnd ? m_scrollBar.GetScrollPos() : 0;
}

bool CPopUpScrollList::ScrollBarShown() const
{
    return VisibleRows() < ItemCount();
}

CRect CPopUpScrollList::LineArea() const
{
    CRect area;
    GetClientRect(&area);
    area.DeflateRect(GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER));
    return area;
}

int CPopUpScrollList::LineHeight(const CRect& area) const
{
    int rows = std::min(ItemCount(), VisibleRows());
    // The shown rows share the line area evenly, so 100 pixels and 5 rows give 20 each. An empty
    // list falls back to the thumb height less two borders.
    return rows ? area.Height() / rows : GetSystemMetrics(SM_CYVTHUMB) - 2 * GetSystemMetrics(SM_CYBORDER);
}

void CPopUpScrollList::ShowSelection()
{
    int curSel = m_owner ? m_owner->m_curSel : 0;
    int rows = VisibleRows();
    m_curLine = curSel;
    if (curSel >= rows)
    {
        m_scrollBar.SetScrollPos(curSel - rows + 1, FALSE);
        m_curLine = rows - 1;
    }
    else
    {
        m_scrollBar.SetScrollPos(0, FALSE);
    }
    m_scrollBar.Invalidate(TRUE);
}

void CPopUpScrollList::PickHighlighted()
{
    ReportToGrid(CELL_POPUP_SELECT, ScrollPosition() + m_curLine);
}

void CPopUpScrollList::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // The window's background is the button face.
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    CPen outline(PS_SOLID, 0, RGB(0, 0, 0));
    dc.SelectObject(&outline);
    dc.SelectStockObject(HOLLOW_BRUSH);
    dc.Rectangle(&client);
    CRect area = LineArea();
    int scrollWidth = GetSystemMetrics(SM_CXVSCROLL);
    // The bar is placed and shown only while the items outnumber the visible rows.
    bool bar = ScrollBarShown();
    if (bar)
        m_scrollBar.SetWindowPos(nullptr, area.right - scrollWidth, area.top, scrollWidth, area.Height(),
                                 SWP_NOZORDER | SWP_SHOWWINDOW);
    m_scrollBar.ShowWindow(bar ? SW_SHOW : SW_HIDE);
    LOGFONT logFont;
    logFont.lfHeight = -12;
    logFont.lfWeight = FW_BOLD;
    CFont font;
    font.CreateFontIndirect(&logFont);
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    int rows = std::min(ItemCount(), VisibleRows());
    int lineHeight = LineHeight(area);
    // Line rectangles stop short of the scroll bar when it shows. With no items, a single blank
    // line is painted.
    CRect line(area.left, area.top, area.right - (bar ? scrollWidth : 0), area.top + lineHeight);
    int position = ScrollPosition();
    if (rows == 0)
        dc.FillSolidRect(&line, GetSysColor(COLOR_WINDOW));
    for (int i = 0; i < rows; ++i)
    {
        dc.FillSolidRect(&line, GetSysColor(i == m_curLine ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        CRect text(line.left + GetSystemMetrics(SM_CXFIXEDFRAME), line.top + GetSystemMetrics(SM_CYBORDER),
                   line.right - GetSystemMetrics(SM_CXFIXEDFRAME), line.bottom);
        // Lines beyond the last item keep only their fill.
        if (i + position < ItemCount())
            m_owner->DrawValueText(&dc, &text, m_owner->m_items[i + position], FALSE);
        line.OffsetRect(0, lineHeight);
    }
}

void CPopUpScrollList::OnLButtonDown(UINT, CPoint)
{
    // The handle is kept because the pick can destroy the window before Default runs.
    HWND self = m_hWnd;
    PickHighlighted();
    if (IsWindow(self))
        Default();
}

void CPopUpScrollList::OnMouseMove(UINT flags, CPoint point)
{
    if (CWnd* grid = CWnd::FromHandle(m_hGrid); grid && m_owner)
    {
        // The pointer is converted from this window's client coordinates to the grid's before the
        // owner cell sees it.
        CPoint inGrid = point;
        ClientToScreen(&inGrid);
        grid->ScreenToClient(&inGrid);
        m_owner->OnMouseMove(flags, inGrid);
    }
    CRect area = LineArea();
    if (ScrollBarShown())
        area.right -= GetSystemMetrics(SM_CXVSCROLL);
    int rows = std::min(ItemCount(), VisibleRows());
    int lineHeight = LineHeight(area);
    for (int i = 0; i < rows; ++i)
    {
        CRect line(area.left, area.top + i * lineHeight, area.right, area.top + (i + 1) * lineHeight);
        if (!line.PtInRect(point))
            continue;
        // The window repaints only when the pointer enters a different line.
        if (m_curLine != i)
        {
            m_curLine = i;
            Invalidate(FALSE);
        }
        break;
    }
    Default();
}

BOOL CPopUpScrollList::OnMouseWheel(UINT, short delta, CPoint)
{
    int position = ScrollPosition() + (delta > 0 ? -1 : delta < 0 ? 1 : 0);
    m_scrollBar.SetScrollPos(position, TRUE);
    // The highlight stays on its item while the lines move under it.
    if (m_scrollBar.GetScrollPos() == position)
        m_curLine += delta / WHEEL_DELTA;
    Invalidate(FALSE);
    return TRUE;
}

void CPopUpScrollList::OnVScroll(UINT code, UINT position, CScrollBar*)
{
    SCROLLINFO info;
    m_scrollBar.GetScrollInfo(&info, SIF_ALL);
    int old = info.nPos;
    int rows = VisibleRows();
    int target = old;
    switch (code)
    {
    case SB_LINEUP:
        target = old - 1;
        break;
    case SB_LINEDOWN:
        target = old + 1;
        break;
    case SB_PAGEUP:
        target = old - rows;
        break;
    case SB_PAGEDOWN:
        target = old + rows;
        break;
    case SB_THUMBTRACK:
        target = static_cast<int>(position);
        break;
    default:
        break;
    }
    m_scrollBar.SetScrollPos(target, TRUE);
    // The highlight follows the bar's actual move after clamping. For example, a move from
    // position 3 to 5 shifts the highlight two lines up.
    m_curLine += old - m_scrollBar.GetScrollPos();
    Invalidate(FALSE);
    Default();
}

void CPopUpScrollList::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    int rows = VisibleRows();
    int position = ScrollPosition();
    switch (key)
    {
    case VK_PRIOR:
        // The first Page Up jumps to the top line, and only a second press scrolls a page. Page
        // Down works the same way with the bottom line.
        if (m_curLine != 0)
            m_curLine = 0;
        else
            position -= rows;
        break;
    case VK_NEXT:
        if (m_curLine < rows - 1)
            m_curLine = rows - 1;
        else
            position += rows;
        break;
    case VK_END:
        // End shows the last page. With fewer items than rows the result is negative, and the
        // scroll bar clamps it.
        position = ItemCount() - rows;
        break;
    case VK_HOME:
        position = 0;
        break;
    case VK_UP:
        if (m_curLine != 0)
            --m_curLine;
        else
            --position;
        break;
    case VK_DOWN:
        if (m_curLine < rows - 1)
            ++m_curLine;
        else
            ++position;
        break;
    default:
        break;
    }
    m_scrollBar.SetScrollPos(position, TRUE);
    Invalidate(TRUE);
    // The base handler then sends the close report for F4 and runs the default handling.
    CListCtrlCellWnd::OnKeyDown(key, repeat, flags);
}
