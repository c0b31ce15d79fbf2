// An Internet session: opens http and https addresses as readable streams.
// Certificates and host names are always checked, the system's proxy
// settings (http_proxy, https_proxy, no_proxy) are honoured, redirects are
// followed only to http and https and only a few times, and nothing is
// served from a local cache.
#pragma once

#include "platform/net/CHttpFile.h"

#include <memory>

class CInternetSession
{
public:
    // The agent names the program to the server; nullptr takes the program file's name.
    explicit CInternetSession(const char* agent = nullptr);

    // Opens the address and waits for the answer's first bytes (or its end).
    // Throws CInternetException when no answer arrives. Any HTTP status counts
    // as an answer; the caller reads it from the stream.
    std::unique_ptr<CHttpFile> OpenURL(const char* url);

private:
    CString m_agent;
};
