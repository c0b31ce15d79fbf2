// Linked into every test executable: a fault in how the program keeps its
// runs (a hold given back twice, a run ended twice) fails the running test.
#include "platform/core/RunFault.h"

#include <gtest/gtest.h>

namespace
{
class RunFaultGuard : public testing::Environment
{
public:
    void SetUp() override { m_previous = SetRunFaultHook(&Fail); }
    void TearDown() override { SetRunFaultHook(m_previous); }

private:
    static void Fail(const char* what) { ADD_FAILURE() << "run fault: " << what; }

    RunFaultHook m_previous = nullptr;
};

testing::Environment* const g_runFaultGuard = testing::AddGlobalTestEnvironment(new RunFaultGuard);
} // namespace
