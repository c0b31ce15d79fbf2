#include "platform/ui/InputInjection.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/WindowCore.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

namespace
{
quint64 g_stamp = 1;

QWidget* WidgetAt(CWnd* wnd, CPoint point, QPoint& global)
{
    WindowState* state = wnd ? FindWindowState(wnd->m_hWnd) : nullptr;
    if (!state)
        return nullptr;
    int frame = state->FrameWidth();
    global = state->peer->mapToGlobal(QPoint(point.x + frame, point.y + frame));
    QWidget* top = state->peer->window();
    QWidget* hit = top->childAt(top->mapFromGlobal(global));
    return hit ? hit : top;
}

void SendMouse(CWnd* wnd, CPoint point, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QPoint global;
    QWidget* target = WidgetAt(wnd, point, global);
    if (!target)
        return;
    QMouseEvent event(type, QPointF(target->mapFromGlobal(global)), QPointF(global), button, buttons,
                      Qt::NoModifier);
    event.setTimestamp(++g_stamp);
    QApplication::sendEvent(target, &event);
}

Qt::Key QtKey(UINT vk)
{
    if (vk >= 'A' && vk <= 'Z')
        return static_cast<Qt::Key>(Qt::Key_A + static_cast<int>(vk - 'A'));
    if (vk >= '0' && vk <= '9')
        return static_cast<Qt::Key>(Qt::Key_0 + static_cast<int>(vk - '0'));
    switch (vk)
    {
    case VK_RETURN:
        return Qt::Key_Return;
    case VK_ESCAPE:
        return Qt::Key_Escape;
    case VK_TAB:
        return Qt::Key_Tab;
    case VK_SPACE:
        return Qt::Key_Space;
    case VK_LEFT:
        return Qt::Key_Left;
    case VK_RIGHT:
        return Qt::Key_Right;
    case VK_UP:
        return Qt::Key_Up;
    case VK_DOWN:
        return Qt::Key_Down;
    case VK_F4:
        return Qt::Key_F4;
    case VK_F10:
        return Qt::Key_F10;
    case VK_APPS:
        return Qt::Key_Menu;
    case VK_PRIOR:
        return Qt::Key_PageUp;
    case VK_NEXT:
        return Qt::Key_PageDown;
    case VK_HOME:
        return Qt::Key_Home;
    case VK_END:
        return Qt::Key_End;
    default:
        return Qt::Key_unknown;
    }
}
} // namespace

void InjectMouseButton(CWnd* wnd, CPoint point, bool down, bool rightButton)
{
    Qt::MouseButton button = rightButton ? Qt::RightButton : Qt::LeftButton;
    SendMouse(wnd, point, down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, button,
              down ? Qt::MouseButtons(button) : Qt::MouseButtons(Qt::NoButton));
}

void InjectMouseMove(CWnd* wnd, CPoint point)
{
    SendMouse(wnd, point, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
}

void InjectMouseRest(CWnd* wnd, CPoint point)
{
    QPoint global;
    QWidget* target = WidgetAt(wnd, point, global);
    if (!target)
        return;
    QHelpEvent event(QEvent::ToolTip, target->mapFromGlobal(global), global);
    QApplication::sendEvent(target, &event);
}

void InjectClick(CWnd* wnd, CPoint point)
{
    InjectMouseButton(wnd, point, true);
    InjectMouseButton(wnd, point, false);
}

void InjectKey(CWnd* wnd, UINT virtualKey, bool shift)
{
    HWND hwnd = wnd ? wnd->m_hWnd : nullptr;
    WindowState* state = FindWindowState(hwnd);
    if (state)
        InjectKeyInto(state->peer->window(), virtualKey, shift, state->peer);
}

void InjectKeyInto(QWidget* window, UINT virtualKey, bool shift, QWidget* unfocusedTarget)
{
    QPointer<QWidget> top(window);
    QPointer<QWidget> fallback(unfocusedTarget ? unfocusedTarget : window);
    QString text;
    if (virtualKey == VK_SPACE || (virtualKey >= '0' && virtualKey <= '9'))
        text = QChar(static_cast<char16_t>(virtualKey));
    else if (virtualKey >= 'A' && virtualKey <= 'Z')
        text = QChar(static_cast<char16_t>(virtualKey - 'A' + 'a'));
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
    {
        // The release goes where the focus is then: the press may have moved
        // it, or closed the window.
        QWidget* focus = top ? top->focusWidget() : QApplication::focusWidget();
        QWidget* target = focus ? focus : fallback.data();
        if (!target)
            return;
        QKeyEvent event(type, QtKey(virtualKey), shift ? Qt::ShiftModifier : Qt::NoModifier,
                        type == QEvent::KeyPress ? text : QString());
        event.setTimestamp(++g_stamp);
        QApplication::sendEvent(target, &event);
    }
}

void InjectMouseWheel(CWnd* wnd, CPoint point, int delta)
{
    QPoint global;
    QWidget* target = WidgetAt(wnd, point, global);
    if (!target)
        return;
    QWheelEvent event(QPointF(target->mapFromGlobal(global)), QPointF(global), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    event.setTimestamp(++g_stamp);
    QApplication::sendEvent(target, &event);
}

void InjectWindowSystemClose(CWnd* wnd)
{
    WindowState* state = wnd ? FindWindowState(wnd->m_hWnd) : nullptr;
    if (state)
        QCoreApplication::postEvent(state->peer->window(), new QCloseEvent());
}
