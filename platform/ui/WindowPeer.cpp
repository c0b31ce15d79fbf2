// The Qt side of every window: a widget per window that turns Qt events into
// our messages and falls back to the widget's own behaviour by default.
#include "platform/ui/WindowCore.h"

#include "platform/core/Clock.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DeviceContext.h"
#include "platform/ui/GdiHandles.h"
#include "platform/ui/WindowManagerFunctions.h"
#include "platform/ui/WindowMove.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace
{
std::vector<QWidget*> g_eventStack; // widgets whose event is being handled, innermost last
std::vector<QWidget*> g_painting;   // widgets in the middle of painting
QPointer<QWidget> g_cursorTarget;
HCURSOR g_cursor = nullptr;
std::vector<QPointer<QWidget>> g_retired;
HWND g_focusLost = nullptr;
const QMouseEvent* g_mouseEvent = nullptr; // the mouse event being handed to a window
const QWidget* g_mouseWidget = nullptr;    // the widget that event came to

struct EventScope
{
    explicit EventScope(QWidget* widget) { g_eventStack.push_back(widget); }
    ~EventScope() { g_eventStack.pop_back(); }
};

class PeerMark
{
public:
    explicit PeerMark(HWND hwnd) : m_hwnd(hwnd) {}
    virtual ~PeerMark() = default;
    HWND Handle() const { return m_hwnd; }

private:
    HWND m_hwnd;
};

UINT VirtualKey(const QKeyEvent* event)
{
    int key = event->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<UINT>('A' + key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<UINT>('0' + key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<UINT>(0x70 + key - Qt::Key_F1);
    switch (key)
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Menu:
        return VK_APPS;
    default:
        return 0;
    }
}

UINT MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    UINT flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (modifiers & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

// A static without SS_NOTIFY lets the mouse through to the window beneath.
bool IsMouseTransparent(const WindowState& state)
{
    return state.kind == WindowKind::Static && !(state.style & SS_NOTIFY);
}

UINT MouseMessage(QEvent::Type type, Qt::MouseButton button)
{
    bool right = button == Qt::RightButton;
    switch (type)
    {
    case QEvent::MouseButtonPress:
        return right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
    case QEvent::MouseButtonRelease:
        return right ? WM_RBUTTONUP : WM_LBUTTONUP;
    case QEvent::MouseButtonDblClick:
        return right ? WM_RBUTTONDOWN : WM_LBUTTONDBLCLK;
    default:
        return WM_MOUSEMOVE;
    }
}

// Hands a message to the window, with the widget's own handling as the default.
bool Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, std::function<bool()>& base)
{
    WindowState* state = FindWindowState(hwnd);
    if (!state)
        return base();
    std::function<bool()>* saved = std::exchange(state->qtDefault, &base);
    state->qtDefaultResult = true;
    DispatchToWindow(hwnd, message, wParam, lParam);
    state = FindWindowState(hwnd);
    if (!state)
        return true;
    state->qtDefault = saved;
    return state->qtDefaultResult;
}

bool PaintOwn(QWidget* widget, HWND hwnd)
{
    WindowState* state = FindWindowState(hwnd);
    if (!state)
        return true;
    g_painting.push_back(widget);
    {
        QPainter painter(widget);
        int frame = state->FrameWidth();
        painter.save();
        painter.translate(frame, frame);
        painter.setClipRect(0, 0, widget->width() - 2 * frame, widget->height() - 2 * frame);
        state->painter = &painter;
        DispatchToWindow(hwnd, WM_PAINT, 0, 0);
        if ((state = FindWindowState(hwnd)))
            state->painter = nullptr;
        painter.restore();
        if (state && frame)
        {
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(0, 0, widget->width() - 1, widget->height() - 1);
        }
    }
    g_painting.pop_back();
    return true;
}

bool TranslateMouse(QWidget* widget, HWND hwnd, QMouseEvent* event, std::function<bool()>& base)
{
    WindowState* state = FindWindowState(hwnd);
    if (state && IsMouseTransparent(*state))
    {
        event->ignore();
        return false;
    }
    UINT message = MouseMessage(event->type(), event->button());
    QPoint local = event->position().toPoint();
    int frame = state ? state->FrameWidth() : 0;
    LPARAM position = MAKELPARAM(local.x() - frame, local.y() - frame);
    if (state)
        RequestCursor(*state, widget, message);
    const QMouseEvent* outer = std::exchange(g_mouseEvent, event);
    const QWidget* outerWidget = std::exchange(g_mouseWidget, widget);
    Dispatch(hwnd, message, MouseKeyFlags(event->buttons(), event->modifiers()), position, base);
    g_mouseEvent = outer;
    g_mouseWidget = outerWidget;
    event->accept();
    return true;
}

bool TranslateEvent(QWidget* widget, HWND hwnd, QEvent* event, std::function<bool()> base)
{
    EventScope scope(widget);
    WindowState* state = FindWindowState(hwnd);
    if (!state)
        return base();
    bool wrapped = IsWrappedKind(state->kind);
    switch (event->type())
    {
    case QEvent::Paint:
        if (wrapped)
            return Dispatch(hwnd, WM_PAINT, 0, 0, base);
        return PaintOwn(widget, hwnd);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return TranslateMouse(widget, hwnd, static_cast<QMouseEvent*>(event), base);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    {
        auto* key = static_cast<QKeyEvent*>(event);
        bool press = event->type() == QEvent::KeyPress;
        state->keyboardInput = true;
        Dispatch(hwnd, press ? WM_KEYDOWN : WM_KEYUP, VirtualKey(key), 1, base);
        if ((state = FindWindowState(hwnd)))
            state->keyboardInput = false;
        if (press && !key->text().isEmpty() && FindWindowState(hwnd))
        {
            std::function<bool()> none = [] { return true; };
            for (QChar ch : key->text())
                Dispatch(hwnd, WM_CHAR, ch.unicode(), 1, none);
        }
        return true;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    {
        bool in = event->type() == QEvent::FocusIn;
        // WM_SETFOCUS carries the window that lost the focus, WM_KILLFOCUS the
        // one that gets it (Qt has moved the focus before telling).
        HWND other = in ? g_focusLost : FocusedWindow();
        if (in)
            ForgetParkedFocus();
        else
            g_focusLost = hwnd;
        Dispatch(hwnd, in ? WM_SETFOCUS : WM_KILLFOCUS,
                 reinterpret_cast<WPARAM>(other == hwnd ? nullptr : other), 0, base);
        if (FindWindowState(hwnd))
            widget->update();
        return true;
    }
    case QEvent::Close:
    {
        event->ignore();
        std::function<bool()> none = [] { return true; };
        Dispatch(hwnd, WM_CLOSE, 0, 0, none);
        return true;
    }
    case QEvent::ContextMenu:
    {
        auto* menu = static_cast<QContextMenuEvent*>(event);
        // The Menu key's own press asks for the menu (see the default window
        // procedure); the window system's copy of it would ask twice.
        if (menu->reason() == QContextMenuEvent::Keyboard)
            return true;
        QPoint global = menu->globalPos();
        return Dispatch(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd),
                        MAKELPARAM(global.x(), global.y()), base);
    }
    case QEvent::Wheel:
    {
        auto* wheel = static_cast<QWheelEvent*>(event);
        QPoint global = wheel->globalPosition().toPoint();
        WPARAM wParam = MAKEWPARAM(static_cast<int>(MouseKeyFlags(wheel->buttons(), wheel->modifiers())),
                                   wheel->angleDelta().y());
        return Dispatch(hwnd, WM_MOUSEWHEEL, wParam, MAKELPARAM(global.x(), global.y()), base);
    }
    case QEvent::Resize:
    {
        bool result = base();
        int frame = state->FrameWidth();
        std::function<bool()> none = [] { return true; };
        Dispatch(hwnd, WM_SIZE, 0, MAKELPARAM(widget->width() - 2 * frame, widget->height() - 2 * frame),
                 none);
        return result;
    }
    default:
        return base();
    }
}

template <class Base> class Peer : public Base, public PeerMark
{
public:
    Peer(HWND hwnd, QWidget* parent) : Base(parent), PeerMark(hwnd) {}

protected:
    bool event(QEvent* event) override
    {
        // Shown, a dialog's native window exists and is not yet mapped.
        if (event->type() == QEvent::Show && this->windowType() == Qt::Dialog)
        {
            KeepOffTaskbar(*this);
            if (this->windowFlags() & Qt::FramelessWindowHint)
                OfferMoveAndCloseOnly(*this);
        }
        return TranslateEvent(this, Handle(), event, [this, event] { return Base::event(event); });
    }
};

class ComboPeer : public Peer<QComboBox>
{
public:
    using Peer<QComboBox>::Peer;

protected:
    void changeEvent(QEvent* event) override
    {
        // A combo box makes its list's pop-up at its first change of font only
        // to give the pop-up that font. The pop-up takes the combo box's font
        // when it is made anyway, so a combo box whose list was never dropped
        // leaves it unmade until then. (Its size hint, which the change
        // would also forget, is read only when the window is made.)
        if (event->type() == QEvent::FontChange && !HasPopup())
            return QWidget::changeEvent(event);
        QComboBox::changeEvent(event);
    }

private:
    // True when the combo box has made its list's pop-up window.
    bool HasPopup() const
    {
        const QObjectList& kids = children();
        return std::any_of(kids.begin(), kids.end(),
                           [](QObject* child)
                           {
                               auto* widget = qobject_cast<QWidget*>(child);
                               return widget && widget->isWindow();
                           });
    }
};

// A window of Qt's own, such as the file dialog, belongs to none of ours, even
// when one of ours owns it; a pop-up list belongs to its control.
bool IsForeignWindow(const QWidget* widget)
{
    return widget->isWindow() && widget->windowType() != Qt::Popup;
}

// A dialog of Qt's own that one of our windows (or another of Qt's dialogs)
// owns, such as the file dialog and the question it asks before replacing a
// file: like our dialogs it is listed with its owner, not on its own.
bool IsForeignDialog(QWidget& widget)
{
    return widget.isWindow() && widget.windowType() == Qt::Dialog && widget.parentWidget() &&
           !dynamic_cast<PeerMark*>(&widget);
}

// The nearest widget of ours at or above a widget (inner widgets of Qt controls
// belong to their control, a combo box's pop-up list too).
PeerMark* OwningPeer(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
    {
        if (auto* peer = dynamic_cast<PeerMark*>(widget))
            return peer;
        if (IsForeignWindow(widget))
            return nullptr;
    }
    return nullptr;
}

// Where the system would send a mouse message: past statics that let the mouse through.
HWND MouseTarget(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
    {
        auto* peer = dynamic_cast<PeerMark*>(widget);
        WindowState* state = peer ? FindWindowState(peer->Handle()) : nullptr;
        if (state && !IsMouseTransparent(*state))
            return state->hwnd;
        if (!peer && IsForeignWindow(widget))
            return nullptr;
    }
    return nullptr;
}

// Offers input to PreTranslateMessage before any widget sees it. Every
// window, Qt's dialogs among them, goes by the window manager's rules here
// too: a dialog listed with its owner, a fixed size kept.
class InputFilter : public QObject
{
protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget)
            return false;
        if (event->type() == QEvent::Show && IsForeignDialog(*widget))
            KeepOffTaskbar(*widget);
        if (event->type() == QEvent::WindowStateChange)
            DeclineSizeStates(*widget);
        if (auto* input = dynamic_cast<QInputEvent*>(event))
            NoteHeld(input);
        MSG msg;
        switch (event->type())
        {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (!FirstSight(mouse))
                return false;
            msg.hwnd = MouseTarget(widget);
            msg.message = MouseMessage(event->type(), mouse->button());
            msg.wParam = MouseKeyFlags(mouse->buttons(), mouse->modifiers());
            WindowState* state = FindWindowState(msg.hwnd);
            if (!state)
                return false;
            QPoint local = state->peer->mapFromGlobal(mouse->globalPosition().toPoint());
            msg.lParam = MAKELPARAM(local.x() - state->FrameWidth(), local.y() - state->FrameWidth());
            msg.pt = {mouse->globalPosition().toPoint().x(), mouse->globalPosition().toPoint().y()};
            break;
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!FirstSight(key))
                return false;
            if (FocusParkedIn(widget->window()))
                return true; // the focus went nowhere: the key reaches no window
            PeerMark* peer = OwningPeer(widget);
            msg.hwnd = peer ? peer->Handle() : nullptr;
            msg.message = event->type() == QEvent::KeyPress ? WM_KEYDOWN : WM_KEYUP;
            msg.wParam = VirtualKey(key);
            msg.lParam = 1;
            break;
        }
        default:
            return false;
        }
        if (!FindWindowState(msg.hwnd))
            return false;
        msg.time = GetTickCount();
        return PreTranslateWalk(msg);
    }

