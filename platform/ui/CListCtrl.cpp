/*
 * Draws a report-style list view by hand over a Qt peer. Its state sits in a ListViewData kept in
 * the window's controlData: column widths, rows with their sub-item texts, the row height, the
 * first visible row, the header handle and a scroll bar. CreateListViewParts makes the header and
 * scroll bar. PaintHeader and PaintListView draw from the data, and ListViewDefault handles mouse,
 * wheel, scroll, key and size messages. The CListCtrl members edit the data and then repaint.
 * After any SendMessage the window is looked up again, because the receiver may have destroyed it
 * and left the state reference dangling.
 */
#include "platform/ui/CListCtrl.h"

#include "platform/ui/CDC.h"
#include "platform/ui/CScrollBar.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/Input.h"
#include "platform/ui/WindowCore.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace
{
// The row texts are indexed by sub-item and may be shorter or longer than the column list. Missing
// entries draw as empty.
struct ListViewData
{
    struct Column
    {
        int width;
        int format;
        CString text;
    };
    struct Item
    {
        std::vector<CString> texts;
        UINT state = 0;
        LPARAM data = 0;
    };
    std::vector<Column> columns;
    std::vector<Item> items;
    // Zero until the parent answers WM_MEASUREITEM; RowHeight then falls back to a font-based
    // height.
    int rowHeight = 0;
    // Index of the item drawn in the first row under the header; kept in range by UpdateScrollBar.
    int top = 0;
    HWND header = nullptr;
    CScrollBar scrollBar;
};

// Created on first use. The static_cast expects controlData to have been made here for a list
// view.
ListViewData& Data(WindowState& state)
{
    if (!state.controlData)
        state.controlData = std::make_shared<ListViewData>();
    return *static_cast<ListViewData*>(state.controlData.get());
}

WindowState* ListState(HWND hwnd)
{
    WindowState* state = FindWindowState(hwnd);
    return state && state->kind == WindowKind::ListView ? state : nullptr;
}

CRect Client(const WindowState& state)
{
    // The frame is removed on both sides, so a 200-pixel peer with a 2-pixel frame gives a
    // 196-pixel client width.
    int frame = state.FrameWidth();
    return CRect(0, 0, state.peer->width() - 2 * frame, state.peer->height() - 2 * frame);
}

int HeaderHeight(WindowState& state)
{
    // Font height plus 8 pixels of padding, or no height at all when the header is hidden by
    // style.
    return (state.style & LVS_NOCOLUMNHEADER) ? 0 : QFontMetrics(state.peer->font()).height() + 8;
}

int RowHeight(WindowState& state)
{
    ListViewData& data = Data(state);
    return data.rowHeight > 0 ? data.rowHeight : QFontMetrics(state.peer->font()).height() + 2;
}

int TotalWidth(const ListViewData& data)
{
    int width = 0;
    for (const auto& column : data.columns)
        width += column.width;
    return width;
}

int PerPage(WindowState& state)
{
    // Only whole rows count, and never fewer than one. A client 200 high with a 24-pixel header
    // and 16-pixel rows gives 176/16 = 11.
    return std::max(1, (Client(state).Height() - HeaderHeight(state)) / RowHeight(state));
}

CRect RowRect(WindowState& state, int item)
{
    // Rows above the first visible one get a negative y. The row is as wide as all columns
    // together, not as the client.
    int y = HeaderHeight(state) + (item - Data(state).top) * RowHeight(state);
    return CRect(0, y, TotalWidth(Data(state)), y + RowHeight(state));
}

// Asks the parent for the row height; the answer comes back through the list's MeasureItem.
void Measure(WindowState& state)
{
    // Only owner-drawn lists ask, and only when there is a parent to answer.
    if (!(state.style & LVS_OWNERDRAWFIXED) || !state.parent)
        return;
    MEASUREITEMSTRUCT measure;
    measure.CtlType = ODT_LISTVIEW;
    measure.CtlID = static_cast<UINT>(state.id);
    // Preset to the current height, so a parent that leaves the field alone keeps it.
    measure.itemHeight = static_cast<UINT>(RowHeight(state));
    HWND hwnd = state.hwnd;
    SendMessage(state.parent, WM_MEASUREITEM, static_cast<WPARAM>(state.id),
                reinterpret_cast<LPARAM>(&measure));
    if (WindowState* again = FindWindowState(hwnd))
        Data(*again).rowHeight = static_cast<int>(measure.itemHeight);
}

void UpdateScrollBar(WindowState& state)
{
    ListViewData& data = Data(state);
    int count = static_cast<int>(data.items.size());
    int page = PerPage(state);
    // Clamped here even without a scroll bar. With 30 items and 11 per page, top stays in 0..19,
    // and with fewer items than a page it is 0.
    data.top = std::clamp(data.top, 0, std::max(0, count - page));
    if (!data.scrollBar.m_hWnd)
        return;
    CRect client = Client(state);
    int width = GetSystemMetrics(SM_CXVSCROLL);
    int top = HeaderHeight(state);
    // The bar sits at the right edge, starting below the header.
    data.scrollBar.MoveWindow(client.right - width, top, width, client.Height() - top);
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // Range 0..count-1 with a page of visible rows makes the thumb cover the visible share. The
    // bar is hidden once every row fits.
    info.nMax = std::max(0, count - 1);
    info.nPage = static_cast<UINT>(page);
    info.nPos = data.top;
    data.scrollBar.SetScrollInfo(&info);
    data.scrollBar.ShowWindow(count > page ? SW_SHOW : SW_HIDE);
}

void ScrollTo(WindowState& state, int top)
{
    // Any value may be passed; UpdateScrollBar clamps it before the repaint.
    Data(state).top = top;
    UpdateScrollBar(state);
    state.peer->update();
}

LPARAM HitPoint(WindowState& state, LPARAM lParam, LVHITTESTINFO& hit)
{
    hit.pt = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // Coordinates are read signed, so a point left of or above the client stays negative and
    // misses every column or row.
    static_cast<CListCtrl*>(state.object)->SubItemHitTest(&hit);
    return lParam;
}

// The header takes its place at the top (HDM_LAYOUT), which also tells a
// program that watches its header that the columns moved.
void LayoutHeader(WindowState& state)
{
    WindowState* header = FindWindowState(Data(state).header);
    if (!header)
        return;
    HWND hwnd = header->hwnd;
    CRect area = Client(state);
    WINDOWPOS position;
    HDLAYOUT layout;
    layout.prc = &area;
    layout.pwpos = &position;
    // The header answers through HeaderDefault unless the program handles HDM_LAYOUT itself. The
    // returned WINDOWPOS then places the header.
    SendMessage(hwnd, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout));
    if ((header = FindWindowState(hwnd)))
        header->peer->setGeometry(position.x, position.y, position.cx, position.cy);
}

