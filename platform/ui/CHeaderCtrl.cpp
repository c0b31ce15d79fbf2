#include "platform/ui/CHeaderCtrl.h"

#include "platform/ui/CListCtrl.h"

#include <cstdlib>

namespace
{
constexpr int kDividerGrip = 4;
constexpr int kHeight = 20;
} // namespace

CListCtrl* CHeaderCtrl::List() const
{
    return dynamic_cast<CListCtrl*>(GetParent());
}

int CHeaderCtrl::GetItemCount() const
{
    return static_cast<int>(const_cast<CHeaderCtrl*>(this)->SendMessage(HDM_GETITEMCOUNT));
}

void CHeaderCtrl::HitTest(HDHITTESTINFO* info) const
{
    info->flags = HHT_NOWHERE;
    info->iItem = -1;
    CListCtrl* list = List();
    if (!list)
        return;
    int right = 0;
    const auto& columns = list->m_columns;
    for (size_t c = 0; c < columns.size(); ++c)
    {
        int left = right;
        right += columns[c].width;
        if (std::abs(info->pt.x - right) <= kDividerGrip)
        {
            info->iItem = static_cast<int>(c);
            // A hidden (zero-width) column's divider opens it again.
            info->flags = columns[c].width == 0 ? HHT_ONDIVOPEN : HHT_ONDIVIDER;
            return;
        }
        if (info->pt.x >= left && info->pt.x < right)
        {
            info->iItem = static_cast<int>(c);
            info->flags = HHT_ONHEADER;
            return;
        }
    }
}

void CHeaderCtrl::Layout(HDLAYOUT* layout)
{
    if (!layout || !layout->prc || !layout->pwpos)
        return;
    CListCtrl* list = List();
    bool hidden = !list || (list->GetStyle() & LVS_NOCOLUMNHEADER);
    RECT& area = *layout->prc;
    int height = hidden ? 0 : kHeight;
    layout->pwpos->hwnd = m_hWnd;
    layout->pwpos->x = area.left;
    layout->pwpos->y = area.top;
    layout->pwpos->cx = area.right - area.left;
    layout->pwpos->cy = height;
    area.top += height;
}

void CHeaderCtrl::Paint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    CListCtrl* list = List();
    if (!list)
        return;
    if (CFont* font = list->GetFont())
        dc.SelectObject(font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    int left = 0;
    for (const auto& column : list->m_columns)
    {
        CRect cell(left, 0, left + column.width, client.bottom);
        dc.DrawEdge(&cell, EDGE_RAISED, BF_RECT);
        cell.DeflateRect(4, 0);
        dc.DrawText(column.heading, &cell, DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        left += column.width;
    }
}

LRESULT CHeaderCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case HDM_GETITEMCOUNT:
    {
        CListCtrl* list = List();
        return list ? static_cast<LRESULT>(list->m_columns.size()) : 0;
    }
    case HDM_HITTEST:
    {
        auto* info = reinterpret_cast<HDHITTESTINFO*>(lParam);
        if (!info)
            return -1;
        HitTest(info);
        return info->iItem;
    }
    case HDM_LAYOUT:
        Layout(reinterpret_cast<HDLAYOUT*>(lParam));
        return TRUE;
    case WM_PAINT:
        Paint();
        return 0;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
