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

// The work area of the screen the pointer is on; empty if there is none.
QRect WorkArea(const QWidget& window, const QPoint& pointer)
{
    QScreen* screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = window.screen();
    return screen ? screen->availableGeometry() : QRect();
}

// Whether the window manager is to move the window: where the program cannot
// place its windows (a Wayland compositor), and for a window larger than the
// work area, which some window managers keep where they put it, whatever the
// program asks, while the user moves it through them freely.
bool MovedByWindowManager(const QWidget& window, const QRect& area)
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
           (area.isValid() && (window.width() > area.width() || window.height() > area.height()));
}

// Where a window asked to go to wanted shows its top band on the work area.
QPoint KeptOnWorkArea(const QWidget& window, const QPoint& wanted, const QRect& area)
{
    if (!area.isValid())
        return wanted;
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
        const QRect area = WorkArea(*m_window, mouse->globalPosition().toPoint());
        QWindow* handle = m_window->windowHandle();
        if (MovedByWindowManager(*m_window, area) && handle && handle->startSystemMove())
        {
            Disarm();
            return false;
        }
        m_window->move(KeptOnWorkArea(*m_window, m_windowAt + moved, area));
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
