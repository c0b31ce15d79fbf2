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

    // The HTTPS kind's certificate as PEM text, for a client told to trust it; empty for plain HTTP.
    CString CertificatePem() const;

    // Answers the path with the body and the status.
    void Serve(const std::string& path, std::string body, int status = 200);
    // Announces the whole body's length but closes the connection after sentBytes.
    void ServeCut(const std::string& path, std::string body, size_t sentBytes);
    // Sends the body in chunks without announcing its length.
    void ServeChunked(const std::string& path, std::string body);
    // Announces the whole body's length, then sends one byte every intervalMs.
    void ServeTrickle(const std::string& path, std::string body, int intervalMs);
    // Announces the whole body's length, then sends it at bytesPerSecond in
    // pieces of a twentieth of a second.
    void ServeThrottled(const std::string& path, std::string body, size_t bytesPerSecond);
    // Answers 302 with the location.
    void Redirect(const std::string& path, const std::string& location);

    // The body bytes of the path that went out to clients so far, all requests together.
    size_t BytesSent(const std::string& path) const;
    // Waits until count answers to the path have ended, their body sent in
    // full or their connection dropped; false when timeoutMs passed first.
    bool WaitForEndedAnswers(const std::string& path, int count = 1, int timeoutMs = 60000) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
