#include "platform/core/FileReplacement.h"

#include "platform/core/DiskSync.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::atomic<unsigned> g_nextNumber{0};

// The longest name a folder entry may have on the file systems in use.
constexpr size_t kMaxNameBytes = NAME_MAX;

// The folder part of path with its trailing '/', empty for a bare name.
CString FolderOf(const CString& path)
{
    int slash = path.ReverseFind('/');
    return slash < 0 ? CString() : path.Left(slash + 1);
}

// The path of the file that the descriptor has open, as the kernel names it;
// empty when it cannot tell (no /proc, as in a chroot or a sandbox).
CString KernelPathOf(int fd)
{
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    char path[PATH_MAX];
    ssize_t length = ::readlink(link.c_str(), path, sizeof path);
    if (length <= 0 || static_cast<size_t>(length) == sizeof path || path[0] != '/')
        return CString();
    return CString(path, static_cast<int>(length));
}

// The path with every link resolved, empty when it cannot be resolved.
CString ResolvedPath(const CString& path)
{
    char* resolved = ::realpath(path, nullptr);
    CString result = resolved ? CString(resolved) : CString();
    std::free(resolved);
    return result;
}

// The real path of the file opened as fd from the requested path: as the
// kernel names it, else the request resolved here. Empty unless that path
// holds the very file that was opened (same device and inode): a link changed
// since the open, or a file deleted or moved since, is no place to replace.
CString RealPathOf(int fd, const CString& requested, const struct stat& opened)
{
    CString path = KernelPathOf(fd);
    if (path.IsEmpty())
        path = ResolvedPath(requested);
    struct stat info;
    if (path.IsEmpty() || ::lstat(path, &info) != 0 || info.st_dev != opened.st_dev ||
        info.st_ino != opened.st_ino)
        return CString();
    return path;
}

// ".<name>.<suffix>", with name cut (at a character boundary) so that the
// whole fits in a folder entry.
std::string TemporaryName(const std::string& name, const std::string& suffix)
{
    size_t room = kMaxNameBytes - 2 - suffix.size();
    size_t keep = std::min(name.size(), room);
    // Not inside a UTF-8 character: continuation bytes are 10xxxxxx.
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    return "." + name.substr(0, keep) + "." + suffix;
}

// Puts the folder's entries on the disk; where the folder cannot be opened
// for that (no read right), the file system that holds the file instead.
void SyncFolderOf(const CString& path, int fileFd)
{
    if (!SyncToDisk(FolderOf(path)))
        ::syncfs(fileFd);
}
} // namespace

FileReplacement::FileReplacement(const char* targetPath) : m_requestedPath(targetPath ? targetPath : "") {}

FileReplacement::~FileReplacement()
{
    if (m_created && !m_committed)
        std::remove(m_temporaryPath.GetString());
}

BOOL FileReplacement::ResolveTarget()
{
    // The kernel follows the links, with its protections; what it opens is
    // the file to replace, named by its real path.
    int fd = ::open(m_requestedPath, O_PATH | O_CLOEXEC);
    if (fd < 0)
    {
        struct stat info;
        // Nothing there: a new file. A link to nothing is not followed to create what it names.
        if (errno != ENOENT || ::lstat(m_requestedPath, &info) == 0 || errno != ENOENT)
            return FALSE;
        m_targetPath = m_requestedPath;
        return TRUE;
    }
    struct stat info;
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    m_targetPath = regular ? RealPathOf(fd, m_requestedPath, info) : CString();
    ::close(fd);
    // A folder, a device or a pipe is not a file this program may replace,
    // nor a file whose place cannot be named.
    if (m_targetPath.IsEmpty())
        return FALSE;
    m_targetExists = true;
    m_targetMode = info.st_mode & 07777;
    m_targetDevice = info.st_dev;
    m_targetInode = info.st_ino;
    return TRUE;
}

BOOL FileReplacement::Open(CFile& file)
{
    if (m_created || !ResolveTarget())
        return FALSE;
    CString folder = FolderOf(m_targetPath);
    std::string name = m_targetPath.Mid(folder.GetLength()).str();
    std::string suffix = std::to_string(::getpid()) + "-" + std::to_string(g_nextNumber++) + ".part";
    m_temporaryPath = folder + CString(TemporaryName(name, suffix));
    return CreateTemporaryFile(file);
}

BOOL FileReplacement::CreateTemporaryFile(CFile& file)
{
    // Never more open than the earlier file while the new text is written;
    // the descriptor of the creation writes even when that mode is read-only.
    mode_t mode = m_targetExists ? (m_targetMode & 0777) : 0666;
    int fd = ::open(m_temporaryPath, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        return FALSE;
    m_created = true;
    m_temporaryFd = fd;
    file.Attach(fd, m_temporaryPath);
    return TRUE;
}

BOOL FileReplacement::Commit(CFile& file)
{
    if (!m_created || !file.IsOpen())
        return FALSE;
    // The umask may have taken bits away at creation; the earlier file's bits
    // are restored exactly where the file system allows it.
    if (m_targetExists)
        ::fchmod(m_temporaryFd, m_targetMode);
    try
    {
        file.Flush();
    }
    catch (const CFileException&)
    {
        file.Close();
        return FALSE;
    }
    // The place must still hold the file that was opened, not something put there since.
    struct stat info;
    if (m_targetExists && (::lstat(m_targetPath, &info) != 0 || !S_ISREG(info.st_mode) ||
                           info.st_dev != m_targetDevice || info.st_ino != m_targetInode))
    {
        file.Close();
        return FALSE;
    }
    if (std::rename(m_temporaryPath.GetString(), m_targetPath.GetString()) != 0)
    {
        file.Close();
        return FALSE;
    }
    m_committed = true;
    // The rename lasts through a power cut once the folder is on the disk.
    SyncFolderOf(m_targetPath, m_temporaryFd);
    file.Close();
    return TRUE;
}

BOOL IsWritableFolder(const char* path)
{
    struct stat info;
    return path && ::stat(path, &info) == 0 && S_ISDIR(info.st_mode) && ::access(path, W_OK | X_OK) == 0;
}
