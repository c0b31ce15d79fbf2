#include "platform/core/RunHold.h"

#include "platform/core/RunFault.h"

#include <utility>

RunHold::RunHold(std::function<void()> giveBack) : m_giveBack(std::move(giveBack)) {}

RunHold::RunHold(RunHold&& other) noexcept : m_giveBack(std::exchange(other.m_giveBack, nullptr)) {}

RunHold& RunHold::operator=(RunHold&& other) noexcept
{
    if (this != &other)
    {
        if (m_giveBack)
            m_giveBack();
        m_giveBack = std::exchange(other.m_giveBack, nullptr);
    }
    return *this;
}

RunHold::~RunHold()
{
    if (m_giveBack)
        m_giveBack();
}

void RunHold::GiveBack()
{
    if (!m_giveBack)
        return ReportRunFault("a run's hold was given back when it was not held");
    std::exchange(m_giveBack, nullptr)();
}
