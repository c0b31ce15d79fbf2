#include "app/HttpDownload.h"

#include "platform/core/CFile.h"
#include "platform/core/FileReplacement.h"
#include "platform/net/CInternetException.h"
#include "platform/net/CInternetSession.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace
{
constexpr UINT kBlockBytes = 1024;
constexpr size_t kFirstCapacity = 10240;
// Done is published on every 102nd block: the counter runs 0..101.
constexpr int kPublishCounterLimit = 100;
// Blocks are gathered into writes of this size; 1 KiB writes would cost more than the transfer.
constexpr size_t kWriteBatchBytes = 256 * 1024;

int ToResult(long long bytes)
{
    return static_cast<int>(std::min<long long>(bytes, INT_MAX));
}

bool IsSuccessStatus(const CHttpFile& stream)
{
    DWORD status = 0;
    return stream.QueryInfoStatusCode(status) && status >= 200 && status <= 299;
}

std::mutex g_listLimitsGuard;
ListDownloadLimits g_listLimits = LIST_DOWNLOAD_LIMITS;

// The bounds HttpDownloadList applies; LIST_DOWNLOAD_LIMITS unless changed.
ListDownloadLimits ListLimits()
{
    std::lock_guard<std::mutex> lock(g_listLimitsGuard);
    return g_listLimits;
}

// Doubles the zero-filled block; false (block untouched) when memory runs out.
bool GrowBlock(char*& block, size_t& capacity)
{
    char* grown = static_cast<char*>(std::realloc(block, capacity * 2));
    if (!grown)
        return false;
    std::memset(grown + capacity, 0, capacity);
    block = grown;
    capacity *= 2;
    return true;
}

// The body into a block that doubles whenever the data reaches its capacity,
// so at least one zero byte always follows the data and a long body costs
// only a few copies. A read brings less than a block's capacity, so one
// doubling always makes room.
int DownloadToMemory(CHttpFile& stream, char** memoryOut)
{
    size_t capacity = kFirstCapacity;
    char* block = static_cast<char*>(std::calloc(capacity, 1));
    if (!block)
        return -1;
    size_t received = 0;
    try
    {
        char piece[kBlockBytes];
        for (UINT n; (n = stream.Read(piece, kBlockBytes)) > 0;)
        {
            if (received + n >= capacity && !GrowBlock(block, capacity))
            {
                std::free(block);
                return -1;
            }
            std::memcpy(block + received, piece, n);
            received += n;
        }
    }
    catch (const CInternetException&)
    {
        std::free(block);
        return -1;
    }
    *memoryOut = block;
    return ToResult(static_cast<long long>(received));
}

// Reads the body block by block into the open file; publishes progress.
// Throws CInternetException or CFileException when the transfer or a write fails.
long long CopyToFile(CHttpFile& stream, CFile& file, DownloadProgress* progress)
{
    std::vector<char> batch;
    batch.reserve(kWriteBatchBytes + kBlockBytes);
    char piece[kBlockBytes];
    long long received = 0;
    int counter = 0;
    for (UINT n; (n = stream.Read(piece, kBlockBytes)) > 0;)
    {
        batch.insert(batch.end(), piece, piece + n);
        if (batch.size() >= kWriteBatchBytes)
        {
            file.Write(batch.data(), static_cast<UINT>(batch.size()));
            batch.clear();
        }
        received += n;
        if (counter <= kPublishCounterLimit)
            ++counter;
        else
        {
            counter = 0;
            if (progress)
                progress->SetDownloadDone(ToResult(received));
        }
    }
    file.Write(batch.data(), static_cast<UINT>(batch.size()));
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
    if (!replacement.Open(file, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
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
                 EmptyDownload emptyBody)
{
    CInternetSession session;
    return Download(session, url, memoryOut, filePath, progress, emptyBody);
}

void SetListDownloadLimits(const ListDownloadLimits& limits)
{
    std::lock_guard<std::mutex> lock(g_listLimitsGuard);
    g_listLimits = limits;
}

int HttpDownloadList(const CString& url, char** memoryOut)
{
    ListDownloadLimits limits = ListLimits();
    CInternetSession session;
    session.SetBodyLimit(limits.maxBytes);
    session.SetTotalTimeLimit(limits.totalMilliseconds);
    return Download(session, url, memoryOut, nullptr, nullptr, EMPTY_DOWNLOAD_IS_A_FILE);
}
