/*
 * Implements the settings grid, an owner-drawn list control. It keeps its cell objects in m_cells
 * under a key packed from row and column, and the same keys, sorted, in m_cellKeys for Tab order;
 * it owns the cells and deletes them when they are removed. Each subitem is painted by its cell or
 * as plain text. A left click makes the hit cell the active cell, places it and passes it the
 * click. Later mouse, keyboard, scroll, timer and command messages go first to the active cell,
 * whose return value decides whether the list's default handling runs. After cell input, the
 * cell's text is copied back into the list's item text.
 */
#include "grid/CConfigListCtrl.h"

#include "appservices/GetMainDlg.h"
#include "appservices/MainWindowHost.h"
#include "grid/CListCtrlCellWnd.h"
#include "model/WizardPage.h"
#include "platform/ui/Input.h"

#include <algorithm>
#include <iterator>
#include <vector>

BEGIN_MESSAGE_MAP(CConfigListCtrl, CListCtrl)
ON_WM_CHAR()
ON_WM_HSCROLL()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_KILLFOCUS()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_MOUSEWHEEL()
ON_WM_RBUTTONDOWN()
ON_WM_SETFOCUS()
ON_WM_VSCROLL()
ON_MESSAGE(WM_APP_CELL_POPUP, &CConfigListCtrl::OnCellPopup)
ON_MESSAGE(WM_THEMECHANGED, &CConfigListCtrl::OnThemeChanged)
ON_WM_ENABLE()
ON_WM_LBUTTONUP()
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace
{
// Plain cells are drawn bottom-aligned with an ellipsis; the right-aligned format is used only for
// column 0 on the firmware-restore page.
constexpr UINT kPlainFormat = DT_BOTTOM | DT_END_ELLIPSIS;
constexpr UINT kRightFormat = DT_BOTTOM | DT_RIGHT | DT_END_ELLIPSIS;

bool IsCellWindow(CWnd* wnd)
{
    return dynamic_cast<CListCtrlCellWnd*>(wnd) != nullptr;
}
} // namespace

CConfigListCtrl::CConfigListCtrl() = default;

CConfigListCtrl::~CConfigListCtrl()
{
    // The active pointer is cleared before the cells it may point at are deleted.
    m_activeCell = nullptr;
    for (auto& [key, cell] : m_cells)
        delete cell;
    m_cells.clear();
    m_cellKeys.clear();
}

MainWindowHost* CConfigListCtrl::MainWindow() const
{
    return GetMainDlg(GetParent());
}

void CConfigListCtrl::PreSubclassWindow()
{
    // The header is subclassed only once, so that layout changes and double clicks reach
    // CConfigHeaderCtrl.
    if (CHeaderCtrl* header = GetHeaderCtrl(); header && !m_header.m_hWnd)
        m_header.SubclassWindow(header->m_hWnd);
    // The initial enabled state is recorded for the cells, which read it through a pointer.
    m_enabled = IsWindowEnabled();
    CListCtrl::PreSubclassWindow();
}

// Cells

BOOL CConfigListCtrl::SetCell(int row, int column, CCellCtrl* cell, LPCTSTR initialText)
{
    // Any earlier cell and its text at this position are removed first, so a null cell simply
    // clears the position.
    RemoveCellAt(row, column);
    if (!cell)
        return FALSE;
    CellKey key = MakeCellKey(row, column);
    m_cells[key] = cell;
    m_cellKeys.insert(key);
    // Each cell gets a pointer to m_enabled, so enabling the grid is seen by all cells.
    cell->Create(m_hWnd, &m_enabled, initialText);
    // The item text comes from the cell after Create, for example the chosen value of a combo
    // cell.
    return SetCellText(row, column, cell->GetText());
}

BOOL CConfigListCtrl::SetCellText(int row, int column, LPCTSTR text)
{
    return CListCtrl::SetItemText(row, column, text);
}

BOOL CConfigListCtrl::SetItem(int row, int column, UINT mask, LPCTSTR text, int image, UINT state,
                              UINT stateMask, LPARAM lParam)
{
    // Setting an item directly drops any cell at that position.
    RemoveCellAt(row, column);
    return CListCtrl::SetItem(row, column, mask, text, image, state, stateMask, lParam);
}

