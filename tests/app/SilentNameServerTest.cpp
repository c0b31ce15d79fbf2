// A name server that never answers must not hold the program: a close during
// a firmware download and a list download's bound both end on time. The
// downloads run in a child process with a mount namespace of its own, in
// which /etc/resolv.conf names a silent server on a loopback address.
#include "appservices/FileDownloadWorker.h"
#include "appservices/HttpDownload.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <netinet/in.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
// Set in the child's environment: the path of the file it downloads to.
constexpr const char* kStepVariable = "DM_SILENT_NAME_SERVER_TARGET";
// Exit code of a child that could not make its namespace.
constexpr int kNoNamespace = 77;
constexpr const char* kSilentAddress = "127.0.38.53";
// A name no hosts file knows, so that the lookup asks the name server.
constexpr const char* kHost = "http://firmware.silent-name-server.test/";

using SteadyClock = std::chrono::steady_clock;

long long MillisecondsSince(SteadyClock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - start).count();
}

// The child's part: prints the list download's result and time, then starts a
// file download, lets its name lookup begin, prints "closing" and closes.
// The parent times the close up to the end of the process.
int RunInsideNamespace(const char* target)
{
    SetListDownloadLimits({LIST_DOWNLOAD_LIMITS.maxBytes, 1000});
    char* block = nullptr;
    const auto listStart = SteadyClock::now();
    const int listResult = HttpDownloadList(CString(kHost) + "Firmware", &block);
    std::printf("list %d %lld\n", listResult, MillisecondsSince(listStart));
    std::free(block);

    FileDownloadWorker download(CString(kHost) + "fw.img", target, nullptr, 0);
    if (!download.Start())
        return 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::printf("closing\n");
    std::fflush(stdout);
    // The download, still in its name lookup, is asked to end and waited for.
    const bool running = download.IsRunning();
    download.RequestStop();
    download.Join();
    return running ? 0 : 2;
}

// In the test program started again as the child, the step runs before any test.
const int g_childStep = []
{
    if (const char* target = std::getenv(kStepVariable))
        std::exit(RunInsideNamespace(target));
    return 0;
}();

// Makes the private mount namespace with the given resolv.conf; false when the system refuses.
bool EnterNamespaceWithResolvConf(const CString& resolvConf)
{
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount(resolvConf, "/etc/resolv.conf", nullptr, MS_BIND, nullptr) == 0;
}

// A UDP socket on port 53 of the silent address that reads nothing; -1 when it cannot be had.
int SilentNameServer()
{
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(53);
    ::inet_pton(AF_INET, kSilentAddress, &address.sin_addr);
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
    {
        ::close(fd);
        fd = -1;
    }
    return fd;
}
} // namespace

TEST(SilentNameServerTest, ACloseAndAListBoundNeverWaitForTheNameLookup)
{
    const int server = SilentNameServer();
    if (server < 0)
        GTEST_SKIP() << "no UDP port 53 on " << kSilentAddress
                     << " (it takes root): " << std::strerror(errno);
    TempFolder folder;
    folder.WriteFile("resolv.conf", std::string("nameserver ") + kSilentAddress + "\n");
    int output[2];
    ASSERT_EQ(::pipe(output), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        ::dup2(output[1], STDOUT_FILENO);
        if (!EnterNamespaceWithResolvConf(folder.File("resolv.conf")))
            ::_exit(kNoNamespace);
        ::setenv(kStepVariable, folder.File("fw.img"), 1);
        // The close is timed to the end of the process; a leak check at its exit is no part of it.
        ::setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
        ::execl("/proc/self/exe", "test_app", "--gtest_list_tests", static_cast<char*>(nullptr));
        ::_exit(kNoNamespace);
    }
    ::close(output[1]);
    FILE* lines = ::fdopen(output[0], "r");
    char line[256];
    int listResult = 0;
    long long listMilliseconds = -1;
    bool closing = false;
    auto closeStart = SteadyClock::now();
    while (std::fgets(line, sizeof line, lines))
    {
        std::sscanf(line, "list %d %lld", &listResult, &listMilliseconds);
        if (std::strncmp(line, "closing", 7) == 0)
        {
            closing = true;
            closeStart = SteadyClock::now();
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    const long long closeMilliseconds = MillisecondsSince(closeStart);
    std::fclose(lines);
    ::close(server);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kNoNamespace)
        GTEST_SKIP() << "no private mount namespace can be made here (it takes root or a user namespace)";

    std::printf("list bound of 1 s ended after %lld ms; the close took %lld ms\n", listMilliseconds,
                closeMilliseconds);
    EXPECT_EQ(listResult, -1);
    // Quiet, the list ends within 1.2 s and the close within 200 ms (printed
    // above); the checks leave room for a loaded machine, while a wait on the
    // lookup itself takes the resolver's 10 s.
    EXPECT_GE(listMilliseconds, 1000);
    EXPECT_LE(listMilliseconds, 2500) << "the bound of 1 s holds with the name lookup inside it";
    ASSERT_TRUE(closing);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the close stopped a running download";
    EXPECT_LE(closeMilliseconds, 1500) << "the program ended soon after the close, no thread held it";
    EXPECT_FALSE(folder.Exists("fw.img"));
}
