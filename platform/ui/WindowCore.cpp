#include "platform/ui/WindowCore.h"

#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CProgressCtrl.h"
#include "platform/ui/CScrollBar.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DeviceContext.h"
#include "platform/ui/Input.h"

#include <QWidget>

#include <algorithm>
#include <unordered_map>

namespace
{
std::unordered_map<HWND, std::unique_ptr<WindowState>>& Windows()
{
    static auto* windows = new std::unordered_map<HWND, std::unique_ptr<WindowState>>();
    return *windows;
}

uintptr_t g_nextHandle = 0x100;

std::vector<HWND>& ModalStack()
{
    static auto* stack = new std::vector<HWND>();
    return *stack;
}

// The windows that go with this one: its children and the windows it owns.
std::vector<HWND> Dependents(HWND hwnd)
{
    std::vector<HWND> dependents;
    for (auto& [handle, state] : Windows())
        if (state->parent == hwnd)
            dependents.push_back(handle);
    // Later windows first, as they were made later.
    std::sort(dependents.begin(), dependents.end(),
              [](HWND a, HWND b) { return reinterpret_cast<uintptr_t>(a) > reinterpret_cast<uintptr_t>(b); });
    return dependents;
}
} // namespace

bool IsWrappedKind(WindowKind kind)
{
    switch (kind)
    {
    case WindowKind::ListBox:
    case WindowKind::Progress:
    case WindowKind::Edit:
    case WindowKind::ComboBox:
    case WindowKind::ScrollBar:
        return true;
    case WindowKind::Plain:
    case WindowKind::Dialog:
    case WindowKind::Static:
    case WindowKind::Button:
    case WindowKind::UpDown:
    case WindowKind::ListView:
    case WindowKind::Header:
        break;
    }
    return false;
}

int WindowState::FrameWidth() const
{
    bool captioned = !IsChild() && (style & WS_CAPTION) == WS_CAPTION;
    return !captioned && (style & (WS_BORDER | WS_DLGFRAME)) ? 1 : 0;
}

WindowState* FindWindowState(HWND hwnd)
{
    if (!hwnd || !OnUiThread())
        return nullptr;
    auto it = Windows().find(hwnd);
    return it == Windows().end() ? nullptr : it->second.get();
}

WindowKind KindFromClassName(const CString& className)
{
    if (className.CompareNoCase("Static") == 0)
        return WindowKind::Static;
    if (className.CompareNoCase("Button") == 0)
        return WindowKind::Button;
    if (className.CompareNoCase("ListBox") == 0)
        return WindowKind::ListBox;
    if (className.CompareNoCase("msctls_progress32") == 0)
        return WindowKind::Progress;
    if (className.CompareNoCase("Edit") == 0)
        return WindowKind::Edit;
    if (className.CompareNoCase("ComboBox") == 0)
        return WindowKind::ComboBox;
    if (className.CompareNoCase("SysListView32") == 0)
        return WindowKind::ListView;
    if (className.CompareNoCase("SysHeader32") == 0)
        return WindowKind::Header;
    if (className.CompareNoCase("ScrollBar") == 0)
        return WindowKind::ScrollBar;
    if (className.CompareNoCase("msctls_updown32") == 0)
        return WindowKind::UpDown;
    if (className.CompareNoCase("#32770") == 0)
        return WindowKind::Dialog;
    return WindowKind::Plain;
}

std::unique_ptr<CWnd> MakeWrapper(WindowKind kind)
{
    switch (kind)
    {
    case WindowKind::Static:
        return std::make_unique<CStatic>();
    case WindowKind::Button:
        return std::make_unique<CButton>();
    case WindowKind::ListBox:
        return std::make_unique<CListBox>();
    case WindowKind::Progress:
        return std::make_unique<CProgressCtrl>();
    case WindowKind::Edit:
        return std::make_unique<CEdit>();
    case WindowKind::ComboBox:
        return std::make_unique<CComboBox>();
    case WindowKind::UpDown:
        return std::make_unique<CSpinButtonCtrl>();
    case WindowKind::ScrollBar:
        return std::make_unique<CScrollBar>();
    case WindowKind::ListView:
        return std::make_unique<CListCtrl>();
    case WindowKind::Header:
        return std::make_unique<CHeaderCtrl>();
    case WindowKind::Plain:
    case WindowKind::Dialog:
        break;
    }
    return std::make_unique<CWnd>();
}

