/*
 * Keeps one process-wide hook in an atomic, so any thread can swap it, and calls it only on the
 * window's thread.
 */
#include "platform/core/BlockingWaits.h"

#include "platform/core/WindowThread.h"

#include <atomic>

namespace
{
std::atomic<BlockingWaitHook> g_hook{nullptr};
} // namespace

BlockingWaitHook SetBlockingWaitHook(BlockingWaitHook hook)
{
    return g_hook.exchange(hook);
}

void NoteBlockingWait(const char* what)
{
    BlockingWaitHook hook = g_hook.load();
    if (hook && OnWindowThread())
        hook(what);
}
