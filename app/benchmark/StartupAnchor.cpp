// The start-up benchmark's anchor, linked with Qt alone: a window of the main
// window's size with a text label, shown and painted, then the same figures
// as startup_benchmark's children print (wall time since main, CPU time and
// peak memory of the process) on one line.
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    const auto start = std::chrono::steady_clock::now();
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Welcome"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(730, 486);
    window.show();
    // Once the window has been exposed and painted.
    QTimer::singleShot(
        0, &window,
        [&]
        {
            window.repaint();
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            double wallMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
            std::printf("%.3f %.3f %ld\n", wallMs, cpuMs, usage.ru_maxrss);
            std::fflush(stdout);
            application.quit();
        });
    return application.exec();
}