void Select(WindowState& state, int item)
{
    ListViewData& data = Data(state);
    // Single selection: the chosen row becomes selected and focused, and every other row is
    // cleared. A value such as -1 clears them all.
    for (size_t i = 0; i < data.items.size(); ++i)
        data.items[i].state = static_cast<int>(i) == item ? (LVIS_SELECTED | LVIS_FOCUSED) : 0;
    state.peer->update();
}
} // namespace

void CreateListViewParts(WindowState& state)
{
    ListViewData& data = Data(state);
    RECT none{};
    // Without WS_VISIBLE the header exists but stays hidden under LVS_NOCOLUMNHEADER, and
    // HeaderHeight then reserves no space for it.
    DWORD headerStyle = WS_CHILD | ((state.style & LVS_NOCOLUMNHEADER) ? 0 : WS_VISIBLE);
    data.header = CreateWindowState(nullptr, WindowKind::Header, "SysHeader32", "", headerStyle, 0, none,
                                    state.hwnd, 0);
    if (WindowState* header = FindWindowState(data.header))
        header->peer->setGeometry(0, 0, state.peer->width(), HeaderHeight(state));
    // Created without WS_VISIBLE; UpdateScrollBar shows it only when the rows overflow a page.
    data.scrollBar.Create(WS_CHILD | SBS_VERT, CRect(), state.object, 0);
    // The row height must be known before the scroll range is computed from rows per page.
    Measure(state);
    UpdateScrollBar(state);
}