private:
    static void NoteHeld(const QInputEvent* event)
    {
        Qt::KeyboardModifiers modifiers = event->modifiers();
        NoteModifiersHeld(modifiers & Qt::ShiftModifier, modifiers & Qt::ControlModifier);
        if (auto* mouse = dynamic_cast<const QMouseEvent*>(event))
            NoteButtonsHeld(mouse->buttons() & Qt::LeftButton, mouse->buttons() & Qt::RightButton);
    }
    // An event that Qt passes on to the parent widget is offered only once.
    bool FirstSight(const QInputEvent* event)
    {
        bool same = event->type() == m_lastType && event->timestamp() == m_lastStamp;
        m_lastType = event->type();
        m_lastStamp = event->timestamp();
        return !same;
    }
    QEvent::Type m_lastType = QEvent::None;
    quint64 m_lastStamp = 0;
};

Qt::CursorShape CursorShape(HCURSOR cursor)
{
    switch (static_cast<UINT>(reinterpret_cast<uintptr_t>(cursor)))
    {
    case IDC_WAIT:
        return Qt::WaitCursor;
    case IDC_IBEAM:
        return Qt::IBeamCursor;
    case IDC_HAND:
        return Qt::PointingHandCursor;
    default:
        return Qt::ArrowCursor;
    }
}
} // namespace

