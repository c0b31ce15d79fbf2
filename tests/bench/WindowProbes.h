// What the window's thread does for the user while a road runs, on the real
// clock and a real X server: a 1 ms Qt timer (the heartbeat) that also asks a
// small probe window to repaint, so the longest gaps between heartbeats and
// between paints show how long the thread handled nothing; and a probe thread
// that every 200 ms sends, through the X server as the user's own input
// travels (XTest), a click on the probe window and a key, and asks the window
// manager to close a window of the program. Each is matched with its arrival
// at the program: the longest wait, and how many never arrived or arrived twice.
#pragma once

#include "platform/ui/CWnd.h"
#include "platform/ui/XServerInput.h"
#include "tests/bench/StallSampler.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

class WindowProbes : public QWidget
{
public:
    using Clock = std::chrono::steady_clock;

    // One kind of input: when each was sent, and what came of it.
    struct Kind
    {
        std::deque<Clock::time_point> pending;
        int sent = 0;
        int arrived = 0;
        int doubled = 0;
        Clock::duration longestWait{};
    };

    WindowProbes() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    {
        setGeometry(0, 0, 40, 40);
        show();
        m_heartbeat.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_heartbeat, &QTimer::timeout,
                         [this]
                         {
                             Note(m_lastBeat, m_longestBeatGap);
                             if (m_sampler)
                                 m_sampler->Beat();
                             update();
                         });
        qApp->installEventFilter(this);
    }
    ~WindowProbes() override
    {
        Stop();
        qApp->removeEventFilter(this);
    }

    bool XServerReached() const { return m_input.IsOpen(); }

    // Starts a measurement: gaps and waits from now on; the window manager's
    // closes go to the given window.
    void Start(CWnd* closeTarget)
    {
        m_clickAt = {static_cast<uint32_t>(winId()), mapToGlobal(rect().center()).x(),
                     mapToGlobal(rect().center()).y()};
        m_closeAt = XServerTargetOf(closeTarget, CPoint(5, 5));
        m_longestBeatGap = m_longestPaintGap = Clock::duration::zero();
        m_lastBeat = m_lastPaint = Clock::now();
        for (Kind* kind : {&m_clicks, &m_keys, &m_closes})
            *kind = Kind();
        m_heartbeat.start(1);
        m_sampler = std::make_unique<StallSampler>();
        m_stop = false;
        m_sender = std::thread([this] { SendInput(); });
    }
    // Ends it once every input sent has arrived, or 5 s after the last was sent.
    void Stop()
    {
        if (!m_sender.joinable())
            return;
        {
            // The sender waits on this, not in a plain sleep, so the join
            // does not hold the window's thread for the rest of its 200 ms.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_stopped.notify_all();
        m_sender.join();
        const auto until = Clock::now() + std::chrono::seconds(5);
        while (Pending() && Clock::now() < until)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        m_heartbeat.stop();
        m_sampler.reset();
    }
    // The close probe tells that a close reached it.
    void CloseArrived() { Arrived(m_closes); }

    static double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
    double LongestBeatGapMs() const { return Ms(m_longestBeatGap); }
    double LongestPaintGapMs() const { return Ms(m_longestPaintGap); }
    Kind Clicks() { return Copy(m_clicks); }
    Kind Keys() { return Copy(m_keys); }
    Kind Closes() { return Copy(m_closes); }

protected:
    void paintEvent(QPaintEvent*) override { Note(m_lastPaint, m_longestPaintGap); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress && watched == static_cast<QObject*>(windowHandle()))
            Arrived(m_clicks);
        else if (event->type() == QEvent::KeyPress &&
                 static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift && watched->isWindowType())
            Arrived(m_keys);
        return false;
    }

private:
    static void Note(Clock::time_point& last, Clock::duration& longest)
    {
        const Clock::time_point now = Clock::now();
        longest = std::max(longest, now - last);
        last = now;
    }
    void Sent(Kind& kind)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        kind.pending.push_back(Clock::now());
        ++kind.sent;
    }
    void Arrived(Kind& kind)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (kind.pending.empty())
        {
            ++kind.doubled;
            return;
        }
        kind.longestWait = std::max(kind.longestWait, Clock::now() - kind.pending.front());
        kind.pending.pop_front();
        ++kind.arrived;
    }
    bool Pending()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return !m_clicks.pending.empty() || !m_keys.pending.empty() || !m_closes.pending.empty();
    }
    Kind Copy(const Kind& kind)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return kind;
    }
    void SendInput()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stop)
        {
            lock.unlock();
            Sent(m_clicks);
            m_input.Click(m_clickAt);
            Sent(m_keys);
            m_input.ShiftKey();
            if (m_closeAt.topWindow)
            {
                Sent(m_closes);
                m_input.AskWindowManagerToClose(m_closeAt);
            }
            lock.lock();
            m_stopped.wait_for(lock, std::chrono::milliseconds(200), [this] { return m_stop.load(); });
        }
    }

    XServerInput m_input;
    XServerTarget m_clickAt, m_closeAt;
    QTimer m_heartbeat;
    std::unique_ptr<StallSampler> m_sampler;
    Clock::time_point m_lastBeat, m_lastPaint;
    Clock::duration m_longestBeatGap{}, m_longestPaintGap{};
    std::mutex m_mutex;
    Kind m_clicks, m_keys, m_closes;
    std::atomic<bool> m_stop{false};
    std::condition_variable m_stopped;
    std::thread m_sender;
};