int ListViewColumnCount(WindowState& list)
{
    return list.kind == WindowKind::ListView ? static_cast<int>(Data(list).columns.size()) : 0;
}

bool HeaderDefault(WindowState& header, UINT message, LPARAM lParam, LRESULT& result)
{
    // Only headers owned by a list view are answered here. A false return leaves the message to
    // the default handling.
    WindowState* list = FindWindowState(header.parent);
    if (!list || list->kind != WindowKind::ListView)
        return false;
    switch (message)
    {
    case HDM_GETITEMCOUNT:
        result = ListViewColumnCount(*list);
        return true;
    case HDM_HITTEST:
    {
        auto* hit = reinterpret_cast<HDHITTESTINFO*>(lParam);
        result = -1;
        if (!hit)
            return true;
        hit->flags = HHT_NOWHERE;
        hit->iItem = -1;
        // Tolerance in pixels around each column's right edge. With widths 100 and 50, x=98 hits
        // column 0's divider and x=120 lands on column 1. The first match from the left wins, so
        // x=103 also counts as column 0's divider. A point beyond every column stays HHT_NOWHERE,
        // and the result is -1.
        constexpr int grip = 4;
        int right = 0;
        const auto& columns = Data(*list).columns;
        for (size_t column = 0; column < columns.size(); ++column)
        {
            int left = right;
            right += columns[column].width;
            bool divider = std::abs(hit->pt.x - right) <= grip;
            if (divider || (hit->pt.x >= left && hit->pt.x < right))
            {
                hit->iItem = static_cast<int>(column);
                // The divider of a hidden (zero-width) column opens it again.
                hit->flags = !divider ? HHT_ONHEADER : columns[column].width ? HHT_ONDIVIDER : HHT_ONDIVOPEN;
                break;
            }
        }
        result = hit->iItem;
        return true;
    }
    case HDM_LAYOUT:
    {
        auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
        result = FALSE;
        if (!layout || !layout->prc || !layout->pwpos)
            return true;
        int height = HeaderHeight(*list);
        // The header takes a strip at the top of the area, and the area shrinks below it. An area
        // of (0,0,300,200) with a 24-pixel header places the header at 0,0 with size 300x24 and
        // leaves the top at 24.
        RECT& area = *layout->prc;
        *layout->pwpos =
            WINDOWPOS{header.hwnd, nullptr, area.left, area.top, area.right - area.left, height, 0};
        area.top += height;
        result = TRUE;
        return true;
    }
    default:
        return false;
    }
}

