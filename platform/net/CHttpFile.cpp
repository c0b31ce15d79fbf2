#include "platform/net/CHttpFile.h"

#include "platform/core/BlockingWaits.h"
#include "platform/net/CInternetException.h"
#include "platform/net/CInternetSession.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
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
constexpr size_t kReceiveBufferBytes = 256 * 1024;
// How long a wait for the connection lasts before the bounds and the cancel flag are looked at again.
constexpr int kPollMilliseconds = 100;

using SteadyClock = std::chrono::steady_clock;

// The library's global state, set up once before the first transfer.
bool CurlReady()
{
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

// Where redirects may lead: what starts on https stays on https.
const char* RedirectProtocols(const char* url)
{
    return strncasecmp(url, "https://", 8) == 0 ? "https" : "http,https";
}
} // namespace

// One transfer driven through a multi handle, so that the body can be pulled
// piece by piece by the reader's thread. The body goes from the library's
// receive buffer straight into the reader's memory; when that memory is full
// the transfer pauses, so at most one receive buffer waits beside it (held by
// the library, or, for a read smaller than one piece, the rest of that piece).
struct CHttpFile::Impl
{
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    // The reader's memory while a read waits.
    char* target = nullptr;
    size_t targetRoom = 0;
    size_t targetFilled = 0;
    // The rest of a piece that was larger than the read it came to.
    std::vector<char> spill;
    size_t spillOffset = 0;
    bool paused = false; // receiving is paused until the next read
    bool held = false;   // the library holds a piece that was not taken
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

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl()
    {
        if (multi && easy)
            curl_multi_remove_handle(multi, easy);
        if (easy)
            curl_easy_cleanup(easy);
        if (multi)
            curl_multi_cleanup(multi);
    }

    static size_t OnData(char* data, size_t size, size_t count, void* self)
    {
        return static_cast<Impl*>(self)->Take(data, size * count);
    }

    // A piece goes whole into the reader's memory, or waits in the library
    // (paused) until the next read offers room. A body past its bound ends
    // the transfer here, so the rest is never read.
    size_t Take(const char* data, size_t n)
    {
        if (!lengthSeen)
            ScaleDeadlineToLength();
        const size_t room = target ? targetRoom - targetFilled : 0;
        if (Buffered() > 0 || room == 0 || (targetFilled > 0 && room < n))
        {
            paused = held = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        received += static_cast<curl_off_t>(n);
        if (maxBody > 0 && received > maxBody)
        {
            overBound = true;
            return 0;
        }
        const size_t taken = std::min(n, room);
        std::memcpy(target + targetFilled, data, taken);
        targetFilled += taken;
        if (taken < n)
        {
            spill.assign(data + taken, data + n);
            spillOffset = 0;
        }
        // No room for another whole piece: the socket waits for the next read.
        if (taken < n || targetRoom - targetFilled < kReceiveBufferBytes)
            PauseReceiving();
        return n;
    }

    void PauseReceiving()
    {
        if (!paused && curl_easy_pause(easy, CURLPAUSE_RECV) == CURLE_OK)
            paused = true;
    }

    // Lets the transfer go on; a piece the library held comes to the reader's memory now.
    void Resume()
    {
        if (!paused || Buffered() > 0)
            return;
        paused = held = false;
        if (CURLcode rc = curl_easy_pause(easy, CURLPAUSE_CONT); rc != CURLE_OK)
            Finish(rc, nullptr);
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
        if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK || length < 0)
            return -1;
        return static_cast<LONGLONG>(length);
    }

    void ScaleDeadlineToLength()
    {
        lengthSeen = true;
        if (const LONGLONG length = AnnouncedLength(); length >= 0)
            SetDeadlineFor(length);
    }

    size_t Buffered() const { return spill.size() - spillOffset; }
    bool DataWaiting() const { return Buffered() > 0 || targetFilled > 0 || held; }

    CURLcode Configure(const char* url, const CInternetSession& session)
    {
        const auto set = [this](CURLoption option, auto value)
        { return curl_easy_setopt(easy, option, value); };
        maxBody = session.GetBodyLimit();
        cancel = session.GetCancelFlag();
        opened = SteadyClock::now();
        scaledBase = session.GetScaledBaseMilliseconds();
        scaledRate = session.GetScaledBytesPerSecond();
        SetDeadlineFor(session.GetUnannouncedBytes());
#if LIBCURL_VERSION_NUM >= 0x075700
        // Ending a transfer never waits for a name lookup still running:
        // the lookup's thread is left to end on its own.
        set(CURLOPT_QUICK_EXIT, 1L);
#endif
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
                 set(CURLOPT_BUFFERSIZE, static_cast<long>(kReceiveBufferBytes)),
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

    // Runs the transfer until body bytes are waiting (in the reader's memory,
    // the spill or the library) or it has ended. The name lookup and the
    // connection run inside this loop, so the bounds and the cancel flag
    // are looked at within a tenth of a second throughout.
    void WaitForData()
    {
        NoteBlockingWait("network read");
        CheckBounds();
        Resume();
        while (!DataWaiting() && !finished)
        {
            int running = 0;
            if (CURLMcode rc = curl_multi_perform(multi, &running); rc != CURLM_OK)
                return Finish(CURLE_RECV_ERROR, curl_multi_strerror(rc));
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left))
                if (message->msg == CURLMSG_DONE)
                    Finish(message->data.result, nullptr);
            if (!DataWaiting() && !finished)
                curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
            CheckBounds();
        }
    }

    // Up to count bytes of the spill into out; the number copied.
    size_t TakeBuffered(char* out, size_t count)
    {
        size_t n = std::min(Buffered(), count);
        if (n > 0)
            std::memcpy(out, spill.data() + spillOffset, n);
        spillOffset += n;
        if (Buffered() == 0)
        {
            spill.clear();
            spillOffset = 0;
        }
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
        throw CInternetException(static_cast<DWORD>(result), error[0] ? error : curl_easy_strerror(result));
    }
};

std::unique_ptr<CHttpFile> CHttpFile::Open(const char* url, const CInternetSession& session)
{
    if (!CurlReady())
        throw CInternetException(CURLE_FAILED_INIT, "the HTTP library cannot be set up");
    auto impl = std::make_unique<Impl>();
    if (!impl->easy || !impl->multi)
        throw CInternetException(CURLE_OUT_OF_MEMORY, "cannot start a transfer");
    if (CURLcode rc = impl->Configure(url, session); rc != CURLE_OK)
        throw CInternetException(static_cast<DWORD>(rc), curl_easy_strerror(rc));
    if (CURLMcode rc = curl_multi_add_handle(impl->multi, impl->easy); rc != CURLM_OK)
        throw CInternetException(CURLE_FAILED_INIT, curl_multi_strerror(rc));
    impl->WaitForData();
    // Bytes that arrived before a failure are still handed out; the reader meets the failure after them.
    if (impl->finished && impl->result != CURLE_OK && !impl->DataWaiting())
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
    if (!m_impl || curl_easy_getinfo(m_impl->easy, CURLINFO_RESPONSE_CODE, &code) != CURLE_OK || code <= 0)
        return FALSE;
    statusCode = static_cast<DWORD>(code);
    return TRUE;
}

void CHttpFile::Close()
{
    m_impl.reset();
}
