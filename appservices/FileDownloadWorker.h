// A file download on a thread of its own while the window's thread goes on:
// a run that the page starts through its window's runs owner (Runs.h) and
// that tells the page its end with the message the page gave it (wParam
// FILE_DOWNLOAD_ENDED, lParam the run's Number()); the page then reads the
// result. A stop request (the page's, or the program's end) ends the
// download within a tenth of a second: the partial file is removed and an
// earlier file is left as it was, so any moment is a safe point.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/WorkerRun.h"
#include "platform/ui/WinUser.h"

enum FileDownloadReport : WPARAM
{
    FILE_DOWNLOAD_ENDED = 1,
};

class FileDownloadWorker : public WorkerRun
{
public:
    // Downloads url into filePath (HttpDownloadFile); its end goes to reportTo as message.
    FileDownloadWorker(const CString& url, const CString& filePath, HWND reportTo, UINT message);
    // Stops a download still going and waits for its thread.
    ~FileDownloadWorker() override;

    // Tells this run's report from a report of an earlier download.
    LPARAM Number() const { return m_number; }
    BOOL IsReportOf(WPARAM code, LPARAM number) const;
    // After the report: HttpDownloadFile's result (the byte count, -1 when
    // the server failed or the download was stopped, -2 when the file could
    // not be written).
    int Result() const { return m_result; }

protected:
    void Run() override;

private:
    const CString m_url;
    const CString m_filePath;
    const HWND m_reportTo;
    const UINT m_message;
    const LPARAM m_number;
    int m_result = -1;
};
