#include "platform/ui/WindowMove.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

namespace
{
// Watches the application's mouse input while a move is armed.
class PointerMove : public QObject
{
public:
    void Arm(QWidget& window, const QPoint& pressedAt)
    {
        m_window = &window;
        m_pressedAt = pressedAt;
        m_windowAt = window.pos();
        m_moving = false;
        qGuiApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            Disarm();
        if (event->type() != QEvent::MouseMove)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_window || !(mouse->buttons() & Qt::LeftButton))
        {
            Disarm();
            return false;
        }
        const QPoint moved = mouse->globalPosition().toPoint() - m_pressedAt;
        if (!m_moving && moved.manhattanLength() < QGuiApplication::styleHints()->startDragDistance())
            return false;
        m_moving = true;
        // Where the program cannot place its windows, the compositor moves it.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        {
            if (QWindow* handle = m_window->windowHandle())
                handle->startSystemMove();
            Disarm();
            return false;
        }
        m_window->move(m_windowAt + moved);
        return false;
    }

private:
    void Disarm()
    {
        m_window.clear();
        qGuiApp->removeEventFilter(this);
    }

    QPointer<QWidget> m_window;
    QPoint m_pressedAt; // the pointer at the press, on the screen
    QPoint m_windowAt;  // the window's position then
    bool m_moving = false;
};
} // namespace

void ArmWindowMove(QWidget& window, const QPoint& pressedAt)
{
    static auto* move = new PointerMove();
    move->Arm(window, pressedAt);
}
