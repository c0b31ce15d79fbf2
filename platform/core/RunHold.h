// A run's hold on the window: taken when the run starts, given back exactly
// once, by the run's owner, when the run's last report has been handled. The
// hold moves with the run; giving back a hold that is not held (a second
// time, or one moved away) is a fault of the program (RunFault.h). A hold
// still held when it goes (the window and its runs go together) is given
// back then.
#pragma once

#include <functional>

class RunHold
{
public:
    RunHold() = default;
    explicit RunHold(std::function<void()> giveBack);
    RunHold(RunHold&& other) noexcept;
    RunHold& operator=(RunHold&& other) noexcept;
    RunHold(const RunHold&) = delete;
    RunHold& operator=(const RunHold&) = delete;
    ~RunHold();

    bool IsHeld() const { return static_cast<bool>(m_giveBack); }
    void GiveBack();

private:
    std::function<void()> m_giveBack;
};
