#include "platform/net/CHttpFile.h"

#include "platform/net/CInternetException.h"
#include "platform/net/CInternetSession.h"

#include <curl/curl.h>

#include <algorithm>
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
constexpr int kPollMilliseconds = 1000;

void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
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
    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    std::vector<char> buffer; // received and not yet read
    size_t offset = 0;        // first unread byte of buffer
    curl_off_t maxBody = 0;   // 0: any length
    curl_off_t received = 0;  // body bytes taken from the connection
    bool overBound = false;   // the body passed maxBody
    bool finished = false;
    CURLcode result = CURLE_OK;
    char error[CURL_ERROR_SIZE] = {};

    Impl() : easy(curl_easy_init()), multi(curl_multi_init()) {}
    ~Impl()
    {
        if (multi && easy)
            curl_multi_remove_handle(multi, easy);
        if (easy)
            curl_easy_cleanup(easy);
        if (multi)
            curl_multi_cleanup(multi);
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
        impl->buffer.insert(impl->buffer.end(), data, data + size * count);
        return size * count;
    }

    size_t Buffered() const { return buffer.size() - offset; }

    CURLcode Configure(const char* url, const CInternetSession& session)
    {
        const auto set = [this](CURLoption option, auto value)
        { return curl_easy_setopt(easy, option, value); };
        maxBody = session.GetBodyLimit();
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
        CURLcode rc = curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
        if (rc == CURLE_OK)
            rc = curl_easy_setopt(easy, CURLOPT_CAPATH, static_cast<char*>(nullptr));
        return rc;
    }

    // Runs the transfer until unread bytes are waiting or it has ended.
    void WaitForData()
    {
        while (Buffered() == 0 && !finished)
        {
            if (offset > 0)
            {
                buffer.clear();
                offset = 0;
            }
            int running = 0;
            if (CURLMcode rc = curl_multi_perform(multi, &running); rc != CURLM_OK)
                return Finish(CURLE_RECV_ERROR, curl_multi_strerror(rc));
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left))
                if (message->msg == CURLMSG_DONE)
                    Finish(message->data.result, nullptr);
            if (Buffered() == 0 && !finished)
                curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
        }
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
        throw CInternetException(static_cast<DWORD>(result), error[0] ? error : curl_easy_strerror(result));
    }
};

std::unique_ptr<CHttpFile> CHttpFile::Open(const char* url, const CInternetSession& session)
{
    InitCurlOnce();
    auto impl = std::make_unique<Impl>();
    if (!impl->easy || !impl->multi)
        throw CInternetException(CURLE_OUT_OF_MEMORY, "cannot start a transfer");
    if (CURLcode rc = impl->Configure(url, session); rc != CURLE_OK)
        throw CInternetException(static_cast<DWORD>(rc), curl_easy_strerror(rc));
    if (CURLMcode rc = curl_multi_add_handle(impl->multi, impl->easy); rc != CURLM_OK)
        throw CInternetException(CURLE_FAILED_INIT, curl_multi_strerror(rc));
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
        m_impl->WaitForData();
        size_t n = std::min<size_t>(m_impl->Buffered(), count - done);
        if (n == 0)
        {
            if (m_impl->result != CURLE_OK)
                m_impl->Throw();
            break;
        }
        std::memcpy(static_cast<char*>(buffer) + done, m_impl->buffer.data() + m_impl->offset, n);
        m_impl->offset += n;
        done += static_cast<UINT>(n);
    }
    return done;
}

BOOL CHttpFile::QueryInfoStatusCode(DWORD& statusCode) const
{
    long code = 0;
    if (!m_impl || curl_easy_getinfo(m_impl->easy, CURLINFO_RESPONSE_CODE, &code) != CURLE_OK || code <= 0)
        return FALSE;
    statusCode = static_cast<DWORD>(code);
    return TRUE;
}

void CHttpFile::Close()
{
    m_impl.reset();
}
