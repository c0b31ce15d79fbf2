// A piece of long device work that runs once on a thread of its own. A derived
// class is made with everything the run needs, does its steps (with their
// sleeps and polls) in Run(), and reports to its page through posted messages.
// While its thread runs, the run is listed with the program's other device
// runs (DeviceRuns.h); a stop request is a flag that Run() reads at its safe
// points. The destructor waits for the thread: a derived class whose Run()
// uses its own members calls Join() first in its own destructor, so that no
// thread outlives what it uses.
#pragma once

#include "platform/core/DeviceRuns.h"

#include <atomic>
#include <memory>

class WorkerRun : private DeviceRunStop
{
public:
    WorkerRun();
    virtual ~WorkerRun();
    WorkerRun(const WorkerRun&) = delete;
    WorkerRun& operator=(const WorkerRun&) = delete;

    // Starts Run() on its thread; false when it was started before or no
    // thread could be started.
    bool Start();
    // True from Start() until Run() has returned.
    bool IsRunning() const;
    // Asks Run() to end at its next safe point; returns at once.
    void RequestStop();
    // Waits until the thread has ended (at once when none was started). Not
    // for the window's thread while the run may still take long: a join that
    // waits for a run still working is a blocking wait (BlockingWaits.h).
    void Join();

protected:
    virtual void Run() = 0;
    // True once a stop was asked, by the page or by the program's end.
    bool StopRequested() const;
    // The same, for a blocking call that takes a cancel flag to watch.
    const std::atomic<bool>& StopFlag() const { return m_stopRequested; }

private:
    void RequestStopAtSafePoint() override;

    struct Thread;
    std::unique_ptr<Thread> m_thread;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stopRequested{false};
};
