// A server list ("Software", "Firmware", "Revisions") downloaded on a worker
// while the window goes on: the page starts the run and is told with
// WM_APP_LIST_DOWNLOAD when the download has ended; it then reads the result
// and the body. The download keeps the list bounds (HttpDownloadList). A stop
// (the page's, when it goes, or the program's end) ends the download within a
// tenth of a second as a failed one: a list can be fetched again, so any
// moment is a safe point.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/WorkerRun.h"
#include "platform/ui/ReportMessages.h"

#include <atomic>

// The run's report, WM_APP_LIST_DOWNLOAD: wParam LIST_DOWNLOAD_ENDED, lParam the run's Number().

enum ListDownloadReport : WPARAM
{
    LIST_DOWNLOAD_ENDED = 1,
};

class ListDownloadRun : public WorkerRun
{
public:
    ListDownloadRun(const CString& url, HWND reportTo);
    // Stops a download still going and waits for its thread.
    ~ListDownloadRun() override;

    // Tells this run's report from a report of an earlier run of the page.
    LPARAM Number() const { return m_number; }
    BOOL IsReportOf(WPARAM code, LPARAM number) const;
    // After the report: HttpDownloadList's result (the byte count or -1), and
    // the body, zero-terminated, while the run lives (nullptr below 0).
    int Result() const { return m_result; }
    const char* Body() const { return m_body; }

    // How many list downloads are made and have not yet reported (or gone),
    // the program's and a test's: a test waits for the lists the pages asked for.
    static int InProgress();

protected:
    void Run() override;

private:
    void Uncount();

    const CString m_url;
    const HWND m_reportTo;
    const LPARAM m_number;
    std::atomic<bool> m_counted{true};
    int m_result = -1;
    char* m_body = nullptr;
};
