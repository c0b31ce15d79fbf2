// A page's runs of one kind (a list download, a file download, a device
// check), each started through the window's runs owner (Runs.h) and each
// reporting once, at its end, with its number (R::IsReportOf). The page acts
// on the report of its latest run and hands that run back (End) once it has
// read it. A run the page lets go (a newer one of the kind replaces it) is
// asked to stop; its report is not acted on, only handed back when it comes,
// so that the page never waits for its thread.
#pragma once

#include "platform/core/Runs.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

template <class R> class PageRuns
{
public:
    explicit PageRuns(Runs& runs) : m_runs(runs) {}
    PageRuns(const PageRuns&) = delete;
    PageRuns& operator=(const PageRuns&) = delete;

    // Starts run as the latest of the kind and lets the former latest go.
    // nullptr, with nothing done, when the owner refuses it (Runs::Start).
    R* Start(std::unique_ptr<R> run, RunClaim claim, bool holdsWindow)
    {
        LetGo();
        m_latest = m_runs.Start(std::move(run), claim, holdsWindow);
        m_reported = false;
        return m_latest;
    }
    // The latest run, until the page hands it back or lets it go.
    R* Latest() const { return m_latest; }
    // A report of the kind: the latest run when it is its report (the page
    // reads its results, then calls End), otherwise nullptr (a run let go is
    // handed back here).
    R* Reported(WPARAM code, LPARAM number)
    {
        if (m_latest && m_latest->IsReportOf(code, number))
        {
            m_reported = true;
            return m_latest;
        }
        auto it = std::find_if(m_letGo.begin(), m_letGo.end(),
                               [code, number](const R* run) { return run->IsReportOf(code, number); });
        if (it != m_letGo.end())
        {
            R* ended = *it;
            m_letGo.erase(it);
            m_runs.Ended(ended);
        }
        return nullptr;
    }
    // The page has handled the latest run's report: the run is handed back.
    void End()
    {
        if (R* ended = std::exchange(m_latest, nullptr))
            m_runs.Ended(ended);
    }
    // The latest run no longer matters to the page: one that has reported is
    // handed back; one still going is asked to stop and handed back when it
    // reports.
    void LetGo()
    {
        R* run = std::exchange(m_latest, nullptr);
        if (!run)
            return;
        if (m_reported)
            return m_runs.Ended(run);
        run->RequestStop();
        m_letGo.push_back(run);
    }

private:
    Runs& m_runs;
    R* m_latest = nullptr;
    bool m_reported = false; // the latest run's report has come
    std::vector<R*> m_letGo;
};
