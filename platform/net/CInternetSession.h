// An Internet session: opens http and https addresses as readable streams.
// Certificates and host names are always checked, the system's proxy
// settings (http_proxy, https_proxy, no_proxy) are honoured, redirects are
// followed only a few times and never from https down to plain http (an
// address that starts as http may move to http or https), and nothing is
// served from a local cache.
#pragma once

#include "platform/net/CHttpFile.h"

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

private:
    CString m_agent;
    LONGLONG m_maxBodyBytes = 0;
    DWORD m_totalMilliseconds = 0;
    CString m_trustedCertificates;
};