void CConfigListCtrl::RemoveCell(CellKey key, CCellCtrl* cell)
{
    // The active cell is deactivated while it still exists, and deleted only afterwards.
    m_cells.erase(key);
    if (cell == m_activeCell)
        EndCellEdit();
    delete cell;
    m_cellKeys.erase(key);
}

void CConfigListCtrl::RemoveCellAt(int row, int column)
{
    // The text is cleared even when there is no cell at that position.
    SetCellText(row, column, "");
    auto it = m_cells.find(MakeCellKey(row, column));
    if (it != m_cells.end())
        RemoveCell(it->first, it->second);
}

void CConfigListCtrl::RemoveAllCells()
{
    // The entries are copied first because RemoveCell erases from m_cells.
    std::vector<std::pair<CellKey, CCellCtrl*>> cells(m_cells.begin(), m_cells.end());
    for (auto& [key, cell] : cells)
        RemoveCell(key, cell);
}

BOOL CConfigListCtrl::LookupCell(int row, int column, CCellCtrl*& cell) const
{
    auto it = m_cells.find(MakeCellKey(row, column));
    if (it == m_cells.end())
        return FALSE;
    cell = it->second;
    return TRUE;
}

CCellCtrl* CConfigListCtrl::GetCell(int row, int column) const
{
    CCellCtrl* cell = nullptr;
    return LookupCell(row, column, cell) ? cell : nullptr;
}

bool CConfigListCtrl::IsStoredCell(const CCellCtrl* cell) const
{
    // The search compares the stored pointers one by one.
    return std::any_of(m_cells.begin(), m_cells.end(),
                       [cell](const auto& entry) { return entry.second == cell; });
}

BOOL CConfigListCtrl::SetCellDisabled(int row, int column, BOOL disabled)
{
    CCellCtrl* cell = GetCell(row, column);
    if (!cell)
        return FALSE;
    if (disabled)
        cell->SetCellStyleBits(CELL_STYLE_DISABLED);
    else
        cell->ClearCellStyleBits(CELL_STYLE_DISABLED);
    CRect rect;
    if (GetSubItemRect(row, column, LVIR_LABEL, rect))
        InvalidateRect(&rect, FALSE);
    return TRUE;
}

void CConfigListCtrl::Rekey(const std::function<CellKey(CellKey)>& move)
{
    // Both containers are rebuilt, because a key cannot be changed in place.
    std::unordered_map<CellKey, CCellCtrl*> cells;
    for (auto& [key, cell] : m_cells)
        cells[move(key)] = cell;
    m_cells = std::move(cells);
    std::set<CellKey> keys;
    for (CellKey key : m_cellKeys)
        keys.insert(move(key));
    m_cellKeys = std::move(keys);
}

void CConfigListCtrl::OnRowInserted(int row)
{
    // Only the low 16 bits of the index are used. Every cell at or after that row moves down one
    // row: after an insert at row 2, a cell at (3,1) becomes (4,1) and one at (1,1) stays.
    int from = row & 0xFFFF;
    Rekey([from](CellKey key)
          { return CellKeyRow(key) >= from ? MakeCellKey(CellKeyRow(key) + 1, CellKeyColumn(key)) : key; });
}

void CConfigListCtrl::OnColumnInserted(int column)
{
    // Cells at or after the new column move one column to the right, in the same way.
    int from = column & 0xFFFF;
    Rekey(
        [from](CellKey key)
        { return CellKeyColumn(key) >= from ? MakeCellKey(CellKeyRow(key), CellKeyColumn(key) + 1) : key; });
}

void CConfigListCtrl::ShiftItemTextsRight(int column)
{
    // Only an insert at column 0 shifts the texts.
    if (column != 0)
        return;
    int columns = GetHeaderCtrl() ? GetHeaderCtrl()->GetItemCount() : 0;
    for (int item = 0; item < GetItemCount(); ++item)
    {
        // Copying from the last column down reads each column before it is overwritten. With 3
        // columns: column 2 takes column 1, column 1 takes column 0, and column 0 is cleared.
        for (int c = columns - 1; c >= 1; --c)
            CListCtrl::SetItemText(item, c, GetItemText(item, c - 1));
        if (columns > 1)
            CListCtrl::SetItemText(item, 0, "");
    }
}

