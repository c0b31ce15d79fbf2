// Start-up benchmark (not a test): time and CPU time until the main window
// shows its first page and the process's peak memory, next to an independent
// anchor: startup_anchor, a program linked with Qt alone that shows a window
// of the same size with a text label. Run: startup_benchmark main (the main
// window alone, in its own process, so that the peak memory is its own);
// without an argument, or with a number of rounds, it runs the anchor and the
// main window in turn as child processes (paired rounds) and prints the
// medians and the main window's figures against the anchor's.
// The CPU time leaves out the main window's timer waits by nature: a waiting
// process uses none.
#include "app/CUpdaterDlg.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/MessageMap.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

struct Figures
{
    double wallMs = 0;
    double cpuMs = 0;
    double peakKiB = 0;
};

Figures Measure(Clock::time_point start)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Figures figures;
    figures.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    figures.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                    (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    figures.peakKiB = static_cast<double>(usage.ru_maxrss);
    return figures;
}

// One line a parent reads back: wall time, CPU time, peak memory.
void Report(const Figures& figures)
{
    std::printf("%.3f %.3f %.0f\n", figures.wallMs, figures.cpuMs, figures.peakKiB);
    std::fflush(stdout);
}

// The main window as the program runs it, which reports once its first page
// is shown. It waits in its own modal loop, so that the figures hold no
// polling of the benchmark's.
class MeasuredUpdaterDlg : public CUpdaterDlg
{
public:
    static constexpr UINT_PTR kGiveUpTimer = 0xBE0C;

    explicit MeasuredUpdaterDlg(Clock::time_point start) : m_start(start) {}
    bool shown = false;

protected:
    void OnTimer(UINT_PTR id)
    {
        CUpdaterDlg::OnTimer(id);
        if (id == kGiveUpTimer)
            return EndDialog(IDCANCEL);
        if (Page() == PAGE_NONE || shown)
            return;
        shown = true;
        PumpMessages(); // the page's painting
        Report(Measure(m_start));
        EndDialog(IDOK);
    }

private:
    Clock::time_point m_start;
    DECLARE_MESSAGE_MAP()
};

// clang-format off
BEGIN_MESSAGE_MAP(MeasuredUpdaterDlg, CUpdaterDlg)
    ON_WM_TIMER()
END_MESSAGE_MAP()
// clang-format on

int RunMainWindow(Clock::time_point start)
{
    RegisterProgramResources();
    MeasuredUpdaterDlg dialog(start);
    SetModalHook([&](CDialog&) { dialog.SetTimer(MeasuredUpdaterDlg::kGiveUpTimer, 5000, nullptr); });
    dialog.DoModal();
    return dialog.shown ? 0 : 1;
}

// Runs the program with the argument in a child process and reads its figures.
bool RunChild(const char* program, const char* argument, Figures& figures)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    pid_t child = fork();
    if (child == 0)
    {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        char* args[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};
        execv(program, args);
        _exit(127);
    }
    close(pipeEnds[1]);
    FILE* output = fdopen(pipeEnds[0], "r");
    bool read =
        output && std::fscanf(output, "%lf %lf %lf", &figures.wallMs, &figures.cpuMs, &figures.peakKiB) == 3;
    if (output)
        std::fclose(output);
    else
        close(pipeEnds[0]);
    int status = 0;
    bool ended =
        child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return read && ended;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Figures MediansOf(const std::vector<Figures>& runs)
{
    std::vector<double> wall, cpu, peak;
    for (const Figures& run : runs)
    {
        wall.push_back(run.wallMs);
        cpu.push_back(run.cpuMs);
        peak.push_back(run.peakKiB);
    }
    Figures medians;
    medians.wallMs = Median(wall);
    medians.cpuMs = Median(cpu);
    medians.peakKiB = Median(peak);
    return medians;
}

void PrintLine(const char* what, const Figures& m)
{
    std::printf("%-12s first page shown after %7.1f ms, CPU time %7.1f ms, peak memory %7.0f KiB\n", what,
                m.wallMs, m.cpuMs, m.peakKiB);
}

int CompareWithAnchor(int rounds)
{
    std::vector<Figures> anchor, main;
    for (int round = 0; round < rounds; ++round)
    {
        Figures anchorFigures, mainFigures;
        if (!RunChild(STARTUP_ANCHOR_PATH, "", anchorFigures) ||
            !RunChild("/proc/self/exe", "main", mainFigures))
        {
            std::fprintf(stderr, "startup_benchmark: a run failed\n");
            return 1;
        }
        anchor.push_back(anchorFigures);
        main.push_back(mainFigures);
    }
    Figures a = MediansOf(anchor), m = MediansOf(main);
    std::printf("medians of %d paired rounds\n", rounds);
    PrintLine("label window", a);
    PrintLine("main window", m);
    std::printf("main / label window  CPU time %.2fx, peak memory %.2fx\n", m.cpuMs / a.cpuMs,
                m.peakKiB / a.peakKiB);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    Clock::time_point start = Clock::now();
    if (argc > 1 && std::strcmp(argv[1], "main") == 0)
        return RunMainWindow(start);
    int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    return CompareWithAnchor(std::max(rounds, 1));
}
