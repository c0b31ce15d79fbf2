// Message maps: a static table per window class, chained to its base class's
// table, from a message (or a command id and notification code) to a member
// function. A class declares DECLARE_MESSAGE_MAP() in its body and lists its
// handlers in its .cpp file:
//
//     BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//         ON_WM_TIMER()
//         ON_BN_CLICKED(1018, &CMyDlg::OnBnClickedNext)
//         ON_MESSAGE(WM_USER + 1, &CMyDlg::OnMyMessage)
//     END_MESSAGE_MAP()
//
// The first matching entry, searched from the most derived class to the base,
// handles the message; a handler that wants the default processing calls
// Default() or its base class's handler.
#pragma once

#include "platform/ui/WinUser.h"

class CWnd;

struct MessageMapEntry
{
    UINT message; // WM_COMMAND and WM_NOTIFY entries also match code and id
    UINT code;
    UINT idFirst;
    UINT idLast;
    LRESULT (*handler)(CWnd* target, UINT message, WPARAM wParam, LPARAM lParam);
};

struct MessageMap
{
    const MessageMap* (*base)();
    const MessageMapEntry* entries; // ends with an entry whose handler is null
};

#define DECLARE_MESSAGE_MAP()                                                                                \
public:                                                                                                      \
    static const MessageMap* GetThisMessageMap();                                                            \
                                                                                                             \
protected:                                                                                                   \
    const MessageMap* GetMessageMap() const override;                                                        \
                                                                                                             \
private:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                               \
    const MessageMap* theClass::GetMessageMap() const                                                        \
    {                                                                                                        \
        return GetThisMessageMap();                                                                          \
    }                                                                                                        \
    const MessageMap* theClass::GetThisMessageMap()                                                          \
    {                                                                                                        \
        typedef theClass ThisClass;                                                                          \
        typedef baseClass TheBaseClass;                                                                      \
        static const MessageMapEntry entries[] = {

#define END_MESSAGE_MAP()                                                                                    \
    {                                                                                                        \
        0, 0, 0, 0, nullptr                                                                                  \
    }                                                                                                        \
    }                                                                                                        \
    ;                                                                                                        \
    static const MessageMap map = {&TheBaseClass::GetThisMessageMap, entries};                               \
    return &map;                                                                                             \
    }

#define DM_MSG_THUNK(body)                                                                                   \
    [](CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT                                     \
    {                                                                                                        \
        auto* self = static_cast<ThisClass*>(wnd);                                                           \
        (void)self, (void)message, (void)wParam, (void)lParam;                                               \
        body                                                                                                 \
    }

// Window messages
#define ON_WM_PAINT()                                                                                        \
    {                                                                                                        \
        WM_PAINT, 0, 0, 0, DM_MSG_THUNK(self->OnPaint(); return 0;)                                          \
    }                                                                                                        \
    ,
#define ON_WM_TIMER()                                                                                        \
    {                                                                                                        \
        WM_TIMER, 0, 0, 0, DM_MSG_THUNK(self->OnTimer(static_cast<UINT_PTR>(wParam)); return 0;)             \
    }                                                                                                        \
    ,
#define ON_WM_CLOSE()                                                                                        \
    {                                                                                                        \
        WM_CLOSE, 0, 0, 0, DM_MSG_THUNK(self->OnClose(); return 0;)                                          \
    }                                                                                                        \
    ,
#define ON_WM_DESTROY()                                                                                      \
    {                                                                                                        \
        WM_DESTROY, 0, 0, 0, DM_MSG_THUNK(self->OnDestroy(); return 0;)                                      \
    }                                                                                                        \
    ,
#define ON_WM_CTLCOLOR()                                                                                     \
    {                                                                                                        \
        WM_CTLCOLOR, 0, 0, 0,                                                                                \
            DM_MSG_THUNK(return reinterpret_cast<LRESULT>(self->OnCtlColor(                                  \
                CDC::FromHandle(reinterpret_cast<HDC>(wParam)),                                              \
                CWnd::FromHandle(reinterpret_cast<HWND>(lParam)), message - WM_CTLCOLORMSGBOX));)            \
    }                                                                                                        \
    ,
#define ON_WM_DRAWITEM()                                                                                     \
    {                                                                                                        \
        WM_DRAWITEM, 0, 0, 0,                                                                                \
            DM_MSG_THUNK(                                                                                    \
                self->OnDrawItem(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));      \
                return TRUE;)                                                                                \
    }                                                                                                        \
    ,
#define ON_WM_SETCURSOR()                                                                                    \
    {                                                                                                        \
        WM_SETCURSOR, 0, 0, 0,                                                                               \
            DM_MSG_THUNK(return self->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)),          \
                                                  LOWORD(lParam), HIWORD(lParam));)                          \
    }                                                                                                        \
    ,
#define DM_MOUSE_ENTRY(msg, fn)                                                                              \
    {                                                                                                        \
        msg, 0, 0, 0,                                                                                        \
            DM_MSG_THUNK(                                                                                    \
                self->fn(static_cast<UINT>(wParam), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));     \
                return 0;)                                                                                   \
    }                                                                                                        \
    ,
#define ON_WM_LBUTTONDOWN() DM_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() DM_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() DM_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() DM_MOUSE_ENTRY(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() DM_MOUSE_ENTRY(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_MOUSEMOVE() DM_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_CONTEXTMENU()                                                                                  \
    {                                                                                                        \
        WM_CONTEXTMENU, 0, 0, 0,                                                                             \
            DM_MSG_THUNK(self->OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)),               \
                                             CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));            \
                         return 0;)                                                                          \
    }                                                                                                        \
    ,
