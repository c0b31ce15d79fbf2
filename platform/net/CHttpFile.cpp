#include "platform/net/CHttpFile.h"

#include "platform/net/CInternetException.h"
#include "platform/net/CInternetSession.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <strings.h>
#include <vector>

namespace
{
// A redirect loop ends the transfer instead of running forever.
constexpr long kMaxRedirects = 10;
// The system HTTP stack's own limits: a connection that does not come up, or
// a body that stops arriving, fails after a minute instead of hanging.
constexpr long kConnectTimeoutSeconds = 60;
constexpr long kStallSeconds = 60;
// Bytes taken from the socket per read; large bodies come in quickly.
constexpr long kReceiveBufferBytes = 256 * 1024;
// How long a wait for the connection lasts before the bounds and the cancel flag are looked at again.
constexpr int kPollMilliseconds = 100;

using SteadyClock = std::chrono::steady_clock;

// The system's HTTP library is opened on the first transfer rather than
// linked: it brings its TLS, Kerberos, LDAP and SSH libraries, which a run
// that downloads nothing never needs to load.
struct CurlApi
{
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_strerror) multi_strerror = nullptr;
};

template <typename Function> bool Resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// The library's functions, its global state set up; nullptr when the
// library or one of its functions is missing. The library stays loaded.
const CurlApi* LoadCurl()
{
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    static CurlApi api;
    const bool resolved = Resolve(library, "curl_global_init", api.global_init) &&
                          Resolve(library, "curl_easy_init", api.easy_init) &&
                          Resolve(library, "curl_easy_cleanup", api.easy_cleanup) &&
                          Resolve(library, "curl_easy_setopt", api.easy_setopt) &&
                          Resolve(library, "curl_easy_getinfo", api.easy_getinfo) &&
                          Resolve(library, "curl_easy_strerror", api.easy_strerror) &&
                          Resolve(library, "curl_multi_init", api.multi_init) &&
                          Resolve(library, "curl_multi_cleanup", api.multi_cleanup) &&
                          Resolve(library, "curl_multi_add_handle", api.multi_add_handle) &&
                          Resolve(library, "curl_multi_remove_handle", api.multi_remove_handle) &&
                          Resolve(library, "curl_multi_perform", api.multi_perform) &&
                          Resolve(library, "curl_multi_poll", api.multi_poll) &&
                          Resolve(library, "curl_multi_info_read", api.multi_info_read) &&
                          Resolve(library, "curl_multi_strerror", api.multi_strerror);
    if (!resolved || api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return nullptr;
    return &api;
}

const CurlApi* Curl()
{
    static const CurlApi* api = LoadCurl();
    return api;
}

// Where redirects may lead: what starts on https stays on https.
const char* RedirectProtocols(const char* url)
{
    return strncasecmp(url, "https://", 8) == 0 ? "https" : "http,https";
}
} // namespace

// One transfer driven through a multi handle, so that the body can be pulled
// piece by piece by the reader's thread.
struct CHttpFile::Impl
{
    const CurlApi& curl;
    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    std::vector<char> buffer; // received, not taken by a reader's target, not yet read
    size_t offset = 0;        // first unread byte of buffer
    // The reader's own memory while a read waits: the body goes there
    // straight from the connection, so each byte is copied once.
    char* target = nullptr;
    size_t targetRoom = 0;
    size_t targetFilled = 0;
    const std::atomic<bool>* cancel = nullptr;
    // The size-scaled bound: set from the fallback size at the opening and
    // from the announced length once the body starts.
    SteadyClock::time_point opened;
    SteadyClock::time_point deadline = SteadyClock::time_point::max();
    DWORD scaledBase = 0;
    DWORD scaledRate = 0;
    bool lengthSeen = false;
    curl_off_t maxBody = 0;  // 0: any length
    curl_off_t received = 0; // body bytes taken from the connection
    bool overBound = false;  // the body passed maxBody
    bool finished = false;
    CURLcode result = CURLE_OK;
    char error[CURL_ERROR_SIZE] = {};

    explicit Impl(const CurlApi& api) : curl(api), easy(api.easy_init()), multi(api.multi_init()) {}
    ~Impl()
    {
        if (multi && easy)
            curl.multi_remove_handle(multi, easy);
        if (easy)
            curl.easy_cleanup(easy);
        if (multi)
            curl.multi_cleanup(multi);
    }

