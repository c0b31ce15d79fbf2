// Linked into every test program that drives windows: for the whole run the
// test's own thread is the window's thread (the one that makes and drives the
// windows), and a blocking wait there (Sleep, a HID or USB transfer, a network
// read) fails the running test, whichever road it is in.
#include "platform/core/WindowThread.h"
#include "tests/support/NoWindowThreadWaits.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace
{
class WindowThreadGuard : public testing::Environment
{
public:
    void SetUp() override
    {
        SetWindowThread(std::this_thread::get_id());
        m_guard = std::make_unique<NoWindowThreadWaits>();
    }
    void TearDown() override { m_guard.reset(); }

private:
    std::unique_ptr<NoWindowThreadWaits> m_guard;
};

testing::Environment* const g_windowThreadGuard = testing::AddGlobalTestEnvironment(new WindowThreadGuard);
} // namespace
