/*
 * Implements the window object over the per-handle WindowState records kept by the window core.
 * Most members look up the state for m_hWnd, act on its style bits, text and Qt peer widget, and
 * return a neutral value when the handle has no state. Messages enter through WindowProc, which
 * searches the class's message map chain and falls back to the default procedure; the On* handlers
 * forward the current message to that default. Client coordinates sit inside the widget by the
 * window's frame width, and a child's position is offset by its parent's frame width. Timers and
 * SendMessage from other threads are carried out on the user-interface thread.
 */
#include "platform/ui/CWnd.h"

#include "platform/ui/CFont.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/DeviceContext.h"
#include "platform/ui/WindowCore.h"

#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace
{
// Returns the core's record for the handle, or null when it has none; callers test the result
// before touching the peer.
WindowState* StateOf(HWND hwnd)
{
    return FindWindowState(hwnd);
}

// The offset of a child's client coordinates inside its parent's widget.
int ParentFrame(const WindowState& state)
{
    // Only a child is placed relative to a parent; a top-level window gets 0. Example: a parent
    // frame of 2 makes MoveWindow(10, 10, ...) put the widget at 12, 12.
    WindowState* parent = state.IsChild() ? StateOf(state.parent) : nullptr;
    return parent ? parent->FrameWidth() : 0;
}

CPoint ClientOriginOnScreen(const WindowState& state)
{
    // The client area starts FrameWidth pixels in from the widget's corner on both axes, so
    // mapping that point gives the client origin in screen pixels.
    QPoint origin = state.peer->mapToGlobal(QPoint(state.FrameWidth(), state.FrameWidth()));
    return CPoint(origin.x(), origin.y());
}

// Moves a top-level window's position into the available area of the screen
// it would lie on: as much of the window as fits, and always its top-left
// corner, where its title and close button are.
CPoint KeepOnScreen(CPoint topLeft, CSize size)
{
    // The screen is picked by the window's centre, then the primary screen; with no screen at all
    // the position is returned unchanged.
    QPoint centre(topLeft.x + size.cx / 2, topLeft.y + size.cy / 2);
    QScreen* screen = QGuiApplication::screenAt(centre);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return topLeft;
    QRect available = screen->availableGeometry();
    // QRect::right() is inclusive, hence the +1. The min keeps the right edge inside and the later
    // max wins, so the left edge stays visible even for a window wider than the area. Example:
    // area 0..1919, width 400, x 1800 gives 1520; width 2500 gives max(-580, 0) = 0.
    int x = std::max<int>(std::min<int>(topLeft.x, available.right() + 1 - size.cx), available.left());
    int y = std::max<int>(std::min<int>(topLeft.y, available.bottom() + 1 - size.cy), available.top());
    return CPoint(x, y);
}
} // namespace

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    // The window is destroyed only while its state is still bound to this object; a window taken
    // over by another object is left alone.
    WindowState* state = StateOf(m_hWnd);
    if (state && state->object == this)
        DestroyWindowState(m_hWnd);
    m_hWnd = nullptr;
}

