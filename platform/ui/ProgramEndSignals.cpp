#include "platform/ui/ProgramEnd.h"

#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"

#include <QObject>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace
{
const int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};
// The signals' way from their handler to the message loop: read end, write end.
int g_pipe[2] = {-1, -1};

// Only what is safe in a signal handler: one write, errno kept.
extern "C" void ForwardEndSignal(int number)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] ssize_t written = write(g_pipe[1], &byte, 1);
    errno = saved;
}

// On the user-interface thread, once the pipe holds signals.
void TellMainWindow()
{
    unsigned char numbers[16];
    int last = 0;
    for (ssize_t got; (got = read(g_pipe[0], numbers, sizeof numbers)) > 0;)
        last = numbers[got - 1];
    if (!last)
        return;
    CWinApp* application = AfxGetApp();
    CWnd* main = application ? application->m_pMainWnd : nullptr;
    if (main && ::PostMessage(main->m_hWnd, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF))
        return;
    std::signal(last, SIG_DFL);
    std::raise(last);
}
} // namespace

void InstallProgramEndSignals()
{
    if (g_pipe[0] >= 0 || pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* reader = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read);
    QObject::connect(reader, &QSocketNotifier::activated, [] { TellMainWindow(); });
    struct sigaction forward = {};
    forward.sa_handler = ForwardEndSignal;
    sigemptyset(&forward.sa_mask);
    forward.sa_flags = SA_RESTART;
    for (int number : kEndSignals)
    {
        struct sigaction current = {};
        sigaction(number, nullptr, &current);
        if (current.sa_handler != SIG_IGN)
            sigaction(number, &forward, nullptr);
    }
}
