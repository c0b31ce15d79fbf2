// The one owner of a window's runs: every piece of work that leaves the
// window's thread is a WorkerRun started here. The owner keeps each run from
// its start until its thread has returned, together with what it claims (the
// headset, a job) and its hold on the window. A start whose claim meets the
// claim of a run still going is refused with nothing done.
//
// The page that started a run hands it back with Ended() once it has handled
// the run's last report: the hold is given back then, exactly once, and the
// run object goes as soon as its thread has returned; it is never joined
// while it may still work. The window's end asks every run to stop (StopAll)
// and waits, answering, until Idle(). The runs an owner keeps are its own:
// they are not listed with the runs no owner keeps (DeviceRuns.h). All calls
// are made on the window's thread.
#pragma once

#include "platform/core/RunHold.h"
#include "platform/core/WorkerRun.h"

#include <functional>
#include <memory>
#include <vector>

// What a run works on: no two going runs share the headset or a job.
struct RunClaim
{
    bool device = false;       // the headset: its handles, its chip, its drive
    const void* job = nullptr; // the job the run works for; null: none
};

class Runs
{
public:
    using HoldTaker = std::function<RunHold()>;

    // takeHold takes a hold on the window for a run that holds it.
    explicit Runs(HoldTaker takeHold);
    // Asks every run left to stop and waits for its thread: the window's end
    // has waited for them already, answering, so none should be left.
    ~Runs();
    Runs(const Runs&) = delete;
    Runs& operator=(const Runs&) = delete;

    // Starts run; with holdsWindow it holds the window until Ended(). Returns
    // the run, which the owner keeps, or nullptr, with nothing done and no
    // hold taken, when the claim meets a going run's, the window is ending,
    // or no thread could be started.
    template <class R> R* Start(std::unique_ptr<R> run, RunClaim claim, bool holdsWindow)
    {
        R* started = run.get();
        return Admit(std::move(run), claim, holdsWindow) ? started : nullptr;
    }

    // The page has handled the last report of run: its hold is given back and
    // its claim is free. Ending a run the owner does not keep, or one ended
    // before, is a fault of the program (RunFault.h).
    void Ended(WorkerRun* run);

    // A run with a claim meeting claim was started and not yet ended.
    bool IsClaimed(RunClaim claim) const;
    // True while run was started here and not yet ended.
    bool IsGoing(const WorkerRun* run) const;
    // Runs started and not yet ended.
    int Going() const;
    // Asks every run to stop at its safe point; later starts are refused.
    void StopAll();
    bool Stopping() const { return m_stopping; }
    // No run's thread works any more, whether or not its page ended it.
    bool Idle();

private:
    struct Entry
    {
        std::unique_ptr<WorkerRun> run;
        RunClaim claim;
        RunHold hold;
        bool ended = false;
    };

    bool Admit(std::unique_ptr<WorkerRun> run, RunClaim claim, bool holdsWindow);
    // Lets go of the ended runs whose threads have returned.
    void Reap();

    HoldTaker m_takeHold;
    std::vector<Entry> m_entries;
    bool m_stopping = false;
};
