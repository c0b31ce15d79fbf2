// A piece of long device work that runs once on a thread of its own. A derived
// class is made with everything the run needs, does its steps (with their
// sleeps and polls) in Run(), and reports to its page through posted messages.
// A window's runs are started by its owner (Runs.h), which keeps each run
// until its thread has returned. A run started on its own (a test's, or a
// page's that has no owner yet) is listed with the runs no owner keeps
// (DeviceRuns.h) while its thread runs. A stop request is a flag that Run()
// reads at its safe points. The destructor waits for the thread: a derived
// class whose Run() uses its own members calls Join() first in its own
// destructor, so that no thread outlives what it uses.
#pragma once

#include "platform/core/DeviceRuns.h"

#include <atomic>
#include <memory>

class Runs;

class WorkerRun : private DeviceRunStop
{
public:
    WorkerRun();
    virtual ~WorkerRun();
    WorkerRun(const WorkerRun&) = delete;
    WorkerRun& operator=(const WorkerRun&) = delete;

    // Starts Run() on its thread, listed with the runs no owner keeps; false
    // when it was started before or no thread could be started.
    bool Start();
    // True from Start() until Run() has returned.
    bool IsRunning() const;
    // Asks Run() to end at its next safe point; returns at once.
    void RequestStop();
    // Waits until the thread has ended (at once when none was started). On
    // the window's thread a run that still works (beyond the moments its
    // thread takes to return after its last report) is a blocking wait
    // (BlockingWaits.h): the window waits for a run's report, not its thread.
    void Join();

    // How many runs' threads work now, whoever started them: a test waits
    // for the runs its clicks started, and a window's end leaves none.
    static int Working();

protected:
    virtual void Run() = 0;
    // True once a stop was asked, by the page or by the program's end.
    bool StopRequested() const;
    // The same, for a blocking call that takes a cancel flag to watch.
    const std::atomic<bool>& StopFlag() const { return m_stopRequested; }

private:
    friend class Runs;
    // Starts the thread; listed: with the runs no owner keeps.
    bool StartThread(bool listed);
    void RequestStopAtSafePoint() override;

    struct Thread;
    std::unique_ptr<Thread> m_thread;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stopRequested{false};
};
