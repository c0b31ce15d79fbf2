// A worker thread's way to the job of the run it was started for. The page
// reuses its job object for the next run, so a worker that goes on after the
// page has ended its run (a stall reported by the page, a wait that ran out)
// must not write into the next run: once the job's run number has changed, the
// access leads to a scratch job of the thread's own that nobody reads.
//
// The access holds the job's run lock while it lives, so a run cannot end
// between the check and the write; keep it for one statement or a short block
// and never across a wait.
#pragma once

#include "platform/core/CSingleLock.h"
#include "platform/core/Thread.h"

class UpdateJob;

class WorkerJobAccess
{
public:
    WorkerJobAccess(UpdateJob& job, BOOL boundToRun, unsigned runNumber);
    WorkerJobAccess(const WorkerJobAccess&) = delete;
    WorkerJobAccess& operator=(const WorkerJobAccess&) = delete;

    UpdateJob* operator->() const { return m_target; }
    UpdateJob& operator*() const { return *m_target; }
    // The run of the worker has not ended: writes reach the page's job.
    BOOL IsCurrent() const { return m_current; }

private:
    CSingleLock m_lock;
    BOOL m_current;
    UpdateJob* m_target;
};

// The job of the calling worker's run, or g_updateJob on a thread that
// StartWorkerThread did not start (the user-interface thread, which ends runs
// itself, is always current).
WorkerJobAccess WorkerJob();

// Starts proc(param) on a worker thread bound to the run of g_updateJob as it
// is now. FALSE when no thread could be started.
BOOL StartWorkerThread(AFX_THREADPROC proc, LPVOID param);
