#include "tests/support/SimulatedChipEngine.h"

#include <utility>

SimulatedChipEngine::SimulatedChipEngine(std::shared_ptr<SimulatedChip> chip)
    : m_chip(std::move(chip)), m_thread([this] { Run(); })
{
}

SimulatedChipEngine::~SimulatedChipEngine()
{
    Stop();
    m_thread.join();
    if (!m_steps.empty())
        m_chip->AbandonStep();
}

void SimulatedChipEngine::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_wake.notify_all();
    }
    m_chip->Wake();
}

bool SimulatedChipEngine::IsStopped() const
{
    return m_ended;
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
    DFUEngine::Result result = m_chip->BeginStep(start);
    if (result)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_steps.push_back(start.step);
        m_wake.notify_all();
    }
    return result;
}

void SimulatedChipEngine::Run()
{
    for (;;)
    {
        SimulatedChip::Step step;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stop.load() || !m_steps.empty(); });
            if (m_stop)
            {
                m_ended = true;
                break;
            }
            step = m_steps.front();
            m_steps.pop_front();
        }
        m_chip->PlayStep(step, m_stop, [this](const SimulatedChip::Event& event) { Report(event); });
    }
    ThreadEnded();
}

void SimulatedChipEngine::Report(const SimulatedChip::Event& event)
{
    DFUEngine::Callback* callback = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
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
    default:
        callback->OnEngineResult(event.progress, event.status);
        break;
    }
}
