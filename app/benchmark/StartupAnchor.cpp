// The start-up benchmark's anchor, linked with Qt alone: a window of the main
// window's size with a text label, shown and painted, then the same figures
// as startup_benchmark's children print (wall time since main, CPU time and
// peak memory of the process) on one line.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

namespace
{
using Clock = std::chrono::steady_clock;

// The label, which reports once its first paint (and with it the text's
// font and layout) is done and ends the program.
class Label : public QLabel
{
public:
    Label(const QString& text, Clock::time_point start) : QLabel(text), m_start(start) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (m_reported)
            return;
        m_reported = true;
        QTimer::singleShot(0, this, [this] { Report(); });
    }

private:
    void Report()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        double wallMs = std::chrono::duration<double, std::milli>(Clock::now() - m_start).count();
        double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
        std::printf("%.3f %.3f %ld\n", wallMs, cpuMs, usage.ru_maxrss);
        std::fflush(stdout);
        QApplication::quit();
    }

    Clock::time_point m_start;
    bool m_reported = false;
};
} // namespace

int main(int argc, char** argv)
{
    const auto start = Clock::now();
    QApplication application(argc, argv);
    Label window(QStringLiteral("Welcome"), start);
    window.setAlignment(Qt::AlignCenter);
    window.resize(730, 486);
    window.show();
    return application.exec();
}
