// The stop flag of the run the calling thread works for, for the waits and
// answers deep inside a run's steps that take no flag of their own (a
// recognition's exchanges and pauses). A run binds its thread to its flag for
// as long as a binding lives; the former binding comes back at its end. On a
// thread without a binding the flag is null: nothing is cut short.
#pragma once

#include <atomic>

class RunStopBinding
{
public:
    explicit RunStopBinding(const std::atomic<bool>* stop);
    ~RunStopBinding();
    RunStopBinding(const RunStopBinding&) = delete;
    RunStopBinding& operator=(const RunStopBinding&) = delete;

private:
    const std::atomic<bool>* m_previous;
};

// The calling thread's bound flag; null without a binding.
const std::atomic<bool>* BoundRunStop();
// True once the calling thread's bound run was asked to stop.
bool BoundRunStopRequested();
