#include "appservices/HttpDownload.h"

#include "platform/core/CFile.h"
#include "platform/core/FileReplacement.h"
#include "platform/core/LargeBlock.h"
#include "platform/net/CInternetException.h"
#include "platform/net/CInternetSession.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
constexpr UINT kBlockBytes = 1024;
constexpr size_t kFirstCapacity = 10240;
// Done is published on every 102nd block: the counter runs 0..101.
constexpr int kPublishCounterLimit = 100;
// The body is gathered into writes of this size, straight from the connection.
constexpr size_t kWriteBatchBytes = 1024 * 1024;
// The most one piece from the connection brings; a batch with less room is written out first.
constexpr size_t kLargestPiece = 256 * 1024;

int ToResult(long long bytes)
{
    return static_cast<int>(std::min<long long>(bytes, INT_MAX));
}

bool IsSuccessStatus(const CHttpFile& stream)
{
    DWORD status = 0;
    return stream.QueryInfoStatusCode(status) && status >= 200 && status <= 299;
}

// Guards both bounds, which a test may change while a worker downloads.
std::mutex g_limitsGuard;
ListDownloadLimits g_listLimits = LIST_DOWNLOAD_LIMITS;
FileDownloadPace g_filePace = FILE_DOWNLOAD_PACE;

// The bounds HttpDownloadList applies; LIST_DOWNLOAD_LIMITS unless changed.
ListDownloadLimits ListLimits()
{
    std::lock_guard<std::mutex> lock(g_limitsGuard);
    return g_listLimits;
}

// The pace HttpDownloadFile applies; FILE_DOWNLOAD_PACE unless changed.
FileDownloadPace FilePace()
{
    std::lock_guard<std::mutex> lock(g_limitsGuard);
    return g_filePace;
}

// The smallest multiple of kFirstCapacity that holds the bytes and a zero after them.
size_t CapacityFor(size_t bytes)
{
    return (bytes / kFirstCapacity + 1) * kFirstCapacity;
}

// Doubles the block; false (block untouched) when memory runs out.
bool GrowBlock(char*& block, size_t& capacity)
{
    char* grown = static_cast<char*>(std::realloc(block, capacity * 2));
    if (!grown)
        return false;
    block = grown;
    capacity *= 2;
    AdviseLargeBlock(block, capacity);
    return true;
}

// Room for the announced body, so that it arrives in one block, in huge pages
// where the system has them; kFirstCapacity when no length (or one the result
// cannot count) was announced, or the room is not to be had.
char* FirstBlock(const CHttpFile& stream, size_t& capacity)
{
    const LONGLONG length = stream.GetLength();
    if (length >= 0 && length < INT_MAX)
    {
        capacity = CapacityFor(static_cast<size_t>(length));
        if (char* block = static_cast<char*>(std::malloc(capacity)))
        {
            AdviseLargeBlock(block, capacity);
            return block;
        }
    }
    capacity = kFirstCapacity;
    return static_cast<char*>(std::malloc(capacity));
}

// Gives the block the smallest capacity that holds the data and a zero, and
// zero-fills it past the data.
char* FinishBlock(char* block, size_t received, size_t capacity)
{
    const size_t tight = CapacityFor(received);
    if (tight < capacity)
    {
        if (char* shrunk = static_cast<char*>(std::realloc(block, tight)))
        {
            block = shrunk;
            capacity = tight;
        }
    }
    std::memset(block + received, 0, capacity - received);
    return block;
}

// The body straight into a block that doubles whenever the data would reach
// its capacity (a body of announced length fits the first block), then
// shrinks to the smallest multiple of kFirstCapacity past the data, zero-filled.
// Only the bytes that arrive when the block is full up to its last byte pass
// through a piece of their own.
int DownloadToMemory(CHttpFile& stream, char** memoryOut)
{
    size_t capacity = 0;
    char* block = FirstBlock(stream, capacity);
    if (!block)
        return -1;
    size_t received = 0;
    try
    {
        for (;;)
        {
            size_t n = stream.ReadSome(block + received, capacity - 1 - received);
            if (n == 0 && received + 1 == capacity)
            {
                char piece[kBlockBytes];
                n = stream.ReadSome(piece, sizeof piece);
                if (n > 0 && !GrowBlock(block, capacity))
                {
                    std::free(block);
                    return -1;
                }
                std::memcpy(block + received, piece, n);
            }
            if (n == 0)
                break;
            received += n;
        }
    }
    catch (const CInternetException&)
    {
        std::free(block);
        return -1;
    }
    *memoryOut = FinishBlock(block, received, capacity);
    return ToResult(static_cast<long long>(received));
}

