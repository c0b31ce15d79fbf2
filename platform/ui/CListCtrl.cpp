#include "platform/ui/CListCtrl.h"

#include "platform/ui/CHeaderCtrl.h"
#include "platform/ui/WindowCore.h"

#include <algorithm>

namespace
{
constexpr int kHeaderHeight = 20;
constexpr int kHeaderId = 0;
constexpr int kScrollBarId = 1;
constexpr int kWheelRows = 3;
} // namespace

CListCtrl::CListCtrl() = default;

CListCtrl::~CListCtrl() = default;

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("SysListView32", "", style, rect, parent, id);
}

int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int)
{
    if (column < 0)
        return -1;
    column = std::min(column, static_cast<int>(m_columns.size()));
    m_columns.insert(m_columns.begin() + column, Column{heading ? heading : "", format, std::max(width, 0)});
    // Sub-item texts keep their indices: the new column's texts start empty at
    // the end, and the program moves texts when it wants them to follow.
    for (Row& row : m_rows)
        row.texts.resize(m_columns.size());
    LayoutHeader();
    Invalidate();
    return column;
}

int CListCtrl::GetColumnWidth(int column) const
{
    return column >= 0 && column < static_cast<int>(m_columns.size()) ? m_columns[column].width : 0;
}

BOOL CListCtrl::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= static_cast<int>(m_columns.size()))
        return FALSE;
    m_columns[column].width = std::max(width, 0);
    LayoutHeader();
    Invalidate();
    return TRUE;
}

