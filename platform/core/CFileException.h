// The failure of a file operation, thrown where callers catch it and filled in
// where they pass one to CFile::Open.
#pragma once

#include "platform/core/CString.h"

class CFileException
{
public:
    enum Cause
    {
        none = 0,
        genericException,
        fileNotFound,
        badPath,
        accessDenied,
        sharingViolation,
        diskFull,
        endOfFile,
    };

    CFileException() = default;
    CFileException(int cause, int osError, const CString& fileName)
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
    {
    }

    // The cause and the system's error number of a failed call, as errno gives them.
    static CFileException FromErrno(int osError, const CString& fileName);
    CString GetErrorMessage() const;

    int m_cause = none;
    int m_lOsError = 0;
    CString m_strFileName;
};
