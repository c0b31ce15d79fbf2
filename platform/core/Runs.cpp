#include "platform/core/Runs.h"

#include "platform/core/RunFault.h"

#include <algorithm>
#include <utility>

namespace
{
bool ClaimsMeet(const RunClaim& a, const RunClaim& b)
{
    return (a.device && b.device) || (a.job && a.job == b.job);
}
} // namespace

Runs::Runs(HoldTaker takeHold) : m_takeHold(std::move(takeHold)) {}

Runs::~Runs()
{
    StopAll();
    for (Entry& entry : m_entries)
        entry.run->Join();
}

bool Runs::Admit(std::unique_ptr<WorkerRun> run, RunClaim claim, bool holdsWindow)
{
    Reap();
    if (!run || m_stopping || IsClaimed(claim))
        return false;
    RunHold hold = holdsWindow ? m_takeHold() : RunHold();
    if (!run->StartThread(false))
    {
        // Nothing was done: the hold goes back unused.
        if (hold.IsHeld())
            hold.GiveBack();
        return false;
    }
    m_entries.push_back(Entry{std::move(run), claim, std::move(hold)});
    return true;
}

void Runs::Ended(WorkerRun* run)
{
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [run](const Entry& entry) { return entry.run.get() == run && !entry.ended; });
    if (it == m_entries.end())
        return ReportRunFault("a run was ended that its owner does not keep or has ended before");
    it->ended = true;
    it->claim = RunClaim();
    if (it->hold.IsHeld())
        it->hold.GiveBack();
    Reap();
}

bool Runs::IsClaimed(RunClaim claim) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&claim](const Entry& entry)
                       { return !entry.ended && ClaimsMeet(entry.claim, claim); });
}

bool Runs::IsGoing(const WorkerRun* run) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [run](const Entry& entry) { return entry.run.get() == run && !entry.ended; });
}

int Runs::Going() const
{
    return static_cast<int>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& entry) { return !entry.ended; }));
}

void Runs::StopAll()
{
    m_stopping = true;
    for (Entry& entry : m_entries)
        entry.run->RequestStop();
}

bool Runs::Idle()
{
    Reap();
    return std::none_of(m_entries.begin(), m_entries.end(),
                        [](const Entry& entry) { return entry.run->IsRunning(); });
}

void Runs::Reap()
{
    // A run whose thread has returned is joined at once.
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [](const Entry& entry) { return entry.ended && !entry.run->IsRunning(); }),
                    m_entries.end());
}