CString CListCtrl::GetColumnHeading(int column) const
{
    return column >= 0 && column < static_cast<int>(m_columns.size()) ? m_columns[column].heading : CString();
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl()
{
    if (!m_hWnd)
        return nullptr;
    if (CWnd* existing = GetDlgItem(kHeaderId))
        return dynamic_cast<CHeaderCtrl*>(existing);
    DWORD visible = (GetStyle() & LVS_NOCOLUMNHEADER) ? 0 : WS_VISIBLE;
    HWND hwnd = CreateWindowState(nullptr, WindowKind::Plain, "SysHeader32", "", WS_CHILD | visible, 0,
                                  CRect(0, 0, 0, 0), m_hWnd, kHeaderId);
    WindowState* state = FindWindowState(hwnd);
    if (!state)
        return nullptr;
    // The layer's object for the header is a header control, which a program
    // may replace with its own by subclassing.
    state->wrapper->m_hWnd = nullptr;
    state->wrapper = std::make_unique<CHeaderCtrl>();
    state->object = state->wrapper.get();
    state->object->m_hWnd = hwnd;
    LayoutHeader();
    return static_cast<CHeaderCtrl*>(state->object);
}

int CListCtrl::GetItemCount() const
{
    return static_cast<int>(m_rows.size());
}

int CListCtrl::InsertItem(int item, LPCTSTR text)
{
    if (item < 0)
        return -1;
    item = std::min(item, GetItemCount());
    Row row;
    row.texts.resize(std::max<size_t>(m_columns.size(), 1));
    row.texts[0] = text ? text : "";
    m_rows.insert(m_rows.begin() + item, std::move(row));
    UpdateScrollBar();
    Invalidate();
    return item;
}

BOOL CListCtrl::DeleteAllItems()
{
    m_rows.clear();
    m_topIndex = 0;
    UpdateScrollBar();
    Invalidate();
    return TRUE;
}

BOOL CListCtrl::SetItem(int item, int subItem, UINT mask, LPCTSTR text, int, UINT state, UINT stateMask,
                        LPARAM)
{
    if (item < 0 || item >= GetItemCount() || subItem < 0)
        return FALSE;
    if ((mask & LVIF_TEXT) && !SetItemText(item, subItem, text))
        return FALSE;
    if (mask & LVIF_STATE)
        SetItemState(item, state, stateMask);
    return TRUE;
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCTSTR text)
{
    if (item < 0 || item >= GetItemCount() || subItem < 0 ||
        subItem >= std::max(static_cast<int>(m_columns.size()), 1))
        return FALSE;
    std::vector<CString>& texts = m_rows[item].texts;
    if (subItem >= static_cast<int>(texts.size()))
        texts.resize(subItem + 1);
    texts[subItem] = text ? text : "";
    CRect rect;
    if (GetSubItemRect(item, subItem, LVIR_LABEL, rect))
        InvalidateRect(&rect, TRUE);
    return TRUE;
}

CString CListCtrl::GetItemText(int item, int subItem) const
{
    if (item < 0 || item >= GetItemCount() || subItem < 0 ||
        subItem >= static_cast<int>(m_rows[item].texts.size()))
        return CString();
    return m_rows[item].texts[subItem];
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask)
{
    if (item >= GetItemCount() || item < -1)
        return FALSE;
    int first = item < 0 ? 0 : item;
    int last = item < 0 ? GetItemCount() : item + 1;
    for (int i = first; i < last; ++i)
        m_rows[i].state = (m_rows[i].state & ~mask) | (state & mask);
    Invalidate(FALSE);
    return TRUE;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const
{
    return item >= 0 && item < GetItemCount() ? m_rows[item].state & mask : 0;
}

int CListCtrl::HeaderHeight() const
{
    return (GetStyle() & LVS_NOCOLUMNHEADER) ? 0 : kHeaderHeight;
}

int CListCtrl::GetItemHeight() const
{
    if (m_itemHeight < 0 && m_hWnd)
        const_cast<CListCtrl*>(this)->Measure();
    return std::max(m_itemHeight, 1);
}

int CListCtrl::GetTopIndex() const
{
    return m_topIndex;
}

int CListCtrl::VisibleRowCount() const
{
    CRect client;
    GetClientRect(&client);
    return std::max((client.Height() - HeaderHeight()) / GetItemHeight(), 1);
}

BOOL CListCtrl::GetSubItemRect(int item, int subItem, int, CRect& rect) const
{
    if (item < 0 || item >= GetItemCount() || subItem < 0 || subItem >= static_cast<int>(m_columns.size()))
        return FALSE;
    int left = 0;
    for (int c = 0; c < subItem; ++c)
        left += m_columns[c].width;
    int top = HeaderHeight() + (item - m_topIndex) * GetItemHeight();
    rect = CRect(left, top, left + m_columns[subItem].width, top + GetItemHeight());
    return TRUE;
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) const
{
    if (!info)
        return -1;
    info->iItem = -1;
    info->iSubItem = -1;
    info->flags = LVHT_NOWHERE;
    int y = info->pt.y - HeaderHeight();
    if (y < 0 || info->pt.x < 0)
        return -1;
    int item = m_topIndex + y / GetItemHeight();
    if (item >= GetItemCount())
        return -1;
    int right = 0;
    for (size_t c = 0; c < m_columns.size(); ++c)
    {
        right += m_columns[c].width;
        if (info->pt.x < right)
        {
            info->iItem = item;
            info->iSubItem = static_cast<int>(c);
            info->flags = LVHT_ONITEMLABEL;
            return item;
        }
    }
    return -1;
}

int CListCtrl::GetStringWidth(LPCTSTR text) const
{
    CClientDC dc(const_cast<CListCtrl*>(this));
    if (CFont* font = GetFont())
        dc.SelectObject(font);
    return dc.GetTextExtent(text ? text : "").cx;
}

void CListCtrl::MeasureItem(LPMEASUREITEMSTRUCT) {}

void CListCtrl::Measure()
{
    CClientDC dc(this);
    if (CFont* font = GetFont())
        dc.SelectObject(font);
    MEASUREITEMSTRUCT measure;
    measure.CtlType = ODT_LISTVIEW;
    measure.CtlID = static_cast<UINT>(GetDlgCtrlID());
    measure.itemHeight = static_cast<UINT>(dc.GetTextExtent("M").cy + 4);
    if (GetStyle() & LVS_OWNERDRAWFIXED)
        MeasureItem(&measure);
    m_itemHeight = std::max(static_cast<int>(measure.itemHeight), 1);
}

void CListCtrl::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    CDC* dc = CDC::FromHandle(drawItem->hDC);
    int item = static_cast<int>(drawItem->itemID);
    bool selected = drawItem->itemState & ODS_SELECTED;
    dc->FillSolidRect(&drawItem->rcItem, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    dc->SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    dc->SetBkMode(TRANSPARENT);
    for (size_t c = 0; c < m_columns.size(); ++c)
    {
        CRect rect;
        GetSubItemRect(item, static_cast<int>(c), LVIR_LABEL, rect);
        rect.DeflateRect(2, 0);
        UINT align = m_columns[c].format == LVCFMT_RIGHT    ? DT_RIGHT
                     : m_columns[c].format == LVCFMT_CENTER ? DT_CENTER
                                                            : DT_LEFT;
        dc->DrawText(GetItemText(item, static_cast<int>(c)), &rect,
                     align | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
}

void CListCtrl::Paint()
{
    CPaintDC dc(this);
    if (CFont* font = GetFont())
        dc.SelectObject(font);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(IsWindowEnabled() ? COLOR_WINDOW : COLOR_BTNFACE));
    int width = 0;
    for (const Column& column : m_columns)
        width += column.width;
    bool focused = GetFocus() == this;
    int last = std::min(GetItemCount(), m_topIndex + VisibleRowCount() + 1);
    for (int item = m_topIndex; item < last; ++item)
    {
        DRAWITEMSTRUCT draw;
        draw.CtlType = ODT_LISTVIEW;
        draw.CtlID = static_cast<UINT>(GetDlgCtrlID());
        draw.itemID = static_cast<UINT>(item);
        draw.itemAction = ODA_DRAWENTIRE;
        UINT state = m_rows[item].state;
        draw.itemState = ((state & LVIS_SELECTED) ? ODS_SELECTED : 0) |
                         ((state & LVIS_FOCUSED) && focused ? ODS_FOCUS : 0);
        draw.hwndItem = m_hWnd;
        draw.hDC = dc;
        int top = HeaderHeight() + (item - m_topIndex) * GetItemHeight();
        draw.rcItem = CRect(0, top, width, top + GetItemHeight());
        int saved = dc.SaveDC();
        DrawItem(&draw);
        dc.RestoreDC(saved);
    }
}

void CListCtrl::Select(int item)
{
    if (item < 0 || item >= GetItemCount())
        return;
    SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    if (item < m_topIndex)
        ScrollTo(item);
    else if (item >= m_topIndex + VisibleRowCount())
        ScrollTo(item - VisibleRowCount() + 1);
}

void CListCtrl::Click(CPoint point)
{
    SetFocus();
    LVHITTESTINFO hit;
    hit.pt = point;
    Select(SubItemHitTest(&hit));
}

void CListCtrl::Key(UINT key)
{
    int focused = -1;
    for (int i = 0; i < GetItemCount() && focused < 0; ++i)
        if (m_rows[i].state & LVIS_FOCUSED)
            focused = i;
    int last = GetItemCount() - 1;
    switch (key)
    {
    case VK_UP:
        Select(std::max(focused - 1, 0));
        break;
    case VK_DOWN:
        Select(std::min(focused + 1, last));
        break;
    case VK_PRIOR:
        Select(std::max(focused - VisibleRowCount(), 0));
        break;
    case VK_NEXT:
        Select(std::min(focused + VisibleRowCount(), last));
        break;
    case VK_HOME:
        Select(0);
        break;
    case VK_END:
        Select(last);
        break;
    default:
        break;
    }
}

void CListCtrl::ScrollTo(int topIndex)
{
    int highest = std::max(GetItemCount() - VisibleRowCount(), 0);
    int clamped = std::max(0, std::min(topIndex, highest));
    if (clamped == m_topIndex)
        return;
    m_topIndex = clamped;
    UpdateScrollBar();
    Invalidate();
}

void CListCtrl::Scroll(UINT code, int trackPosition)
{
    switch (code)
    {
    case SB_LINEUP:
        ScrollTo(m_topIndex - 1);
        break;
    case SB_LINEDOWN:
        ScrollTo(m_topIndex + 1);
        break;
    case SB_PAGEUP:
        ScrollTo(m_topIndex - VisibleRowCount());
        break;
    case SB_PAGEDOWN:
        ScrollTo(m_topIndex + VisibleRowCount());
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        ScrollTo(trackPosition);
        break;
    case SB_TOP:
        ScrollTo(0);
        break;
    case SB_BOTTOM:
        ScrollTo(GetItemCount());
        break;
    default:
        break;
    }
}

void CListCtrl::UpdateScrollBar()
{
    if (!m_hWnd)
        return;
    bool needed = GetItemCount() > VisibleRowCount();
    if (!needed && !m_scrollBar)
        return;
    CRect client;
    GetClientRect(&client);
    int width = GetSystemMetrics(SM_CXVSCROLL);
    CRect place(client.right - width, HeaderHeight(), client.right, client.bottom);
    if (!m_scrollBar)
    {
        m_scrollBar = std::make_unique<CScrollBar>();
        m_scrollBar->Create(WS_CHILD | SBS_VERT, place, this, kScrollBarId);
    }
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    info.nMin = 0;
    info.nMax = std::max(GetItemCount() - 1, 0);
    info.nPage = static_cast<UINT>(VisibleRowCount());
    info.nPos = m_topIndex;
    m_scrollBar->SetScrollInfo(&info, TRUE);
    m_scrollBar->MoveWindow(&place);
    m_scrollBar->ShowWindow(needed ? SW_SHOW : SW_HIDE);
}

void CListCtrl::LayoutHeader()
{
    if (!m_hWnd)
        return;
    CWnd* header = GetDlgItem(kHeaderId);
    if (!header)
        return;
    CRect client;
    GetClientRect(&client);
    WINDOWPOS position;
    HDLAYOUT layout;
    layout.prc = &client;
    layout.pwpos = &position;
    header->SendMessage(HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout));
    header->MoveWindow(position.x, position.y, position.cx, position.cy);
}

LRESULT CListCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_LBUTTONDOWN:
        Click(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        return 0;
    case WM_KEYDOWN:
        Key(static_cast<UINT>(wParam));
        return 0;
    case WM_MOUSEWHEEL:
    {
        int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
        ScrollTo(m_topIndex - notches * kWheelRows);
        return TRUE;
    }
    case WM_VSCROLL:
        Scroll(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_SIZE:
    case WM_WINDOWPOSCHANGED:
        Measure();
        UpdateScrollBar();
        LayoutHeader();
        Invalidate();
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        Invalidate(FALSE);
        return CWnd::DefWindowProc(message, wParam, lParam);
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
