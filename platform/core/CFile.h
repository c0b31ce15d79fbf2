// A binary file. Open reports failure as FALSE (and fills the optional
// exception); the constructor that takes a name, Rename and Remove throw
// CFileException. Read and Write never go past the caller's buffer.
#pragma once

#include "platform/core/CFileException.h"
#include "platform/core/CString.h"

class CFile
{
public:
    enum OpenFlags : UINT
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition
    {
        begin = 0,
        current = 1,
        end = 2,
    };

    CFile() = default;
    CFile(const char* fileName, UINT openFlags); // throws CFileException
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    virtual BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr);
    // Takes over a descriptor already open on fileName; the file closes it.
    void Attach(int descriptor, const char* fileName);
    virtual void Close();
    BOOL IsOpen() const { return m_fd >= 0; }

    // Bytes read, 0 at the end of the file; throws CFileException on a read error.
    virtual UINT Read(void* buffer, UINT count);
    // Throws CFileException when not every byte could be written.
    virtual void Write(const void* buffer, UINT count);
    void Flush();

    LONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    LONGLONG SeekToEnd() { return Seek(0, end); }
    LONGLONG GetPosition() const;
    LONGLONG GetLength() const;
    void SetLength(LONGLONG length);
    const CString& GetFilePath() const { return m_path; }
    CString GetFileName() const;

    static void Rename(const char* oldName, const char* newName);
    static void Remove(const char* fileName);

protected:
    [[noreturn]] void ThrowLastError() const;

    int m_fd = -1;
    CString m_path;
};