namespace
{
QWidget* CreateEditPeer(WindowState& state, QWidget* parentWidget)
{
    HWND hwnd = state.hwnd;
    // Every change of the text notifies, a change made in code as well.
    auto notify = [hwnd]
    {
        if (WindowState* s = FindWindowState(hwnd))
            NotifyParent(*s, EN_CHANGE);
    };
    if (state.style & ES_MULTILINE)
    {
        auto* edit = new Peer<QPlainTextEdit>(state.hwnd, parentWidget);
        edit->setReadOnly(state.style & ES_READONLY);
        edit->setPlainText(QString::fromUtf8(state.text.GetString()));
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, notify);
        return edit;
    }
    auto* edit = new Peer<QLineEdit>(state.hwnd, parentWidget);
    edit->setReadOnly(state.style & ES_READONLY);
    edit->setText(QString::fromUtf8(state.text.GetString()));
    Qt::Alignment alignment = (state.style & ES_CENTER)  ? Qt::AlignHCenter
                              : (state.style & ES_RIGHT) ? Qt::AlignRight
                                                         : Qt::AlignLeft;
    edit->setAlignment(alignment | Qt::AlignVCenter);
    if (state.style & ES_NUMBER)
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    QObject::connect(edit, &QLineEdit::textChanged, edit, notify);
    return edit;
}

