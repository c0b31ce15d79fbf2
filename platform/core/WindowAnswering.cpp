/*
 * Keeps one thread's windows answering during its waits through an installed hook. Installing the
 * hook records the calling thread, so calls from any other thread do nothing. Each answer bumps a
 * counter and stamps the tick time from which KeepWindowAnsweringWhenDue measures its interval.
 */
#include "platform/core/WindowAnswering.h"

#include "platform/core/Clock.h"

#include <atomic>
#include <thread>

namespace
{
std::atomic<WindowAnsweringHook> g_hook{nullptr};
std::atomic<std::thread::id> g_windowThread{};
// Written on the window's thread only.
std::atomic<unsigned> g_answers{0};
std::atomic<DWORD> g_lastAnswer{0};
} // namespace

WindowAnsweringHook SetWindowAnsweringHook(WindowAnsweringHook hook)
{
    g_windowThread = hook ? std::this_thread::get_id() : std::thread::id();
    return g_hook.exchange(hook);
}

bool OnWindowThread()
{
    return g_hook.load() && std::this_thread::get_id() == g_windowThread.load();
}

void KeepWindowAnswering()
{
    WindowAnsweringHook hook = g_hook.load();
    if (!hook || !OnWindowThread())
        return;
    hook();
    NoteWindowAnswered();
}

void KeepWindowAnsweringWhenDue()
{
    // The unsigned subtraction keeps the interval right across a wrap of the tick count.
    if (OnWindowThread() && GetTickCount() - g_lastAnswer.load() >= WINDOW_ANSWER_INTERVAL_MS)
        KeepWindowAnswering();
}

void NoteWindowAnswered()
{
    if (!OnWindowThread())
        return;
    ++g_answers;
    g_lastAnswer = GetTickCount();
}

unsigned WindowAnswerCount()
{
    return g_answers.load();
}
