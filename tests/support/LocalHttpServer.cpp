/*
 * Runs a cpp-httplib server on a loopback port in its own thread, either plain or HTTPS with a
 * certificate made at start, and answers each GET from a table of routes keyed by path. Answer
 * copies the matching route under the mutex and gives httplib a content provider that shapes how
 * the body goes out: whole, cut short, chunked, a byte at a time or at a set rate. Each route's
 * counters are shared with its copies, so providers on server threads raise them and a test thread
 * reads or waits on them. The destructor raises a flag the slow providers watch before it stops
 * the server and joins its thread.
 */
#include "tests/support/LocalHttpServer.h"

// The packaged library is built with OpenSSL; the HTTPS server needs its declarations.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#include <httplib.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace
{
// Bodies go out in pieces of this size, as a file server would send them.
constexpr size_t kSendPiece = 256 * 1024;

// Every kind but Redirect sends body; beyond that, Body reads status, Cut reads sentBytes, Trickle
// reads intervalMs, Throttled reads bytesPerSecond and Redirect reads only location.
struct Route
{
    enum Kind
    {
        Body,
        Cut,
        Chunked,
        Trickle,
        Throttled,
        Redirect,
    } kind = Body;
    // Held by pointer, so the route copy made for each request and each provider lambda that
    // captures it share one string rather than copying the body.
    std::shared_ptr<const std::string> body;
    int status = 200;
    size_t sentBytes = 0;
    int intervalMs = 0;
    size_t bytesPerSecond = 0;
    std::string location;
    // Kept across requests: body bytes handed to connections, answers whose body ended.
    struct Counters
    {
        std::atomic<size_t> sent{0};
        std::atomic<int> ended{0};
    };
    // Made anew with each route, so a path served again counts from zero, while answers still
    // running for the former route keep counting into the former counters.
    std::shared_ptr<Counters> counters = std::make_shared<Counters>();
};

// A route that answers with this body, kept for every request.
Route BodyRoute(Route::Kind kind, std::string body)
{
    Route route;
    route.kind = kind;
    route.body = std::make_shared<const std::string>(std::move(body));
    return route;
}

// Counts the answer as ended once the server has let go of its body.
httplib::ContentProviderResourceReleaser CountEnd(const Route& route)
{
    // The flag that tells whether the body went out whole is ignored, so a dropped connection ends
    // an answer just as a finished one does.
    return [counters = route.counters](bool) { ++counters->ended; };
}

// Writes the certificate as PEM into a memory BIO and copies it out; any failure gives an empty
// string.
std::string CertificateText(X509* cert)
{
    BIO* bio = BIO_new(BIO_s_mem());
    std::string text;
    if (bio && PEM_write_bio_X509(bio, cert) == 1)
    {
        char* data = nullptr;
        long length = BIO_get_mem_data(bio, &data);
        text.assign(data, static_cast<size_t>(length));
    }
    BIO_free(bio);
    return text;
}

// A certificate for 127.0.0.1 signed by its own key: valid in every field
// except that nobody trusts its issuer.
std::unique_ptr<httplib::Server> MakeSelfSignedServer(std::string& certificatePem)
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (!key || !cert)
        throw std::runtime_error("cannot make a test certificate");
    // The value 2 means X.509 version 3, which the subject alternative name extension needs.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // The certificate is valid from an hour back to a day ahead, so it is in force the moment a
    // test uses it.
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
    certificatePem = CertificateText(cert);
    auto server = std::make_unique<httplib::SSLServer>(cert, key); // takes its own references
    X509_free(cert);
    EVP_PKEY_free(key);
    if (!server->is_valid())
        throw std::runtime_error("cannot start the HTTPS test server");
    return server;
}

// Hands a piece of the body to the connection and counts it when it went out.
bool Send(httplib::DataSink& sink, const Route& route, size_t offset, size_t piece)
{
    if (!sink.write(route.body->data() + offset, piece))
        return false;
    route.counters->sent += piece;
    return true;
}

void SendBody(httplib::Response& res, const Route& route, size_t stopAfter)
{
    res.set_content_provider(
        route.body->size(), "application/octet-stream",
        [route, stopAfter](size_t offset, size_t length, httplib::DataSink& sink)
        {
            // stopAfter is the body size for Body and sentBytes for Cut. With a 1,000,000-byte
            // body cut at 300,000, the calls send 262,144 bytes, then 37,856, and the call at
            // offset 300,000 returns false. A sentBytes at or past the size sends the body whole.
            if (offset >= stopAfter)
                return false; // drops the connection
            return Send(sink, route, offset, std::min({length, kSendPiece, stopAfter - offset}));
        },
        CountEnd(route));
}

void SendChunked(httplib::Response& res, const Route& route)
{
    res.set_chunked_content_provider(
        "application/octet-stream",
        [route](size_t offset, httplib::DataSink& sink)
        {
            // Once every byte has gone out, done() writes the closing chunk; an empty body ends at
            // the first call.
            if (offset >= route.body->size())
            {
                sink.done();
                return true;
            }
            return Send(sink, route, offset, std::min(kSendPiece, route.body->size() - offset));
        },
        CountEnd(route));
}