void PaintHeader(WindowState& state)
{
    WindowState* list = FindWindowState(state.parent);
    if (!list)
        return;
    CPaintDC dc(state.object);
    CRect client = Client(state);
    // Filled first, so the space right of the last column shows the face colour.
    dc.FillSolidRect(&client, GetSysColor(COLOR_3DFACE));
    int x = 0;
    for (const auto& column : Data(*list).columns)
    {
        CRect cell(x, 0, x + column.width, client.bottom);
        dc.DrawEdge(&cell, EDGE_RAISED, BF_RECT);
        cell.DeflateRect(4, 0);
        dc.SetBkMode(TRANSPARENT);
        // Any format other than right or centre aligns left.
        UINT align = column.format == LVCFMT_RIGHT    ? DT_RIGHT
                     : column.format == LVCFMT_CENTER ? DT_CENTER
                                                      : DT_LEFT;
        dc.DrawText(column.text, &cell, align | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
        x += column.width;
    }
}

void PaintListView(WindowState& state)
{
    CPaintDC dc(state.object);
    CRect client = Client(state);
    // A disabled list gets the face colour as background and passes ODS_DISABLED to owner drawing.
    bool disabled = state.style & WS_DISABLED;
    dc.FillSolidRect(&client, GetSysColor(disabled ? COLOR_3DFACE : COLOR_WINDOW));
    ListViewData& data = Data(state);
    HWND hwnd = state.hwnd;
    bool focused = state.peer->hasFocus();
    for (int item = data.top; item < static_cast<int>(data.items.size()); ++item)
    {
        CRect row = RowRect(state, item);
        // Rows are drawn from the first visible item until one starts below the client; a partly
        // visible last row is still drawn.
        if (row.top >= client.bottom)
            break;
        UINT itemState = data.items[static_cast<size_t>(item)].state;
        if (state.style & LVS_OWNERDRAWFIXED)
        {
            DRAWITEMSTRUCT drawItem;
            drawItem.CtlType = ODT_LISTVIEW;
            drawItem.CtlID = static_cast<UINT>(state.id);
            drawItem.itemID = static_cast<UINT>(item);
            drawItem.itemAction = ODA_DRAWENTIRE;
            drawItem.itemState = ((itemState & LVIS_SELECTED) ? ODS_SELECTED : 0) |
                                 ((itemState & LVIS_FOCUSED) && focused ? ODS_FOCUS : 0) |
                                 (disabled ? ODS_DISABLED : 0);
            drawItem.hwndItem = hwnd;
            drawItem.hDC = dc;
            drawItem.rcItem = row;
            drawItem.itemData = static_cast<uintptr_t>(data.items[static_cast<size_t>(item)].data);
            SendMessage(state.parent, WM_DRAWITEM, static_cast<WPARAM>(state.id),
                        reinterpret_cast<LPARAM>(&drawItem));
            // The parent's drawing may have destroyed the list; then the loop must not touch its
            // state again.
            if (!FindWindowState(hwnd))
                return;
            continue;
        }
        bool selected = itemState & LVIS_SELECTED;
        if (selected)
            dc.FillSolidRect(&row, GetSysColor(COLOR_HIGHLIGHT));
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        int x = 0;
        for (size_t column = 0; column < data.columns.size(); ++column)
        {
            // Each cell is inset 2 pixels on both sides. DT_NOPREFIX below shows '&' literally
            // rather than as an underline mark.
            CRect cell(x + 2, row.top, x + data.columns[column].width - 2, row.bottom);
            const auto& texts = data.items[static_cast<size_t>(item)].texts;
            if (column < texts.size())
                dc.DrawText(texts[column], &cell, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
            x += data.columns[column].width;
        }
    }
}

bool ListViewDefault(WindowState& state, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    // Returns true for each message handled here; result stays 0.
    ListViewData& data = Data(state);
    result = 0;
    switch (message)
    {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    {
        LVHITTESTINFO hit;
        HitPoint(state, lParam, hit);
        HWND hwnd = state.hwnd;
        // Taking focus can run code that destroys the window, hence the fresh lookup. A click
        // below the last row keeps the current selection.
        state.peer->setFocus(Qt::MouseFocusReason);
        if (WindowState* again = FindWindowState(hwnd); again && hit.iItem >= 0)
            Select(*again, hit.iItem);
        return true;
    }
    case WM_MOUSEWHEEL:
        // The signed wheel delta is divided before scaling: one notch (120) moves 3 rows, 240
        // moves 6, and a partial 60 moves nothing.
        ScrollTo(state, data.top - static_cast<short>(HIWORD(wParam)) / 120 * 3);
        return true;
    case WM_VSCROLL:
    {
        int page = PerPage(state);
        switch (LOWORD(wParam))
        {
        case SB_LINEUP:
            ScrollTo(state, data.top - 1);
            break;
        case SB_LINEDOWN:
            ScrollTo(state, data.top + 1);
            break;
        case SB_PAGEUP:
            ScrollTo(state, data.top - page);
            break;
        case SB_PAGEDOWN:
            ScrollTo(state, data.top + page);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            // The thumb position arrives in the high word, so it is limited to 16 bits.
            ScrollTo(state, HIWORD(wParam));
            break;
        default:
            break;
        }
        return true;
    }
    case WM_KEYDOWN:
    {
        int count = static_cast<int>(data.items.size());
        // The focused row is the last one with LVIS_FOCUSED. With none, Down selects row 0 and Up
        // does nothing. Other keys leave the selection alone but are still reported handled.
        int current = -1;
        for (int i = 0; i < count; ++i)
            if (data.items[static_cast<size_t>(i)].state & LVIS_FOCUSED)
                current = i;
        int next = wParam == VK_DOWN ? current + 1 : wParam == VK_UP ? current - 1 : current;
        if (next != current && next >= 0 && next < count)
        {
            Select(state, next);
            static_cast<CListCtrl*>(state.object)->EnsureVisible(next, FALSE);
        }
        return true;
    }
    case WM_WINDOWPOSCHANGED:
        // The row height is asked for again after a move or resize, then the scroll range and
        // painting follow it.
        Measure(state);
        if (WindowState* again = FindWindowState(state.hwnd))
        {
            UpdateScrollBar(*again);
            again->peer->update();
        }
        return true;
    case WM_SIZE:
        // The header is laid out before the scroll bar, which starts below the header's height.
        LayoutHeader(state);
        if (WindowState* again = FindWindowState(state.hwnd))
            UpdateScrollBar(*again);
        return true;
    default:
        return false;
    }
}

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("SysListView32", "", style, rect, parent, id);
}

int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int)
{
    WindowState* state = ListState(m_hWnd);
    if (!state || column < 0)
        return -1;
    ListViewData& data = Data(*state);
    // A position past the end appends: with 3 columns, inserting at 10 gives 3. A negative width
    // is stored as 0.
    int at = std::min(column, static_cast<int>(data.columns.size()));
    data.columns.insert(data.columns.begin() + at, {width < 0 ? 0 : width, format, heading ? heading : ""});
    // Sub-item texts keep their indices; a program that wants them to follow
    // the columns moves them itself.
    LayoutHeader(*state);
    // HDM_LAYOUT may reach program code that destroys the list, so the state is looked up again.
    if ((state = ListState(m_hWnd)))
        state->peer->update();
    return at;
}

