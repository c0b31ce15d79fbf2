#include "platform/core/RunStopBinding.h"

namespace
{
thread_local const std::atomic<bool>* t_stop = nullptr;
} // namespace

RunStopBinding::RunStopBinding(const std::atomic<bool>* stop) : m_previous(t_stop)
{
    t_stop = stop;
}

RunStopBinding::~RunStopBinding()
{
    t_stop = m_previous;
}

const std::atomic<bool>* BoundRunStop()
{
    return t_stop;
}

bool BoundRunStopRequested()
{
    return t_stop && *t_stop;
}
