#include "platform/ui/CScrollBar.h"

#include "platform/ui/CBrush.h"
#include "platform/ui/CPen.h"

#include <algorithm>

BOOL CScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("ScrollBar", "", style, rect, parent, id);
}

int CScrollBar::ClampedPosition(int position) const
{
    int last = m_max - std::max(static_cast<int>(m_page) - 1, 0);
    return std::max(m_min, std::min(position, std::max(last, m_min)));
}

BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO info, BOOL redraw)
{
    if (!info)
        return FALSE;
    if (info->fMask & SIF_RANGE)
    {
        m_min = info->nMin;
        m_max = std::max(info->nMin, info->nMax);
    }
    if (info->fMask & SIF_PAGE)
        m_page = info->nPage;
    if (info->fMask & SIF_POS)
        m_pos = info->nPos;
    m_pos = ClampedPosition(m_pos);
    if (redraw)
        Invalidate(FALSE);
    return TRUE;
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO info, UINT mask) const
{
    if (!info)
        return FALSE;
    info->fMask = mask;
    if (mask & SIF_RANGE)
    {
        info->nMin = m_min;
        info->nMax = m_max;
    }
    if (mask & SIF_PAGE)
        info->nPage = m_page;
    if (mask & SIF_POS)
        info->nPos = m_pos;
    if (mask & SIF_TRACKPOS)
        info->nTrackPos = m_trackPos;
    return TRUE;
}

int CScrollBar::SetScrollPos(int position, BOOL redraw)
{
    int previous = m_pos;
    m_pos = ClampedPosition(position);
    if (redraw)
        Invalidate(FALSE);
    return previous;
}

int CScrollBar::GetScrollPos() const
{
    return m_pos;
}

void CScrollBar::ThumbSpan(int& top, int& bottom) const
{
    CRect client;
    GetClientRect(&client);
    int arrow = client.Width();
    int track = std::max(client.Height() - 2 * arrow, 0);
    int count = m_max - m_min + 1;
    int thumb = m_page && count > 0 ? std::max(track * static_cast<int>(m_page) / count, 8) : 8;
    thumb = std::min(thumb, track);
    int travel = count - std::max(static_cast<int>(m_page), 1);
    int offset = travel > 0 ? (track - thumb) * (m_pos - m_min) / travel : 0;
    top = arrow + offset;
    bottom = top + thumb;
}

void CScrollBar::Paint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    int arrow = client.Width();
    dc.FillSolidRect(&client, GetSysColor(COLOR_3DLIGHT));
    CRect up(0, 0, arrow, arrow);
    CRect down(0, client.bottom - arrow, arrow, client.bottom);
    int thumbTop = 0, thumbBottom = 0;
    ThumbSpan(thumbTop, thumbBottom);
    CRect thumb(0, thumbTop, arrow, thumbBottom);
    for (CRect* part : {&up, &down, &thumb})
    {
        dc.FillSolidRect(part, GetSysColor(COLOR_BTNFACE));
        dc.DrawEdge(part, EDGE_RAISED, BF_RECT);
    }
    CBrush arrowBrush(GetSysColor(COLOR_BTNTEXT));
    CBrush* oldBrush = dc.SelectObject(&arrowBrush);
    CPen noPen(PS_NULL, 1, 0);
    CPen* oldPen = dc.SelectObject(&noPen);
    int mid = arrow / 2, size = std::max(arrow / 4, 2);
    const POINT upArrow[] = {
        {mid - size, mid + size / 2}, {mid + size, mid + size / 2}, {mid, mid - size / 2}};
    int base = down.top;
    const POINT downArrow[] = {{mid - size, base + mid - size / 2},
                               {mid + size, base + mid - size / 2},
                               {mid, base + mid + size / 2}};
    dc.Polygon(upArrow, 3);
    dc.Polygon(downArrow, 3);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void CScrollBar::Click(CPoint point)
{
    CRect client;
    GetClientRect(&client);
    int arrow = client.Width();
    int thumbTop = 0, thumbBottom = 0;
    ThumbSpan(thumbTop, thumbBottom);
    UINT code = SB_ENDSCROLL;
    if (point.y < arrow)
        code = SB_LINEUP;
    else if (point.y >= client.bottom - arrow)
        code = SB_LINEDOWN;
    else if (point.y < thumbTop)
        code = SB_PAGEUP;
    else if (point.y >= thumbBottom)
        code = SB_PAGEDOWN;
    if (code == SB_ENDSCROLL)
        return;
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_VSCROLL, MAKEWPARAM(static_cast<int>(code), 0),
                            reinterpret_cast<LPARAM>(m_hWnd));
}

LRESULT CScrollBar::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_LBUTTONDOWN:
        Click(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        return 0;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