BOOL CListCtrl::DeleteColumn(int column)
{
    WindowState* state = ListState(m_hWnd);
    if (!state || column < 0 || column >= static_cast<int>(Data(*state).columns.size()))
        return FALSE;
    ListViewData& data = Data(*state);
    data.columns.erase(data.columns.begin() + column);
    // Unlike insertion, deletion shifts each row's later texts one place left so they stay under
    // their columns.
    for (auto& item : data.items)
        if (static_cast<int>(item.texts.size()) > column)
            item.texts.erase(item.texts.begin() + column);
    state->peer->update();
    return TRUE;
}

BOOL CListCtrl::SetColumnWidth(int column, int width)
{
    WindowState* state = ListState(m_hWnd);
    if (!state || column < 0 || column >= static_cast<int>(Data(*state).columns.size()))
        return FALSE;
    // A negative width becomes 0, which hides the column until its divider is dragged open.
    Data(*state).columns[static_cast<size_t>(column)].width = std::max(width, 0);
    LayoutHeader(*state);
    if ((state = ListState(m_hWnd)))
        state->peer->update();
    return TRUE;
}

int CListCtrl::GetColumnWidth(int column) const
{
    WindowState* state = ListState(m_hWnd);
    if (!state || column < 0 || column >= static_cast<int>(Data(*state).columns.size()))
        return 0;
    return Data(*state).columns[static_cast<size_t>(column)].width;
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const
{
    WindowState* state = ListState(m_hWnd);
    // The header window is wrapped as a CHeaderCtrl through FromHandle.
    return state ? static_cast<CHeaderCtrl*>(CWnd::FromHandle(Data(*state).header)) : nullptr;
}

int CListCtrl::InsertItem(int item, LPCTSTR text)
{
    LVITEM record;
    record.mask = LVIF_TEXT;
    record.iItem = item;
    record.pszText = const_cast<LPTSTR>(text);
    return InsertItem(&record);
}

int CListCtrl::InsertItem(const LVITEM* record)
{
    WindowState* state = ListState(m_hWnd);
    // Only whole items can be inserted; a sub-item must be set through SetItem.
    if (!state || !record || record->iItem < 0 || record->iSubItem != 0)
        return -1;
    ListViewData& data = Data(*state);
    // An index past the end appends, and the returned value is where the item went.
    int at = std::min(record->iItem, static_cast<int>(data.items.size()));
    ListViewData::Item item;
    item.texts.push_back((record->mask & LVIF_TEXT) && record->pszText ? record->pszText : "");
    // Only the state bits named in stateMask are taken.
    item.state = (record->mask & LVIF_STATE) ? (record->state & record->stateMask) : 0;
    item.data = (record->mask & LVIF_PARAM) ? record->lParam : 0;
    data.items.insert(data.items.begin() + at, std::move(item));
    UpdateScrollBar(*state);
    state->peer->update();
    return at;
}

BOOL CListCtrl::SetItem(int item, int subItem, UINT mask, LPCTSTR text, int, UINT state, UINT stateMask,
                        LPARAM lParam)
{
    WindowState* window = ListState(m_hWnd);
    if (!window || item < 0 || item >= GetItemCount() || subItem < 0)
        return FALSE;
    ListViewData::Item& entry = Data(*window).items[static_cast<size_t>(item)];
    if (mask & LVIF_TEXT)
    {
        // The text list grows to reach the sub-item, padded with empty strings: with one text and
        // subItem 3, slots 1 and 2 become empty. The image argument is ignored.
        if (static_cast<int>(entry.texts.size()) <= subItem)
            entry.texts.resize(static_cast<size_t>(subItem) + 1);
        entry.texts[static_cast<size_t>(subItem)] = text ? text : "";
    }
    if (mask & LVIF_STATE)
        entry.state = (entry.state & ~stateMask) | (state & stateMask);
    if (mask & LVIF_PARAM)
        entry.data = lParam;
    window->peer->update();
    return TRUE;
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCTSTR text)
{
    return SetItem(item, subItem, LVIF_TEXT, text, 0, 0, 0, 0);
}

CString CListCtrl::GetItemText(int item, int subItem) const
{
    WindowState* state = ListState(m_hWnd);
    if (!state || item < 0 || item >= GetItemCount() || subItem < 0)
        return CString();
    const auto& texts = Data(*state).items[static_cast<size_t>(item)].texts;
    // A sub-item that was never set reads as an empty string.
    return subItem < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(subItem)] : CString();
}

