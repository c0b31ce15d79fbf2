/*
 * Each thread's binding to a run lives in a thread-local slot that WorkerRunBinding sets and
 * restores in stack order. WorkerJob turns that binding into a locked access to the job. Under the
 * run lock it compares the bound run number with the job's and sends the writes of an ended run to
 * a scratch job belonging to the thread.
 */
#include "flashing/WorkerJobAccess.h"

#include "flashing/UpdateJob.h"

namespace
{
// Where the writes of a worker whose run has ended go.
UpdateJob& ScratchJob()
{
    thread_local UpdateJob scratch;
    return scratch;
}
} // namespace

thread_local WorkerRunBinding::Binding WorkerRunBinding::t_binding;

WorkerJobAccess::WorkerJobAccess(UpdateJob& job, BOOL boundToRun, unsigned runNumber)
    : m_lock(&job.RunLock(), TRUE), m_current(!boundToRun || job.RunNumber() == runNumber),
      m_target(m_current ? &job : &ScratchJob())
{
}

WorkerRunBinding::WorkerRunBinding(UpdateJob& job, WorkerContext& context, unsigned runNumber)
    : m_previous(t_binding)
{
    t_binding = Binding{&job, &context, TRUE, runNumber};
}

WorkerRunBinding::WorkerRunBinding(UpdateJob& job, WorkerContext& context) : m_previous(t_binding)
{
    CSingleLock lock(&job.RunLock(), TRUE);
    t_binding = Binding{&job, &context, FALSE, job.RunNumber()};
}

WorkerRunBinding::~WorkerRunBinding()
{
    t_binding = m_previous;
}

WorkerJobAccess WorkerJob()
{
    const WorkerRunBinding::Binding& binding = WorkerRunBinding::t_binding;
    return WorkerJobAccess(*binding.job, binding.boundToRun, binding.number);
}

WorkerContext& RunContext()
{
    return *WorkerRunBinding::t_binding.context;
}

UpdateJob& BoundJob()
{
    return *WorkerRunBinding::t_binding.job;
}

unsigned BoundRunNumber()
{
    return WorkerRunBinding::t_binding.number;
}
