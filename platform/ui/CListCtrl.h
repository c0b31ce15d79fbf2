// A report list: columns with headings and widths, rows of sub-item texts, a
// selected and focused state per row, a vertical scroll bar when the rows do
// not fit, and a header window. With LVS_OWNERDRAWFIXED every row is drawn by
// DrawItem at the height MeasureItem gives; otherwise the texts are drawn.
#pragma once

#include "platform/core/CString.h"
#include "platform/ui/CScrollBar.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/CommCtrl.h"

#include <memory>
#include <vector>

class CHeaderCtrl;

class CListCtrl : public CWnd
{
    friend class CHeaderCtrl;

public:
    CListCtrl();
    ~CListCtrl() override;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Columns. Sub-item texts stay at their indices when a column is inserted.
    int InsertColumn(int column, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    int GetColumnWidth(int column) const;
    BOOL SetColumnWidth(int column, int width);
    CString GetColumnHeading(int column) const;
    // The header window (made on first use; id 0, hidden with LVS_NOCOLUMNHEADER).
    CHeaderCtrl* GetHeaderCtrl();

    // Rows
    int GetItemCount() const;
    int InsertItem(int item, LPCTSTR text);
    BOOL DeleteAllItems();
    BOOL SetItem(int item, int subItem, UINT mask, LPCTSTR text, int image, UINT state, UINT stateMask,
                 LPARAM lParam);
    BOOL SetItemText(int item, int subItem, LPCTSTR text);
    CString GetItemText(int item, int subItem) const;
    // Item -1 changes every row.
    BOOL SetItemState(int item, UINT state, UINT mask);
    UINT GetItemState(int item, UINT mask) const;

    // Geometry in client pixels. LVIR_LABEL and LVIR_BOUNDS give the cell of
    // the column in the row.
    BOOL GetSubItemRect(int item, int subItem, int area, CRect& rect) const;
    // Row and column under the point, -1 for none; returns the row.
    int SubItemHitTest(LVHITTESTINFO* info) const;
    int GetStringWidth(LPCTSTR text) const;
    int GetTopIndex() const;
    int GetItemHeight() const;

protected:
    virtual void DrawItem(LPDRAWITEMSTRUCT drawItem);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT measureItem);
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct Column
    {
        CString heading;
        int format;
        int width;
    };
    struct Row
    {
        std::vector<CString> texts;
        UINT state = 0;
    };

    int HeaderHeight() const;
    int VisibleRowCount() const;
    void Measure();
    void Paint();
    void Click(CPoint point);
    void Key(UINT key);
    void Scroll(UINT code, int trackPosition);
    void ScrollTo(int topIndex);
    void Select(int item);
    void UpdateScrollBar();
    void LayoutHeader();

    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    int m_topIndex = 0;
    int m_itemHeight = -1;
    std::unique_ptr<CScrollBar> m_scrollBar;
};