// The system's scroll bars do not move by themselves: each action of the user
// goes to the parent, which sets the position.
QWidget* CreateScrollBarPeer(WindowState& state, QWidget* parentWidget)
{
    auto* bar = new Peer<QScrollBar>(state.hwnd, parentWidget);
    bar->setOrientation((state.style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal);
    HWND hwnd = state.hwnd;
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar,
                     [bar, hwnd](int action)
                     {
                         UINT code = SB_ENDSCROLL;
                         switch (action)
                         {
                         case QAbstractSlider::SliderSingleStepAdd:
                             code = SB_LINEDOWN;
                             break;
                         case QAbstractSlider::SliderSingleStepSub:
                             code = SB_LINEUP;
                             break;
                         case QAbstractSlider::SliderPageStepAdd:
                             code = SB_PAGEDOWN;
                             break;
                         case QAbstractSlider::SliderPageStepSub:
                             code = SB_PAGEUP;
                             break;
                         case QAbstractSlider::SliderToMinimum:
                             code = SB_TOP;
                             break;
                         case QAbstractSlider::SliderToMaximum:
                             code = SB_BOTTOM;
                             break;
                         case QAbstractSlider::SliderMove:
                             code = SB_THUMBTRACK;
                             break;
                         default:
                             return;
                         }
                         int track = bar->sliderPosition();
                         if (code != SB_THUMBTRACK)
                             bar->setSliderPosition(bar->value());
                         WindowState* s = FindWindowState(hwnd);
                         if (s && s->parent)
                             SendMessage(s->parent, (s->style & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL,
                                         MAKEWPARAM(static_cast<int>(code), track),
                                         reinterpret_cast<LPARAM>(hwnd));
                     });
    QObject::connect(bar, &QAbstractSlider::sliderReleased, bar,
                     [bar, hwnd]
                     {
                         WindowState* s = FindWindowState(hwnd);
                         if (s && s->parent)
                             SendMessage(
                                 s->parent, (s->style & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL,
                                 MAKEWPARAM(static_cast<int>(SB_THUMBPOSITION), bar->sliderPosition()),
                                 reinterpret_cast<LPARAM>(hwnd));
                     });
    bar->setTracking(false);
    return bar;
}

} // namespace

bool GetWidgetText(const WindowState& state, CString& text)
{
    QString value;
    if (auto* line = qobject_cast<QLineEdit*>(state.peer))
        value = line->text();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(state.peer))
        value = plain->toPlainText();
    else if (auto* combo = qobject_cast<QComboBox*>(state.peer))
        value = combo->currentText();
    else
        return false;
    text = CString(value.toUtf8().toStdString());
    return true;
}

