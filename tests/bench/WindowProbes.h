// What the window's thread does for the user while a road runs, on the real
// clock: a 1 ms Qt timer (the heartbeat) that also asks a small probe window
// to repaint, so the longest gaps between heartbeats and between paints show
// how long the thread handled nothing; and a probe thread that hands a key
// press to Qt's window-system queue every 5 ms, as the window system hands
// the user's keys, numbered so that their order on arrival can be checked.
// The program holds input during a device wait and gives it after, in order:
// the longest input wait is about the longest device wait.
#pragma once

#include <qpa/qwindowsysteminterface.h>

#include <QCoreApplication>
#include <QInputDevice>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

class WindowProbes : public QWidget
{
public:
    using Clock = std::chrono::steady_clock;

    WindowProbes() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    {
        setGeometry(0, 0, 16, 16);
        setFocusPolicy(Qt::StrongFocus);
        show();
        // The keyboard the keys come from, made here on the window's thread
        // rather than by the first key on the probe thread.
        QInputDevice::primaryKeyboard();
        m_heartbeat.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_heartbeat, &QTimer::timeout,
                         [this]
                         {
                             Note(m_lastBeat, m_longestBeatGap);
                             update();
                         });
    }
    ~WindowProbes() override { Stop(); }

    // Starts a measurement: gaps and waits from now on.
    void Start()
    {
        m_longestBeatGap = m_longestPaintGap = m_longestInputWait = Clock::duration::zero();
        m_lastBeat = m_lastPaint = Clock::now();
        m_sent = m_received = 0;
        m_outOfOrder = 0;
        m_heartbeat.start(1);
        m_stop = false;
        m_sender = std::thread([this] { SendKeys(); });
    }
    // Ends it once every key sent has arrived (or 120 s have passed).
    void Stop()
    {
        if (!m_sender.joinable())
            return;
        m_stop = true;
        m_sender.join();
        const auto until = Clock::now() + std::chrono::seconds(120);
        while (m_received < m_sent && Clock::now() < until)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        m_heartbeat.stop();
    }

    static double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
    double LongestBeatGapMs() const { return Ms(m_longestBeatGap); }
    double LongestPaintGapMs() const { return Ms(m_longestPaintGap); }
    double LongestInputWaitMs() const { return Ms(m_longestInputWait); }
    int KeysSent() const { return m_sent; }
    int KeysReceived() const { return m_received; }
    int KeysOutOfOrder() const { return m_outOfOrder; }

protected:
    void paintEvent(QPaintEvent*) override { Note(m_lastPaint, m_longestPaintGap); }
    void keyPressEvent(QKeyEvent* event) override
    {
        const int number = static_cast<int>(event->nativeScanCode());
        Clock::time_point sentAt;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_sentAt.empty())
                return;
            sentAt = m_sentAt.front();
            m_sentAt.pop_front();
        }
        if (number != m_received + 1)
            ++m_outOfOrder;
        ++m_received;
        m_longestInputWait = std::max(m_longestInputWait, Clock::now() - sentAt);
    }
    void keyReleaseEvent(QKeyEvent*) override {}

private:
    static void Note(Clock::time_point& last, Clock::duration& longest)
    {
        const Clock::time_point now = Clock::now();
        longest = std::max(longest, now - last);
        last = now;
    }
    void SendKeys()
    {
        QWindow* window = windowHandle();
        while (!m_stop)
        {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_sentAt.push_back(Clock::now());
            }
            const int number = ++m_sent;
            QWindowSystemInterface::handleExtendedKeyEvent(
                window, QEvent::KeyPress, Qt::Key_F20, Qt::NoModifier, static_cast<quint32>(number), 0, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    QTimer m_heartbeat;
    Clock::time_point m_lastBeat, m_lastPaint;
    Clock::duration m_longestBeatGap{}, m_longestPaintGap{}, m_longestInputWait{};
    std::atomic<int> m_sent{0};
    int m_received = 0;
    int m_outOfOrder = 0;
    std::mutex m_mutex;
    std::deque<Clock::time_point> m_sentAt;
    std::atomic<bool> m_stop{false};
    std::thread m_sender;
};
