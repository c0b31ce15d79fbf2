/*
 * Implements the drop button and pop-up list that derived cells share. PlaceOnActivate and MoveTo
 * compute the cell, text and button rectangles; Click or F4 opens or closes the list. The pop-up
 * reports a pick or a close through OnPopupMessage, which selects the item, hides the list and
 * gives the focus back to the grid. The list opens below the cell, or above it when a corner would
 * leave the screen; each open and close is reported to the grid's parent. The button's pressed
 * look is kept in the shared g_buttonCritSect and, for tracking cells, rechecked once by a grid
 * timer.
 */
#include "grid/CCellDropDown.h"

#include "grid/CButtonCritSect.h"
#include "grid/CPopUpScrollList.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/Input.h"

namespace
{
// 200 ms after a list opened, the drop button looks pressed only while the
// left button is still held on it: a timer of the grid, which hands it to
// its active cell.
constexpr UINT kPressedLookTimer = 0x4452;
constexpr UINT kPressedLookMs = 200;
} // namespace

// The button is one scroll-bar width plus an edge wide.
CCellDropDown::CCellDropDown() : m_buttonWidth(GetSystemMetrics(SM_CXVSCROLL) + GetSystemMetrics(SM_CXEDGE))
{
}

void CCellDropDown::ComputeTextRect()
{
    // The text area lies inside the cell's edges and ends where the button begins.
    m_textRect =
        CRect(m_cellRect.left + GetSystemMetrics(SM_CXEDGE), m_cellRect.top + GetSystemMetrics(SM_CYEDGE),
              m_cellRect.right - m_buttonWidth, m_cellRect.bottom - GetSystemMetrics(SM_CYEDGE));
}

void CCellDropDown::PlaceOnActivate(const RECT* rect)
{
    if (!rect)
        return;
    m_cellRect = *rect;
    ComputeTextRect();
    // The drop rectangle is the rightmost m_buttonWidth pixels of the cell.
    m_dropRect = CRect(rect->right - m_buttonWidth, rect->top, rect->right, rect->bottom);
    // This is the rectangle that the button-up handler repaints.
    m_buttonRect = m_wholeCellOpens ? m_cellRect : m_dropRect;
}

void CCellDropDown::MoveTo(const RECT* rect)
{
    if (!rect)
        return;
    m_cellRect = *rect;
    // A cell no wider than the button has no button, and Click then does nothing.
    m_noButton = rect->right - rect->left <= m_buttonWidth;
    ComputeTextRect();
}

void CCellDropDown::GetListRect(RECT* out, BOOL below)
{
    *out = m_cellRect;
    // The base list is one thumb high; derived cells size it themselves.
    int height = GetSystemMetrics(SM_CYVTHUMB);
    if (below)
        out->bottom += height;
    else
        out->top -= height;
}

void CCellDropDown::ReportListOpen(BOOL open)
{
    CWnd* grid = CWnd::FromHandle(m_hGrid);
    if (CWnd* owner = grid ? grid->GetParent() : nullptr)
        owner->SendMessage(WM_APP_CELL_LIST, open);
}

void CCellDropDown::ShowListAt(const RECT& gridRect)
{
    CWnd* grid = CWnd::FromHandle(m_hGrid);
    if (!grid || !m_popup)
        return;
    CRect screen(gridRect);
    // The rectangle is in the grid's client coordinates and is converted to screen coordinates for
    // SetWindowPos.
    grid->ClientToScreen(&screen);
    m_popup->SetWindowPos(nullptr, screen.left, screen.top, screen.Width(), screen.Height(), SWP_SHOWWINDOW);
}

void CCellDropDown::Click(UINT, CPoint point)
{
    if (m_noButton)
        return;
    // A click while the list is open only closes it.
    if (m_listOpen)
    {
        if (m_popup)
            m_popup->ShowWindow(SW_HIDE);
        m_listOpen = FALSE;
        ReportListOpen(FALSE);
        return;
    }
    OpenList(point);
}