bool SetWidgetText(WindowState& state, const CString& text)
{
    QString value = QString::fromUtf8(text.GetString());
    if (auto* line = qobject_cast<QLineEdit*>(state.peer))
        line->setText(value);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(state.peer))
        plain->setPlainText(value);
    else if (auto* combo = qobject_cast<QComboBox*>(state.peer); combo && combo->isEditable())
        combo->setEditText(value);
    else
        return false;
    return true;
}

void ApplyControlColors(WindowState& state)
{
    UINT message = state.kind == WindowKind::ListBox                                ? WM_CTLCOLORLISTBOX
                   : state.kind == WindowKind::Edit && !(state.style & ES_READONLY) ? WM_CTLCOLOREDIT
                   : state.kind == WindowKind::ComboBox                             ? WM_CTLCOLOREDIT
                                                                                    : WM_CTLCOLORSTATIC;
    if (state.kind == WindowKind::Progress)
        return;
    HDC dc = NewDeviceContext(DcKind::Client, state.hwnd, nullptr);
    HBRUSH brush = RequestControlColor(state, dc, message);
    COLORREF text = CDC::FromHandle(dc)->GetTextColor();
    DeleteDeviceContext(dc);
    QPalette palette = state.peer->palette();
    GdiObjectData data = GdiLookup(reinterpret_cast<HGDIOBJ>(brush));
    if (data.kind == GdiKind::Brush && data.brushStyle == BrushStyle::Solid)
        palette.setColor(QPalette::Base, ToQColor(data.color));
    palette.setColor(QPalette::Text, ToQColor(text));
    if (palette != state.peer->palette())
        state.peer->setPalette(palette);
}