void CConfigListCtrl::EndCellEdit()
{
    // The active cell is deactivated and then forgotten, and its position is reset to -1.
    m_activeColumn = -1;
    m_activeRow = -1;
    if (m_activeCell)
        m_activeCell->Deactivate();
    m_activeCell = nullptr;
}

void CConfigListCtrl::UpdateCellText(CCellCtrl* cell, LPCTSTR text)
{
    // Every entry that holds this cell gets the text.
    for (auto& [key, stored] : m_cells)
        if (stored == cell)
            SetCellText(CellKeyRow(key), CellKeyColumn(key), text);
}

int CConfigListCtrl::InsertItem(int row, LPCTSTR text)
{
    // The keys are moved before the row is inserted, so existing cells stay with their rows.
    OnRowInserted(row);
    return CListCtrl::InsertItem(row, text);
}

BOOL CConfigListCtrl::DeleteAllItems()
{
    // All cells are removed before the items, so none is left pointing at a deleted row.
    RemoveAllCells();
    return CListCtrl::DeleteAllItems();
}

int CConfigListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int subItem)
{
    OnColumnInserted(column);
    int inserted = CListCtrl::InsertColumn(column, heading, format, width, subItem);
    // The texts are shifted only after the list control has added the column.
    ShiftItemTextsRight(column);
    return inserted;
}

// Layout and painting

void CConfigListCtrl::RepositionCells()
{
    // The whole grid is repainted and each cell gets its current label rectangle; then the active
    // cell reacts, a drop-down cell by closing its list.
    Invalidate(FALSE);
    for (auto& [key, cell] : m_cells)
    {
        CRect rect;
        GetSubItemRect(CellKeyRow(key), CellKeyColumn(key), LVIR_LABEL, rect);
        cell->MoveTo(&rect);
    }
    if (m_activeCell)
        m_activeCell->OnActiveReposition();
}

void CConfigListCtrl::AutoFitColumn(int column)
{
    int width = 0;
    for (int item = 0; item < GetItemCount(); ++item)
    {
        CCellCtrl* cell = GetCell(item, column);
        // The column's width is the widest preferred width. Plain text is measured with a trailing
        // "i", like the cells; a grid without items gets width 0.
        width = std::max(width,
                         cell ? cell->GetPreferredWidth() : GetStringWidth(GetItemText(item, column) + "i"));
    }
    // Column 0 gets one extra edge width.
    if (column == 0)
        width += GetSystemMetrics(SM_CXEDGE);
    SetColumnWidth(column, width);
    // After the width changes, every cell is moved to its new rectangle.
    for (auto& [key, cell] : m_cells)
    {
        CRect rect;
        GetSubItemRect(CellKeyRow(key), CellKeyColumn(key), LVIR_LABEL, rect);
        cell->MoveTo(&rect);
    }
}

void CConfigListCtrl::RequestItemHeight()
{
    CRect window;
    GetWindowRect(&window);
    WINDOWPOS position;
    position.hwnd = m_hWnd;
    position.cx = window.Width();
    position.cy = window.Height();
    position.flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    // A WM_WINDOWPOSCHANGED with the current size makes the owner-drawn list measure its items
    // again, through MeasureItem.
    SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
}

void CConfigListCtrl::MeasureItem(LPMEASUREITEMSTRUCT measureItem)
{
    // Every row is one thumb plus five edges high.
    measureItem->itemHeight =
        static_cast<UINT>(GetSystemMetrics(SM_CYVTHUMB) + 5 * GetSystemMetrics(SM_CYEDGE));
}

void CConfigListCtrl::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    CDC* dc = CDC::FromHandle(drawItem->hDC);
    if (!dc)
        return;
    int saved = dc->SaveDC();
    // The new item height is requested only once, on the first paint.
    if (!m_itemHeightRequested)
    {
        RequestItemHeight();
        m_itemHeightRequested = TRUE;
    }
    int item = static_cast<int>(drawItem->itemID);
    int columns = GetHeaderCtrl() ? GetHeaderCtrl()->GetItemCount() : 0;
    for (int column = 0; column < columns; ++column)
    {
        CRect rect;
        GetSubItemRect(item, column, LVIR_LABEL, rect);
        if (CCellCtrl* cell = GetCell(item, column))
            cell->Draw(dc, &rect, drawItem->itemState);
        else
            DrawPlainCell(dc, item, column, &rect, drawItem->itemState);
    }
    dc->RestoreDC(saved);
}

