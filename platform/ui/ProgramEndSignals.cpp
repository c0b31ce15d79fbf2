#include "platform/ui/ProgramEnd.h"

#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"

#include <QObject>
#include <QSocketNotifier>

#include <csignal>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace
{
const int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};
// The loop's reader of the blocked signals.
int g_reader = -1;

// The end signals the program takes: all but those it was started ignoring.
sigset_t TakenSignals()
{
    sigset_t taken;
    sigemptyset(&taken);
    for (int number : kEndSignals)
    {
        struct sigaction current = {};
        sigaction(number, nullptr, &current);
        if (current.sa_handler != SIG_IGN)
            sigaddset(&taken, number);
    }
    return taken;
}

// Looked at once, before the program changes anything.
const sigset_t& Taken()
{
    static const sigset_t taken = TakenSignals();
    return taken;
}

// The signal's default action: the process ends as if it had never been blocked.
void EndAsTheSignalDoes(int number)
{
    std::signal(number, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, number);
    std::raise(number);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
}

// On the user-interface thread, once signals are pending.
void TellMainWindow()
{
    signalfd_siginfo infos[8];
    int last = 0;
    for (ssize_t got; (got = read(g_reader, infos, sizeof infos)) >= static_cast<ssize_t>(sizeof infos[0]);)
        last = static_cast<int>(infos[got / sizeof infos[0] - 1].ssi_signo);
    if (!last)
        return;
    CWinApp* application = AfxGetApp();
    CWnd* main = application ? application->m_pMainWnd : nullptr;
    if (main && ::PostMessage(main->m_hWnd, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF))
        return;
    EndAsTheSignalDoes(last);
}
} // namespace

void BlockProgramEndSignals()
{
    pthread_sigmask(SIG_BLOCK, &Taken(), nullptr);
}

void InstallProgramEndSignals()
{
    if (g_reader >= 0)
        return;
    BlockProgramEndSignals();
    g_reader = signalfd(-1, &Taken(), SFD_NONBLOCK | SFD_CLOEXEC);
    if (g_reader < 0)
        return;
    auto* reader = new QSocketNotifier(g_reader, QSocketNotifier::Read);
    QObject::connect(reader, &QSocketNotifier::activated, [] { TellMainWindow(); });
}