#define ON_WM_KEYDOWN()                                                                                      \
    {                                                                                                        \
        WM_KEYDOWN, 0, 0, 0,                                                                                 \
            DM_MSG_THUNK(self->OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));         \
                         return 0;)                                                                          \
    }                                                                                                        \
    ,
#define ON_WM_KEYUP()                                                                                        \
    {                                                                                                        \
        WM_KEYUP, 0, 0, 0,                                                                                   \
            DM_MSG_THUNK(self->OnKeyUp(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));           \
                         return 0;)                                                                          \
    }                                                                                                        \
    ,
#define ON_WM_CHAR()                                                                                         \
    {                                                                                                        \
        WM_CHAR, 0, 0, 0,                                                                                    \
            DM_MSG_THUNK(self->OnChar(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return 0;) \
    }                                                                                                        \
    ,
#define ON_WM_MOUSEWHEEL()                                                                                   \
    {                                                                                                        \
        WM_MOUSEWHEEL, 0, 0, 0,                                                                              \
            DM_MSG_THUNK(return self->OnMouseWheel(LOWORD(wParam), static_cast<short>(HIWORD(wParam)),       \
                                                   CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));)     \
    }                                                                                                        \
    ,
#define ON_WM_ENABLE()                                                                                       \
    {                                                                                                        \
        WM_ENABLE, 0, 0, 0, DM_MSG_THUNK(self->OnEnable(static_cast<BOOL>(wParam)); return 0;)               \
    }                                                                                                        \
    ,
#define ON_WM_SETFOCUS()                                                                                     \
    {                                                                                                        \
        WM_SETFOCUS, 0, 0, 0,                                                                                \
            DM_MSG_THUNK(self->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))); return 0;)      \
    }                                                                                                        \
    ,
#define ON_WM_KILLFOCUS()                                                                                    \
    {                                                                                                        \
        WM_KILLFOCUS, 0, 0, 0,                                                                               \
            DM_MSG_THUNK(self->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))); return 0;)     \
    }                                                                                                        \
    ,
#define ON_WM_SIZE()                                                                                         \
    {                                                                                                        \
        WM_SIZE, 0, 0, 0,                                                                                    \
            DM_MSG_THUNK(self->OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return 0;) \
    }                                                                                                        \
    ,

// void OnVScroll(UINT code, UINT position, CScrollBar* bar); the bar is null
// for the window's own scroll bar.
#define DM_SCROLL_ENTRY(msg, fn)                                                                             \
    {                                                                                                        \
        msg, 0, 0, 0,                                                                                        \
            DM_MSG_THUNK(                                                                                    \
                self->fn(LOWORD(wParam), HIWORD(wParam),                                                     \
                         dynamic_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(lParam))));       \
                return 0;)                                                                                   \
    }                                                                                                        \
    ,
#define ON_WM_VSCROLL() DM_SCROLL_ENTRY(WM_VSCROLL, OnVScroll)
#define ON_WM_HSCROLL() DM_SCROLL_ENTRY(WM_HSCROLL, OnHScroll)

// A message of the program's own: LRESULT OnName(WPARAM, LPARAM).
#define ON_MESSAGE(msg, memberFn)                                                                            \
    {                                                                                                        \
        msg, 0, 0, 0,                                                                                        \
            DM_MSG_THUNK(return (self->*(static_cast<LRESULT (ThisClass::*)(WPARAM, LPARAM)>(memberFn)))(    \
                                    wParam, lParam);)                                                        \
    }                                                                                                        \
    ,

// Commands and control notifications: void OnName().
#define ON_CONTROL(code, id, memberFn)                                                                       \
    {                                                                                                        \
        WM_COMMAND, code, static_cast<UINT>(id), static_cast<UINT>(id),                                      \
            DM_MSG_THUNK((self->*(static_cast<void (ThisClass::*)()>(memberFn)))(); return 0;)               \
    }                                                                                                        \
    ,
#define ON_COMMAND(id, memberFn) ON_CONTROL(0, id, memberFn)
#define ON_BN_CLICKED(id, memberFn) ON_CONTROL(BN_CLICKED, id, memberFn)
#define ON_STN_CLICKED(id, memberFn) ON_CONTROL(STN_CLICKED, id, memberFn)
#define ON_LBN_SELCHANGE(id, memberFn) ON_CONTROL(LBN_SELCHANGE, id, memberFn)
// A range of commands: void OnName(UINT id).
#define ON_CONTROL_RANGE(code, idFirst, idLast, memberFn)                                                    \
    {                                                                                                        \
        WM_COMMAND, code, static_cast<UINT>(idFirst), static_cast<UINT>(idLast),                             \
            DM_MSG_THUNK((self->*(static_cast<void (ThisClass::*)(UINT)>(memberFn)))(LOWORD(wParam));        \
                         return 0;)                                                                          \
    }                                                                                                        \
    ,
#define ON_COMMAND_RANGE(idFirst, idLast, memberFn) ON_CONTROL_RANGE(0, idFirst, idLast, memberFn)
// A WM_NOTIFY notification: void OnName(NMHDR*, LRESULT*).
#define ON_NOTIFY(code, id, memberFn)                                                                        \
    {                                                                                                        \
        WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id),                    \
            DM_MSG_THUNK(LRESULT result = 0;                                                                 \
                         (self->*(static_cast<void (ThisClass::*)(NMHDR*, LRESULT*)>(memberFn)))(            \
                             reinterpret_cast<NMHDR*>(lParam), &result);                                     \
                         return result;)                                                                     \
    }                                                                                                        \
    ,