QString TopLevelTitle(const WindowState& state, const QWidget* ownerWidget)
{
    // A dialog without a caption of its own goes by its owner's title, the
    // program's name.
    if (state.text.IsEmpty() && ownerWidget)
        return ownerWidget->window()->windowTitle();
    return QString::fromUtf8(state.text.GetString());
}

QWidget* CreatePeer(WindowState& state, QWidget* parentWidget)
{
    QWidget* peer = nullptr;
    switch (state.kind)
    {
    case WindowKind::ListBox:
    {
        auto* list = new Peer<QListWidget>(state.hwnd, parentWidget);
        // Scroll bars only where the style asks for them, and then only while needed.
        if (!(state.style & WS_HSCROLL))
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (!(state.style & WS_VSCROLL))
            list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        HWND hwnd = state.hwnd;
        // The user's choice notifies the parent; a choice made in code does not.
        QObject::connect(list, &QListWidget::currentRowChanged, list,
                         [hwnd]
                         {
                             WindowState* s = FindWindowState(hwnd);
                             if (s && (s->style & LBS_NOTIFY) && s->keyboardInput)
                                 NotifyParent(*s, LBN_SELCHANGE);
                         });
        QObject::connect(list, &QListWidget::pressed, list,
                         [hwnd]
                         {
                             WindowState* s = FindWindowState(hwnd);
                             if (s && (s->style & LBS_NOTIFY))
                                 NotifyParent(*s, LBN_SELCHANGE);
                         });
        peer = list;
        break;
    }
    case WindowKind::Progress:
    {
        auto* bar = new Peer<QProgressBar>(state.hwnd, parentWidget);
        bar->setTextVisible(false);
        bar->setRange(0, 100);
        bar->setValue(0);
        peer = bar;
        break;
    }
    case WindowKind::Edit:
        peer = CreateEditPeer(state, parentWidget);
        break;
    case WindowKind::ComboBox:
    {
        auto* combo = new ComboPeer(state.hwnd, parentWidget);
        combo->setEditable((state.style & 0x3) == CBS_DROPDOWN || (state.style & 0x3) == CBS_SIMPLE);
        HWND hwnd = state.hwnd;
        // Only the user's choice notifies.
        QObject::connect(combo, &QComboBox::activated, combo,
                         [hwnd]
                         {
                             if (WindowState* s = FindWindowState(hwnd))
                                 NotifyParent(*s, CBN_SELCHANGE);
                         });
        peer = combo;
        break;
    }
    case WindowKind::ScrollBar:
        peer = CreateScrollBarPeer(state, parentWidget);
        break;
    case WindowKind::Plain:
    case WindowKind::Dialog:
    case WindowKind::Static:
    case WindowKind::Button:
    case WindowKind::UpDown:
    case WindowKind::ListView:
    case WindowKind::Header:
        peer = new Peer<QWidget>(state.hwnd, parentWidget);
        break;
    }
    if (!state.IsChild())
    {
        // A window with an owner is a dialog of the owner's window: the window
        // manager keeps it above that window, lists it with it rather than on
        // its own and offers no minimising.
        Qt::WindowFlags flags = parentWidget ? Qt::Dialog : Qt::Window;
        if ((state.style & WS_CAPTION) != WS_CAPTION)
            flags |= Qt::FramelessWindowHint;
        peer->setWindowFlags(flags);
        peer->setWindowTitle(TopLevelTitle(state, parentWidget));
    }
    peer->setMouseTracking(true);
    // Tab stops where the style asks for them; a control that takes the
    // keyboard otherwise gets the focus by a click only.
    if (state.kind == WindowKind::ListView || (state.style & WS_TABSTOP))
        peer->setFocusPolicy(Qt::StrongFocus);
    else if (state.kind == WindowKind::Button || (peer->focusPolicy() & Qt::TabFocus))
        peer->setFocusPolicy(Qt::ClickFocus);
    peer->setFont(FontFromHandle(state.font));
    return peer;
}

