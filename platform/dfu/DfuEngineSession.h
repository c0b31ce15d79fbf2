// A backend's side of one DFUEngine binding. Its destructor ends every
// activity of the session: once it returns, no report is made and no thread
// of the session is left running.
#pragma once

#include "platform/dfu/DFUEngine.h"

#include <functional>
#include <mutex>

class DfuEngineSession
{
public:
    virtual ~DfuEngineSession() = default;
    // The callback may change at any time; a report already being made
    // finishes with the old one.
    virtual void SetCallback(DFUEngine::Callback* callback) = 0;
    virtual DFUEngine::Result StartReconfigure(bool force, bool wait, const CStringX& file) = 0;
    virtual DFUEngine::Result StartDownload(const CStringX& file) = 0;
    virtual DFUEngine::Result StartManifest() = 0;
    // Asks the running step to end where the device is safe (see
    // DFUEngine::Stop) and returns at once; no report is made from then on.
    virtual void Stop() = 0;
    // True once a stopped session's thread has ended: nothing of it works on
    // the device any more, and the destructor returns at once.
    virtual bool IsStopped() const = 0;

    // What to do once the session's thread has left its work for good (after
    // a stop), on that thread and with none of the session's locks held.
    void SetThreadEndNotice(std::function<void()> notice)
    {
        std::lock_guard<std::mutex> lock(m_noticeMutex);
        m_threadEndNotice = std::move(notice);
    }

protected:
    // Called by the session's thread as its last act, once IsStopped is true.
    void ThreadEnded()
    {
        std::function<void()> notice;
        {
            std::lock_guard<std::mutex> lock(m_noticeMutex);
            notice.swap(m_threadEndNotice);
        }
        if (notice)
            notice();
    }

private:
    std::mutex m_noticeMutex;
    std::function<void()> m_threadEndNotice;
};
