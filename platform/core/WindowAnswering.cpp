#include "platform/core/WindowAnswering.h"

#include <atomic>

namespace
{
std::atomic<WindowAnsweringHook> g_hook{nullptr};
}

WindowAnsweringHook SetWindowAnsweringHook(WindowAnsweringHook hook)
{
    return g_hook.exchange(hook);
}

void KeepWindowAnswering()
{
    if (WindowAnsweringHook hook = g_hook.load())
        hook();
}
