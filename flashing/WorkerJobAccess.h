// A worker thread's way to the job and the context of the run it works for.
// The run binds its thread to both (WorkerRunBinding) before its first step;
// the frame's functions and the workers reach them through WorkerJob and
// RunContext, never through a global.
//
// The page reuses its job object for the next run, so a worker that goes on
// after the page has ended its run (a stall reported by the page, a wait that
// ran out) must not write into the next run: once the job's run number has
// changed, the access leads to a scratch job of the thread's own that nobody
// reads.
//
// The access holds the job's run lock while it lives, so a run cannot end
// between the check and the write; keep it for one statement or a short block
// and never across a wait.
#pragma once

#include "platform/core/CSingleLock.h"

class UpdateJob;
struct WorkerContext;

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

// Binds the calling thread to a run for the life of the object; the former
// binding comes back at its end.
class WorkerRunBinding
{
public:
    // A worker's binding: the run of job numbered runNumber, which ends when
    // the page ends the job's run.
    WorkerRunBinding(UpdateJob& job, WorkerContext& context, unsigned runNumber);
    // The window's thread, which ends runs itself: always the job's current run.
    WorkerRunBinding(UpdateJob& job, WorkerContext& context);
    ~WorkerRunBinding();
    WorkerRunBinding(const WorkerRunBinding&) = delete;
    WorkerRunBinding& operator=(const WorkerRunBinding&) = delete;

private:
    struct Binding
    {
        UpdateJob* job = nullptr;
        WorkerContext* context = nullptr;
        BOOL boundToRun = FALSE;
        unsigned number = 0;
    };
    friend WorkerJobAccess WorkerJob();
    friend WorkerContext& RunContext();
    friend UpdateJob& BoundJob();
    friend unsigned BoundRunNumber();
    static thread_local Binding t_binding;

    Binding m_previous;
};

// The job of the calling thread's run. Only on a bound thread.
WorkerJobAccess WorkerJob();
// The context of the calling thread's run. Only on a bound thread.
WorkerContext& RunContext();
// The job of the calling thread's run itself, for the steps that run before
// the page can end the run (the DFU road's checks). Only on a bound thread.
UpdateJob& BoundJob();
// The run number the calling thread's reports carry.
unsigned BoundRunNumber();
