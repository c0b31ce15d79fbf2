// A DFU engine callback that keeps every report with the thread it came on.
#pragma once

#include "platform/dfu/DFUEngine.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// One callback as recorded: which of the three callbacks it came through, its progress, the status
// fields, and the calling thread, so tests can check which thread reports arrive on.
struct RecordedReport
{
    enum Slot
    {
        NOTICE,
        STATUS,
        RESULT,
    };
    Slot slot;
    int progress;
    int step;
    int activity;
    // ok is the status result converted to bool, and code is that result's GetCode.
    bool ok;
    int code;
    std::thread::id thread;
};

class CallbackRecorder : public DFUEngine::Callback
{
public:
    void OnEngineNotice(int progress, const DFUEngine::Status& status) override
    {
        Add(RecordedReport::NOTICE, progress, status);
    }
    void OnEngineStatus(int progress, const DFUEngine::Status& status) override
    {
        Add(RecordedReport::STATUS, progress, status);
    }
    void OnEngineResult(int progress, const DFUEngine::Status& status) override
    {
        Add(RecordedReport::RESULT, progress, status);
    }

    // Returns a copy taken under the lock, so the engine's thread may keep appending while a test
    // inspects it.
    std::vector<RecordedReport> Reports() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reports;
    }

    // Waits (at most a few seconds) until count result reports have come.
    bool WaitForResults(size_t count) const
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate is rechecked on each wake, so spurious wakeups do no harm; returns false
        // if count results have not arrived within five seconds.
        return m_changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_results >= count; });
    }

private:
    // All three callbacks go through here; every append wakes waiters, but only a RESULT raises
    // m_results.
    void Add(RecordedReport::Slot slot, int progress, const DFUEngine::Status& status)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reports.push_back(RecordedReport{slot, progress, status.m_step, status.m_activity,
                                           static_cast<bool>(status.m_result), status.m_result.GetCode(),
                                           std::this_thread::get_id()});
        if (slot == RecordedReport::RESULT)
            ++m_results;
        m_changed.notify_all();
    }

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<RecordedReport> m_reports;
    // Counts RESULT reports only; WaitForResults compares count against it.
    size_t m_results = 0;
};