HWND CreateWindowState(CWnd* object, WindowKind kind, const CString& className, const CString& text,
                       DWORD style, DWORD exStyle, const RECT& rect, HWND parent, int id)
{
    EnsureUiApplication();
    WindowState* parentState = FindWindowState(parent);
    if ((style & WS_CHILD) && !parentState)
        return nullptr;
    auto state = std::make_unique<WindowState>();
    state->hwnd = reinterpret_cast<HWND>(g_nextHandle++);
    state->kind = kind;
    state->parent = parentState ? parent : nullptr;
    state->style = style;
    state->exStyle = exStyle;
    state->id = id;
    state->text = text;
    (void)className;
    if (!object)
    {
        state->wrapper = MakeWrapper(kind);
        object = state->wrapper.get();
    }
    state->object = object;
    object->m_hWnd = state->hwnd;
    WindowState& made = *state;
    Windows()[made.hwnd] = std::move(state);
    if (parentState && (style & WS_CHILD))
        parentState->children.push_back(made.hwnd);

    made.peer = CreatePeer(made, parentState ? parentState->peer : nullptr);
    int frame = parentState && (style & WS_CHILD) ? parentState->FrameWidth() : 0;
    int height = std::max<int>(rect.bottom - rect.top, 0);
    // A combo box's given height includes its dropped list; closed it is one line high.
    if (kind == WindowKind::ComboBox)
        height = std::min(height, made.peer->sizeHint().height());
    SetPeerGeometry(made, rect.left + frame, rect.top + frame, std::max<int>(rect.right - rect.left, 0),
                    height);
    made.peer->setEnabled(!(style & WS_DISABLED));
    // Hidden explicitly, or Qt would show the widget along with its parent.
    made.peer->setVisible((style & WS_VISIBLE) != 0);
    HWND hwnd = made.hwnd;
    if (kind == WindowKind::ListView)
        CreateListViewParts(made);
    if (kind == WindowKind::UpDown)
        AttachAutoBuddy(made);
    return hwnd;
}

