/*
 * Runs a test step in a forked child that has dropped root for ORDINARY_USER and passes its int
 * result back through a pipe. Hands files to a user with lchown.
 */
#include "tests/support/OrdinaryUser.h"

#include <climits>
#include <filesystem>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

int RunAsOrdinaryUser(const std::function<int()>& step)
{
    int answer[2];
    if (::pipe(answer) != 0)
        return INT_MIN;
    pid_t child = ::fork();
    if (child < 0)
        return INT_MIN;
    if (child == 0)
    {
        ::close(answer[0]);
        int result = INT_MIN;
        // Groups go before the user id, since a process that is no longer root may no longer
        // change them. The geteuid check keeps a child still running as root from running step.
        if (::setgroups(0, nullptr) == 0 && ::setresgid(ORDINARY_USER, ORDINARY_USER, ORDINARY_USER) == 0 &&
            ::setresuid(ORDINARY_USER, ORDINARY_USER, ORDINARY_USER) == 0 && ::geteuid() == ORDINARY_USER)
            result = step();
        (void)!::write(answer[1], &result, sizeof result);
        ::_exit(0);
    }
    ::close(answer[1]);
    int result = INT_MIN;
    // The parent closed its write end, so a child that died inside step leaves a short read here
    // and yields INT_MIN.
    if (::read(answer[0], &result, sizeof result) != static_cast<ssize_t>(sizeof result))
        result = INT_MIN;
    ::close(answer[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return result;
}

int RunWithoutRootRights(const std::function<int()>& step)
{
    return ::geteuid() == 0 ? RunAsOrdinaryUser(step) : step();
}

void GiveTo(const char* path, uid_t user)
{
    (void)!::lchown(path, user, user);
}

void GiveTreeTo(const char* folder, uid_t user)
{
    GiveTo(folder, user);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        GiveTo(entry.path().c_str(), user);
}