void RequestCursor(WindowState& state, QWidget* widget, UINT mouseMessage)
{
    g_cursorTarget = widget;
    DispatchToWindow(state.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(state.hwnd),
                     MAKELPARAM(HTCLIENT, mouseMessage));
}

HCURSOR LoadStandardCursor(UINT id)
{
    return reinterpret_cast<HCURSOR>(static_cast<uintptr_t>(id));
}

HCURSOR SetCursor(HCURSOR cursor)
{
    HCURSOR previous = std::exchange(g_cursor, cursor);
    if (g_cursorTarget)
        g_cursorTarget->setCursor(CursorShape(cursor));
    return previous;
}

HCURSOR GetCursor()
{
    return g_cursor;
}

HWND WindowOfWidget(QWidget* widget)
{
    PeerMark* peer = OwningPeer(widget);
    return peer ? peer->Handle() : nullptr;
}

HWND FocusedWindow()
{
    PeerMark* peer = OwningPeer(QApplication::focusWidget());
    return peer ? peer->Handle() : nullptr;
}

void ArmWindowMove(WindowState& state)
{
    QWidget& window = *state.peer->window();
    if (!g_mouseEvent || !g_mouseWidget)
        return ArmWindowMove(window, QCursor::pos(), window.pos());
    // The press being handled gives the point a drag is measured from, and
    // where the window is: the window manager may have placed it elsewhere
    // than the program last asked, without telling.
    const QPoint pressedAt = g_mouseEvent->globalPosition().toPoint();
    const QPoint widgetAt = pressedAt - g_mouseEvent->position().toPoint();
    ArmWindowMove(window, pressedAt, widgetAt - g_mouseWidget->mapTo(&window, QPoint(0, 0)));
}

QImage GrabClientPixels(HWND hwnd)
{
    WindowState* state = FindWindowState(hwnd);
    if (!state)
        return QImage();
    QWidget* widget = state->peer;
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QWidget* parent = widget->parentWidget();
    bool painting = std::find(g_painting.begin(), g_painting.end(), widget) != g_painting.end();
    if (painting && parent)
    {
        // The window has not drawn itself yet: what shows is its parent and the
        // siblings beneath it.
        QPoint offset = -widget->pos();
        parent->render(&image, offset, QRegion(widget->geometry()), QWidget::DrawWindowBackground);
        for (QObject* child : parent->children())
        {
            auto* sibling = qobject_cast<QWidget*>(child);
            if (sibling == widget)
                break;
            if (sibling && sibling->isVisible() && sibling->geometry().intersects(widget->geometry()))
                sibling->render(&image, sibling->pos() - widget->pos(), QRegion(),
                                QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
    }
    else if (!painting)
        widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    state = FindWindowState(hwnd);
    if (!state)
        return QImage();
    int frame = state->FrameWidth();
    return image.copy(frame, frame, widget->width() - 2 * frame, widget->height() - 2 * frame);
}

void RetireWidget(QWidget* widget)
{
    if (!widget)
        return;
    widget->hide();
    widget->setParent(nullptr);
    g_retired.emplace_back(widget);
}

void CollectDestroyedWidgets()
{
    auto busy = [](QWidget* widget)
    {
        return std::any_of(g_eventStack.begin(), g_eventStack.end(),
                           [widget](QWidget* running)
                           { return running == widget || widget->isAncestorOf(running); });
    };
    std::vector<QPointer<QWidget>> keep;
    std::vector<QWidget*> doomed;
    for (auto& widget : g_retired)
    {
        if (!widget)
            continue;
        if (busy(widget))
            keep.push_back(widget);
        else
            doomed.push_back(widget);
    }
    g_retired = std::move(keep);
    for (QWidget* widget : doomed)
        delete widget;
}

QObject* MakeInputFilter()
{
    return new InputFilter();
}
