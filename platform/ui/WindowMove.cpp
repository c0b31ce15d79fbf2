#include "platform/ui/WindowMove.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace
{
// The band at a window's top that a caption would take: the part a drag
// keeps on the screen's work area, so that the window can always be taken
// again and its buttons there reached.
constexpr int TOP_BAND_HEIGHT = 40;

// The allowed range for one coordinate of the band: wholly inside the work
// area where it fits, covering it where it is larger.
int KeepWithin(int at, int length, int areaStart, int areaLength)
{
    const int last = areaStart + areaLength - length;
    return std::clamp(at, std::min(areaStart, last), std::max(areaStart, last));
}

// Where a window asked to go to wanted shows its top band on the work area
// of the screen the pointer is on.
QPoint KeptOnWorkArea(const QWidget& window, const QPoint& wanted, const QPoint& pointer)
{
    QScreen* screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = window.screen();
    if (!screen)
        return wanted;
    const QRect area = screen->availableGeometry();
    const int band = std::min(TOP_BAND_HEIGHT, window.height());
    return QPoint(KeepWithin(wanted.x(), window.width(), area.x(), area.width()),
                  KeepWithin(wanted.y(), band, area.y(), area.height()));
}

// Watches the application's mouse input while a move is armed.
class PointerMove : public QObject
{
public:
    void Arm(QWidget& window, const QPoint& pressedAt, const QPoint& windowAt)
    {
        m_window = &window;
        m_pressedAt = pressedAt;
        m_windowAt = windowAt;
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
        m_window->move(KeptOnWorkArea(*m_window, m_windowAt + moved, mouse->globalPosition().toPoint()));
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

void ArmWindowMove(QWidget& window, const QPoint& pressedAt, const QPoint& windowAt)
{
    static auto* move = new PointerMove();
    move->Arm(window, pressedAt, windowAt);
}