void CConfigListCtrl::DrawPlainCell(CDC* dc, int item, int column, RECT* rect, UINT)
{
    // The background follows the grid's enabled state; the text colour is always the window text
    // colour.
    dc->FillSolidRect(rect, GetSysColor(IsWindowEnabled() ? COLOR_WINDOW : COLOR_BTNFACE));
    dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc->SetBkMode(TRANSPARENT);
    CRect text(*rect);
    text.top += GetSystemMetrics(SM_CYFIXEDFRAME);
    MainWindowHost* main = MainWindow();
    bool rightAligned = column == 0 && main && main->m_page == PAGE_FIRMWARE_RESTORE;
    dc->DrawText(GetItemText(item, column), &text, rightAligned ? kRightFormat : kPlainFormat);
}

void CConfigListCtrl::RefreshActiveCell()
{
    if (!m_activeCell)
        return;
    // The active cell's area is repainted, and its text is copied into the item so the list holds
    // the cell's value.
    InvalidateRect(m_activeCell->GetRefreshRect(), TRUE);
    SetCellText(m_activeRow, m_activeColumn, m_activeCell->GetText());
}

// Mouse

void CConfigListCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    LVHITTESTINFO hit;
    hit.pt = point;
    SubItemHitTest(&hit);
    int row = hit.iItem, column = hit.iSubItem;
    // A click outside any item or subitem gives no cell.
    CCellCtrl* cell = row >= 0 && column >= 0 ? GetCell(row, column) : nullptr;
    BOOL runDefault = TRUE;
    HWND focusAfter = nullptr;
    // Clicking an empty position or a disabled cell, judged by the class and cell style words
    // together, ends the current edit.
    if (!cell || (cell->GetStyle() & CELL_STYLE_DISABLED))
    {
        EndCellEdit();
    }
    else
    {
        m_activeRow = row;
        m_activeColumn = column;
        // The previous cell is deactivated only when it differs, so a second click on the same
        // cell keeps its state and can toggle its list.
        if (m_activeCell && m_activeCell != cell)
            m_activeCell->Deactivate();
        m_activeCell = cell;
        CRect label;
        GetSubItemRect(row, column, LVIR_LABEL, label);
        // The cell is placed before it sees the click, so its rectangles match the subitem.
        cell->PlaceOnActivate(&label);
        // The grid takes the focus first; a cell that moves the focus elsewhere is recorded in
        // focusAfter.
        SetFocus();
        runDefault = cell->OnLButtonDown(flags, point);
        CWnd* focus = GetFocus();
        focusAfter = focus ? focus->m_hWnd : nullptr;
        SetCellText(row, column, cell->GetText());
    }
    if (runDefault)
        Default();
    // OnAfterClick reaches the cell only while the grid still holds it.
    if (cell && IsStoredCell(cell))
        cell->OnAfterClick(flags, point);
    // A cell that opened its pop-up list keeps the focus there.
    if (CWnd* focus = CWnd::FromHandle(focusAfter))
        focus->SetFocus();
    // The click rules run only on the device-setting page, and they also run when no cell was hit,
    // with the hit row and column as they are.
    MainWindowHost* main = MainWindow();
    if (main && main->m_page == PAGE_DEVICE_SETTING && m_clickRules)
        m_clickRules(row, column);
}

void CConfigListCtrl::OnLButtonUp(UINT flags, CPoint point)
{
    if (!m_activeCell || m_activeCell->OnLButtonUp(flags, point))
        Default();
}

void CConfigListCtrl::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_activeCell || m_activeCell->OnMouseMove(flags, point))
        Default();
}

void CConfigListCtrl::OnRButtonDown(UINT flags, CPoint point)
{
    if (!m_activeCell || m_activeCell->OnRButtonDown(flags, point))
        Default();
}

BOOL CConfigListCtrl::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    Invalidate(TRUE);
    if (!m_activeCell || m_activeCell->OnMouseWheel(flags, delta, point))
        return static_cast<BOOL>(Default());
    return TRUE;
}

