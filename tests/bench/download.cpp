// Downloads a 100 MiB file from the local server in file mode, with
// HttpDownload (which syncs the file before it takes the target's place, in a
// process of its own started from this program) and with the curl
// command-line tool, in paired rounds, and prints the median time, user CPU
// time and peak memory of each, curl's time with and without a final sync of
// its file, the ratios and the load average. Then downloads bodies
// of several sizes into memory, as lists within the list bounds and without
// bounds, and prints each size with its median time, and for a 50 MB list how
// soon it was refused and how much of it the server sent.
// Run: bench_download [memory] (memory: the downloads into memory alone).
// bench_download fetch <url> <file> is one HttpDownload, for the rounds.
#include "appservices/HttpDownload.h"

#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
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

// What one download process cost.
struct Cost
{
    double seconds = 0;
    double userSeconds = 0;
    double peakMiB = 0;
};

// Runs the program to its end under the time tool, which starts it from a
// small process of its own: a program started from this one would count this
// one's memory (the server's 100 MiB body) as its own peak. False when it failed.
bool RunProcess(const std::vector<const char*>& command, Cost& cost, const CString& costFile)
{
    std::vector<const char*> argv = {"time", "--format", "%U %M", "--output", costFile};
    argv.insert(argv.end(), command.begin(), command.end());
    argv.push_back(nullptr);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, const_cast<char**>(argv.data()), environ) != 0)
        return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    cost.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::ifstream in(costFile.str());
    double peakKiB = 0;
    if (!(in >> cost.userSeconds >> peakKiB))
        return false;
    cost.peakMiB = peakKiB / 1024.0;
    return true;
}

bool RunCurl(const CString& url, const CString& path, Cost& cost)
{
    return RunProcess({"curl", "--silent", "--fail", "--output", path, url}, cost, path + ".cost");
}

bool RunOurs(const CString& url, const CString& path, Cost& cost)
{
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return false;
    return RunProcess({self, "fetch", url, path}, cost, path + ".cost");
}

std::string LoadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// Flushes the file's data to the disk, as HttpDownload does before its rename.
bool SyncFile(const CString& path)
{
    int fd = open(path, O_RDONLY);
    if (fd < 0)
        return false;
    bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

std::string Body(size_t size)
{
    std::string body(size, '\0');
    for (size_t i = 0; i < size; ++i)
        body[i] = static_cast<char>('A' + i % 29);
    return body;
}

// Median seconds of a download into memory; false when a result was not expected.
template <typename Download> bool TimeIntoMemory(Download download, int expected, double& seconds)
{
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round)
    {
        char* block = nullptr;
        int result = 0;
        times.push_back(Seconds([&] { result = download(&block); }));
        if (result >= 0)
            std::free(block);
        if (result != expected)
        {
            std::fprintf(stderr, "a download into memory returned %d, not %d\n", result, expected);
            return false;
        }
    }
    seconds = Median(times);
    return true;
}

