// Posted messages, window timers and the loops that deliver them.
#include "platform/ui/MessageLoop.h"

#include "platform/core/Clock.h"
#include "platform/core/WindowThread.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/WindowCore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <vector>

namespace
{
const QEvent::Type kPostedMessage = static_cast<QEvent::Type>(QEvent::User + 0x51);
// The shortest timer interval, as on the system the program comes from.
constexpr DWORD kMinimumElapse = 10;

class PostedMessageEvent : public QEvent
{
public:
    explicit PostedMessageEvent(const MSG& msg) : QEvent(kPostedMessage), m_msg(msg) {}
    const MSG& Message() const { return m_msg; }

private:
    MSG m_msg;
};

std::atomic<int> g_pendingPosted{0};

class Dispatcher : public QObject
{
protected:
    bool event(QEvent* event) override
    {
        if (event->type() != kPostedMessage)
            return QObject::event(event);
        --g_pendingPosted;
        DeliverQueuedMessage(static_cast<PostedMessageEvent*>(event)->Message());
        return true;
    }
};

std::atomic<Dispatcher*> g_dispatcher{nullptr};
QThread* g_uiThread = nullptr;

struct Timer
{
    HWND hwnd;
    UINT_PTR id;
    DWORD elapse;
    DWORD due;
    uint64_t serial;
};

std::vector<Timer>& Timers()
{
    static auto* timers = new std::vector<Timer>();
    return *timers;
}
uint64_t g_timerSerial = 0;
QTimer* g_wake = nullptr;

// Milliseconds until the timer is due (negative when overdue); tick counts wrap.
int32_t UntilDue(const Timer& timer, DWORD now)
{
    return static_cast<int32_t>(timer.due - now);
}

std::vector<Timer>::iterator FindTimer(HWND hwnd, UINT_PTR id)
{
    return std::find_if(Timers().begin(), Timers().end(),
                        [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
}

// With the real clock a Qt timer wakes the loop when the next timer is due;
// with a fake clock time moves only when a test moves it, and the loops look
// for due timers each time round.
void RescheduleWake()
{
    if (!g_wake)
        return;
    if (Timers().empty())
    {
        g_wake->stop();
        return;
    }
    DWORD now = GetTickCount();
    int32_t soonest = INT32_MAX;
    for (const Timer& timer : Timers())
        soonest = std::min(soonest, UntilDue(timer, now));
    if (soonest <= 0)
        g_wake->start(0);
    else if (!CurrentClock().IsFake())
        g_wake->start(soonest);
    else
        g_wake->stop();
}
} // namespace

void EnsureUiApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "devicemanager";
    static char* argv[] = {name, nullptr};
    auto* application = new QApplication(argc, argv);
    application->setQuitOnLastWindowClosed(false);
    application->installEventFilter(MakeInputFilter());
    g_uiThread = QThread::currentThread();
    g_dispatcher = new Dispatcher();
    g_wake = new QTimer();
    g_wake->setSingleShot(true);
    g_wake->setTimerType(Qt::PreciseTimer);
    QObject::connect(g_wake, &QTimer::timeout, [] { FireDueTimers(); });
    SetWindowThread(std::this_thread::get_id());
}

void InitUiApplication()
{
    EnsureUiApplication();
}

bool OnUiThread()
{
    return !g_uiThread || QThread::currentThread() == g_uiThread;
}

bool IsOffscreenDisplay()
{
    EnsureUiApplication();
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Dispatcher* dispatcher = g_dispatcher.load();
    if (!hwnd || !dispatcher)
        return FALSE;
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = GetTickCount();
    ++g_pendingPosted;
    QCoreApplication::postEvent(dispatcher, new PostedMessageEvent(msg));
    return TRUE;
}

void RunOnUiThread(std::function<void()> work)
{
    if (Dispatcher* dispatcher = g_dispatcher.load())
        QMetaObject::invokeMethod(dispatcher, std::move(work), Qt::QueuedConnection);
}

void RunOnUiThreadAndWait(const std::function<void()>& work)
{
    if (OnUiThread())
        return work();
    if (Dispatcher* dispatcher = g_dispatcher.load())
        QMetaObject::invokeMethod(dispatcher, work, Qt::BlockingQueuedConnection);
}

void ArmTimer(HWND hwnd, UINT_PTR id, UINT elapse)
{
    DWORD interval = std::max<DWORD>(elapse, kMinimumElapse);
    Timer timer{hwnd, id, interval, GetTickCount() + interval, ++g_timerSerial};
    auto it = FindTimer(hwnd, id);
    if (it != Timers().end())
        *it = timer;
    else
        Timers().push_back(timer);
    RescheduleWake();
}

bool RemoveTimer(HWND hwnd, UINT_PTR id)
{
    auto it = FindTimer(hwnd, id);
    if (it == Timers().end())
        return false;
    Timers().erase(it);
    RescheduleWake();
    return true;
}

void RemoveWindowTimers(HWND hwnd)
{
    std::erase_if(Timers(), [hwnd](const Timer& t) { return t.hwnd == hwnd; });
    RescheduleWake();
}

bool AnyTimerDue()
{
    DWORD now = GetTickCount();
    return std::any_of(Timers().begin(), Timers().end(),
                       [now](const Timer& t) { return UntilDue(t, now) <= 0; });
}

bool FireDueTimers()
{
    if (!OnUiThread())
        return false;
    DWORD now = GetTickCount();
    std::vector<Timer> due;
    for (const Timer& timer : Timers())
        if (UntilDue(timer, now) <= 0)
            due.push_back(timer);
    std::stable_sort(due.begin(), due.end(),
                     [now](const Timer& a, const Timer& b) {
                         return UntilDue(a, now) != UntilDue(b, now) ? UntilDue(a, now) < UntilDue(b, now)
                                                                     : a.serial < b.serial;
                     });
    bool fired = false;
    for (const Timer& chosen : due)
    {
        // An earlier handler may have killed or re-armed this timer.
        auto it = FindTimer(chosen.hwnd, chosen.id);
        if (it == Timers().end() || it->serial != chosen.serial)
            continue;
        it->due = now + it->elapse;
        fired = true;
        MSG msg;
        msg.hwnd = chosen.hwnd;
        msg.message = WM_TIMER;
        msg.wParam = chosen.id;
        msg.time = now;
        DeliverQueuedMessage(msg);
    }
    RescheduleWake();
    return fired;
}

void RunModalLoop(HWND hwnd, const std::function<bool()>& ended)
{
    PushModal(hwnd);
    while (!ended() && FindWindowState(hwnd))
    {
        bool fired = FireDueTimers();
        CollectDestroyedWidgets();
        if (ended() || !FindWindowState(hwnd))
            break;
        bool more = fired || AnyTimerDue() || g_pendingPosted > 0;
        QCoreApplication::processEvents(more ? QEventLoop::AllEvents : QEventLoop::WaitForMoreEvents);
    }
    PopModal(hwnd);
}

void PumpMessages()
{
    EnsureUiApplication();
    for (int round = 0; round < 10000; ++round)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        bool fired = FireDueTimers();
        if (round > 0 && !fired && g_pendingPosted == 0)
            break;
    }
    CollectDestroyedWidgets();
}

bool PumpMessagesWhileWorkersEnd(const std::function<bool()>& condition, DWORD realLimitMs)
{
    EnsureUiApplication();
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition())
    {
        if (elapsed.elapsed() >= realLimitMs)
            return false;
        PumpMessages();
        QThread::msleep(1);
    }
    return true;
}

bool PumpMessagesUntil(const std::function<bool()>& condition, DWORD timeLimitMs)
{
    EnsureUiApplication();
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition())
    {
        if (CurrentClock().IsFake())
        {
            PumpMessages();
            return condition();
        }
        if (elapsed.elapsed() >= timeLimitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(2);
        FireDueTimers();
        CollectDestroyedWidgets();
    }
    return true;
}
