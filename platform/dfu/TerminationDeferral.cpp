#include "platform/dfu/TerminationDeferral.h"

#include <csignal>
#include <mutex>

namespace
{
std::mutex g_mutex;
int g_deferrals = 0; // under g_mutex
struct sigaction g_previous;
volatile std::sig_atomic_t g_received = 0;

extern "C" void RecordTermination(int)
{
    g_received = 1;
}
} // namespace

TerminationDeferral::TerminationDeferral()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_deferrals++ > 0)
        return;
    g_received = 0;
    struct sigaction action = {};
    action.sa_handler = RecordTermination;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &g_previous);
}

TerminationDeferral::~TerminationDeferral()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (--g_deferrals > 0)
        return;
    sigaction(SIGTERM, &g_previous, nullptr);
    if (g_received)
        std::raise(SIGTERM);
}
