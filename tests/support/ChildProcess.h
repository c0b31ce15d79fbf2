// Child processes of a test: a program started with its output on a pipe,
// its lines read against a deadline, and an X server of its own for a child
// whose display is to be lost.
#pragma once

#include "tests/support/ExecArguments.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// A line-by-line reader of a pipe with an overall deadline.
class ChildLineReader
{
public:
    explicit ChildLineReader(int fd) : m_fd(fd) {}
    // The next line; false at the end of the pipe or at the deadline.
    bool Next(std::string& line, std::chrono::steady_clock::time_point deadline)
    {
        for (;;)
        {
            const size_t end = m_buffer.find('\n');
            if (end != std::string::npos)
            {
                line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return false;
            pollfd ready{m_fd, POLLIN, 0};
            if (poll(&ready, 1, static_cast<int>(left.count())) <= 0)
                continue;
            char bytes[4096];
            const ssize_t got = read(m_fd, bytes, sizeof bytes);
            if (got <= 0)
                return false;
            m_buffer.append(bytes, static_cast<size_t>(got));
        }
    }

private:
    int m_fd;
    std::string m_buffer;
};

// This process's environment with the changes made.
inline std::vector<std::string> ChildEnvironment(const std::map<std::string, std::string>& changes)
{
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
    {
        const std::string text = *variable;
        if (!changes.count(text.substr(0, text.find('='))))
            variables.push_back(text);
    }
    for (const auto& [name, value] : changes)
        variables.push_back(name + "=" + value);
    return variables;
}

// Starts a program with its standard output (or, with outputFd, that
// descriptor) on a pipe; the pid, or -1.
inline pid_t SpawnChild(std::vector<std::string> arguments, std::vector<std::string> environment, int& readFd,
                        int outputFd = STDOUT_FILENO)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], outputFd);
    std::vector<char*> argv = ExecPointers(arguments);
    std::vector<char*> envp = ExecPointers(environment);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    readFd = ends[0];
    return pid;
}

// An X server of its own on a free display, for a child to lose.
class ChildXServer
{
public:
    ChildXServer()
    {
        // One at a time: servers started together may pick the same display.
        static std::mutex starting;
        std::lock_guard<std::mutex> lock(starting);
        int fd = -1;
        m_pid = SpawnChild({"Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "1024x768x24"},
                           ChildEnvironment({}), fd, 3);
        ChildLineReader reader(fd);
        std::string number;
        if (m_pid > 0 && reader.Next(number, std::chrono::steady_clock::now() + std::chrono::seconds(30)))
            m_display = ":" + number;
        close(fd);
    }
    ~ChildXServer() { End(); }
    ChildXServer(const ChildXServer&) = delete;
    ChildXServer& operator=(const ChildXServer&) = delete;
    const std::string& Display() const { return m_display; }
    // Ends the server with the signal (SIGKILL: as a server that dies).
    void End(int signal = SIGTERM)
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, signal);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    std::string m_display;
};