void CCellDropDown::OpenList(CPoint point)
{
    CWnd* grid = CWnd::FromHandle(m_hGrid);
    if (!grid || !m_popup)
        return;
    CRect list;
    GetListRect(&list, TRUE);
    CRect screen(list);
    grid->ClientToScreen(&screen);
    CRect display(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    // Both the top-left and bottom-right corners are tested against the primary screen. For
    // example, with a screen 768 high and a list ending at 800, the list is placed above the cell
    // instead.
    if (!display.PtInRect(CPoint(screen.left, screen.top)) ||
        !display.PtInRect(CPoint(screen.right, screen.bottom)))
        GetListRect(&list, FALSE);
    ShowListAt(list);
    // The selection is shown before the pop-up takes the focus. The grid's click handler later
    // gives the focus back to the pop-up.
    ShowSelectionInList();
    m_popup->SetFocus();
    m_listOpen = TRUE;
    ReportListOpen(TRUE);
    // The button looks pressed as soon as the list opens.
    g_buttonCritSect.SetPressed(1);
    InvalidateInGrid(m_dropRect, FALSE);
    // Only tracking cells start the timer; the click point is kept for its check.
    if (m_trackPressed)
    {
        m_pressPoint = point;
        grid->SetTimer(kPressedLookTimer, kPressedLookMs);
    }
}

BOOL CCellDropDown::OnTimer(UINT id)
{
    // Other timers go to the base class.
    if (id != kPressedLookTimer)
        return CCellButton::OnTimer(id);
    // The timer fires once: it is killed on its first tick.
    StopPressedLook();
    int old = g_buttonCritSect.GetPressed();
    // After 200 ms the button stays pressed only if the left button is still down and the original
    // click point lies in the drop rectangle; the current pointer position is not used.
    int pressed = (GetKeyState(VK_LBUTTON) & 0x8000) && CRect(m_dropRect).PtInRect(m_pressPoint) ? 1 : 0;
    if (pressed != old)
    {
        g_buttonCritSect.SetPressed(pressed);
        InvalidateInGrid(m_dropRect, FALSE);
    }
    // FALSE keeps the grid from running its default timer handling.
    return FALSE;
}

void CCellDropDown::StopPressedLook()
{
    if (CWnd* grid = CWnd::FromHandle(m_hGrid))
        grid->KillTimer(kPressedLookTimer);
}

void CCellDropDown::CloseList()
{
    // The pop-up is hidden only once its window exists; the state is cleared and reported either
    // way.
    if (m_popup && m_popup->m_hWnd)
        m_popup->ShowWindow(SW_HIDE);
    m_listOpen = FALSE;
    ReportListOpen(FALSE);
}

void CCellDropDown::Deactivate()
{
    // An inactive cell never draws its button pressed: the look is not needed.
    StopPressedLook();
    m_active = FALSE;
    CloseList();
}

BOOL CCellDropDown::OnKeyDown(UINT key, UINT, UINT flags)
{
    // F4 acts like a click at (0,0); the point is used only as the press point.
    if (key == VK_F4)
        Click(flags, CPoint(0, 0));
    return TRUE;
}

BOOL CCellDropDown::OnLButtonDown(UINT flags, CPoint point)
{
    m_active = TRUE;
    CCellButton::OnLButtonDown(flags, point);
    // FALSE keeps the list control from also handling the click.
    return FALSE;
}

BOOL CCellDropDown::OnLButtonUp(UINT, CPoint)
{
    m_active = FALSE;
    // Releasing the button repaints the button area so it is drawn unpressed.
    InvalidateInGrid(m_buttonRect, FALSE);
    return FALSE;
}

BOOL CCellDropDown::OnVScroll(UINT, UINT, CScrollBar*)
{
    // Scrolling closes the list.
    CloseList();
    return TRUE;
}

BOOL CCellDropDown::OnHScroll(UINT, UINT, CScrollBar*)
{
    CloseList();
    return TRUE;
}

void CCellDropDown::OnKillFocus(CWnd* newFocus)
{
    // Nothing happens when the focus moves into the pop-up itself or when the list is not visible.
    if (!m_popup || newFocus == m_popup || !m_popup->IsWindowVisible())
        return;
    CloseList();
    InvalidateInGrid(m_dropRect, FALSE);
}

void CCellDropDown::OnParentMoved(DWORD, DWORD)
{
    if (!m_listOpen)
        return;
    CRect list;
    // A moved parent puts the list below the cell again, without rechecking the screen edges.
    GetListRect(&list, TRUE);
    ShowListAt(list);
}

void CCellDropDown::OnPopupMessage(WPARAM code, LPARAM value)
{
    if (code == CELL_POPUP_SELECT)
    {
        // The value is the index of the picked item.
        SelectItem(static_cast<int>(value));
        AfterPick();
    }
    else if (code == CELL_POPUP_CLOSE)
    {
        AfterPick();
    }
}

void CCellDropDown::AfterPick()
{
    m_listOpen = FALSE;
    ReportListOpen(FALSE);
    if (m_popup && m_popup->m_hWnd)
        m_popup->ShowWindow(SW_HIDE);
    // Both the text and the button are repainted before the focus goes back to the grid.
    InvalidateInGrid(m_textRect, FALSE);
    InvalidateInGrid(m_dropRect, FALSE);
    if (CWnd* grid = CWnd::FromHandle(m_hGrid))
        grid->SetFocus();
}

void CCellDropDown::Draw(CDC* dc, const RECT* rect, UINT)
{
    int saved = dc->SaveDC();
    UINT style = GetStyle();
    CRect cell(*rect);
    // The sunken edge is drawn according to the class and cell style bits that match the active
    // state.
    if ((m_active && (style & CELL_STYLE_SUNKEN_ACTIVE)) ||
        (!m_active && (style & CELL_STYLE_SUNKEN_INACTIVE)))
        dc->DrawEdge(&cell, EDGE_SUNKEN, BF_RECT);
    // The button is drawn only when the cell is wider than it; otherwise m_noButton makes clicks
    // do nothing.
    if (cell.Width() > m_buttonWidth)
    {
        CRect button;
        button.right = cell.right - GetSystemMetrics(SM_CXEDGE);
        button.left = button.right - GetSystemMetrics(SM_CXVSCROLL);
        button.top = cell.top + GetSystemMetrics(SM_CYEDGE);
        button.bottom = cell.bottom - GetSystemMetrics(SM_CYEDGE);
        // Tracking cells take the pressed look from the shared state; other cells show it while
        // the list is open.
        BOOL pressed = m_trackPressed ? g_buttonCritSect.GetPressed() : m_listOpen;
        // A disabled look takes precedence; the flat, pressed look needs both the pressed state
        // and an active cell.
        UINT state = DrawsDisabled() ? DFCS_INACTIVE : (pressed && m_active) ? DFCS_FLAT : 0;
        dc->DrawFrameControl(&button, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | state);
        m_noButton = FALSE;
    }
    else
    {
        m_noButton = TRUE;
    }
    dc->RestoreDC(saved);
}
