// A server on 127.0.0.1 that takes connections and never answers: the
// system completes each connection and keeps the request unread.
#pragma once

#include "platform/core/CString.h"

#include <string>

class SilentTcpServer
{
public:
    SilentTcpServer();
    ~SilentTcpServer();
    SilentTcpServer(const SilentTcpServer&) = delete;
    SilentTcpServer& operator=(const SilentTcpServer&) = delete;

    // "http://127.0.0.1:<port>" followed by the path, which starts with '/'.
    CString Url(const std::string& path) const;

private:
    int m_socket = -1;
    int m_port = 0;
};
