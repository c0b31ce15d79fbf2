// While it lives, a write that would make any file of this process larger
// than the given size fails as on a full disk (EFBIG instead of the signal).
#pragma once

#include <csignal>
#include <sys/resource.h>

class FullDisk
{
public:
    explicit FullDisk(rlim_t fileSizeLimit)
    {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &m_previousAction);
        getrlimit(RLIMIT_FSIZE, &m_previousLimit);
        rlimit limit = m_previousLimit;
        limit.rlim_cur = fileSizeLimit;
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_previousLimit);
        sigaction(SIGXFSZ, &m_previousAction, nullptr);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // FALSE when the limit could not be set (the test cannot show anything).
    bool Active() const { return m_active; }

private:
    struct sigaction m_previousAction = {};
    rlimit m_previousLimit = {};
    bool m_active = false;
};
