/*
 * Runs one file download on a worker thread, then posts its end to the window it was given, tagged
 * with a number that tells this run from earlier ones.
 */
#include "appservices/FileDownloadWorker.h"

#include "appservices/HttpDownload.h"
#include "platform/ui/CWnd.h"

#include <atomic>

namespace
{
// Shared by all runs; each constructor takes the next value, so the first run gets 1.
std::atomic<LPARAM> g_lastNumber{0};
} // namespace

FileDownloadWorker::FileDownloadWorker(const CString& url, const CString& filePath, HWND reportTo,
                                       UINT message)
    : m_url(url), m_filePath(filePath), m_reportTo(reportTo), m_message(message), m_number(++g_lastNumber)
{
}

FileDownloadWorker::~FileDownloadWorker()
{
    // The stop comes before the join, so a download still going ends soon instead of the
    // destructor waiting for the whole transfer.
    RequestStop();
    Join();
}

BOOL FileDownloadWorker::IsReportOf(WPARAM code, LPARAM number) const
{
    return code == FILE_DOWNLOAD_ENDED && number == m_number;
}

void FileDownloadWorker::Run()
{
    // The result is stored before the post, so the page can read it once the report arrives.
    m_result = HttpDownloadFile(m_url, m_filePath.GetString(), StopFlag());
    // A window that is gone by now drops the report.
    PostMessage(m_reportTo, m_message, FILE_DOWNLOAD_ENDED, m_number);
}
