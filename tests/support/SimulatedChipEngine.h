// A DFU engine binding to a simulated chip. Steps are queued to a thread of
// the binding's own, which plays them on the chip and makes the reports; the
// destructor stops that thread, wherever it is, and joins it.
#pragma once

#include "platform/dfu/DfuEngineSession.h"
#include "tests/support/SimulatedChip.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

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
    bool IsStopped() const override;

private:
    DFUEngine::Result Start(const SimulatedChip::StartedStep& start);
    void Run();
    void Report(const SimulatedChip::Event& event);

    std::shared_ptr<SimulatedChip> m_chip;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<SimulatedChip::Step> m_steps;
    DFUEngine::Callback* m_callback = nullptr;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_ended{false}; // the thread has left Run
    std::thread m_thread;
};
