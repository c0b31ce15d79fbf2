#include "platform/serial/ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{
constexpr size_t READ_BLOCK_SIZE = 10240;

class SpawnSetup
{
public:
    SpawnSetup()
    {
        posix_spawn_file_actions_init(&m_actions);
        posix_spawnattr_init(&m_attributes);
    }
    ~SpawnSetup()
    {
        posix_spawn_file_actions_destroy(&m_actions);
        posix_spawnattr_destroy(&m_attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    // Output and errors to writeEnd, input from nothing, in a process group of
    // its own so that a time-out can end whatever it started. It keeps the
    // signals the program blocks (a logout's, a terminal's): they do not cut
    // its device work short; a time-out ends it with SIGKILL.
    bool Prepare(int writeEnd)
    {
        return posix_spawn_file_actions_addopen(&m_actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0) == 0 &&
               posix_spawn_file_actions_adddup2(&m_actions, writeEnd, STDOUT_FILENO) == 0 &&
               posix_spawn_file_actions_adddup2(&m_actions, writeEnd, STDERR_FILENO) == 0 &&
               posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETPGROUP) == 0 &&
               posix_spawnattr_setpgroup(&m_attributes, 0) == 0;
    }
    const posix_spawn_file_actions_t* Actions() const { return &m_actions; }
    const posix_spawnattr_t* Attributes() const { return &m_attributes; }

private:
    posix_spawn_file_actions_t m_actions;
    posix_spawnattr_t m_attributes;
};

pid_t Spawn(const CString& program, const std::vector<CString>& arguments, int writeEnd)
{
    SpawnSetup setup;
    if (!setup.Prepare(writeEnd))
        return -1;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.GetString()));
    for (const CString& argument : arguments)
        argv.push_back(const_cast<char*>(argument.GetString()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, program, setup.Actions(), setup.Attributes(), argv.data(), environ) != 0)
        return -1;
    return pid;
}

using SteadyClock = std::chrono::steady_clock;
constexpr auto EXIT_POLL_PAUSE = std::chrono::milliseconds(5);

// Reads until the end of the output; false when the time ran out first.
bool ReadUntilEnd(int readEnd, SteadyClock::time_point deadline,
                  const std::function<void(const char*, size_t)>& onOutput)
{
    char block[READ_BLOCK_SIZE];
    for (;;)
    {
        auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
        if (left <= 0)
            return false;
        pollfd watch{readEnd, POLLIN, 0};
        int ready = poll(&watch, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return ready < 0;
        ssize_t got = read(readEnd, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return true;
        onOutput(block, static_cast<size_t>(got));
    }
}

// Waits for the child to end; false when it still runs at the deadline. A
// child that closed its output may still be busy for a moment. succeeded
// tells whether it ended with status 0.
bool AwaitExit(pid_t pid, SteadyClock::time_point deadline, bool& succeeded)
{
    for (;;)
    {
        int status = 0;
        pid_t ended = waitpid(pid, &status, WNOHANG);
        succeeded = ended == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (ended == pid || (ended < 0 && errno != EINTR))
            return true;
        if (SteadyClock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(EXIT_POLL_PAUSE);
    }
}

void KillAndReap(pid_t pid)
{
    kill(-pid, SIGKILL);
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR)
    {
    }
}
} // namespace

ChildProcessResult RunChildProcess(const CString& program, const std::vector<CString>& arguments,
                                   DWORD timeoutMs, std::string& output)
{
    return RunChildProcess(program, arguments, timeoutMs,
                           [&output](const char* bytes, size_t count) { output.append(bytes, count); });
}

ChildProcessResult RunChildProcess(const CString& program, const std::vector<CString>& arguments,
                                   DWORD timeoutMs, const std::function<void(const char*, size_t)>& onOutput)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return CHILD_NOT_STARTED;
    pid_t pid = Spawn(program, arguments, ends[1]);
    close(ends[1]);
    if (pid < 0)
    {
        close(ends[0]);
        return CHILD_NOT_STARTED;
    }
    const SteadyClock::time_point deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
    bool succeeded = false;
    bool ended = ReadUntilEnd(ends[0], deadline, onOutput) && AwaitExit(pid, deadline, succeeded);
    close(ends[0]);
    if (!ended)
    {
        KillAndReap(pid);
        return CHILD_TIMED_OUT;
    }
    return succeeded ? CHILD_FINISHED : CHILD_FAILED;
}
