// The settings grid: an owner-drawn report list whose sub-items may hold cell
// controls. The grid owns its cells, paints every sub-item (through its cell
// when it has one), makes the clicked or tabbed-to cell the one active cell and
// routes input to it; the cell's answer says whether the list's own handling
// still runs.
#pragma once

#include "grid/CCellCtrl.h"
#include "grid/CConfigHeaderCtrl.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CScrollBar.h"
#include "platform/ui/CommCtrl.h"

#include <functional>
#include <set>
#include <unordered_map>

class CConfigListCtrl : public CListCtrl
{
    friend class CConfigHeaderCtrl;

public:
    CConfigListCtrl();
    ~CConfigListCtrl() override;

    // The per-model rules that follow the grid's own handling, given the row
    // and column: of a click while the owner has the click rules on, and of a
    // pick or close in the active cell's pop-up list. They may replace or
    // remove any cell, the clicked one included.
    using CellRules = std::function<void(int row, int column)>;
    void SetClickRules(CellRules rules) { m_clickRules = std::move(rules); }
    void SetPopupRules(CellRules rules) { m_popupRules = std::move(rules); }
    // The owner says whether a click goes on to the click rules (off at first).
    void SetClickRulesOn(BOOL on) { m_clickRulesOn = on; }
    // The owner says whether column 0's plain texts are drawn right-aligned
    // (left-aligned at first).
    void SetFirstColumnRightAligned(BOOL right) { m_firstColumnRight = right; }

    // Hands the cell to the grid (a cell stored there before is deleted),
    // creates it with the text and copies its value text into the item.
    BOOL SetCell(int row, int column, CCellCtrl* cell, LPCTSTR initialText);
    BOOL SetCellText(int row, int column, LPCTSTR text);
    // The list's SetItem, after removing a cell stored at the position.
    BOOL SetItem(int row, int column, UINT mask, LPCTSTR text, int image, UINT state, UINT stateMask,
                 LPARAM lParam);
    void RemoveCellAt(int row, int column);
    void RemoveAllCells();
    BOOL LookupCell(int row, int column, CCellCtrl*& cell) const;
    CCellCtrl* GetCell(int row, int column) const;
    // FALSE (and nothing changes) when no cell is stored there.
    BOOL SetCellDisabled(int row, int column, BOOL disabled);
    // Keep the cells at their rows and columns when one is inserted before them.
    void OnRowInserted(int row);
    void OnColumnInserted(int column);
    void ShiftItemTextsRight(int column);
    // Ends the active cell's edit: no cell is active any more.
    void EndCellEdit();
    void UpdateCellText(CCellCtrl* cell, LPCTSTR text);

    // The list's operations of the same names, with the cells kept in step.
    int InsertItem(int row, LPCTSTR text);
    BOOL DeleteAllItems();
    int InsertColumn(int column, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);

    // Tab and Shift+Tab move between the enabled cells.
    BOOL PreTranslateMessage(MSG* msg) override;

    CConfigHeaderCtrl m_header;
    std::unordered_map<CellKey, CCellCtrl*> m_cells;
    std::set<CellKey> m_cellKeys;
    BOOL m_itemHeightRequested = FALSE;
    BOOL m_hasCaret = FALSE;
    BOOL m_tabbing = FALSE;
    BOOL m_tabArmed = FALSE;
    BOOL m_enabled = TRUE;
    int m_activeRow = -1;
    int m_activeColumn = -1;
    CCellCtrl* m_activeCell = nullptr;

protected:
    void PreSubclassWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;
    void MeasureItem(LPMEASUREITEMSTRUCT measureItem) override;

    void OnChar(UINT ch, UINT repeat, UINT flags);
    void OnHScroll(UINT code, UINT position, CScrollBar* bar);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnKeyUp(UINT key, UINT repeat, UINT flags);
    void OnKillFocus(CWnd* newWnd);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnSetFocus(CWnd* oldWnd);
    void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    LRESULT OnCellPopup(WPARAM wParam, LPARAM lParam);
    LRESULT OnThemeChanged(WPARAM wParam, LPARAM lParam);
    void OnEnable(BOOL enable);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnTimer(UINT_PTR id);

    DECLARE_MESSAGE_MAP()

private:
    void RepositionCells();
    void AutoFitColumn(int column);
    void RequestItemHeight();
    void DrawPlainCell(CDC* dc, int item, int column, RECT* rect, UINT itemState);
    void RefreshActiveCell();
    void RemoveCell(CellKey key, CCellCtrl* cell);
    void Rekey(const std::function<CellKey(CellKey)>& move);
    bool IsDisabledCell(CellKey key) const;
    bool IsStoredCell(const CCellCtrl* cell) const;
    CellKey SkipDisabledForward(CellKey key) const;
    CellKey SkipDisabledBackward(CellKey key) const;
    void ActivateCellByKey(CellKey key);
    BOOL HandleTab();

    CellRules m_clickRules;
    CellRules m_popupRules;
    BOOL m_clickRulesOn = FALSE;
    BOOL m_firstColumnRight = FALSE;
};