void CConfigListCtrl::OnVScroll(UINT code, UINT position, CScrollBar* bar)
{
    // The default runs only when the cell allows it, but the grid is repainted either way.
    if (!m_activeCell || m_activeCell->OnVScroll(code, position, bar))
        Default();
    Invalidate(TRUE);
}

void CConfigListCtrl::OnHScroll(UINT code, UINT position, CScrollBar* bar)
{
    // The cell's answer is ignored here: the default handling always runs.
    if (m_activeCell)
        m_activeCell->OnHScroll(code, position, bar);
    Default();
}

void CConfigListCtrl::OnTimer(UINT_PTR id)
{
    if (!m_activeCell || m_activeCell->OnTimer(static_cast<UINT>(id)))
        Default();
}

// Keyboard and commands

void CConfigListCtrl::OnChar(UINT ch, UINT repeat, UINT flags)
{
    // Without an active cell, characters are dropped and no default handling runs.
    if (!m_activeCell)
        return;
    m_activeCell->OnChar(ch, repeat, flags);
    RefreshActiveCell();
}

void CConfigListCtrl::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (!m_activeCell)
    {
        Default();
        return;
    }
    // The cell's return value is ignored: with an active cell, the default key handling never
    // runs.
    m_activeCell->OnKeyDown(key, repeat, flags);
    RefreshActiveCell();
}

void CConfigListCtrl::OnKeyUp(UINT key, UINT repeat, UINT flags)
{
    if (!m_activeCell || m_activeCell->OnKeyUp(key, repeat, flags))
        Default();
}

BOOL CConfigListCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!m_activeCell || m_activeCell->OnCommand(wParam, lParam))
        return CListCtrl::OnCommand(wParam, lParam);
    return TRUE;
}

LRESULT CConfigListCtrl::OnCellPopup(WPARAM wParam, LPARAM lParam)
{
    if (!m_activeCell)
        return 1;
    // Row and column are saved before the handler runs, and the active cell is checked again
    // afterwards, since it may have been cleared in the meantime.
    int row = m_activeRow, column = m_activeColumn;
    m_activeCell->OnPopupMessage(wParam, lParam);
    if (!m_activeCell)
        return 1;
    SetCellText(row, column, m_activeCell->GetText());
    if (m_popupRules)
        m_popupRules(row, column);
    return 1;
}

// Focus

void CConfigListCtrl::OnSetFocus(CWnd* oldWnd)
{
    Default();
    if (!m_hasCaret)
    {
        // The caret is created on each focus gain, if there is none, and destroyed on each focus
        // loss.
        int height = GetSystemMetrics(SM_CYVTHUMB) + 2 * GetSystemMetrics(SM_CYEDGE) -
                     2 * GetSystemMetrics(SM_CYFIXEDFRAME);
        CreateCaret(m_hWnd, nullptr, 1, height);
        m_hasCaret = TRUE;
    }
    if (m_activeCell)
        m_activeCell->OnSetFocus(oldWnd);
}

void CConfigListCtrl::OnKillFocus(CWnd* newWnd)
{
    Default();
    if (m_activeCell)
    {
        CWnd* top = newWnd ? newWnd->GetTopLevelParent() : nullptr;
        // Moving the focus to a cell window, or to a window whose top-level parent's parent is
        // one, keeps the active cell; any other target ends the edit.
        bool toCellWindow = IsCellWindow(newWnd) || (top && IsCellWindow(top->GetParent()));
        if (!toCellWindow)
        {
            m_activeCell->Deactivate();
            // The cell is told about the top-level parent of the new focus, not the window itself.
            m_activeCell->OnKillFocus(top);
            RefreshActiveCell();
            m_activeRow = -1;
            m_activeColumn = -1;
            m_activeCell = nullptr;
        }
    }
    if (m_hasCaret)
        DestroyCaret();
    m_hasCaret = FALSE;
}

// Tab navigation

BOOL CConfigListCtrl::PreTranslateMessage(MSG* msg)
{
    if (!msg || msg->hwnd != m_hWnd)
        return CListCtrl::PreTranslateMessage(msg);
    // Any key-up arms Tab again; a Tab key-down is handled by the grid instead of being
    // translated.
    if (msg->message == WM_KEYUP)
        m_tabArmed = TRUE;
    else if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB)
        return HandleTab();
    return CListCtrl::PreTranslateMessage(msg);
}

