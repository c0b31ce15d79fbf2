// A web server on 127.0.0.1 at a port the system chooses, for tests that
// download lists and files. Paths it was not told about answer 404. The HTTPS
// kind presents a self-signed certificate made when the server starts, which
// a client that checks certificates must refuse.
#pragma once

#include "platform/core/CString.h"

#include <cstddef>
#include <memory>
#include <string>

class LocalHttpServer
{
public:
    enum Scheme
    {
        Http,
        HttpsSelfSigned,
    };

    explicit LocalHttpServer(Scheme scheme = Http);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int Port() const;
    // "http://127.0.0.1:<port>" (or https), without a trailing '/'.
    CString Origin() const;
    // The origin followed by the path, which starts with '/'.
    CString Url(const std::string& path) const;

    // Answers the path with the body and the status.
    void Serve(const std::string& path, std::string body, int status = 200);
    // Announces the whole body's length but closes the connection after sentBytes.
    void ServeCut(const std::string& path, std::string body, size_t sentBytes);
    // Answers 302 with the location.
    void Redirect(const std::string& path, const std::string& location);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
