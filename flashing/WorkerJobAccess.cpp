#include "flashing/WorkerJobAccess.h"

#include "flashing/UpdateJob.h"

#include <memory>

namespace
{
// The run a worker thread was started for; no job on other threads.
struct WorkerRun
{
    UpdateJob* job = nullptr;
    unsigned number = 0;
};
thread_local WorkerRun t_run;

// Where the writes of a worker whose run has ended go.
UpdateJob& ScratchJob()
{
    thread_local UpdateJob scratch;
    return scratch;
}

struct WorkerStart
{
    AFX_THREADPROC proc;
    LPVOID param;
    WorkerRun run;
};

UINT BoundWorkerThreadProc(LPVOID start)
{
    std::unique_ptr<WorkerStart> owned(static_cast<WorkerStart*>(start));
    t_run = owned->run;
    return owned->proc(owned->param);
}
} // namespace

WorkerJobAccess::WorkerJobAccess(UpdateJob& job, BOOL boundToRun, unsigned runNumber)
    : m_lock(&job.RunLock(), TRUE), m_current(!boundToRun || job.RunNumber() == runNumber),
      m_target(m_current ? &job : &ScratchJob())
{
}

WorkerJobAccess WorkerJob()
{
    if (t_run.job)
        return WorkerJobAccess(*t_run.job, TRUE, t_run.number);
    return WorkerJobAccess(*g_updateJob, FALSE, 0);
}

BOOL StartWorkerThread(AFX_THREADPROC proc, LPVOID param)
{
    auto start = std::make_unique<WorkerStart>();
    start->proc = proc;
    start->param = param;
    start->run.job = g_updateJob;
    {
        CSingleLock lock(&g_updateJob->RunLock(), TRUE);
        start->run.number = g_updateJob->RunNumber();
    }
    if (!AfxBeginThread(BoundWorkerThreadProc, start.get()))
        return FALSE;
    start.release();
    return TRUE;
}
