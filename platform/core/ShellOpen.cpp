#include "platform/core/ShellOpen.h"

#include <csignal>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace
{
std::mutex g_guard;
std::function<BOOL(const CString&)> g_opener;

BOOL RunXdgOpen(const CString& target)
{
    // "--" is not understood by xdg-open; a target starting with '-' is refused instead.
    if (target.IsEmpty() || target[0] == '-')
        return FALSE;
    const char* argv[] = {"xdg-open", target.GetString(), nullptr};
    // The program blocks the signals of a logout in its threads; what it
    // opens (a browser, a file manager) starts with none blocked.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t child = 0;
    int rc = posix_spawnp(&child, "xdg-open", nullptr, &attributes, const_cast<char* const*>(argv), environ);
    posix_spawnattr_destroy(&attributes);
    if (rc != 0)
        return FALSE;
    // xdg-open returns once the handler is started; reap it so no zombie stays behind.
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
} // namespace

BOOL ShellOpen(const CString& target)
{
    std::function<BOOL(const CString&)> opener;
    {
        std::lock_guard<std::mutex> lock(g_guard);
        opener = g_opener;
    }
    return opener ? opener(target) : RunXdgOpen(target);
}

void SetShellOpenerForTesting(std::function<BOOL(const CString&)> opener)
{
    std::lock_guard<std::mutex> lock(g_guard);
    g_opener = std::move(opener);
}
