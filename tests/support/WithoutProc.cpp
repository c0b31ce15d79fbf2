#include "tests/support/WithoutProc.h"

#include "tests/support/ExecArguments.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
// Set in the child's environment: cover /proc before any test runs.
constexpr const char* kMarkVariable = "DM_TEST_WITHOUT_PROC";
// Exit code of a child that could not make its namespace or cover /proc.
constexpr int kNoNamespace = 77;

// In the program started again as the child, before any test runs (after the
// sanitizers have read /proc for their start): an empty /proc.
const int g_coverProc = []
{
    if (!std::getenv(kMarkVariable))
        return 0;
    if (::mount("none", "/proc", "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) != 0 ||
        ::access("/proc/self", F_OK) == 0)
        std::_Exit(kNoNamespace);
    return 1;
}();

int TestsInSuite(const char* suite)
{
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    for (int i = 0; i < tests.total_test_suite_count(); ++i)
        if (std::strcmp(tests.GetTestSuite(i)->name(), suite) == 0)
            return tests.GetTestSuite(i)->total_test_count();
    return 0;
}

// This process's environment with the mark, and with no leak check at the
// child's end (it reads /proc).
std::vector<std::string> ChildEnvironment()
{
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "LSAN_OPTIONS=", 13) != 0)
            variables.emplace_back(*variable);
    variables.push_back(std::string(kMarkVariable) + "=1");
    variables.emplace_back("LSAN_OPTIONS=detect_leaks=0");
    return variables;
}

} // namespace

RunWithoutProc RerunWithoutProc(std::initializer_list<const char*> suites)
{
    RunWithoutProc run;
    std::string filter = "--gtest_filter=";
    for (const char* suite : suites)
    {
        filter += std::string(suite) + ".*:";
        run.expected += TestsInSuite(suite);
    }
    char program[PATH_MAX] = {};
    if (::readlink("/proc/self/exe", program, sizeof program - 1) <= 0)
    {
        run.why = "this program's own path cannot be read from /proc";
        return run;
    }
    std::vector<std::string> arguments = {program, filter};
    std::vector<std::string> environment = ChildEnvironment();
    std::vector<char*> argv = ExecPointers(arguments);
    std::vector<char*> envp = ExecPointers(environment);
    int output[2];
    if (::pipe(output) != 0)
    {
        run.why = "no pipe";
        return run;
    }
    const pid_t child = ::fork();
    if (child == 0)
    {
        // Only calls that are safe between a fork and an exec.
        ::dup2(output[1], STDOUT_FILENO);
        ::dup2(output[1], STDERR_FILENO);
        if (::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0)
            ::execve(program, argv.data(), envp.data());
        ::_exit(kNoNamespace);
    }
    ::close(output[1]);
    char block[4096];
    for (ssize_t length; (length = ::read(output[0], block, sizeof block)) > 0;)
        run.output.append(block, static_cast<size_t>(length));
    ::close(output[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
    {
        run.why = "the child could not be started";
        return run;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNoNamespace)
    {
        run.why = "no mount namespace of its own with an empty /proc (it takes root)";
        return run;
    }
    run.ran = true;
    run.clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const size_t summary = run.output.rfind("[  PASSED  ] ");
    if (summary != std::string::npos)
        std::sscanf(run.output.c_str() + summary, "[  PASSED  ] %d", &run.passed);
    return run;
}

testing::AssertionResult RunWithoutProc::AllPassed() const
{
    if (expected > 0 && clean && passed == expected)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << passed << " of " << expected << " tests passed without /proc:\n"
                                       << output;
}
