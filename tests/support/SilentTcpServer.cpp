#include "tests/support/SilentTcpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

SilentTcpServer::SilentTcpServer()
{
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_socket, 64) != 0 ||
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot open a listening socket");
    m_port = ntohs(address.sin_port);
}

SilentTcpServer::~SilentTcpServer()
{
    ::close(m_socket);
}

CString SilentTcpServer::Url(const std::string& path) const
{
    return CString(("http://127.0.0.1:" + std::to_string(m_port) + path).c_str());
}
