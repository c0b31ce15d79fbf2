// Inside the window layer: the state of one window (what the system would
// keep behind a window handle), the handle table, dispatch, the modal stack
// and the message loop. Qt types appear only as forward declarations.
#pragma once

#include "platform/core/CString.h"
#include "platform/ui/WinGdi.h"
#include "platform/ui/WinUser.h"

#include <functional>
#include <memory>
#include <vector>

class QImage;
class QString;
class QWidget;
class QPainter;
class CWnd;
class CMenu;

enum class WindowKind
{
    Plain,
    Dialog,
    Static,
    Button,
    ListBox,
    Progress,
    Edit,
    ComboBox,
    UpDown,
    ScrollBar,
    ListView,
    Header,
};

struct WindowState
{
    HWND hwnd = nullptr;
    WindowKind kind = WindowKind::Plain;
    QWidget* peer = nullptr;
    CWnd* object = nullptr;
    std::unique_ptr<CWnd> wrapper; // the layer's object until the program binds its own
    HWND parent = nullptr;         // parent of a child, owner of a top-level window
    std::vector<HWND> children;    // creation order, which is also the tab order
    DWORD style = 0;
    DWORD exStyle = 0;
    int id = 0;
    CString text;
    HFONT font = nullptr;
    HFONT ownedFont = nullptr; // a dialog's template font, deleted with it
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
    std::unique_ptr<CMenu> systemMenu;
    bool redraw = true;

    // Statics and buttons
    HBITMAP image = nullptr;
    HBITMAP ownedImage = nullptr; // a template's bitmap, deleted with the window
    UINT buttonState = 0;         // BST_CHECKED, BST_PUSHED (kept by SetState)
    bool tracking = false;        // the mouse went down on the button and is held
    bool trackingInside = false;
    std::shared_ptr<void> controlData; // an up-down control's or list view's own data
    bool keyboardInput = false;        // a key event is being handled (list boxes tell the user's moves)

    // During a paint event: the painter on the window.
    QPainter* painter = nullptr;
    // During dispatch of an event from Qt: the widget's own processing.
    std::function<bool()>* qtDefault = nullptr;
    bool qtDefaultResult = false;

    bool IsChild() const { return (style & WS_CHILD) != 0; }
    // Pixels between the window's edge and its client area (a thin frame we draw).
    int FrameWidth() const;
};

// The window behind a handle, or null once it is destroyed.
WindowState* FindWindowState(HWND hwnd);
// Makes the peer widget of a window (WindowPeer.cpp).
QWidget* CreatePeer(WindowState& state, QWidget* parentWidget);
// The title a top-level window gives the window manager: its text, or for a
// dialog without one the title of its owner's window.
QString TopLevelTitle(const WindowState& state, const QWidget* ownerWidget);
// Makes a window with its peer widget; the object is bound to it.
HWND CreateWindowState(CWnd* object, WindowKind kind, const CString& className, const CString& text,
                       DWORD style, DWORD exStyle, const RECT& rect, HWND parent, int id);
// Destroys the window and its children (and owned windows), children first.
void DestroyWindowState(HWND hwnd);
// Windows whose look and input are a Qt widget's own.
bool IsWrappedKind(WindowKind kind);
// The text of a control that keeps its text in its widget (edit, combo box);
// false for other windows, whose text is WindowState::text.
bool GetWidgetText(const WindowState& state, CString& text);
bool SetWidgetText(WindowState& state, const CString& text);
// Before a wrapped control paints: its parent's colour answer becomes its palette.
void ApplyControlColors(WindowState& state);
// The window kind a class name stands for.
WindowKind KindFromClassName(const CString& className);
// The wrapper object the layer makes for a window of a kind.
std::unique_ptr<CWnd> MakeWrapper(WindowKind kind);

