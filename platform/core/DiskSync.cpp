/*
 * Syncs a path with fsync, drops a regular file's cached pages, and reports each success to an
 * optional test observer held in an atomic pointer.
 */
#include "platform/core/DiskSync.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::atomic<const std::function<void(const CString&)>*> g_observer{nullptr};

bool SyncOpenPath(int fd)
{
    // A file system that cannot sync (EINVAL) keeps nothing in a cache to lose.
    if (::fsync(fd) != 0 && errno != EINVAL)
        return false;
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    return true;
}
} // namespace

BOOL SyncToDisk(const CString& path)
{
    // An empty path syncs the current folder; O_NONBLOCK keeps the open of a FIFO from waiting for
    // a writer.
    int fd = ::open(path.IsEmpty() ? "." : path.GetString(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return FALSE;
    bool synced = SyncOpenPath(fd);
    ::close(fd);
    if (!synced)
        return FALSE;
    // The observer sees only paths that synced.
    if (const auto* observer = g_observer.load())
        (*observer)(path);
    return TRUE;
}

void SetDiskSyncObserverForTesting(const std::function<void(const CString& path)>* observer)
{
    g_observer = observer;
}
