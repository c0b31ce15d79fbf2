// A report list view: columns, items with sub-item texts, selection and
// scrolling. With LVS_OWNERDRAWFIXED every row is drawn by DrawItem, which
// the parent's WM_DRAWITEM hands back to the list; the row height comes from
// MeasureItem (the reflected WM_MEASUREITEM), asked at creation and again on
// WM_WINDOWPOSCHANGED.
#pragma once

#include "platform/ui/CHeaderCtrl.h"
#include "platform/ui/CWnd.h"

struct LVITEM
{
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    UINT stateMask = 0;
    LPTSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    LPARAM lParam = 0;
};

struct LVHITTESTINFO
{
    POINT pt;
    UINT flags = 0;
    int iItem = -1;
    int iSubItem = -1;
};

class CListCtrl : public CWnd
{
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int InsertColumn(int column, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    BOOL DeleteColumn(int column);
    BOOL SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const;
    CHeaderCtrl* GetHeaderCtrl() const;

    // The index given to the item (past the end appends), or -1.
    int InsertItem(int item, LPCTSTR text);
    int InsertItem(const LVITEM* item);
    BOOL SetItem(int item, int subItem, UINT mask, LPCTSTR text, int image, UINT state, UINT stateMask,
                 LPARAM lParam);
    BOOL SetItemText(int item, int subItem, LPCTSTR text);
    CString GetItemText(int item, int subItem) const;
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    // item -1 changes every item.
    BOOL SetItemState(int item, UINT state, UINT mask);
    UINT GetItemState(int item, UINT mask) const;

    // The item (-1 off the items) and the column (-1 off the columns) under pt.
    int SubItemHitTest(LVHITTESTINFO* info) const;
    // LVIR_LABEL: the sub-item's own column; LVIR_BOUNDS of sub-item 0: the whole row.
    BOOL GetSubItemRect(int item, int subItem, int area, CRect& rect) const;
    BOOL GetItemRect(int item, LPRECT rect, UINT code) const;
    int GetStringWidth(LPCTSTR text) const;
    int GetTopIndex() const;
    int GetCountPerPage() const;
    BOOL EnsureVisible(int item, BOOL partialOk);

    virtual void DrawItem(LPDRAWITEMSTRUCT drawItem);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT measureItem);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
