/*
 * Implements CFile on POSIX file descriptors: Open maps the flags to open(2) modes, Read and Write
 * loop until the request is met, and each failing call after opening throws a CFileException built
 * from errno and the stored path. m_fd is -1 whenever no file is open, which Close and the
 * destructor rely on.
 */
#include "platform/core/CFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CFile::CFile(const char* fileName, UINT openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        throw error;
}

CFile::~CFile()
{
    Close();
}

BOOL CFile::Open(const char* fileName, UINT openFlags, CFileException* error)
{
    Close();
    // O_CLOEXEC keeps the descriptor out of programs started later by exec.
    int flags = O_CLOEXEC;
    // ReadWrite is tested before Write, so a flag word holding both opens for reading and writing;
    // the share and type flags have no effect here.
    if (openFlags & modeReadWrite)
        flags |= O_RDWR;
    else if (openFlags & modeWrite)
        flags |= O_WRONLY;
    else
        flags |= O_RDONLY;
    if (openFlags & modeCreate)
    {
        flags |= O_CREAT;
        // Without modeNoTruncate, modeCreate empties an existing file.
        if (!(openFlags & modeNoTruncate))
            flags |= O_TRUNC;
    }
    // A new file gets what the umask leaves of read and write for all.
    m_fd = ::open(fileName ? fileName : "", flags, 0666);
    if (m_fd < 0)
    {
        if (error)
            *error = CFileException::FromErrno(errno, fileName);
        return FALSE;
    }
    struct stat info;
    // open(2) can succeed on a directory opened for reading, so a directory is closed again and
    // reported as EISDIR.
    if (::fstat(m_fd, &info) == 0 && S_ISDIR(info.st_mode))
    {
        Close();
        if (error)
            *error = CFileException::FromErrno(EISDIR, fileName);
        return FALSE;
    }
    m_path = fileName;
    return TRUE;
}

void CFile::Attach(int descriptor, const char* fileName)
{
    Close();
    m_fd = descriptor;
    m_path = fileName;
}

void CFile::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

UINT CFile::Read(void* buffer, UINT count)
{
    UINT done = 0;
    while (done < count)
    {
        ssize_t n = ::read(m_fd, static_cast<char*>(buffer) + done, count - done);
        // A read interrupted by a signal is retried; 0 means end of file, so the result can be
        // less than count.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ThrowLastError();
        if (n == 0)
            break;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CFile::Write(const void* buffer, UINT count)
{
    UINT done = 0;
    while (done < count)
    {
        ssize_t n = ::write(m_fd, static_cast<const char*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ThrowLastError();
        done += static_cast<UINT>(n);
    }
}

void CFile::Flush()
{
    // EINVAL means the descriptor does not support syncing, which is not treated as an error.
    if (m_fd >= 0 && ::fsync(m_fd) != 0 && errno != EINVAL)
        ThrowLastError();
}

LONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    // Any value other than end or current seeks from the beginning.
    int whence = from == end ? SEEK_END : from == current ? SEEK_CUR : SEEK_SET;
    off_t pos = ::lseek(m_fd, offset, whence);
    if (pos < 0)
        ThrowLastError();
    return pos;
}

LONGLONG CFile::GetPosition() const
{
    off_t pos = ::lseek(m_fd, 0, SEEK_CUR);
    if (pos < 0)
        ThrowLastError();
    return pos;
}

LONGLONG CFile::GetLength() const
{
    struct stat info;
    if (::fstat(m_fd, &info) != 0)
        ThrowLastError();
    return info.st_size;
}

void CFile::SetLength(LONGLONG length)
{
    if (::ftruncate(m_fd, length) != 0)
        ThrowLastError();
}

CString CFile::GetFileName() const
{
    // The name after the last slash, or the whole path when it has none.
    int slash = m_path.ReverseFind('/');
    return slash < 0 ? m_path : m_path.Mid(slash + 1);
}

void CFile::Rename(const char* oldName, const char* newName)
{
    if (std::rename(oldName, newName) != 0)
        throw CFileException::FromErrno(errno, oldName);
}

void CFile::Remove(const char* fileName)
{
    if (std::remove(fileName) != 0)
        throw CFileException::FromErrno(errno, fileName);
}

void CFile::ThrowLastError() const
{
    // errno 0 is replaced by EBADF so the exception always carries an error number.
    throw CFileException::FromErrno(errno ? errno : EBADF, m_path);
}