void SetPeerGeometry(WindowState& state, int x, int y, int width, int height)
{
    bool fixed = !state.IsChild() && !(state.style & WS_THICKFRAME);
    if (fixed)
    {
        state.peer->setMinimumSize(0, 0);
        state.peer->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    state.peer->setGeometry(x, y, width, height);
    if (fixed)
        state.peer->setFixedSize(width, height);
}

void DestroyWindowState(HWND hwnd)
{
    if (!FindWindowState(hwnd))
        return;
    for (HWND dependent : Dependents(hwnd))
        DestroyWindowState(dependent);
    if (!FindWindowState(hwnd))
        return;
    DispatchToWindow(hwnd, WM_DESTROY, 0, 0);
    WindowState* state = FindWindowState(hwnd);
    if (!state)
        return;
    RemoveWindowTimers(hwnd);
    if (WindowState* parent = FindWindowState(state->parent))
        std::erase(parent->children, hwnd);
    std::unique_ptr<WindowState> owned = std::move(Windows()[hwnd]);
    Windows().erase(hwnd);
    RetireWidget(owned->peer);
    if (owned->ownedFont)
        DeleteObject(reinterpret_cast<HGDIOBJ>(owned->ownedFont));
    if (owned->ownedImage)
        DeleteObject(reinterpret_cast<HGDIOBJ>(owned->ownedImage));
    CWnd* object = owned->object;
    bool permanent = object && object != owned->wrapper.get();
    if (object)
        object->m_hWnd = nullptr;
    owned.reset();
    if (permanent)
        object->PostNcDestroy();
}

LRESULT DispatchToWindow(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowState* state = FindWindowState(hwnd);
    if (!state || !state->object)
        return 0;
    return state->object->WindowProc(message, wParam, lParam);
}

bool PreTranslateWalk(MSG& msg)
{
    HWND stop = InnermostModal();
    for (HWND hwnd = msg.hwnd; hwnd;)
    {
        WindowState* state = FindWindowState(hwnd);
        if (!state)
            return false;
        HWND next = state->parent;
        CWnd* object = state->object;
        if (object && object->PreTranslateMessage(&msg))
            return true;
        if (hwnd == stop)
            break;
        hwnd = next;
    }
    return false;
}

void DeliverQueuedMessage(const MSG& queued)
{
    if (!FindWindowState(queued.hwnd))
        return;
    MSG msg = queued;
    if (PreTranslateWalk(msg))
        return;
    DispatchToWindow(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

LRESULT CallQtDefault(WindowState& state)
{
    if (std::function<bool()>* call = std::exchange(state.qtDefault, nullptr))
        state.qtDefaultResult = (*call)();
    return 0;
}

void PushModal(HWND hwnd)
{
    ModalStack().push_back(hwnd);
}

void PopModal(HWND hwnd)
{
    auto& stack = ModalStack();
    auto it = std::find(stack.rbegin(), stack.rend(), hwnd);
    if (it != stack.rend())
        stack.erase(std::next(it).base());
}

HWND InnermostModal()
{
    return ModalStack().empty() ? nullptr : ModalStack().back();
}

void NotifyParent(WindowState& state, UINT code)
{
    if (state.parent)
        SendMessage(state.parent, WM_COMMAND, MAKEWPARAM(state.id, static_cast<int>(code)),
                    reinterpret_cast<LPARAM>(state.hwnd));
}

HBRUSH DefaultControlColor(HDC dc, UINT ctlColorMessage)
{
    CDC* cdc = CDC::FromHandle(dc);
    bool window = ctlColorMessage == WM_CTLCOLOREDIT || ctlColorMessage == WM_CTLCOLORLISTBOX;
    int background = window ? COLOR_WINDOW : COLOR_3DFACE;
    if (cdc)
    {
        cdc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        cdc->SetBkColor(GetSysColor(background));
    }
    return GetSysColorBrush(background);
}

HBRUSH RequestControlColor(WindowState& state, HDC dc, UINT ctlColorMessage)
{
    HWND asked = ctlColorMessage == WM_CTLCOLORDLG ? state.hwnd : state.parent;
    HBRUSH brush = nullptr;
    if (FindWindowState(asked))
        brush = reinterpret_cast<HBRUSH>(DispatchToWindow(
            asked, ctlColorMessage, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(state.hwnd)));
    return brush ? brush : DefaultControlColor(dc, ctlColorMessage);
}

namespace
{
LRESULT ReflectToChild(HWND child, UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    LRESULT result = 0;
    WindowState* state = FindWindowState(child);
    handled = state && state->object && state->object->OnChildNotify(message, wParam, lParam, &result);
    return result;
}

LRESULT DefaultInput(WindowState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (state.kind == WindowKind::Button)
        ButtonInput(state, message, wParam, lParam);
    else if (state.kind == WindowKind::UpDown && message == WM_LBUTTONDOWN)
        StepSpin(state, GET_Y_LPARAM(lParam) < state.peer->height() / 2 ? 1 : -1);
    else if (state.kind == WindowKind::Static && message == WM_LBUTTONDOWN && (state.style & SS_NOTIFY))
        NotifyParent(state, STN_CLICKED);
    else if (state.kind == WindowKind::Static && message == WM_LBUTTONDBLCLK && (state.style & SS_NOTIFY))
        NotifyParent(state, STN_DBLCLK);
    else
    {
        CallQtDefault(state);
        // An edit box tells its parent when it gains or loses the focus.
        if (state.kind == WindowKind::Edit && (message == WM_SETFOCUS || message == WM_KILLFOCUS))
            NotifyParent(state, message == WM_SETFOCUS ? EN_SETFOCUS : EN_KILLFOCUS);
    }
    return 0;
}
} // namespace

LRESULT DefaultProcedure(WindowState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT listResult = 0;
    if (state.kind == WindowKind::ListView && ListViewDefault(state, message, wParam, lParam, listResult))
        return listResult;
    LRESULT headerResult = 0;
    if (state.kind == WindowKind::Header && HeaderDefault(state, message, lParam, headerResult))
        return headerResult;
    switch (message)
    {
    case WM_PAINT:
        if (IsWrappedKind(state.kind))
        {
            ApplyControlColors(state);
            CallQtDefault(state);
        }
        else
            PaintWindowKind(state);
        return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    {
        bool handled = false;
        LRESULT result = ReflectToChild(reinterpret_cast<HWND>(lParam), message, wParam, lParam, handled);
        return handled
                   ? result
                   : reinterpret_cast<LRESULT>(DefaultControlColor(reinterpret_cast<HDC>(wParam), message));
    }
    case WM_MEASUREITEM:
    {
        auto* measure = reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam);
        CWnd* child =
            measure && state.object ? state.object->GetDlgItem(static_cast<int>(measure->CtlID)) : nullptr;
        bool handled = false;
        LRESULT result = child ? ReflectToChild(child->m_hWnd, message, wParam, lParam, handled) : 0;
        return handled ? result : FALSE;
    }
    case WM_DRAWITEM:
    {
        auto* drawItem = reinterpret_cast<LPDRAWITEMSTRUCT>(lParam);
        bool handled = false;
        LRESULT result = drawItem ? ReflectToChild(drawItem->hwndItem, message, wParam, lParam, handled) : 0;
        return handled ? result : FALSE;
    }
    case WM_SETCURSOR:
        // A child lets its parent decide first; then the class cursor.
        if (state.IsChild() && state.parent && SendMessage(state.parent, WM_SETCURSOR, wParam, lParam))
            return TRUE;
        if (LOWORD(lParam) == HTCLIENT && !IsWrappedKind(state.kind))
            SetCursor(LoadStandardCursor(IDC_ARROW));
        return FALSE;
    case WM_CONTEXTMENU:
        if (state.IsChild() && state.parent)
            SendMessage(state.parent, WM_CONTEXTMENU, wParam, lParam);
        return 0;
    case WM_CLOSE:
        if (state.kind == WindowKind::Dialog)
            SendMessage(state.hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
        else
            DestroyWindowState(state.hwnd);
        return 0;
    case WM_NCLBUTTONDOWN:
        if (wParam == HTCAPTION)
            ArmWindowMove(state);
        return 0;
    case WM_KEYDOWN:
        // The Menu key and Shift+F10 ask for the context menu where the focus
        // is: at no point of the screen (-1, -1), the window places it.
        if (wParam == VK_APPS || (wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0))
        {
            SendMessage(state.hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(state.hwnd), MAKELPARAM(-1, -1));
            return 0;
        }
        return DefaultInput(state, message, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_KEYUP:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        return DefaultInput(state, message, wParam, lParam);
    default:
        CallQtDefault(state);
        return 0;
    }
}