CWnd* CWnd::FromHandle(HWND hwnd)
{
    WindowState* state = StateOf(hwnd);
    return state ? state->object : nullptr;
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd)
{
    WindowState* state = StateOf(hwnd);
    // The layer's wrapper is owned by the state, so an object equal to wrapper.get() does not
    // count as permanent.
    return state && state->object != state->wrapper.get() ? state->object : nullptr;
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, className, windowName, style, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id)
{
    // An object already bound to a window cannot create a second one.
    if (m_hWnd)
        return FALSE;
    // Null names become empty strings; the class name picks the widget kind.
    CString name = className ? className : "";
    HWND hwnd = CreateWindowState(this, KindFromClassName(name), name, windowName ? windowName : "", style,
                                  exStyle, rect, parent ? parent->m_hWnd : nullptr, static_cast<int>(id));
    // PreSubclassWindow runs only after a successful creation.
    if (!hwnd)
    {
        m_hWnd = nullptr;
        return FALSE;
    }
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassWindow(HWND hwnd)
{
    WindowState* state = StateOf(hwnd);
    // Fails for an unknown handle, for an object already bound, or for a window already held by
    // another program object; a window held only by the layer's wrapper may be taken over.
    if (!state || m_hWnd || (state->object && state->object != state->wrapper.get()))
        return FALSE;
    state->object = this;
    m_hWnd = hwnd;
    // The wrapper is detached before it is released, so its destructor leaves the window, now
    // bound to this object, alone.
    if (state->wrapper)
    {
        state->wrapper->m_hWnd = nullptr;
        state->wrapper.reset();
    }
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    // FALSE without a parent or without a direct child carrying that control id.
    CWnd* item = parent ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
    return item ? SubclassWindow(item->m_hWnd) : FALSE;
}

BOOL CWnd::DestroyWindow()
{
    if (!StateOf(m_hWnd))
        return FALSE;
    DestroyWindowState(m_hWnd);
    return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Saving and restoring the current message keeps Default() right at each level when a handler
    // sends another message to the same window.
    CurrentMessage saved = m_current;
    m_current = {message, wParam, lParam};
    // The handle is copied so the check after dispatch reads no member of a possibly deleted
    // object.
    HWND self = m_hWnd;
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    // A handler may have deleted this object along with its window.
    if (!FindWindowState(self))
        return result;
    m_current = saved;
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowState* state = StateOf(m_hWnd);
    return state ? DefaultProcedure(*state, message, wParam, lParam) : 0;
}

LRESULT CWnd::Default()
{
    return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam);
}

const MessageMapEntry* CWnd::FindEntry(UINT message, UINT code, UINT id) const
{
    // Commands and notifications must also match the entry's notification code and fall inside its
    // id range; other messages match on the message alone. The class's own map is searched before
    // each base map in turn, so a derived entry hides a base one; each entries array ends at the
    // first null handler.
    bool routed = message == WM_COMMAND || message == WM_NOTIFY;
    for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr)
        for (const MessageMapEntry* entry = map->entries; entry->handler; ++entry)
            if (entry->message == message &&
                (!routed || (entry->code == code && id >= entry->idFirst && id <= entry->idLast)))
                return entry;
    return nullptr;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // A command always yields 0; the return only says whether a mapped handler ran.
    if (message == WM_COMMAND)
    {
        *result = 0;
        return OnCommand(wParam, lParam);
    }
    if (message == WM_NOTIFY)
        return OnNotify(wParam, lParam, result);
    // Every WM_CTLCOLOR* message is looked up under the single key WM_CTLCOLOR; the handler still
    // receives the original message.
    UINT key = message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC ? WM_CTLCOLOR : message;
    const MessageMapEntry* entry = FindEntry(key, 0, 0);
    if (!entry)
        return FALSE;
    *result = entry->handler(this, message, wParam, lParam);
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The high word of wParam is the notification code, the low word the control id. Example: code
    // 0 with id 1003 matches an entry with code 0 and ids 1000 to 1010.
    const MessageMapEntry* entry = FindEntry(WM_COMMAND, HIWORD(wParam), LOWORD(wParam));
    if (!entry)
        return FALSE;
    // A command handler's return value is discarded.
    entry->handler(this, WM_COMMAND, wParam, lParam);
    return TRUE;
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // The notification header arrives through lParam; null counts as unhandled.
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header)
        return FALSE;
    const MessageMapEntry* entry = FindEntry(WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom));
    if (!entry)
        return FALSE;
    *result = entry->handler(this, WM_NOTIFY, wParam, lParam);
    return TRUE;
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*)
{
    return FALSE;
}

const MessageMap* CWnd::GetMessageMap() const
{
    return GetThisMessageMap();
}