// Reads the body into the open file, each byte copied once: from the
// connection into the batch, which goes to the file whenever the next piece
// might not fit. The bytes done are published as a count of 1,024-byte
// blocks would publish them: at the end of every 102nd block. Throws
// CInternetException or CFileException when the transfer or a write fails.
long long CopyToFile(CHttpFile& stream, CFile& file, DownloadProgress* progress)
{
    constexpr long long kPublishStep = static_cast<long long>(kBlockBytes) * (kPublishCounterLimit + 2);
    std::vector<char> batch(kWriteBatchBytes);
    size_t filled = 0;
    long long received = 0;
    long long nextPublish = kPublishStep;
    for (size_t n; (n = stream.ReadSome(batch.data() + filled, batch.size() - filled)) > 0;)
    {
        filled += n;
        received += static_cast<long long>(n);
        if (batch.size() - filled < kLargestPiece)
        {
            file.Write(batch.data(), static_cast<UINT>(filled));
            filled = 0;
        }
        for (; received >= nextPublish; nextPublish += kPublishStep)
            if (progress)
                progress->SetDownloadDone(ToResult(nextPublish));
    }
    // A short last block that is the 102nd publishes too.
    if (progress && received > nextPublish - kBlockBytes)
        progress->SetDownloadDone(ToResult(received));
    file.Write(batch.data(), static_cast<UINT>(filled));
    return received;
}

// The body goes to a temporary file beside the target, which takes the
// target's place only once the whole body is written: a transfer or a write
// that fails, and an empty body the caller does not take, leave an earlier
// file as it was.
int DownloadToFile(CHttpFile& stream, const char* filePath, DownloadProgress* progress,
                   EmptyDownload emptyBody)
{
    if (!filePath)
        return -2;
    FileReplacement replacement(filePath);
    CFile file;
    if (!replacement.Open(file))
        return -2;
    if (progress)
        progress->SetDownloadTotal(HTTP_DOWNLOAD_PROGRESS_TOTAL);
    long long received = 0;
    try
    {
        received = CopyToFile(stream, file, progress);
    }
    catch (const CInternetException&)
    {
        return -1;
    }
    catch (const CFileException&)
    {
        return -2;
    }
    if (received == 0 && emptyBody == EMPTY_DOWNLOAD_KEEPS_THE_FILE)
        return 0;
    if (!replacement.Commit(file))
        return -2;
    if (progress)
        progress->SetDownloadDone(HTTP_DOWNLOAD_PROGRESS_TOTAL);
    return ToResult(received);
}

int Download(CInternetSession& session, const CString& url, char** memoryOut, const char* filePath,
             DownloadProgress* progress, EmptyDownload emptyBody)
{
    std::unique_ptr<CHttpFile> stream;
    try
    {
        stream = session.OpenURL(url);
    }
    catch (const CInternetException&)
    {
        return -1;
    }
    // An error page is not the list or file that was asked for.
    if (!IsSuccessStatus(*stream))
        return -1;
    if (memoryOut)
        return DownloadToMemory(*stream, memoryOut);
    return DownloadToFile(*stream, filePath, progress, emptyBody);
}

} // namespace

int HttpDownload(const CString& url, char** memoryOut, const char* filePath, DownloadProgress* progress,
                 EmptyDownload emptyBody, const std::atomic<bool>* cancel)
{
    CInternetSession session;
    session.SetCancelFlag(cancel);
    return Download(session, url, memoryOut, filePath, progress, emptyBody);
}

void SetListDownloadLimits(const ListDownloadLimits& limits)
{
    std::lock_guard<std::mutex> lock(g_limitsGuard);
    g_listLimits = limits;
}

int HttpDownloadList(const CString& url, char** memoryOut, const std::atomic<bool>* cancel)
{
    const ListDownloadLimits limits = ListLimits();
    CInternetSession session;
    session.SetBodyLimit(limits.maxBytes);
    session.SetTotalTimeLimit(limits.totalMilliseconds);
    session.SetCancelFlag(cancel);
    return Download(session, url, memoryOut, nullptr, nullptr, EMPTY_DOWNLOAD_IS_A_FILE);
}

void SetFileDownloadPace(const FileDownloadPace& pace)
{
    std::lock_guard<std::mutex> lock(g_limitsGuard);
    g_filePace = pace;
}

int HttpDownloadFile(const CString& url, const char* filePath, const std::atomic<bool>& cancel)
{
    const FileDownloadPace pace = FilePace();
    CInternetSession session;
    session.SetSizeScaledTimeLimit(pace.baseMilliseconds, pace.bytesPerSecond, pace.unannouncedBytes);
    session.SetCancelFlag(&cancel);
    return Download(session, url, nullptr, filePath, nullptr, EMPTY_DOWNLOAD_KEEPS_THE_FILE);
}
