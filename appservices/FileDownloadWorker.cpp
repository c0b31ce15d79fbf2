#include "appservices/FileDownloadWorker.h"

#include "appservices/HttpDownload.h"
#include "platform/core/Thread.h"
#include "platform/ui/CWnd.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace
{
// A stopped download notices within a tenth of a second; putting the file
// in place or removing it may take a little longer on a slow disk.
constexpr auto kStopWait = std::chrono::seconds(30);
} // namespace

// What the thread and the page share; the thread holds its own reference.
struct FileDownloadWorker::Run
{
    CString url;
    CString filePath;
    HWND window = nullptr;
    UINT message = 0;
    WPARAM number = 0;
    std::atomic<bool> cancel{false};
    std::mutex guard;
    std::condition_variable endedSignal;
    bool ended = false; // under guard
    std::atomic<int> result{RUNNING};
};

FileDownloadWorker::~FileDownloadWorker()
{
    Stop();
}

BOOL FileDownloadWorker::Start(const CString& url, const CString& filePath, HWND window, UINT message,
                               unsigned run)
{
    Stop();
    m_callerRun = run;
    auto started = std::make_shared<Run>();
    started->url = url;
    started->filePath = filePath;
    started->window = window;
    started->message = message;
    started->number = ++m_number;
    auto* handed = new std::shared_ptr<Run>(started);
    // The program's end cancels the download as Stop does, without waiting.
    if (!AfxBeginThread(&FileDownloadWorker::ThreadProc, handed, [started] { started->cancel = true; }))
    {
        delete handed;
        m_run.reset();
        return FALSE;
    }
    m_run = std::move(started);
    return TRUE;
}

int FileDownloadWorker::EndedResult(WPARAM number, unsigned currentRun) const
{
    if (!m_run || number != m_number || currentRun != m_callerRun)
        return RUNNING;
    return m_run->result.load();
}

BOOL FileDownloadWorker::Stop()
{
    if (!m_run)
        return FALSE;
    {
        std::unique_lock<std::mutex> lock(m_run->guard);
        if (m_run->ended)
            return FALSE;
        m_run->cancel = true;
        m_run->endedSignal.wait_for(lock, kStopWait, [this] { return m_run->ended; });
    }
    m_run.reset();
    return TRUE;
}

UINT FileDownloadWorker::ThreadProc(LPVOID param)
{
    auto* handed = static_cast<std::shared_ptr<Run>*>(param);
    std::shared_ptr<Run> run = std::move(*handed);
    delete handed;
    run->result = HttpDownloadFile(run->url, run->filePath.GetString(), run->cancel);
    // A window that is gone by now drops the message. It goes before the end
    // is signalled, so that nothing of the thread is left once Stop returns.
    PostMessage(run->window, run->message, run->number, 0);
    {
        std::lock_guard<std::mutex> lock(run->guard);
        run->ended = true;
    }
    run->endedSignal.notify_all();
    return 0;
}