bool ReportMemoryDownloads(LocalHttpServer& server)
{
    struct Row
    {
        size_t size;
        bool list; // within the list bounds, else unbounded
    };
    const Row rows[] = {
        {64 * 1024, true},         {1024 * 1024, true},       {4 * 1024 * 1024, false},
        {8 * 1024 * 1024, false},  {16 * 1024 * 1024, false}, {32 * 1024 * 1024, false},
        {64 * 1024 * 1024, false},
    };
    for (const Row& row : rows)
    {
        std::string path = "/memory-" + std::to_string(row.size);
        server.Serve(path, Body(row.size));
        CString url = server.Url(path);
        double seconds = 0;
        bool timed = row.list ? TimeIntoMemory([&](char** block) { return HttpDownloadList(url, block); },
                                               static_cast<int>(row.size), seconds)
                              : TimeIntoMemory([&](char** block)
                                               { return HttpDownload(url, block, nullptr, nullptr); },
                                               static_cast<int>(row.size), seconds);
        if (!timed)
            return false;
        std::printf("%s into memory, %zu bytes: median %.1f ms\n", row.list ? "List" : "Unbounded body",
                    row.size, seconds * 1000);
    }
    constexpr size_t kHuge = 50 * 1000 * 1000;
    std::string huge = Body(kHuge);
    server.Serve("/huge", huge);
    server.ServeChunked("/huge-chunked", huge);
    struct HugeRow
    {
        const char* path;
        const char* kind;
    };
    for (const HugeRow& row : {HugeRow{"/huge", "length announced"}, HugeRow{"/huge-chunked", "no length"}})
    {
        CString url = server.Url(row.path);
        double seconds = 0;
        if (!TimeIntoMemory([&](char** block) { return HttpDownloadList(url, block); }, -1, seconds) ||
            !server.WaitForEndedAnswers(row.path, kRounds))
            return false;
        std::printf("List of %zu bytes (%s): refused after a median %.1f ms; the server sent %zu bytes "
                    "per try\n",
                    kHuge, row.kind, seconds * 1000, server.BytesSent(row.path) / kRounds);
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "fetch")
    {
        DownloadProgress progress;
        return HttpDownload(argv[2], nullptr, argv[3], &progress) == kFileBytes ? 0 : 1;
    }
    if (argc > 1 && std::string(argv[1]) == "memory")
    {
        LocalHttpServer server;
        return ReportMemoryDownloads(server) ? 0 : 1;
    }
    std::string body(kFileBytes, '\0');
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<char>(i * 7919 >> 3);
    LocalHttpServer server;
    server.Serve("/veskbluetoothmanager/big.img", std::move(body));
    CString url = server.Url("/veskbluetoothmanager/big.img");
    TempFolder folder;

    const std::string loadBefore = LoadAverage();
    std::vector<double> ours, oursUser, oursPeak, curlAlone, curlSynced, curlUser, curlPeak;
    for (int round = 0; round < kRounds; ++round)
    {
        Cost cost;
        if (!RunOurs(url, folder.File("ours.img"), cost))
        {
            std::fprintf(stderr, "HttpDownload failed\n");
            return 1;
        }
        ours.push_back(cost.seconds);
        oursUser.push_back(cost.userSeconds);
        oursPeak.push_back(cost.peakMiB);
        for (bool sync : {false, true})
        {
            bool fetched = false;
            double seconds = Seconds(
                [&] {
                    fetched = RunCurl(url, folder.File("curl.img"), cost) &&
                              (!sync || SyncFile(folder.File("curl.img")));
                });
            if (!fetched)
            {
                std::fprintf(stderr, "the curl tool failed or is missing\n");
                return 1;
            }
            (sync ? curlSynced : curlAlone).push_back(seconds);
            curlUser.push_back(cost.userSeconds);
            curlPeak.push_back(cost.peakMiB);
        }
    }
    double ourTime = Median(ours), curlTime = Median(curlAlone), syncedTime = Median(curlSynced);
    std::printf("100 MiB to a file, median of %d paired rounds, load average %s before and %s after:\n",
                kRounds, loadBefore.c_str(), LoadAverage().c_str());
    std::printf(
        "  time: HttpDownload %.3f s, curl %.3f s, curl with fsync %.3f s; ratio to curl %.3f, to curl "
        "with fsync %.3f\n",
        ourTime, curlTime, syncedTime, ourTime / curlTime, ourTime / syncedTime);
    std::printf("  user CPU: HttpDownload %.3f s, curl %.3f s; ratio %.2f\n", Median(oursUser),
                Median(curlUser), Median(oursUser) / Median(curlUser));
    std::printf("  peak memory: HttpDownload %.1f MiB, curl %.1f MiB; difference %.1f MiB\n",
                Median(oursPeak), Median(curlPeak), Median(oursPeak) - Median(curlPeak));
    return ReportMemoryDownloads(server) ? 0 : 1;
}
