// The body of one HTTP answer, read as a stream. Made by
// CInternetSession::OpenURL; the transfer ends when the object is closed or
// destroyed.
#pragma once

#include "platform/core/CString.h"

#include <memory>

class CInternetSession;

class CHttpFile
{
public:
    ~CHttpFile();
    CHttpFile(const CHttpFile&) = delete;
    CHttpFile& operator=(const CHttpFile&) = delete;

    // Fills the buffer with count bytes, fewer only at the end of the body;
    // 0 at the end. Throws CInternetException when the transfer breaks off or
    // passes a bound of its session (after the bytes that came before).
    UINT Read(void* buffer, UINT count);
    // Waits for the body's next bytes and puts up to count of them into the
    // buffer, straight from the connection; 0 at the end. Throws like Read.
    size_t ReadSome(void* buffer, size_t count);
    // The body's length as the final answer announced it; -1 when it announced none.
    LONGLONG GetLength() const;
    // The status code of the final answer (after redirects); FALSE when none arrived.
    BOOL QueryInfoStatusCode(DWORD& statusCode) const;
    // Ends the transfer; later reads return 0.
    void Close();

private:
    friend class CInternetSession;
    struct Impl;

    static std::unique_ptr<CHttpFile> Open(const char* url, const CInternetSession& session);
    explicit CHttpFile(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> m_impl;
};
