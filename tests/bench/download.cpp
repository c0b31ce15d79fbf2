// Downloads a 100 MiB file from the local server in file mode, with
// HttpDownload and with the curl command-line tool, in alternating rounds,
// and prints the median time of each and their ratio.
#include "app/HttpDownload.h"

#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace
{
constexpr int kFileBytes = 100 * 1024 * 1024;
constexpr int kRounds = 7;

template <typename Work> double Seconds(Work work)
{
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool RunCurl(const CString& url, const CString& path)
{
    const char* argv[] = {"curl", "--silent", "--fail", "--output", path, url, nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "curl", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
} // namespace

int main()
{
    std::string body(kFileBytes, '\0');
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<char>(i * 7919 >> 3);
    LocalHttpServer server;
    server.Serve("/veskbluetoothmanager/big.img", std::move(body));
    CString url = server.Url("/veskbluetoothmanager/big.img");
    TempFolder folder;

    std::vector<double> ours, theirs;
    for (int round = 0; round < kRounds; ++round)
    {
        DownloadProgress progress;
        int result = 0;
        ours.push_back(
            Seconds([&] { result = HttpDownload(url, nullptr, folder.File("ours.img"), &progress); }));
        if (result != kFileBytes)
        {
            std::fprintf(stderr, "HttpDownload returned %d\n", result);
            return 1;
        }
        bool fetched = false;
        theirs.push_back(Seconds([&] { fetched = RunCurl(url, folder.File("curl.img")); }));
        if (!fetched)
        {
            std::fprintf(stderr, "the curl tool failed or is missing\n");
            return 1;
        }
    }
    double ourTime = Median(ours), curlTime = Median(theirs);
    std::printf("100 MiB to a file, median of %d rounds: HttpDownload %.3f s, curl %.3f s, ratio %.3f\n",
                kRounds, ourTime, curlTime, ourTime / curlTime);
    return 0;
}
