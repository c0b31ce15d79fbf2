/*
 * Maps POSIX errno values to the CFileException causes, turning every unlisted value into
 * genericException, and formats a failure as the file name followed by the system's text for the
 * error number.
 */
#include "platform/core/CFileException.h"

#include <cerrno>
#include <cstring>

CFileException CFileException::FromErrno(int osError, const CString& fileName)
{
    int cause = genericException;
    switch (osError)
    {
    case ENOENT:
        cause = fileNotFound;
        break;
    case ENOTDIR:
    case ENAMETOOLONG:
        cause = badPath;
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        cause = accessDenied;
        break;
    case EBUSY:
    case ETXTBSY:
        cause = sharingViolation;
        break;
    case ENOSPC:
        cause = diskFull;
        break;
    default:
        break;
    }
    return CFileException(cause, osError, fileName);
}

CString CFileException::GetErrorMessage() const
{
    CString text;
    text.Format("%s: %s", m_strFileName, std::strerror(m_lOsError));
    return text;
}
