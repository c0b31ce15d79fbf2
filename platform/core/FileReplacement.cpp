#include "platform/core/FileReplacement.h"

#include "platform/core/DiskSync.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::atomic<unsigned> g_nextNumber{0};

// The kernel gives up on a chain of links after this many as well.
constexpr int kMaxLinkHops = 40;
// The longest name a folder entry may have on the file systems in use.
constexpr size_t kMaxNameBytes = NAME_MAX;

// The folder part of path with its trailing '/', empty for a bare name.
CString FolderOf(const CString& path)
{
    int slash = path.ReverseFind('/');
    return slash < 0 ? CString() : path.Left(slash + 1);
}

// The file that path names once every symbolic link on the way is followed;
// a link that cannot be read any further is returned as it is.
CString FollowLinks(CString path)
{
    for (int hop = 0; hop < kMaxLinkHops; ++hop)
    {
        char named[PATH_MAX];
        ssize_t length = ::readlink(path, named, sizeof named);
        if (length <= 0 || static_cast<size_t>(length) == sizeof named)
            return path;
        CString target(named, static_cast<int>(length));
        path = target[0] == '/' ? target : FolderOf(path) + target;
    }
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
} // namespace

FileReplacement::FileReplacement(const char* targetPath)
    : m_targetPath(FollowLinks(targetPath ? targetPath : ""))
{
    CString folder = FolderOf(m_targetPath);
    std::string name = m_targetPath.Mid(folder.GetLength()).str();
    std::string suffix = std::to_string(::getpid()) + "-" + std::to_string(g_nextNumber++) + ".part";
    m_temporaryPath = folder + CString(TemporaryName(name, suffix));
}

FileReplacement::~FileReplacement()
{
    if (m_created && !m_committed)
        std::remove(m_temporaryPath.GetString());
}

BOOL FileReplacement::Open(CFile& file, UINT openFlags)
{
    struct stat info;
    if (::lstat(m_targetPath, &info) == 0)
    {
        // A folder, a device or a pipe is not a file this program may replace.
        if (!S_ISREG(info.st_mode))
            return FALSE;
        m_targetExists = true;
        m_targetMode = info.st_mode & 07777;
    }
    else if (errno != ENOENT)
        return FALSE;
    return CreateTemporaryFile() && file.Open(m_temporaryPath, openFlags);
}

BOOL FileReplacement::CreateTemporaryFile()
{
    // Never more open than the earlier file while the new text is written.
    mode_t mode = m_targetExists ? (m_targetMode & 0777) : 0666;
    int fd = ::open(m_temporaryPath, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        return FALSE;
    ::close(fd);
    m_created = true;
    return TRUE;
}

BOOL FileReplacement::Commit(CFile& file)
{
    if (!m_created)
        return FALSE;
    // The umask may have taken bits away at creation; the earlier file's bits are restored exactly.
    if (m_targetExists && ::chmod(m_temporaryPath, m_targetMode) != 0)
    {
        file.Close();
        return FALSE;
    }
    try
    {
        file.Flush();
    }
    catch (const CFileException&)
    {
        file.Close();
        return FALSE;
    }
    file.Close();
    if (std::rename(m_temporaryPath.GetString(), m_targetPath.GetString()) != 0)
        return FALSE;
    m_committed = true;
    // The rename lasts through a power cut once the folder is on the disk.
    return SyncToDisk(FolderOf(m_targetPath));
}

BOOL IsWritableFolder(const char* path)
{
    struct stat info;
    return path && ::stat(path, &info) == 0 && S_ISDIR(info.st_mode) && ::access(path, W_OK | X_OK) == 0;
}
