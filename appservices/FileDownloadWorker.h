// A file download that runs on a worker thread while the window's thread
// goes on: the page starts it, gets a message when it has ended and reads its
// result. The page's object may go before the thread: the thread keeps what
// it needs itself, and destroying the object stops the download first.
#pragma once

#include "platform/core/CString.h"
#include "platform/ui/WinUser.h"

#include <climits>
#include <memory>

class FileDownloadWorker
{
public:
    // Result() while the download runs (and before the first one).
    static constexpr int RUNNING = INT_MIN;

    FileDownloadWorker() = default;
    // Stops a running download.
    ~FileDownloadWorker();
    FileDownloadWorker(const FileDownloadWorker&) = delete;
    FileDownloadWorker& operator=(const FileDownloadWorker&) = delete;

    // Starts HttpDownloadFile of url into filePath on a thread of its own;
    // once it has ended, message goes to the window with the download's
    // number in wParam. run names the caller's run that asks for it. A
    // download still running is stopped first. FALSE when no thread could be
    // started.
    BOOL Start(const CString& url, const CString& filePath, HWND window, UINT message, unsigned run);
    // HttpDownloadFile's result for the message of download number, while
    // the caller is still in currentRun; RUNNING for a message left over from
    // an earlier download, one whose run has ended, or one still running.
    int EndedResult(WPARAM number, unsigned currentRun) const;
    // Asks a running download to end and waits until it has: its partial
    // file is gone and an earlier file is as it was. Its message, which may
    // still come, then finds no result (RUNNING). FALSE when no download was
    // running (the latest one's result stays).
    BOOL Stop();

private:
    struct Run;
    static UINT ThreadProc(LPVOID param);

    std::shared_ptr<Run> m_run;
    WPARAM m_number = 0;
    unsigned m_callerRun = 0; // the caller's run that started the latest download
};
