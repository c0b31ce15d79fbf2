// An Internet session: opens http and https addresses as readable streams.
// Certificates and host names are always checked, the system's proxy
// settings (http_proxy, https_proxy, no_proxy) are honoured, redirects are
// followed only a few times and never from https down to plain http (an
// address that starts as http may move to http or https), and nothing is
// served from a local cache.
#pragma once

#include "platform/net/CHttpFile.h"

#include <atomic>
#include <memory>

class CInternetSession
{
public:
    // The agent names the program to the server; nullptr takes the program file's name.
    explicit CInternetSession(const char* agent = nullptr);

    // Bounds for the streams opened from now on; 0 means no bound. A body
    // longer than maxBodyBytes fails at once: before it is read when the
    // answer announces its length, else as soon as the count passes the
    // bound, and the connection is dropped with the rest unread. A transfer
    // still running totalMilliseconds after it was opened fails whatever
    // arrives meanwhile.
    void SetBodyLimit(LONGLONG maxBodyBytes) { m_maxBodyBytes = maxBodyBytes; }
    void SetTotalTimeLimit(DWORD totalMilliseconds) { m_totalMilliseconds = totalMilliseconds; }
    // A bound on the whole transfer that follows the size of the body: it may
    // last baseMilliseconds plus the time its announced length takes at
    // bytesPerSecond (unannouncedBytes stand in for a length the answer does
    // not announce). Counted from the opening; a transfer still running then
    // fails. bytesPerSecond 0: no such bound.
    void SetSizeScaledTimeLimit(DWORD baseMilliseconds, DWORD bytesPerSecond, LONGLONG unannouncedBytes)
    {
        m_scaledBaseMilliseconds = baseMilliseconds;
        m_scaledBytesPerSecond = bytesPerSecond;
        m_unannouncedBytes = unannouncedBytes;
    }
    // Streams opened from now on fail soon (within a tenth of a second) once
    // the flag is set, whatever the server does; nullptr: no flag. The flag
    // must outlive the streams.
    void SetCancelFlag(const std::atomic<bool>* cancel) { m_cancel = cancel; }
    // Trusts only the certificates of this PEM text instead of the system's
    // (an empty text goes back to the system's); names are still checked.
    void SetTrustedCertificates(const CString& pem) { m_trustedCertificates = pem; }

    // Opens the address and waits for the answer's first bytes (or its end).
    // Throws CInternetException when no answer arrives. Any HTTP status counts
    // as an answer; the caller reads it from the stream.
    std::unique_ptr<CHttpFile> OpenURL(const char* url);

    const CString& GetAgent() const { return m_agent; }
    LONGLONG GetBodyLimit() const { return m_maxBodyBytes; }
    DWORD GetTotalTimeLimit() const { return m_totalMilliseconds; }
    const CString& GetTrustedCertificates() const { return m_trustedCertificates; }
    DWORD GetScaledBaseMilliseconds() const { return m_scaledBaseMilliseconds; }
    DWORD GetScaledBytesPerSecond() const { return m_scaledBytesPerSecond; }
    LONGLONG GetUnannouncedBytes() const { return m_unannouncedBytes; }
    const std::atomic<bool>* GetCancelFlag() const { return m_cancel; }

private:
    CString m_agent;
    LONGLONG m_maxBodyBytes = 0;
    DWORD m_totalMilliseconds = 0;
    CString m_trustedCertificates;
    DWORD m_scaledBaseMilliseconds = 0;
    DWORD m_scaledBytesPerSecond = 0;
    LONGLONG m_unannouncedBytes = 0;
    const std::atomic<bool>* m_cancel = nullptr;
};
