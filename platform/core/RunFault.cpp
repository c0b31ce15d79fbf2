#include "platform/core/RunFault.h"

#include <atomic>
#include <cstdio>

namespace
{
std::atomic<RunFaultHook> g_hook{nullptr};
} // namespace

RunFaultHook SetRunFaultHook(RunFaultHook hook)
{
    return g_hook.exchange(hook);
}

void ReportRunFault(const char* what)
{
    if (RunFaultHook hook = g_hook.load())
        hook(what);
    else
        std::fprintf(stderr, "run fault: %s\n", what);
}