    // A body past its bound ends the transfer here, so the rest is never read.
    static size_t OnData(char* data, size_t size, size_t count, void* self)
    {
        auto* impl = static_cast<Impl*>(self);
        impl->received += static_cast<curl_off_t>(size * count);
        if (impl->maxBody > 0 && impl->received > impl->maxBody)
        {
            impl->overBound = true;
            return 0;
        }
        if (!impl->lengthSeen)
            impl->ScaleDeadlineToLength();
        size_t taken = 0;
        if (impl->target)
        {
            taken = std::min(size * count, impl->targetRoom - impl->targetFilled);
            std::memcpy(impl->target + impl->targetFilled, data, taken);
            impl->targetFilled += taken;
        }
        impl->buffer.insert(impl->buffer.end(), data + taken, data + size * count);
        return size * count;
    }

    // The bound for a body of this many bytes, counted from the opening.
    void SetDeadlineFor(LONGLONG bytes)
    {
        if (scaledRate == 0)
            return;
        const double milliseconds =
            scaledBase + static_cast<double>(std::max<LONGLONG>(bytes, 0)) * 1000.0 / scaledRate;
        deadline = opened + std::chrono::duration_cast<SteadyClock::duration>(
                                std::chrono::duration<double, std::milli>(milliseconds));
    }

    // The body length the answer announced; -1 when it announced none.
    LONGLONG AnnouncedLength() const
    {
        curl_off_t length = -1;
        if (curl.easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK || length < 0)
            return -1;
        return static_cast<LONGLONG>(length);
    }

    void ScaleDeadlineToLength()
    {
        lengthSeen = true;
        if (const LONGLONG length = AnnouncedLength(); length >= 0)
            SetDeadlineFor(length);
    }

    size_t Buffered() const { return buffer.size() - offset; }

    CURLcode Configure(const char* url, const CInternetSession& session)
    {
        const auto set = [this](CURLoption option, auto value)
        { return curl.easy_setopt(easy, option, value); };
        maxBody = session.GetBodyLimit();
        cancel = session.GetCancelFlag();
        opened = SteadyClock::now();
        scaledBase = session.GetScaledBaseMilliseconds();
        scaledRate = session.GetScaledBytesPerSecond();
        SetDeadlineFor(session.GetUnannouncedBytes());
        CURLcode rc = CURLE_OK;
        for (CURLcode step : {
                 set(CURLOPT_URL, url),
                 set(CURLOPT_USERAGENT, session.GetAgent().GetString()),
                 set(CURLOPT_PROTOCOLS_STR, "http,https"),
                 set(CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(url)),
                 set(CURLOPT_FOLLOWLOCATION, 1L),
                 set(CURLOPT_MAXREDIRS, kMaxRedirects),
                 set(CURLOPT_SSL_VERIFYPEER, 1L),
                 set(CURLOPT_SSL_VERIFYHOST, 2L),
                 set(CURLOPT_NOSIGNAL, 1L),
                 set(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds),
                 set(CURLOPT_LOW_SPEED_LIMIT, 1L),
                 set(CURLOPT_LOW_SPEED_TIME, kStallSeconds),
                 set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes),
                 set(CURLOPT_ERRORBUFFER, error),
                 set(CURLOPT_WRITEFUNCTION, &Impl::OnData),
                 set(CURLOPT_WRITEDATA, this),
                 // An announced length over the bound is refused before the body.
                 set(CURLOPT_MAXFILESIZE_LARGE, maxBody),
                 set(CURLOPT_TIMEOUT_MS, static_cast<long>(session.GetTotalTimeLimit())),
             })
        {
            if (rc == CURLE_OK)
                rc = step;
        }
        if (rc == CURLE_OK && !session.GetTrustedCertificates().IsEmpty())
            rc = TrustOnly(session.GetTrustedCertificates());
        return rc;
    }

    CURLcode TrustOnly(const CString& pem)
    {
        curl_blob blob = {const_cast<char*>(pem.GetString()), static_cast<size_t>(pem.GetLength()),
                          CURL_BLOB_COPY};
        CURLcode rc = curl.easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
        if (rc == CURLE_OK)
            rc = curl.easy_setopt(easy, CURLOPT_CAPATH, static_cast<char*>(nullptr));
        return rc;
    }

    // Ends the transfer when the reader's flag asks for it or its time has run out.
    void CheckBounds()
    {
        if (finished)
            return;
        if (cancel && cancel->load())
            Finish(CURLE_ABORTED_BY_CALLBACK, "the transfer was cancelled");
        else if (SteadyClock::now() >= deadline)
            Finish(CURLE_OPERATION_TIMEDOUT, "the transfer took longer than its length allows");
    }

    // Runs the transfer until unread bytes are waiting (in the buffer or in
    // the reader's target) or it has ended.
    void WaitForData()
    {
        CheckBounds();
        while (Buffered() == 0 && targetFilled == 0 && !finished)
        {
            if (offset > 0)
            {
                buffer.clear();
                offset = 0;
            }
            int running = 0;
            if (CURLMcode rc = curl.multi_perform(multi, &running); rc != CURLM_OK)
                return Finish(CURLE_RECV_ERROR, curl.multi_strerror(rc));
            int left = 0;
            while (CURLMsg* message = curl.multi_info_read(multi, &left))
                if (message->msg == CURLMSG_DONE)
                    Finish(message->data.result, nullptr);
            if (Buffered() == 0 && targetFilled == 0 && !finished)
                curl.multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
            CheckBounds();
        }
    }

    // Up to count waiting bytes into out; the number copied.
    size_t TakeBuffered(char* out, size_t count)
    {
        size_t n = std::min(Buffered(), count);
        if (n > 0)
            std::memcpy(out, buffer.data() + offset, n);
        offset += n;
        return n;
    }

    // Waits for the body's next bytes and puts up to count of them at out; 0 at the end.
    size_t ReadSome(char* out, size_t count)
    {
        if (count == 0)
            return 0;
        if (size_t n = TakeBuffered(out, count))
            return n;
        target = out;
        targetRoom = count;
        targetFilled = 0;
        WaitForData();
        size_t n = targetFilled;
        target = nullptr;
        targetFilled = 0;
        if (n == 0)
            n = TakeBuffered(out, count);
        if (n == 0 && result != CURLE_OK)
            Throw();
        return n;
    }

    void Finish(CURLcode code, const char* text)
    {
        finished = true;
        result = code;
        if (text && !error[0])
            std::snprintf(error, sizeof error, "%s", text);
    }

    [[noreturn]] void Throw() const
    {
        if (overBound)
            throw CInternetException(static_cast<DWORD>(result),
                                     "the body is longer than the session allows");
        throw CInternetException(static_cast<DWORD>(result), error[0] ? error : curl.easy_strerror(result));
    }
};

