// The base of every window: a handle, a parent, a control id and a message
// procedure that routes messages through the class's message map. Windows are
// Qt widgets underneath; all window calls belong on the user-interface thread,
// except PostMessage, which any thread may call.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "platform/ui/CDC.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WinGdi.h"
#include "platform/ui/WinUser.h"

class CFont;
class CMenu;

class CWnd
{
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }

    // The object bound to a window: a member bound by DDX or created by the
    // program, or else a wrapper the layer keeps for the window's lifetime.
    static CWnd* FromHandle(HWND hwnd);
    // Only an object the program created or bound; null for the layer's wrappers.
    static CWnd* FromHandlePermanent(HWND hwnd);

    // Creation. Class names: "Static", "Button", "ListBox", "msctls_progress32";
    // any other name gives a plain window that paints nothing by itself.
    BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id);
    // Binds this object to an existing window (a dialog's control), then calls PreSubclassWindow.
    BOOL SubclassWindow(HWND hwnd);
    virtual void PreSubclassWindow() {}
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    virtual BOOL DestroyWindow();

    // Messages
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Offered every queued message (input, posted messages, timers) aimed at
    // this window or one of its descendants, before it is dispatched; TRUE
    // swallows it.
    virtual BOOL PreTranslateMessage(MSG* msg);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default processing of the message being handled.
    LRESULT Default();
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // A message the parent hands back to the control it concerns (WM_DRAWITEM,
    // WM_CTLCOLOR*); TRUE when the control handled it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    // Timers: WM_TIMER with the id after every elapse milliseconds of the
    // platform clock; setting an armed id again replaces it. Other threads may
    // arm and kill a window's timers; the user-interface thread does it for them.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void* unused = nullptr);
    BOOL KillTimer(UINT_PTR id);

    // State and text
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    // Sends WM_ENABLE to the window when its state changes.
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    void SetWindowText(LPCTSTR text);
    int GetWindowText(LPTSTR buffer, int maxCount) const;
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    int GetDlgCtrlID() const;

    // Geometry: window rectangles in screen pixels, client rectangles from 0, 0.
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    // Positions are in the parent's client coordinates (screen for top-level windows).
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void CenterWindow(CWnd* alternateOwner = nullptr);

    // Focus, fonts, painting
    CWnd* SetFocus();
    static CWnd* GetFocus();
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    BOOL RedrawWindow(LPCRECT rect = nullptr, void* region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_ERASE);
    void UpdateWindow();
    void SetRedraw(BOOL redraw = TRUE);

    // Relatives: a child's parent, or a top-level window's owner.
    CWnd* GetParent() const;
    CWnd* GetTopLevelParent() const;
    CWnd* GetDlgItem(int id) const;
    void GetDlgItem(int id, HWND* hwnd) const;

    // The wait cursor over every window until EndWaitCursor, also while no message is handled.
    void BeginWaitCursor();
    void EndWaitCursor();
    // TRUE while a BeginWaitCursor has not been ended.
    static BOOL IsWaitCursorShown();

    // Frame
    HICON SetIcon(HICON icon, BOOL bigIcon);
    HICON GetIcon(BOOL bigIcon) const;
    CMenu* GetSystemMenu(BOOL revert);

protected:
    virtual const MessageMap* GetMessageMap() const;

public:
    static const MessageMap* GetThisMessageMap();

    // Handlers with the default processing; derived classes map their own.
    void OnPaint();
    void OnTimer(UINT_PTR id);
    void OnClose();
    void OnDestroy();
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    void OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem);
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnRButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnContextMenu(CWnd* wnd, CPoint point);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnKeyUp(UINT key, UINT repeat, UINT flags);
    void OnChar(UINT ch, UINT repeat, UINT flags);
    // delta: multiples of 120 per wheel notch, positive away from the user; point in screen pixels.
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void OnEnable(BOOL enable);
    void OnSetFocus(CWnd* oldWnd);
    void OnKillFocus(CWnd* newWnd);
    void OnSize(UINT type, int cx, int cy);

    // Called once the window is gone; the object may delete itself here.
    virtual void PostNcDestroy() {}

private:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    const MessageMapEntry* FindEntry(UINT message, UINT code, UINT id) const;

    struct CurrentMessage
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    CurrentMessage m_current{WM_NULL, 0, 0};
};

BOOL IsWindow(HWND hwnd);
// Handled at once by the window's procedure; from another thread, the caller
// waits until the user-interface thread has handled it.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Queues a message for the window; safe from any thread. It is delivered by
// the message loop after the running handler returns, and dropped when the
// window no longer exists by then.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Marks the rectangle of the window's client area (all of it for null) for
// repainting; safe from any thread (another thread's request is carried out by
// the message loop, and dropped when the window no longer exists by then).
BOOL InvalidateRect(HWND hwnd, LPCRECT rect, BOOL erase);