// The system's default processing of a message for the window.
LRESULT DefaultProcedure(WindowState& state, UINT message, WPARAM wParam, LPARAM lParam);
// Calls the window's procedure through its object.
LRESULT DispatchToWindow(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Delivers a queued message: PreTranslateMessage from the window up to the top
// window of the running modal loop, then the window's procedure.
void DeliverQueuedMessage(const MSG& msg);
// Runs the PreTranslateMessage walk; true when a window swallowed the message.
bool PreTranslateWalk(MSG& msg);

// The widget's default behaviour for the event being dispatched (wrapped Qt controls).
LRESULT CallQtDefault(WindowState& state);

// The modal stack: the innermost running modal window is the last entry.
void PushModal(HWND hwnd);
void PopModal(HWND hwnd);
HWND InnermostModal();
// Runs a nested message loop until ended() holds or the window is gone.
void RunModalLoop(HWND hwnd, const std::function<bool()>& ended);

// Painting of the layer's own controls (statics, buttons, dialogs).
void PaintWindowKind(WindowState& state);
// Button input: mouse and keyboard tracking, clicks to the parent.
bool ButtonInput(WindowState& state, UINT message, WPARAM wParam, LPARAM lParam);
// Whether the keyboard's Tab stops at the window: a control with WS_TABSTOP
// that can take input now. A group of radio buttons is one stop, at its checked
// button (the first when none is checked), when one of them has WS_TABSTOP.
bool IsTabStop(const WindowState& state);
// Up-down controls: the buddy made just before (UDS_AUTOBUDDY), and one step up (1) or down (-1).
void AttachAutoBuddy(WindowState& state);
void StepSpin(WindowState& state, int direction);
// List views: their header and scroll bar, painting, and their default handling of a message
// (true when handled, with the result).
void CreateListViewParts(WindowState& state);
void PaintListView(WindowState& state);
void PaintHeader(WindowState& state);
int ListViewColumnCount(WindowState& list);
// A list view's header: HDM_GETITEMCOUNT, HDM_HITTEST and HDM_LAYOUT (true when handled).
bool HeaderDefault(WindowState& header, UINT message, LPARAM lParam, LRESULT& result);
bool ListViewDefault(WindowState& state, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
// Sends a WM_COMMAND notification to the parent of a control.
void NotifyParent(WindowState& state, UINT code);

// Asks the parent (or for a dialog, itself) for the colours of a control
// about to paint; the brush is returned and the DC's colours are set.
HBRUSH RequestControlColor(WindowState& state, HDC dc, UINT ctlColorMessage);
// The classic default answer to a colour request.
HBRUSH DefaultControlColor(HDC dc, UINT ctlColorMessage);

// Asks the window under the mouse for its cursor (WM_SETCURSOR).
void RequestCursor(WindowState& state, QWidget* widget, UINT mouseMessage);
// The window holding the keyboard focus.
HWND FocusedWindow();
// Show, hide, enable or disable a window's peer (WindowFocus.cpp). A child
// window that holds the focus, or has it in a child of its own, keeps it from
// every other control when it is hidden or disabled: the focus goes nowhere.
// Once the window that had it is visible and enabled again, it gets it back,
// unless a window took the focus in the meantime.
void SetPeerVisible(WindowState& state, bool visible);
// A key press and release to the widget holding the focus in the top-level
// widget, or to the unfocused target (the top-level widget when null) while
// none has it; delivered as the user's keys are (InputInjection.h).
void InjectKeyInto(QWidget* window, UINT virtualKey, bool shift = false, QWidget* unfocusedTarget = nullptr);
// Places the window's widget. A top-level window without a sizing frame keeps
// the size the program gives it: the user and the window manager cannot
// resize or maximise it.
void SetPeerGeometry(WindowState& state, int x, int y, int width, int height);
void SetPeerEnabled(WindowState& state, bool enabled);
// True while the focus of the top-level widget went nowhere that way: keys
// typed into it then reach no window.
bool FocusParkedIn(QWidget* topLevel);
// A window took the focus: none is given back any more.
void ForgetParkedFocus();
// Record the modifier keys and mouse buttons held, as the input shows them (GetKeyState).
void NoteModifiersHeld(bool shift, bool control);
void NoteButtonsHeld(bool leftButton, bool rightButton);
// The window a widget belongs to (inner widgets of Qt controls belong to their control).
HWND WindowOfWidget(QWidget* widget);
// Lets the user move the window's top-level window with the mouse: during the
// press of the left button, arms the move that a drag then starts (WindowMove.h).
void ArmWindowMove(WindowState& state);

// Runs the work on the user-interface thread's loop, from any thread.
void RunOnUiThread(std::function<void()> work);
// Runs the work on the user-interface thread and waits for it (at once when called there).
void RunOnUiThreadAndWait(const std::function<void()>& work);

// The user-interface thread's timers.
void ArmTimer(HWND hwnd, UINT_PTR id, UINT elapse);
bool RemoveTimer(HWND hwnd, UINT_PTR id);
void RemoveWindowTimers(HWND hwnd);
// Fires the due timers once each, earliest first; true when any fired.
bool FireDueTimers();
bool AnyTimerDue();

// Widgets of destroyed windows wait here until no event of theirs runs.
void CollectDestroyedWidgets();
void RetireWidget(QWidget* widget);

// What a window's client area shows now, children included; a window in the
// middle of painting itself is left out (its pixels are what lies beneath).
QImage GrabClientPixels(HWND hwnd);

// The application-wide filter that offers input to PreTranslateMessage.
class QObject;
QObject* MakeInputFilter();

// The Qt application, made on first use.
void EnsureUiApplication();
bool OnUiThread();