BOOL CConfigListCtrl::HandleTab()
{
    // If there was no key-up since the last Tab, as with a held, repeating key, the grid keeps
    // moving between its cells instead of starting over.
    if (!m_tabArmed)
        m_tabbing = TRUE;
    m_tabArmed = FALSE;
    bool backward = GetKeyState(VK_SHIFT) < 0;
    // With no cells, FALSE leaves Tab to its normal handling.
    if (m_cellKeys.empty())
        return FALSE;
    CellKey first = *m_cellKeys.begin();
    CellKey last = *m_cellKeys.rbegin();
    if (!m_tabbing)
    {
        m_tabbing = TRUE;
        // The first Tab enters at the first enabled cell, Shift+Tab at the last one.
        ActivateCellByKey(backward ? SkipDisabledBackward(last) : SkipDisabledForward(first));
        return TRUE;
    }
    CellKey active = MakeCellKey(m_activeRow, m_activeColumn);
    auto at = m_cellKeys.find(active);
    // With no active cell, or at the end of the order in the direction of travel, tabbing resets
    // and FALSE lets Tab leave the grid.
    if (m_activeCell && at != m_cellKeys.end() && active != (backward ? first : last))
    {
        CellKey target =
            backward ? SkipDisabledBackward(*std::prev(at)) : SkipDisabledForward(*std::next(at));
        // The skip stops at the end of the order, so reaching a disabled target means no enabled
        // cell is left in that direction.
        if (IsDisabledCell(target))
        {
            m_tabbing = FALSE;
            return FALSE;
        }
        m_activeCell->Deactivate();
        ActivateCellByKey(target);
        return TRUE;
    }
    m_tabbing = FALSE;
    return FALSE;
}

bool CConfigListCtrl::IsDisabledCell(CellKey key) const
{
    auto it = m_cells.find(key);
    return it != m_cells.end() && (it->second->GetStyle() & CELL_STYLE_DISABLED);
}

CellKey CConfigListCtrl::SkipDisabledForward(CellKey key) const
{
    auto it = m_cellKeys.find(key);
    // The forward skip stops at the last key even when it is disabled, and a key not in the set
    // comes back unchanged. For keys A (disabled) and B, skipping forward from A gives B.
    while (it != m_cellKeys.end() && IsDisabledCell(*it) && std::next(it) != m_cellKeys.end())
        ++it;
    return it != m_cellKeys.end() ? *it : key;
}

CellKey CConfigListCtrl::SkipDisabledBackward(CellKey key) const
{
    auto it = m_cellKeys.find(key);
    while (it != m_cellKeys.end() && IsDisabledCell(*it) && it != m_cellKeys.begin())
        --it;
    return it != m_cellKeys.end() ? *it : key;
}

void CConfigListCtrl::ActivateCellByKey(CellKey key)
{
    auto it = m_cells.find(key);
    if (it == m_cells.end())
        return;
    // Index -1 clears the selection on all items before the new cell's row is selected.
    SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    m_activeRow = CellKeyRow(key);
    m_activeColumn = CellKeyColumn(key);
    m_activeCell = it->second;
    m_activeCell->Activate();
    SetItemState(m_activeRow, LVIS_SELECTED, LVIS_SELECTED | LVIS_FOCUSED);
    CRect label;
    GetSubItemRect(m_activeRow, m_activeColumn, LVIR_LABEL, label);
    m_activeCell->PlaceOnActivate(&label);
    // The cell is notified as if it had been clicked, with zero flags and a zero point.
    m_activeCell->OnAfterClick(0, CPoint(0, 0));
}

// Theme and enabling

LRESULT CConfigListCtrl::OnThemeChanged(WPARAM, LPARAM)
{
    // Each cell gets the theme change.
    for (auto& [key, cell] : m_cells)
        cell->OnThemeChanged();
    return 1;
}

void CConfigListCtrl::OnEnable(BOOL)
{
    Default();
    // The flag is refreshed after the default handling; the cells read it through their pointer.
    m_enabled = IsWindowEnabled();
}