std::unique_ptr<CHttpFile> CHttpFile::Open(const char* url, const CInternetSession& session)
{
    const CurlApi* api = Curl();
    if (!api)
        throw CInternetException(CURLE_FAILED_INIT, "the system's HTTP library (libcurl) cannot be loaded");
    auto impl = std::make_unique<Impl>(*api);
    if (!impl->easy || !impl->multi)
        throw CInternetException(CURLE_OUT_OF_MEMORY, "cannot start a transfer");
    if (CURLcode rc = impl->Configure(url, session); rc != CURLE_OK)
        throw CInternetException(static_cast<DWORD>(rc), api->easy_strerror(rc));
    if (CURLMcode rc = api->multi_add_handle(impl->multi, impl->easy); rc != CURLM_OK)
        throw CInternetException(CURLE_FAILED_INIT, api->multi_strerror(rc));
    impl->WaitForData();
    // Bytes that arrived before a failure are still handed out; the reader meets the failure after them.
    if (impl->finished && impl->result != CURLE_OK && impl->Buffered() == 0)
        impl->Throw();
    return std::unique_ptr<CHttpFile>(new CHttpFile(std::move(impl)));
}

CHttpFile::CHttpFile(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

CHttpFile::~CHttpFile() = default;

UINT CHttpFile::Read(void* buffer, UINT count)
{
    UINT done = 0;
    while (m_impl && done < count)
    {
        size_t n = m_impl->ReadSome(static_cast<char*>(buffer) + done, count - done);
        if (n == 0)
            break;
        done += static_cast<UINT>(n);
    }
    return done;
}

size_t CHttpFile::ReadSome(void* buffer, size_t count)
{
    return m_impl ? m_impl->ReadSome(static_cast<char*>(buffer), count) : 0;
}

LONGLONG CHttpFile::GetLength() const
{
    return m_impl ? m_impl->AnnouncedLength() : -1;
}

BOOL CHttpFile::QueryInfoStatusCode(DWORD& statusCode) const
{
    long code = 0;
    if (!m_impl || m_impl->curl.easy_getinfo(m_impl->easy, CURLINFO_RESPONSE_CODE, &code) != CURLE_OK ||
        code <= 0)
        return FALSE;
    statusCode = static_cast<DWORD>(code);
    return TRUE;
}

void CHttpFile::Close()
{
    m_impl.reset();
}