const MessageMap* CWnd::GetThisMessageMap()
{
    // The base map holds only the terminating entry and has no base, so the search ends here and
    // unmapped messages reach the default procedure.
    static const MessageMapEntry entries[] = {{0, 0, 0, 0, nullptr}};
    static const MessageMap map = {nullptr, entries};
    return &map;
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void*)
{
    HWND hwnd = m_hWnd;
    if (!OnUiThread())
    {
        // The user-interface thread owns the timers; it arms this one if the window still exists then.
        RunOnUiThread(
            [hwnd, id, elapse]
            {
                if (FindWindowState(hwnd))
                    ArmTimer(hwnd, id, elapse);
            });
        // Off the user-interface thread the id is returned whenever the object had a handle, even
        // if the window is gone before the timer is armed.
        return hwnd ? id : 0;
    }
    // On the user-interface thread an unknown window gives 0 and arms nothing.
    if (!StateOf(hwnd))
        return 0;
    ArmTimer(hwnd, id, elapse);
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    HWND hwnd = m_hWnd;
    if (!OnUiThread())
    {
        // From another thread TRUE only means the object had a handle; the removal's own result is
        // not reported.
        RunOnUiThread([hwnd, id] { RemoveTimer(hwnd, id); });
        return hwnd != nullptr;
    }
    return RemoveTimer(hwnd, id);
}

