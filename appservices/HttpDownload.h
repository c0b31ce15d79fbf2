// The one HTTP download of the program: a list into memory, or a file to disk.
#pragma once

#include "platform/core/CString.h"

#include <atomic>

// The total that a file download reports instead of the file's real size.
constexpr LONG HTTP_DOWNLOAD_PROGRESS_TOTAL = 104857600;

// Where a file download reports its progress. A page that shows a download
// derives from it and passes itself: the downloading thread writes the pair,
// the page's timer reads it (each value is one atomic 32-bit word).
class DownloadProgress
{
public:
    virtual ~DownloadProgress() = default;

    // Called on the downloading thread.
    virtual void SetDownloadTotal(LONG total) { m_downloadTotal = total; }
    virtual void SetDownloadDone(LONG done) { m_downloadDone = done; }

    std::atomic<LONG> m_downloadTotal{0};
    std::atomic<LONG> m_downloadDone{0};
};

// Downloads the address. With memoryOut the body goes into a new block whose
// capacity is the smallest multiple of 10,240 bytes larger than the body,
// zero-filled past the data (so the text is zero-terminated), which the
// caller releases with free(); filePath is then ignored. Without memoryOut
// the body is written to a temporary file beside filePath that replaces the
// file at filePath once the whole body is on the disk; progress (may be null)
// gets the total HTTP_DOWNLOAD_PROGRESS_TOTAL, the bytes done each time
// another 102 KiB (102 blocks of 1,024 bytes) have arrived, and done = total
// at the end. Each byte is copied once between the connection and the file
// or the block.
//
// Returns the number of bytes received (0 or more). -1: the address could not
// be opened, answered with a status other than 2xx, or the transfer broke off. -2 (file mode): the file could
// not be created, written or put in place (a missing folder, a full disk, a target that is no regular file).
// On a negative result nothing is stored in memoryOut, and an earlier file at filePath is left as it was.
// Redirects never lead from an https address to plain http.
//
// An empty body in file mode gives 0 and, as emptyBody says, either an empty
// file at filePath or the earlier file left as it was (for a caller to whom
// nothing received is a failed download). A cancel flag (may be null) that
// turns true ends the download soon after as a broken-off one (-1).
enum EmptyDownload
{
    EMPTY_DOWNLOAD_IS_A_FILE,
    EMPTY_DOWNLOAD_KEEPS_THE_FILE,
};
int HttpDownload(const CString& url, char** memoryOut, const char* filePath, DownloadProgress* progress,
                 EmptyDownload emptyBody = EMPTY_DOWNLOAD_IS_A_FILE,
                 const std::atomic<bool>* cancel = nullptr);

// The bounds of a server list download; 0 stands for no bound.
struct ListDownloadLimits
{
    LONGLONG maxBytes;
    DWORD totalMilliseconds;
};

// The lists ("Software", "Firmware", "Revisions") are a few kilobytes: a
// longer body, or a server that keeps the download going longer than this,
// ends the download.
constexpr ListDownloadLimits LIST_DOWNLOAD_LIMITS = {1024 * 1024, 30000};

// Changes the bounds of every later list download (a test shortens the time).
void SetListDownloadLimits(const ListDownloadLimits& limits);

// HttpDownload of a list into memory, within the list bounds: a body over
// maxBytes is refused without reading the rest (at once when the answer
// announces its length), and a download still running after
// totalMilliseconds ends (the name lookup included); both give -1 like any
// failed download, and so does a set cancel flag (seen within a tenth of a
// second). It blocks the calling thread: the pages download their lists
// through ListDownloadRun (appservices/ListDownloadRun.h), on a worker.
int HttpDownloadList(const CString& url, char** memoryOut, const std::atomic<bool>* cancel = nullptr);

// The time a firmware file's download may take: baseMilliseconds plus its
// length at bytesPerSecond, the length the server announced or, when it
// announced none, unannouncedBytes.
struct FileDownloadPace
{
    DWORD baseMilliseconds;
    DWORD bytesPerSecond;
    LONGLONG unannouncedBytes;
};

// A minute, plus 8 KiB a second of the file; 64 MiB for a file of unknown length.
constexpr FileDownloadPace FILE_DOWNLOAD_PACE = {60000, 8192, 64LL * 1024 * 1024};

// Changes the pace of every later HttpDownloadFile (a test shortens it).
void SetFileDownloadPace(const FileDownloadPace& pace);

// HttpDownload of a file without progress, for a worker thread: a download
// still running when its pace allows no more, or when cancel is set (seen
// within a tenth of a second), ends with -1 and leaves an earlier file at
// filePath as it was. An empty body gives 0 and also leaves the earlier file.
int HttpDownloadFile(const CString& url, const char* filePath, const std::atomic<bool>& cancel);