BOOL CListCtrl::DeleteItem(int item)
{
    WindowState* state = ListState(m_hWnd);
    if (!state || item < 0 || item >= GetItemCount())
        return FALSE;
    // Item states move with their items; UpdateScrollBar pulls top back if the list got shorter.
    Data(*state).items.erase(Data(*state).items.begin() + item);
    UpdateScrollBar(*state);
    state->peer->update();
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    WindowState* state = ListState(m_hWnd);
    if (!state)
        return FALSE;
    Data(*state).items.clear();
    // Reset so an emptied list starts again from its first row.
    Data(*state).top = 0;
    UpdateScrollBar(*state);
    state->peer->update();
    return TRUE;
}

int CListCtrl::GetItemCount() const
{
    WindowState* state = ListState(m_hWnd);
    return state ? static_cast<int>(Data(*state).items.size()) : 0;
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask)
{
    WindowState* window = ListState(m_hWnd);
    // Index -1 means every item. For example, SetItemState(-1, 0, LVIS_SELECTED) clears the
    // selection on all rows.
    if (!window || item < -1 || item >= GetItemCount())
        return FALSE;
    auto& items = Data(*window).items;
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (item == -1 || i == item)
            items[static_cast<size_t>(i)].state =
                (items[static_cast<size_t>(i)].state & ~mask) | (state & mask);
    window->peer->update();
    return TRUE;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const
{
    WindowState* state = ListState(m_hWnd);
    if (!state || item < 0 || item >= GetItemCount())
        return 0;
    return Data(*state).items[static_cast<size_t>(item)].state & mask;
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) const
{
    WindowState* state = ListState(m_hWnd);
    if (!state || !info)
        return -1;
    ListViewData& data = Data(*state);
    info->iItem = -1;
    info->iSubItem = -1;
    info->flags = LVHT_NOWHERE;
    int x = 0;
    // The column is found from x alone, counting from 0 with no horizontal scroll.
    for (size_t column = 0; column < data.columns.size(); ++column)
    {
        if (info->pt.x >= x && info->pt.x < x + data.columns[column].width)
            info->iSubItem = static_cast<int>(column);
        x += data.columns[column].width;
    }
    // A point in the header band gives a negative y and no item. With a 24-pixel header, 16-pixel
    // rows and top 5, y=60 gives (36/16)=2, so item 7.
    int y = info->pt.y - HeaderHeight(*state);
    if (y >= 0)
    {
        int item = data.top + y / RowHeight(*state);
        // An item is reported only when the point is also inside a column, so the area right of
        // the last column is a miss.
        if (item < static_cast<int>(data.items.size()) && info->iSubItem >= 0)
        {
            info->iItem = item;
            info->flags = LVHT_ONITEMLABEL;
        }
    }
    return info->iItem;
}

BOOL CListCtrl::GetSubItemRect(int item, int subItem, int area, CRect& rect) const
{
    WindowState* state = ListState(m_hWnd);
    if (!state || item < 0 || item >= GetItemCount() || subItem < 0 ||
        subItem >= static_cast<int>(Data(*state).columns.size()))
        return FALSE;
    rect = RowRect(*state, item);
    // For sub-item 0, LVIR_BOUNDS keeps the whole row, as wide as all columns. Every other request
    // is narrowed to that column's span.
    if (subItem == 0 && area == static_cast<int>(LVIR_BOUNDS))
        return TRUE;
    int x = 0;
    for (int column = 0; column < subItem; ++column)
        x += Data(*state).columns[static_cast<size_t>(column)].width;
    rect.left = x;
    rect.right = x + Data(*state).columns[static_cast<size_t>(subItem)].width;
    return TRUE;
}

BOOL CListCtrl::GetItemRect(int item, LPRECT rect, UINT code) const
{
    CRect bounds;
    // LVIR_LABEL gives column 0's span; any other code is treated as LVIR_BOUNDS.
    if (!rect ||
        !GetSubItemRect(item, 0, static_cast<int>(code == LVIR_LABEL ? LVIR_LABEL : LVIR_BOUNDS), bounds))
        return FALSE;
    *rect = bounds;
    return TRUE;
}

int CListCtrl::GetStringWidth(LPCTSTR text) const
{
    WindowState* state = ListState(m_hWnd);
    // Measured with the widget's current font, so the result follows any font change.
    return state ? QFontMetrics(state->peer->font()).horizontalAdvance(QString::fromUtf8(text ? text : ""))
                 : 0;
}

int CListCtrl::GetTopIndex() const
{
    WindowState* state = ListState(m_hWnd);
    return state ? Data(*state).top : 0;
}

int CListCtrl::GetCountPerPage() const
{
    WindowState* state = ListState(m_hWnd);
    return state ? PerPage(*state) : 0;
}

BOOL CListCtrl::EnsureVisible(int item, BOOL)
{
    WindowState* state = ListState(m_hWnd);
    if (!state || item < 0 || item >= GetItemCount())
        return FALSE;
    ListViewData& data = Data(*state);
    int page = PerPage(*state);
    // Scrolls the least needed. An item above the page becomes the top row. An item below becomes
    // the last row, so with 11 per page and top 0, item 15 gives top 5. The partial flag is
    // ignored.
    if (item < data.top)
        ScrollTo(*state, item);
    else if (item >= data.top + page)
        ScrollTo(*state, item - page + 1);
    return TRUE;
}

// Empty here; OnChildNotify calls it for WM_DRAWITEM.
void CListCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

// Empty here, so Measure keeps the preset height unless the call is answered elsewhere.
void CListCtrl::MeasureItem(LPMEASUREITEMSTRUCT) {}

BOOL CListCtrl::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result)
{
    // Only the two owner-draw messages are taken, with the result set to TRUE; any other message
    // returns FALSE unhandled.
    if (message == WM_DRAWITEM)
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    else if (message == WM_MEASUREITEM)
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
    else
        return FALSE;
    if (result)
        *result = TRUE;
    return TRUE;
}
