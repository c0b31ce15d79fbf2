/*
 * Downloads a server list on a worker and keeps the body for the page to read. A shared count
 * tracks runs made but not yet reported, for InProgress.
 */
#include "appservices/ListDownloadRun.h"

#include "appservices/HttpDownload.h"
#include "platform/ui/CWnd.h"

#include <cstdlib>

namespace
{
std::atomic<LPARAM> g_lastNumber{0};
std::atomic<int> g_inProgress{0};
} // namespace

ListDownloadRun::ListDownloadRun(const CString& url, HWND reportTo)
    : m_url(url), m_reportTo(reportTo), m_number(++g_lastNumber)
{
    // The run is counted from construction, so it shows in InProgress even before its thread
    // starts.
    ++g_inProgress;
}

ListDownloadRun::~ListDownloadRun()
{
    RequestStop();
    Join();
    Uncount();
    // The body comes from HttpDownloadList's block; it stays null when the download failed.
    std::free(m_body);
}

void ListDownloadRun::Uncount()
{
    // exchange lets only the first of Run or the destructor decrement the count.
    if (m_counted.exchange(false))
        --g_inProgress;
}

BOOL ListDownloadRun::IsReportOf(WPARAM code, LPARAM number) const
{
    return code == LIST_DOWNLOAD_ENDED && number == m_number;
}

int ListDownloadRun::InProgress()
{
    return g_inProgress.load();
}

void ListDownloadRun::Run()
{
    m_result = HttpDownloadList(m_url, &m_body, &StopFlag());
    // A page that is gone by now drops the report.
    PostMessage(m_reportTo, WM_APP_LIST_DOWNLOAD, LIST_DOWNLOAD_ENDED, m_number);
    // The count drops only after the post, so by the time InProgress falls the report is already
    // queued.
    Uncount();
}
