#include "platform/dfu/TerminationDeferral.h"

#include <csignal>
#include <mutex>
#include <pthread.h>

namespace
{
// The signals held, and what was in place for each before the first deferral.
struct HeldSignal
{
    int number;
    struct sigaction previous = {};
    bool held = false;
    volatile std::sig_atomic_t received = 0;
};

// A signal left at its default action is held: the recorder replaces it. A
// signal the thread blocks is not: the program takes it from its own loop
// (the windowed program blocks them in every thread), and it cannot end the
// process meanwhile.
bool ShouldHold(const HeldSignal& signal, const sigset_t& blocked)
{
    return signal.previous.sa_handler == SIG_DFL && !sigismember(&blocked, signal.number);
}

HeldSignal g_signals[] = {{SIGTERM}, {SIGHUP}, {SIGINT}};
std::mutex g_mutex;
int g_deferrals = 0; // under g_mutex

extern "C" void RecordTermination(int number)
{
    for (HeldSignal& held : g_signals)
    {
        if (held.number == number)
            held.received = 1;
    }
}
} // namespace

TerminationDeferral::TerminationDeferral()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_deferrals++ > 0)
        return;
    struct sigaction recorder = {};
    recorder.sa_handler = RecordTermination;
    sigemptyset(&recorder.sa_mask);
    recorder.sa_flags = SA_RESTART;
    sigset_t blocked;
    pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
    for (HeldSignal& held : g_signals)
    {
        held.received = 0;
        sigaction(held.number, nullptr, &held.previous);
        held.held = ShouldHold(held, blocked);
        if (held.held)
            sigaction(held.number, &recorder, nullptr);
    }
}

TerminationDeferral::~TerminationDeferral()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (--g_deferrals > 0)
        return;
    for (HeldSignal& held : g_signals)
    {
        if (held.held)
            sigaction(held.number, &held.previous, nullptr);
    }
    // Only the recorder of a held signal sets received.
    for (HeldSignal& held : g_signals)
    {
        if (held.received)
            std::raise(held.number);
    }
}
