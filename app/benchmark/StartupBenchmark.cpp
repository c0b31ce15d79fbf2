// Start-up benchmark (not a test): time until the main window shows its first
// page and the process's peak memory, next to a bare window of the same size
// started the same way. Run: startup_benchmark [main|bare] (each in its own
// process, so that the peak memory is its own); without an argument it runs
// both as child processes and prints the two lines.
#include "app/CUpdaterDlg.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MessageLoop.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace
{
using Clock = std::chrono::steady_clock;

long PeakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void Report(const char* what, Clock::time_point start, Clock::time_point shown)
{
    double ms = std::chrono::duration<double, std::milli>(shown - start).count();
    std::printf("%-12s first page shown after %7.1f ms, peak memory %6ld KiB\n", what, ms, PeakMemoryKiB());
}

int RunMainWindow(Clock::time_point start)
{
    RegisterProgramResources();
    CUpdaterDlg dialog;
    SetModalHook(
        [&](CDialog&)
        {
            PumpMessagesUntil([&] { return dialog.m_page != PAGE_NONE; }, 5000);
            PumpMessages();
            Report("main window", start, Clock::now());
            dialog.EndDialog(IDOK);
        });
    dialog.DoModal();
    return 0;
}

int RunBareWindow(Clock::time_point start)
{
    InitUiApplication();
    CWnd window;
    window.CreateEx(0, "Bare", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 730, 486), nullptr, 0);
    PumpMessages();
    Report("bare window", start, Clock::now());
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    Clock::time_point start = Clock::now();
    if (argc > 1 && std::strcmp(argv[1], "main") == 0)
        return RunMainWindow(start);
    if (argc > 1 && std::strcmp(argv[1], "bare") == 0)
        return RunBareWindow(start);
    for (const char* which : {"bare", "main"})
    {
        pid_t child = fork();
        if (child == 0)
        {
            char* args[] = {argv[0], const_cast<char*>(which), nullptr};
            execv("/proc/self/exe", args);
            _exit(127);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return 1;
    }
    return 0;
}
