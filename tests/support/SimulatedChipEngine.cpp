/*
 * Runs DFU steps for one simulated chip on the session's worker thread. Each Start call first asks
 * the chip to accept the step (BeginStep) and queues it only then. Run takes steps off the queue
 * one at a time, plays them on the chip with the stop flag, and turns the chip's events into
 * callbacks. Stop sets the flag and wakes both the queue wait and the chip; steps still queued are
 * abandoned with a single AbandonStep call.
 */
#include "tests/support/SimulatedChipEngine.h"

#include <chrono>
#include <utility>

SimulatedChipEngine::SimulatedChipEngine(std::shared_ptr<SimulatedChip> chip) : m_chip(std::move(chip)) {}

SimulatedChipEngine::~SimulatedChipEngine()
{
    Stop();
    // After the join no other thread touches m_steps, and a Run that ended has already emptied it,
    // so only never-run steps remain.
    Join();
    // Steps queued for a thread that never started.
    if (!m_steps.empty())
        m_chip->AbandonStep();
}

void SimulatedChipEngine::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        RequestStop();
        m_wake.notify_all();
    }
    // The chip is woken outside the engine's lock, so a step being played sees the stop flag
    // without waiting out its current wait.
    m_chip->Wake();
}

void SimulatedChipEngine::SetCallback(DFUEngine::Callback* callback)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_callback = callback;
}

DFUEngine::Result SimulatedChipEngine::StartReconfigure(bool force, bool wait, const CStringX& file)
{
    return Start({SimulatedChip::Step::Reconfigure, file, force, wait});
}

DFUEngine::Result SimulatedChipEngine::StartDownload(const CStringX& file)
{
    return Start({SimulatedChip::Step::Download, file, false, false});
}

DFUEngine::Result SimulatedChipEngine::StartManifest()
{
    return Start({SimulatedChip::Step::Manifest, CStringX(), false, false});
}

DFUEngine::Result SimulatedChipEngine::Start(const SimulatedChip::StartedStep& start)
{
    // A step the chip refuses is never queued, so the worker only plays steps the chip has begun.
    DFUEngine::Result result = m_chip->BeginStep(start);
    if (result)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_steps.push_back(start.step);
        m_wake.notify_all();
    }
    return result;
}

// The owner's stop and the program's end only set the stop flag: the wait
// for the next step looks at it between wake-ups, as the chip's waits do.
bool SimulatedChipEngine::NextStep(SimulatedChip::Step& step)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!StopRequested() && m_steps.empty())
        m_wake.wait_for(lock, std::chrono::milliseconds(STOP_LOOK_MS));
    // Checked again after the wait, so a stop wins even over a step that is already queued.
    if (StopRequested())
        return false;
    step = m_steps.front();
    m_steps.pop_front();
    return true;
}

void SimulatedChipEngine::Run()
{
    SimulatedChip::Step step;
    while (NextStep(step))
        m_chip->PlayStep(step, StopFlag(), [this](const SimulatedChip::Event& event) { Report(event); });
    // The steps queued behind the stop are never played.
    bool abandoned = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Several leftover steps still give just one AbandonStep call.
        abandoned = !m_steps.empty();
        m_steps.clear();
    }
    if (abandoned)
        m_chip->AbandonStep();
}

void SimulatedChipEngine::Report(const SimulatedChip::Event& event)
{
    DFUEngine::Callback* callback = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The callback is copied under the lock and called without it: std::mutex is not
        // recursive, so a callback that calls SetCallback would otherwise deadlock.
        callback = m_callback;
    }
    if (!callback)
        return;
    switch (event.kind)
    {
    case SimulatedChip::Event::Notice:
        callback->OnEngineNotice(event.progress, event.status);
        break;
    case SimulatedChip::Event::StatusReport:
        callback->OnEngineStatus(event.progress, event.status);
        break;
    // Every event kind other than the two above is reported as a result.
    default:
        callback->OnEngineResult(event.progress, event.status);
        break;
    }
}