BOOL CWnd::ShowWindow(int command)
{
    WindowState* state = StateOf(m_hWnd);
    if (!state)
        return FALSE;
    // Returns the earlier visibility, not success; any command other than SW_HIDE shows the
    // window.
    BOOL wasVisible = (state->style & WS_VISIBLE) != 0;
    if (command == SW_HIDE)
        state->style &= ~WS_VISIBLE;
    else
        state->style |= WS_VISIBLE;
    SetPeerVisible(*state, command != SW_HIDE);
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    // Visible only when this window and each ancestor up to its top-level window carry WS_VISIBLE;
    // an unknown handle skips the loop and yields FALSE at the end.
    for (WindowState* state = StateOf(m_hWnd); state;
         state = state->IsChild() ? StateOf(state->parent) : nullptr)
        if (!(state->style & WS_VISIBLE))
            return FALSE;
    return StateOf(m_hWnd) != nullptr;
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    WindowState* state = StateOf(m_hWnd);
    if (!state)
        return FALSE;
    // Returns whether the window was disabled before the call.
    BOOL wasDisabled = (state->style & WS_DISABLED) != 0;
    if (enable)
        state->style &= ~WS_DISABLED;
    else
        state->style |= WS_DISABLED;
    SetPeerEnabled(*state, enable != FALSE);
    state->peer->update();
    // WM_ENABLE goes out only on a real change: disabled before and now enabled, or enabled before
    // and now disabled.
    if (wasDisabled == (enable != FALSE))
        SendMessage(WM_ENABLE, enable ? TRUE : FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    WindowState* state = StateOf(m_hWnd);
    return state && !(state->style & WS_DISABLED);
}

void CWnd::SetWindowText(LPCTSTR text)
{
    WindowState* state = StateOf(m_hWnd);
    if (!state)
        return;
    // The stored text is the fallback for GetWindowText; a top-level window's title is built from
    // it by TopLevelTitle.
    state->text = text ? text : "";
    SetWidgetText(*state, state->text);
    if (!state->IsChild())
        state->peer->setWindowTitle(TopLevelTitle(*state, state->peer->parentWidget()));
    state->peer->update();
}

int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const
{
    if (!buffer || maxCount <= 0)
        return 0;
    CString text;
    GetWindowText(text);
    // At most maxCount - 1 bytes are copied and the buffer is always terminated. Example: "Hello"
    // with maxCount 4 gives "Hel" and returns 3; maxCount 1 gives an empty string.
    int length = std::min(text.GetLength(), maxCount - 1);
    if (length > 0)
        std::memcpy(buffer, text.GetString(), static_cast<size_t>(length));
    buffer[length] = '\0';
    return length;
}

void CWnd::GetWindowText(CString& text) const
{
    WindowState* state = StateOf(m_hWnd);
    // Text read from the widget wins; the stored text serves when the widget gives none, and no
    // window gives an empty string.
    if (!state || !GetWidgetText(*state, text))
        text = state ? state->text : CString();
}

int CWnd::GetWindowTextLength() const
{
    CString text;
    GetWindowText(text);
    return text.GetLength();
}

DWORD CWnd::GetStyle() const
{
    WindowState* state = StateOf(m_hWnd);
    return state ? state->style : 0;
}

DWORD CWnd::GetExStyle() const
{
    WindowState* state = StateOf(m_hWnd);
    return state ? state->exStyle : 0;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT)
{
    WindowState* state = StateOf(m_hWnd);
    if (!state)
        return FALSE;
    DWORD before = state->style;
    // Removal comes before addition, so a bit in both masks ends up set. Only a changed visibility
    // or enabled bit reaches the peer; the return says whether any bit changed.
    state->style = (state->style & ~remove) | add;
    if ((before ^ state->style) & WS_VISIBLE)
        SetPeerVisible(*state, state->style & WS_VISIBLE);
    if ((before ^ state->style) & WS_DISABLED)
        SetPeerEnabled(*state, !(state->style & WS_DISABLED));
    state->peer->update();
    return before != state->style;
}

int CWnd::GetDlgCtrlID() const
{
    WindowState* state = StateOf(m_hWnd);
    return state ? state->id : 0;
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    WindowState* state = StateOf(m_hWnd);
    if (!rect)
        return;
    if (!state)
    {
        *rect = CRect();
        return;
    }
    // The window rectangle is the whole widget, frame included, in screen pixels.
    QPoint origin = state->peer->mapToGlobal(QPoint(0, 0));
    *rect =
        CRect(origin.x(), origin.y(), origin.x() + state->peer->width(), origin.y() + state->peer->height());
}

void CWnd::GetClientRect(LPRECT rect) const
{
    WindowState* state = StateOf(m_hWnd);
    if (!rect)
        return;
    // The frame is taken off each side. Example: a 100 by 50 widget with frame 2 gives 0, 0, 96,
    // 46.
    int frame = state ? state->FrameWidth() : 0;
    *rect =
        state ? CRect(0, 0, state->peer->width() - 2 * frame, state->peer->height() - 2 * frame) : CRect();
}

void CWnd::ScreenToClient(LPPOINT point) const
{
    WindowState* state = StateOf(m_hWnd);
    if (!state || !point)
        return;
    CPoint origin = ClientOriginOnScreen(*state);
    point->x -= origin.x;
    point->y -= origin.y;
}

void CWnd::ScreenToClient(LPRECT rect) const
{
    if (!rect)
        return;
    // Each corner is mapped on its own; both move by the same offset, so width and height are
    // kept.
    CPoint topLeft(rect->left, rect->top), bottomRight(rect->right, rect->bottom);
    ScreenToClient(&topLeft);
    ScreenToClient(&bottomRight);
    *rect = CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

void CWnd::ClientToScreen(LPPOINT point) const
{
    WindowState* state = StateOf(m_hWnd);
    if (!state || !point)
        return;
    CPoint origin = ClientOriginOnScreen(*state);
    point->x += origin.x;
    point->y += origin.y;
}

void CWnd::ClientToScreen(LPRECT rect) const
{
    if (!rect)
        return;
    CPoint topLeft(rect->left, rect->top), bottomRight(rect->right, rect->bottom);
    ClientToScreen(&topLeft);
    ClientToScreen(&bottomRight);
    *rect = CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    WindowState* state = StateOf(m_hWnd);
    if (!state)
        return;
    // Negative sizes become 0, and the parent's frame is added to the position.
    int frame = ParentFrame(*state);
    SetPeerGeometry(*state, x + frame, y + frame, std::max(width, 0), std::max(height, 0));
    if (repaint)
        state->peer->update();
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    if (rect)
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    WindowState* state = StateOf(m_hWnd);
    if (!state)
        return FALSE;
    int frame = ParentFrame(*state);
    // Starting from the current geometry keeps the position under SWP_NOMOVE and the size under
    // SWP_NOSIZE.
    QRect geometry = state->peer->geometry();
    if (!(flags & SWP_NOMOVE))
        geometry.moveTo(x + frame, y + frame);
    if (!(flags & SWP_NOSIZE))
        geometry.setSize(QSize(std::max(cx, 0), std::max(cy, 0)));
    SetPeerGeometry(*state, geometry.x(), geometry.y(), geometry.width(), geometry.height());
    // Only a null insertAfter raises the window; any other value leaves the stacking order
    // unchanged.
    if (!(flags & SWP_NOZORDER) && insertAfter == nullptr)
        state->peer->raise();
    // With both show and hide flags the window ends up hidden.
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(SW_SHOW);
    if (flags & SWP_HIDEWINDOW)
        ShowWindow(SW_HIDE);
    return TRUE;
}

void CWnd::CenterWindow(CWnd* alternateOwner)
{
    WindowState* state = StateOf(m_hWnd);
    if (!state)
        return;
    CRect area;
    CWnd* owner = alternateOwner ? alternateOwner : GetParent();
    // A top-level window centres on its owner's screen rectangle, a child on its parent's client
    // area, matching the coordinates MoveWindow expects; otherwise the primary screen's available
    // area is used.
    if (owner && !state->IsChild())
        owner->GetWindowRect(&area);
    else if (state->IsChild() && owner)
        owner->GetClientRect(&area);
    else if (QScreen* screen = QGuiApplication::primaryScreen())
    {
        QRect available = screen->availableGeometry();
        area = CRect(available.left(), available.top(), available.right() + 1, available.bottom() + 1);
    }
    int width = state->peer->width(), height = state->peer->height();
    // Example: area 0, 0, 800, 600 and a 200 by 100 window give a top-left of 300, 250.
    CPoint topLeft(area.left + (area.Width() - width) / 2, area.top + (area.Height() - height) / 2);
    if (!state->IsChild())
        topLeft = KeepOnScreen(topLeft, CSize(width, height));
    MoveWindow(topLeft.x, topLeft.y, width, height);
}

CWnd* CWnd::SetFocus()
{
    // Returns the object that had the focus before, which may be null.
    CWnd* previous = GetFocus();
    if (WindowState* state = StateOf(m_hWnd))
    {
        // The focus moves into another top-level window by activating it, at
        // once, as the system does; the window's focus widget is set first.
        QWidget* top = state->peer->window();
        state->peer->setFocus(Qt::OtherFocusReason);
        if (top->isVisible() && !top->isActiveWindow())
        {
            top->activateWindow();
            QApplication::setActiveWindow(top);
        }
    }
    return previous;
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(FocusedWindow());
}

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    WindowState* state = StateOf(m_hWnd);
    if (!state || !font)
        return;
    state->font = *font;
    state->peer->setFont(FontFromHandle(state->font));
    if (redraw)
        state->peer->update();
}

CFont* CWnd::GetFont() const
{
    WindowState* state = StateOf(m_hWnd);
    return state && state->font ? CFont::FromHandle(state->font) : nullptr;
}

void CWnd::Invalidate(BOOL)
{
    if (WindowState* state = StateOf(m_hWnd))
        state->peer->update();
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL erase)
{
    WindowState* state = StateOf(m_hWnd);
    if (!state)
        return;
    if (!rect)
        return Invalidate(erase);
    // The client rectangle is shifted by the frame width into widget coordinates.
    int frame = state->FrameWidth();
    state->peer->update(
        QRect(rect->left + frame, rect->top + frame, rect->right - rect->left, rect->bottom - rect->top));
}

BOOL CWnd::RedrawWindow(LPCRECT rect, void*, UINT flags)
{
    if (!StateOf(m_hWnd))
        return FALSE;
    InvalidateRect(rect, TRUE);
    // Without RDW_UPDATENOW the repaint waits for the event loop; no other flag is examined.
    if (flags & RDW_UPDATENOW)
        UpdateWindow();
    return TRUE;
}

void CWnd::UpdateWindow()
{
    WindowState* state = StateOf(m_hWnd);
    // Paints at once only while redrawing is on and the widget is visible.
    if (state && state->redraw && state->peer->isVisible())
        state->peer->repaint();
}

void CWnd::SetRedraw(BOOL redraw)
{
    WindowState* state = StateOf(m_hWnd);
    if (!state)
        return;
    state->redraw = redraw != FALSE;
    // Turning redrawing off also suspends the peer's updates until it is turned on again.
    state->peer->setUpdatesEnabled(state->redraw);
}

CWnd* CWnd::GetParent() const
{
    WindowState* state = StateOf(m_hWnd);
    return state ? FromHandle(state->parent) : nullptr;
}

CWnd* CWnd::GetTopLevelParent() const
{
    WindowState* state = StateOf(m_hWnd);
    // Climbs while the window is a child and its parent is known; a top-level window returns its
    // own object.
    while (state && state->IsChild() && StateOf(state->parent))
        state = StateOf(state->parent);
    return state ? state->object : nullptr;
}

CWnd* CWnd::GetDlgItem(int id) const
{
    WindowState* state = StateOf(m_hWnd);
    if (!state)
        return nullptr;
    // Only direct children are searched, and the first with that id is returned, which may be a
    // layer wrapper.
    for (HWND child : state->children)
        if (WindowState* childState = StateOf(child); childState && childState->id == id)
            return childState->object;
    return nullptr;
}

void CWnd::GetDlgItem(int id, HWND* hwnd) const
{
    CWnd* item = GetDlgItem(id);
    if (hwnd)
        *hwnd = item ? item->m_hWnd : nullptr;
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon)
{
    WindowState* state = StateOf(m_hWnd);
    if (!state)
        return nullptr;
    // Returns the previous icon of that size. A null icon only clears the stored handle, and a
    // child stores an icon without showing it; the handle is read as a QImage pointer.
    HICON previous = std::exchange(bigIcon ? state->bigIcon : state->smallIcon, icon);
    if (icon && !state->IsChild())
        state->peer->setWindowIcon(QIcon(QPixmap::fromImage(*reinterpret_cast<QImage*>(icon))));
    return previous;
}

HICON CWnd::GetIcon(BOOL bigIcon) const
{
    WindowState* state = StateOf(m_hWnd);
    return state ? (bigIcon ? state->bigIcon : state->smallIcon) : nullptr;
}

void CWnd::BeginWaitCursor()
{
    // Qt stacks override cursors, so each BeginWaitCursor needs its own EndWaitCursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CWnd::EndWaitCursor()
{
    QApplication::restoreOverrideCursor();
}

BOOL CWnd::IsWaitCursorShown()
{
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

CMenu* CWnd::GetSystemMenu(BOOL revert)
{
    WindowState* state = StateOf(m_hWnd);
    if (!state || !(state->style & WS_SYSMENU))
        return nullptr;
    // Built on first request and rebuilt, replacing the earlier menu, when revert is TRUE; windows
    // without WS_SYSMENU have none.
    if (!state->systemMenu || revert)
    {
        state->systemMenu = std::make_unique<CMenu>();
        state->systemMenu->CreatePopupMenu();
    }
    return state->systemMenu.get();
}

void CWnd::OnPaint()
{
    // These defaults replay the message saved by WindowProc, so they only do the intended work
    // while called from a handler of that message.
    Default();
}
void CWnd::OnTimer(UINT_PTR)
{
    Default();
}
void CWnd::OnClose()
{
    Default();
}
void CWnd::OnDestroy()
{
    Default();
}
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT)
{
    // The default procedure's result is reinterpreted as a brush.
    return reinterpret_cast<HBRUSH>(Default());
}
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT)
{
    Default();
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    return static_cast<BOOL>(Default());
}
void CWnd::OnLButtonDown(UINT, CPoint)
{
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint)
{
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint)
{
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnRButtonUp(UINT, CPoint)
{
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint)
{
    Default();
}
void CWnd::OnContextMenu(CWnd*, CPoint)
{
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnKeyUp(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnChar(UINT, UINT, UINT)
{
    Default();
}

BOOL CWnd::OnMouseWheel(UINT, short, CPoint)
{
    return static_cast<BOOL>(Default());
}
void CWnd::OnEnable(BOOL)
{
    Default();
}

void CWnd::OnSetFocus(CWnd*)
{
    Default();
}
void CWnd::OnKillFocus(CWnd*)
{
    Default();
}
void CWnd::OnSize(UINT, int, int)
{
    Default();
}

BOOL IsWindow(HWND hwnd)
{
    return FindWindowState(hwnd) != nullptr;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // From another thread the call waits until the user-interface thread has handled it.
    LRESULT result = 0;
    RunOnUiThreadAndWait([&] { result = DispatchToWindow(hwnd, message, wParam, lParam); });
    return result;
}
