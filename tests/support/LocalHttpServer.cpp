#include "tests/support/LocalHttpServer.h"

// The packaged library is built with OpenSSL; the HTTPS server needs its declarations.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#include <httplib.h>

#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace
{
// Bodies go out in pieces of this size, as a file server would send them.
constexpr size_t kSendPiece = 256 * 1024;

struct Route
{
    enum Kind
    {
        Body,
        Cut,
        Redirect,
    } kind = Body;
    std::shared_ptr<const std::string> body;
    int status = 200;
    size_t sentBytes = 0;
    std::string location;
};

// A certificate for 127.0.0.1 signed by its own key: valid in every field
// except that nobody trusts its issuer.
std::unique_ptr<httplib::Server> MakeSelfSignedServer()
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (!key || !cert)
        throw std::runtime_error("cannot make a test certificate");
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    if (X509_EXTENSION* altName =
            X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1"))
    {
        X509_add_ext(cert, altName, -1);
        X509_EXTENSION_free(altName);
    }
    X509_sign(cert, key, EVP_sha256());
    auto server = std::make_unique<httplib::SSLServer>(cert, key); // takes its own references
    X509_free(cert);
    EVP_PKEY_free(key);
    if (!server->is_valid())
        throw std::runtime_error("cannot start the HTTPS test server");
    return server;
}

void SendBody(httplib::Response& res, std::shared_ptr<const std::string> body, size_t stopAfter)
{
    res.set_content_provider(body->size(), "application/octet-stream",
                             [body, stopAfter](size_t offset, size_t length, httplib::DataSink& sink)
                             {
                                 if (offset >= stopAfter)
                                     return false; // drops the connection
                                 size_t piece = std::min({length, kSendPiece, stopAfter - offset});
                                 return sink.write(body->data() + offset, piece);
                             });
}
} // namespace

struct LocalHttpServer::Impl
{
    Scheme scheme;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    mutable std::mutex guard;
    std::map<std::string, Route> routes;

    void Answer(const httplib::Request& req, httplib::Response& res)
    {
        Route route;
        {
            std::lock_guard<std::mutex> lock(guard);
            auto found = routes.find(req.path);
            if (found == routes.end())
            {
                res.status = 404;
                res.set_content("<html><body><h1>404 Not Found</h1></body></html>", "text/html");
                return;
            }
            route = found->second;
        }
        switch (route.kind)
        {
        case Route::Body:
            res.status = route.status;
            SendBody(res, route.body, route.body->size());
            break;
        case Route::Cut:
            SendBody(res, route.body, route.sentBytes);
            break;
        case Route::Redirect:
            res.set_redirect(route.location);
            break;
        }
    }

    void Add(const std::string& path, Route route)
    {
        std::lock_guard<std::mutex> lock(guard);
        routes[path] = std::move(route);
    }
};

LocalHttpServer::LocalHttpServer(Scheme scheme) : m_impl(std::make_unique<Impl>())
{
    m_impl->scheme = scheme;
    m_impl->server = scheme == HttpsSelfSigned ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();
    m_impl->server->Get(".*", [impl = m_impl.get()](const httplib::Request& req, httplib::Response& res)
                        { impl->Answer(req, res); });
    m_impl->port = m_impl->server->bind_to_any_port("127.0.0.1");
    if (m_impl->port <= 0)
        throw std::runtime_error("cannot bind the test server");
    // The socket already listens; the thread only accepts.
    m_impl->thread = std::thread([server = m_impl->server.get()] { server->listen_after_bind(); });
    while (!m_impl->server->is_running())
        std::this_thread::yield();
}

LocalHttpServer::~LocalHttpServer()
{
    m_impl->server->stop();
    m_impl->thread.join();
}

int LocalHttpServer::Port() const
{
    return m_impl->port;
}

CString LocalHttpServer::Origin() const
{
    return CString::Formatted("%s://127.0.0.1:%d", m_impl->scheme == HttpsSelfSigned ? "https" : "http",
                              m_impl->port);
}

CString LocalHttpServer::Url(const std::string& path) const
{
    return Origin() + path.c_str();
}

void LocalHttpServer::Serve(const std::string& path, std::string body, int status)
{
    Route route;
    route.body = std::make_shared<const std::string>(std::move(body));
    route.status = status;
    m_impl->Add(path, std::move(route));
}

void LocalHttpServer::ServeCut(const std::string& path, std::string body, size_t sentBytes)
{
    Route route;
    route.kind = Route::Cut;
    route.body = std::make_shared<const std::string>(std::move(body));
    route.sentBytes = sentBytes;
    m_impl->Add(path, std::move(route));
}

void LocalHttpServer::Redirect(const std::string& path, const std::string& location)
{
    Route route;
    route.kind = Route::Redirect;
    route.location = location;
    m_impl->Add(path, std::move(route));
}
