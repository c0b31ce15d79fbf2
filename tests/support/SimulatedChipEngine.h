// A DFU engine binding to a simulated chip. Steps are queued to the binding's
// thread (it is a WorkerRun), which plays them on the chip and makes the
// reports; a stop ends that thread wherever it is, and the destructor joins it.
#pragma once

#include "platform/dfu/DfuEngineSession.h"
#include "tests/support/SimulatedChip.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

class SimulatedChipEngine : public DfuEngineSession
{
public:
    explicit SimulatedChipEngine(std::shared_ptr<SimulatedChip> chip);
    ~SimulatedChipEngine() override;

    void SetCallback(DFUEngine::Callback* callback) override;
    DFUEngine::Result StartReconfigure(bool force, bool wait, const CStringX& file) override;
    DFUEngine::Result StartDownload(const CStringX& file) override;
    DFUEngine::Result StartManifest() override;
    void Stop() override;

private:
    DFUEngine::Result Start(const SimulatedChip::StartedStep& start);
    void Run() override;
    // Waits for the next step; false once the binding stops.
    bool NextStep(SimulatedChip::Step& step);
    void Report(const SimulatedChip::Event& event);

    std::shared_ptr<SimulatedChip> m_chip;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<SimulatedChip::Step> m_steps;
    DFUEngine::Callback* m_callback = nullptr;
};