// One byte, then a pause; the pause ends early when the server stops.
void SendTrickle(httplib::Response& res, const Route& route, const std::atomic<bool>& stopping)
{
    res.set_content_provider(
        route.body->size(), "application/octet-stream",
        [route, &stopping](size_t offset, size_t, httplib::DataSink& sink)
        {
            // The length httplib offers is ignored and each call sends one byte, so a 100-byte
            // body at 500 ms lasts about 50 s. stopping is the Impl's member, read by reference,
            // and ends both the pause and the answer within about 10 ms.
            if (stopping || !Send(sink, route, offset, 1))
                return false;
            auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(route.intervalMs);
            while (!stopping && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return !stopping.load();
        },
        CountEnd(route));
}
// Pieces of a twentieth of the rate, each followed by a twentieth of a
// second; the pause ends early when the server stops.
void SendThrottled(httplib::Response& res, const Route& route, const std::atomic<bool>& stopping)
{
    constexpr int kPiecesPerSecond = 20;
    // At 10,000 bytes per second each piece is 500 bytes, one every 50 ms. Below 20 bytes per
    // second the piece stays at one byte, so 20 bytes still go out each second.
    const size_t piece = std::max<size_t>(route.bytesPerSecond / kPiecesPerSecond, 1);
    res.set_content_provider(
        route.body->size(), "application/octet-stream",
        [route, piece, &stopping](size_t offset, size_t length, httplib::DataSink& sink)
        {
            if (stopping || !Send(sink, route, offset, std::min(piece, length)))
                return false;
            auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000 / kPiecesPerSecond);
            while (!stopping && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return !stopping.load();
        },
        CountEnd(route));
}
} // namespace

struct LocalHttpServer::Impl
{
    Scheme scheme;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    std::string certificatePem;
    std::atomic<bool> stopping{false};
    mutable std::mutex guard;
    std::map<std::string, Route> routes;

    // The route is copied under the lock and sent after the lock is released, so a slow answer
    // never holds up Add, BytesSent or other requests.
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
            SendBody(res, route, route.body->size());
            break;
        case Route::Cut:
            SendBody(res, route, route.sentBytes);
            break;
        case Route::Chunked:
            SendChunked(res, route);
            break;
        case Route::Trickle:
            SendTrickle(res, route, stopping);
            break;
        case Route::Throttled:
            SendThrottled(res, route, stopping);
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
    m_impl->server = scheme == HttpsSelfSigned ? MakeSelfSignedServer(m_impl->certificatePem)
                                               : std::make_unique<httplib::Server>();
    m_impl->server->Get(".*", [impl = m_impl.get()](const httplib::Request& req, httplib::Response& res)
                        { impl->Answer(req, res); });
    // bind_to_any_port gives -1 when no port could be bound.
    m_impl->port = m_impl->server->bind_to_any_port("127.0.0.1");
    if (m_impl->port <= 0)
        throw std::runtime_error("cannot bind the test server");
    // The socket already listens; the thread only accepts.
    m_impl->thread = std::thread([server = m_impl->server.get()] { server->listen_after_bind(); });
    // stop() in the destructor only acts on a server already marked running, so the constructor
    // waits for listen_after_bind to reach that point.
    while (!m_impl->server->is_running())
        std::this_thread::yield();
}

LocalHttpServer::~LocalHttpServer()
{
    // The flag is raised first so trickling and throttled answers leave their pauses and return
    // false, and stop() and join need not wait out a long interval.
    m_impl->stopping = true;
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

CString LocalHttpServer::CertificatePem() const
{
    return CString(m_impl->certificatePem);
}

void LocalHttpServer::Serve(const std::string& path, std::string body, int status)
{
    Route route = BodyRoute(Route::Body, std::move(body));
    route.status = status;
    m_impl->Add(path, std::move(route));
}

void LocalHttpServer::ServeCut(const std::string& path, std::string body, size_t sentBytes)
{
    Route route = BodyRoute(Route::Cut, std::move(body));
    route.sentBytes = sentBytes;
    m_impl->Add(path, std::move(route));
}

void LocalHttpServer::ServeChunked(const std::string& path, std::string body)
{
    m_impl->Add(path, BodyRoute(Route::Chunked, std::move(body)));
}

void LocalHttpServer::ServeTrickle(const std::string& path, std::string body, int intervalMs)
{
    Route route = BodyRoute(Route::Trickle, std::move(body));
    route.intervalMs = intervalMs;
    m_impl->Add(path, std::move(route));
}

void LocalHttpServer::ServeThrottled(const std::string& path, std::string body, size_t bytesPerSecond)
{
    Route route = BodyRoute(Route::Throttled, std::move(body));
    route.bytesPerSecond = bytesPerSecond;
    m_impl->Add(path, std::move(route));
}

void LocalHttpServer::Redirect(const std::string& path, const std::string& location)
{
    Route route;
    route.kind = Route::Redirect;
    route.location = location;
    m_impl->Add(path, std::move(route));
}

size_t LocalHttpServer::BytesSent(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(m_impl->guard);
    auto found = m_impl->routes.find(path);
    // An unknown path reads as 0. The sum covers every request since the route was last set.
    return found == m_impl->routes.end() ? 0 : found->second.counters->sent.load();
}

bool LocalHttpServer::WaitForEndedAnswers(const std::string& path, int count, int timeoutMs) const
{
    // The counters are taken under the lock and then polled every 10 ms without it, so answers can
    // go on. The shared pointer keeps them alive if the path is served again meanwhile, and the
    // wait then stays on the former route's count.
    std::shared_ptr<Route::Counters> counters;
    {
        std::lock_guard<std::mutex> lock(m_impl->guard);
        auto found = m_impl->routes.find(path);
        if (found == m_impl->routes.end())
            return false;
        counters = found->second.counters;
    }
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (counters->ended < count)
    {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
