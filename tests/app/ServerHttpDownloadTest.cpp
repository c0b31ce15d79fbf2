#include "appservices/HttpDownload.h"

#include "tests/support/FullDisk.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowThreadWaitsAllowed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
std::string Pattern(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>('A' + i % 29);
    return bytes;
}

// Keeps every value HttpDownload publishes, in order.
class RecordingProgress : public DownloadProgress
{
public:
    void SetDownloadTotal(LONG total) override
    {
        totals.push_back(total);
        DownloadProgress::SetDownloadTotal(total);
    }
    void SetDownloadDone(LONG done) override
    {
        dones.push_back(done);
        DownloadProgress::SetDownloadDone(done);
    }

    std::vector<LONG> totals;
    std::vector<LONG> dones;
};

class HttpDownloadTest : public testing::Test
{
protected:
    // Unit tests of the download functions: they call them straight from the
    // test's thread, which stands in for the worker of a list download run.
    WindowThreadWaitsAllowed m_downloadWaits;
    LocalHttpServer m_server;
    TempFolder m_folder;
};
} // namespace

// The block is the smallest multiple of 10,240 bytes that holds the body and
// a zero, zero-filled past the data, whether the answer announced its length
// (one block from the start) or not (the block grows as the body comes).
TEST_F(HttpDownloadTest, MemoryBlockIsTheSmallestZeroTerminatedMultiple)
{
    struct Row
    {
        size_t size;
        size_t capacity;
    };
    const Row rows[] = {
        {0, 10240},     {1, 10240},     {10239, 10240},   {10240, 20480},     {10241, 20480},
        {20480, 30720}, {50000, 51200}, {163839, 163840}, {3000000, 3000320}, // past the list bound
    };
    for (bool chunked : {false, true})
    {
        for (const Row& row : rows)
        {
            SCOPED_TRACE(testing::Message() << row.size << (chunked ? " chunked" : " with length"));
            std::string body = Pattern(row.size);
            if (chunked)
                m_server.ServeChunked("/list", body);
            else
                m_server.Serve("/list", body);
            char* block = nullptr;
            ASSERT_EQ(HttpDownload(m_server.Url("/list"), &block, nullptr, nullptr),
                      static_cast<int>(row.size));
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(std::string(block, row.size), body);
            // Every byte up to the capacity exists (the sanitizer checks) and is zero past the data.
            size_t nonZero = 0;
            for (size_t i = row.size; i < row.capacity; ++i)
                nonZero += block[i] != 0;
            EXPECT_EQ(nonZero, 0u);
            EXPECT_LT(malloc_usable_size(block), row.capacity + 10240);
            std::free(block);
        }
    }
}

TEST_F(HttpDownloadTest, FailuresInMemoryModeStoreNothing)
{
    LocalHttpServer https(LocalHttpServer::HttpsSelfSigned);
    https.Serve("/Firmware", "list");
    m_server.Serve("/server-error", "<html>Internal Server Error</html>", 500);
    m_server.ServeCut("/cut", Pattern(50000), 20000);
    int closedPort = 0;
    {
        LocalHttpServer gone;
        closedPort = gone.Port();
    }
    const CString urls[] = {
        m_server.Url("/missing"), // 404 with an error page
        m_server.Url("/server-error"), m_server.Url("/cut"),
        https.Url("/Firmware"),        CString::Formatted("http://127.0.0.1:%d/Firmware", closedPort),
    };
    for (const CString& url : urls)
    {
        SCOPED_TRACE(url.GetString());
        char marker = 0;
        char* block = &marker;
        EXPECT_EQ(HttpDownload(url, &block, nullptr, nullptr), -1);
        EXPECT_EQ(block, &marker);
    }
}

TEST_F(HttpDownloadTest, FileModeReplacesTheFileAndEndsProgressAtTheFixedTotal)
{
    std::string body = Pattern(5000);
    m_server.Serve("/veskbluetoothmanager/fw.img", body);
    m_folder.WriteFile("fw.img", Pattern(9000)); // a longer earlier file
    RecordingProgress progress;
    EXPECT_EQ(HttpDownload(m_server.Url("/veskbluetoothmanager/fw.img"), nullptr, m_folder.File("fw.img"),
                           &progress),
              5000);
    EXPECT_EQ(m_folder.ReadFile("fw.img"), body);
    EXPECT_EQ(progress.totals, std::vector<LONG>{104857600});
    EXPECT_EQ(progress.dones, std::vector<LONG>{104857600});
    EXPECT_EQ(progress.m_downloadDone.load(), progress.m_downloadTotal.load());

    // Without a progress object, and for an empty body.
    m_server.Serve("/empty", "");
    EXPECT_EQ(HttpDownload(m_server.Url("/empty"), nullptr, m_folder.File("empty.img"), nullptr), 0);
    EXPECT_TRUE(m_folder.Exists("empty.img"));
    EXPECT_EQ(m_folder.ReadFile("empty.img"), "");
}

TEST_F(HttpDownloadTest, ProgressIsPublishedEvery102ndBlock)
{
    struct Row
    {
        size_t size;
        std::vector<LONG> dones;
    };
    const Row rows[] = {
        {0, {104857600}},
        {101 * 1024, {104857600}},             // 101 blocks
        {101 * 1024 + 1, {103425, 104857600}}, // the 102nd block is a short one
        {102 * 1024, {104448, 104857600}},     // the 102nd block publishes
        {306 * 1024 + 10, {104448, 208896, 313344, 104857600}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.size);
        m_server.Serve("/installer.exe", Pattern(row.size));
        RecordingProgress progress;
        EXPECT_EQ(
            HttpDownload(m_server.Url("/installer.exe"), nullptr, m_folder.File("installer.exe"), &progress),
            static_cast<int>(row.size));
        EXPECT_EQ(progress.totals, std::vector<LONG>{104857600});
        EXPECT_EQ(progress.dones, row.dones);
    }
}

TEST_F(HttpDownloadTest, AnErrorAnswerNeverReplacesTheFile)
{
    m_folder.WriteFile("fw.img", "the earlier firmware");
    m_server.Serve("/forbidden", "<html>Forbidden</html>", 403);
    for (const char* path : {"/missing", "/forbidden"})
    {
        SCOPED_TRACE(path);
        RecordingProgress progress;
        EXPECT_EQ(HttpDownload(m_server.Url(path), nullptr, m_folder.File("fw.img"), &progress), -1);
        EXPECT_EQ(m_folder.ReadFile("fw.img"), "the earlier firmware");
        EXPECT_TRUE(progress.totals.empty());
        EXPECT_TRUE(progress.dones.empty());
    }
}

TEST_F(HttpDownloadTest, AFileThatCannotBeCreatedGivesMinusTwoWithoutProgress)
{
    m_server.Serve("/fw.img", "data");
    RecordingProgress progress;
    EXPECT_EQ(
        HttpDownload(m_server.Url("/fw.img"), nullptr, m_folder.File("no-such-folder/fw.img"), &progress),
        -2);
    EXPECT_EQ(HttpDownload(m_server.Url("/fw.img"), nullptr, m_folder.Path(), &progress), -2); // a folder
    EXPECT_TRUE(progress.totals.empty());
    EXPECT_TRUE(progress.dones.empty());
}

// A download that fails after the server answered leaves the folder as it
// was: an earlier file of the name stays whole, and no partial file remains.
TEST_F(HttpDownloadTest, AFailedDownloadLeavesTheEarlierFileAsItWas)
{
    m_server.ServeCut("/cut.img", Pattern(300000), 150000);
    m_server.Serve("/big.img", Pattern(600000));
    struct Row
    {
        const char* name;
        const char* path;
        bool fullDisk;
        int result;
    };
    const Row rows[] = {
        {"transfer breaks off", "/cut.img", false, -1},
        {"disk full (writes beyond 64 KiB fail)", "/big.img", true, -2},
    };
    for (const Row& row : rows)
        for (bool earlier : {true, false})
        {
            SCOPED_TRACE(std::string(row.name) + (earlier ? ", earlier file" : ", no earlier file"));
            if (earlier)
                m_folder.WriteFile("fw.img", "the earlier firmware");
            RecordingProgress progress;
            int result = 0;
            {
                std::unique_ptr<FullDisk> disk(row.fullDisk ? new FullDisk(64 * 1024) : nullptr);
                result = HttpDownload(m_server.Url(row.path), nullptr, m_folder.File("fw.img"), &progress);
            }
            EXPECT_EQ(result, row.result);
            EXPECT_EQ(m_folder.FileNames(),
                      earlier ? std::vector<std::string>{"fw.img"} : std::vector<std::string>{});
            if (earlier)
            {
                EXPECT_EQ(m_folder.ReadFile("fw.img"), "the earlier firmware");
            }
            // Progress never reached the total, so no page takes a failed download for complete.
            for (LONG done : progress.dones)
                EXPECT_LT(done, HTTP_DOWNLOAD_PROGRESS_TOTAL);
            std::remove(m_folder.File("fw.img").GetString());
        }
}

namespace
{
// Every name under the folder, links not followed, sorted.
std::vector<std::string> TreeNames(const TempFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path().str()))
        names.push_back(entry.path().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Whether the system refuses to follow a link in a sticky world-writable
// folder for anyone but the link's owner (fs.protected_symlinks).
bool LinksInStickyFoldersAreProtected()
{
    std::ifstream setting("/proc/sys/fs/protected_symlinks");
    int value = 0;
    return (setting >> value) && value != 0;
}
} // namespace

// The download's target keeps what makes it the user's file, or the download
// is refused as a local failure with the target as it was; nothing is ever
// left beside it. Each row starts in a fresh folder of an ordinary user, who
// downloads in a child process: root may write where the user may not.
TEST_F(HttpDownloadTest, TheTargetKeepsItsModeAndLinkOrIsRefusedUntouched)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "handing files to other users and becoming one takes root";
    m_server.Serve("/fw.img", "newer");
    std::string longest(255 - 4, 'n');
    longest += ".img";
    struct Row
    {
        const char* name;
        std::function<void(TempFolder& folder)> arrange; // as root; then all goes to the user
        const char* downloaded;                          // the path downloaded to
        const char* file;                                // the user's file behind it
        int result;
        mode_t mode;                                   // of the file when the new text arrived
        std::function<void(TempFolder& folder)> plant; // as root, after the hand-over
        bool eitherOutcome = false;                    // 5 with the new text, or -2 with the earlier one
    };
    const Row rows[] = {
        {"a firmware file only its owner may read",
         [](TempFolder& folder)
         {
             folder.WriteFile("fw.img", "earlier");
             ::chmod(folder.File("fw.img"), 0600);
         },
         "fw.img", "fw.img", 5, 0600, nullptr},
        {"a read-only firmware file",
         [](TempFolder& folder)
         {
             folder.WriteFile("fw.img", "earlier");
             ::chmod(folder.File("fw.img"), 0444);
         },
         "fw.img", "fw.img", 5, 0444, nullptr},
        {"a link to the user's firmware folder",
         [](TempFolder& folder)
         {
             folder.WriteFile("mine/fw.img", "earlier");
             ::chmod(folder.File("mine/fw.img"), 0640);
             ::symlink("mine/fw.img", folder.File("fw.img"));
         },
         "fw.img", "mine/fw.img", 5, 0640, nullptr},
        {"another user's link in a sticky folder, to the user's file",
         [](TempFolder& folder)
         {
             folder.WriteFile("mine/fw.img", "earlier");
             ::chmod(folder.File("mine/fw.img"), 0644);
         },
         "shared/fw.img", "mine/fw.img", -2, 0,
         [](TempFolder& folder)
         {
             ::mkdir(folder.File("shared"), 0777);
             ::chmod(folder.File("shared"), 01777);
             ::symlink(folder.File("mine/fw.img"), folder.File("shared/fw.img"));
             GiveTo(folder.File("shared/fw.img"), OTHER_USER);
         }},
        {"a pipe", [](TempFolder& folder) { ::mkfifo(folder.File("fw.img"), 0600); }, "fw.img", "fw.img", -2,
         0, nullptr},
        {"the longest valid name",
         [&](TempFolder& folder)
         {
             folder.WriteFile(longest.c_str(), "earlier");
             ::chmod(folder.File(longest.c_str()), 0604);
         },
         longest.c_str(), longest.c_str(), 5, 0604, nullptr},
        {"a folder the user may write to but not read",
         [](TempFolder& folder)
         {
             folder.WriteFile("drop/fw.img", "earlier");
             ::chmod(folder.File("drop/fw.img"), 0644);
             ::chmod(folder.File("drop"), 0300);
         },
         "drop/fw.img", "drop/fw.img", 5, 0644, nullptr, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        if (row.plant && !LinksInStickyFoldersAreProtected())
        {
            std::printf("skipped \"%s\": fs.protected_symlinks is off, so the kernel follows any link\n",
                        row.name);
            continue;
        }
        TempFolder folder;
        row.arrange(folder);
        GiveTreeTo(folder.Path(), ORDINARY_USER);
        if (row.plant)
            row.plant(folder);
        const std::vector<std::string> names = TreeNames(folder);
        struct stat was = {};
        ::lstat(folder.File(row.downloaded), &was);
        struct stat behind = {};
        ::stat(folder.File(row.file), &behind);
        // A pipe is not read: that would wait for a writer.
        const std::string earlier = S_ISREG(behind.st_mode) ? folder.ReadFile(row.file) : std::string();
        const CString url = m_server.Url("/fw.img");
        const CString path = folder.File(row.downloaded);

        const int result = RunAsOrdinaryUser([&] { return HttpDownload(url, nullptr, path, nullptr); });

        struct stat now = {};
        ::lstat(folder.File(row.downloaded), &now);
        EXPECT_EQ(now.st_mode & S_IFMT, was.st_mode & S_IFMT) << "a link stays a link, a pipe a pipe";
        EXPECT_EQ(TreeNames(folder), names) << "nothing beside it";
        if (row.eitherOutcome && result < 0)
        {
            EXPECT_EQ(result, -2);
            EXPECT_EQ(folder.ReadFile(row.file), earlier) << "a failure leaves the earlier file";
            continue;
        }
        EXPECT_EQ(result, row.result);
        if (row.result < 0)
        {
            if (S_ISREG(behind.st_mode))
            {
                EXPECT_EQ(folder.ReadFile(row.file), earlier);
            }
            continue;
        }
        EXPECT_EQ(folder.ReadFile(row.file), "newer");
        struct stat file = {};
        ::stat(folder.File(row.file), &file);
        EXPECT_EQ(file.st_mode & 07777, row.mode);
        EXPECT_EQ(file.st_uid, ORDINARY_USER);
    }
}

// A caller to whom nothing received is a failed download keeps its earlier
// file on an empty answer; the others get the empty file.
TEST_F(HttpDownloadTest, AnEmptyAnswerReplacesTheFileOnlyWhenTheCallerTakesIt)
{
    m_server.Serve("/empty", "");
    m_folder.WriteFile("kept.img", "the earlier firmware");
    EXPECT_EQ(HttpDownload(m_server.Url("/empty"), nullptr, m_folder.File("kept.img"), nullptr,
                           EMPTY_DOWNLOAD_KEEPS_THE_FILE),
              0);
    EXPECT_EQ(m_folder.ReadFile("kept.img"), "the earlier firmware");
    EXPECT_EQ(HttpDownload(m_server.Url("/empty"), nullptr, m_folder.File("none.img"), nullptr,
                           EMPTY_DOWNLOAD_KEEPS_THE_FILE),
              0);
    EXPECT_EQ(m_folder.FileNames(), std::vector<std::string>{"kept.img"});

    EXPECT_EQ(HttpDownload(m_server.Url("/empty"), nullptr, m_folder.File("kept.img"), nullptr), 0);
    EXPECT_EQ(m_folder.ReadFile("kept.img"), "");
}

class HttpDownloadListTest : public HttpDownloadTest
{
protected:
    void TearDown() override { SetListDownloadLimits(LIST_DOWNLOAD_LIMITS); }
};

TEST_F(HttpDownloadListTest, AListOverOneMebibyteIsRefusedWithoutReadingTheRest)
{
    constexpr size_t kBound = 1024 * 1024;
    constexpr size_t kHuge = 50 * 1000 * 1000;
    const std::string atBound = Pattern(kBound);
    m_server.Serve("/at-bound", atBound);
    m_server.ServeChunked("/at-bound-chunked", atBound);
    m_server.Serve("/over", Pattern(kBound + 1));
    m_server.ServeChunked("/over-chunked", Pattern(kBound + 1));
    m_server.Serve("/huge", Pattern(kHuge));
    m_server.ServeChunked("/huge-chunked", Pattern(kHuge));

    struct Row
    {
        const char* path;
        int result;
    };
    const Row rows[] = {
        {"/at-bound", static_cast<int>(kBound)},
        {"/at-bound-chunked", static_cast<int>(kBound)},
        {"/over", -1},
        {"/over-chunked", -1}, // no announced length: the running count decides
        {"/huge", -1},
        {"/huge-chunked", -1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.path);
        char marker = 0;
        char* block = &marker;
        ASSERT_EQ(HttpDownloadList(m_server.Url(row.path), &block), row.result);
        if (row.result < 0)
        {
            EXPECT_EQ(block, &marker);
            continue;
        }
        EXPECT_EQ(std::string(block, kBound), atBound);
        EXPECT_EQ(block[kBound], '\0');
        std::free(block);
    }
    // Refused early: the server saw the connection closed long before the end of the body.
    for (const char* path : {"/huge", "/huge-chunked"})
    {
        SCOPED_TRACE(path);
        ASSERT_TRUE(m_server.WaitForEndedAnswers(path));
        EXPECT_LT(m_server.BytesSent(path), kHuge / 4);
    }
}

TEST_F(HttpDownloadListTest, AListTricklingInEndsAtTheTotalBound)
{
    // One byte a second for two minutes, against a bound shortened to 2 s.
    m_server.ServeTrickle("/Firmware", Pattern(120), 1000);
    SetListDownloadLimits({LIST_DOWNLOAD_LIMITS.maxBytes, 2000});
    char marker = 0;
    char* block = &marker;
    EXPECT_EQ(HttpDownloadList(m_server.Url("/Firmware"), &block), -1);
    EXPECT_EQ(block, &marker);
    ASSERT_TRUE(m_server.WaitForEndedAnswers("/Firmware"));
    EXPECT_LT(m_server.BytesSent("/Firmware"), 120u);

    // The bounds belong to lists only: a file download of the same server is not cut short.
    m_server.ServeTrickle("/short.img", Pattern(3), 1000); // ends after 3 s
    EXPECT_EQ(HttpDownload(m_server.Url("/short.img"), nullptr, m_folder.File("short.img"), nullptr), 3);
}

class HttpDownloadFileTest : public HttpDownloadTest
{
protected:
    void TearDown() override { SetFileDownloadPace(FILE_DOWNLOAD_PACE); }

    std::vector<std::string> FilesInFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path().str()))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(HttpDownloadFileTest, TheTimeBoundFollowsTheAnnouncedLength)
{
    struct Row
    {
        const char* name;
        size_t size;
        size_t bytesPerSecond; // of the server
        int result;
    };
    // 0.3 s, plus the announced length at 100 bytes a second.
    SetFileDownloadPace({300, 100, 0});
    const Row rows[] = {
        {"100 bytes in 0.1 s of the 1.3 s allowed", 100, 1000, 100},
        {"200 bytes in 0.5 s of the 2.3 s allowed", 200, 400, 200},
        {"100 bytes at 20 a second: ends after 1.3 s of the 5 s", 100, 20, -1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const std::string path = "/fw" + std::to_string(&row - rows) + ".img";
        m_folder.WriteFile("fw.img", "the earlier firmware");
        m_server.ServeThrottled(path, Pattern(row.size), row.bytesPerSecond);
        std::atomic<bool> cancel{false};
        EXPECT_EQ(HttpDownloadFile(m_server.Url(path), m_folder.File("fw.img"), cancel), row.result);
        EXPECT_EQ(m_folder.ReadFile("fw.img"), row.result > 0 ? Pattern(row.size) : "the earlier firmware");
        EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"fw.img"});
        ASSERT_TRUE(m_server.WaitForEndedAnswers(path));
        if (row.result < 0)
        {
            EXPECT_LT(m_server.BytesSent(path), row.size) << "the connection was dropped at the bound";
        }
    }
}

TEST_F(HttpDownloadFileTest, ACancelledDownloadEndsSoonAndKeepsTheEarlierFile)
{
    m_folder.WriteFile("fw.img", "the earlier firmware");
    m_server.ServeThrottled("/slow.img", Pattern(100 * 1000), 10 * 1000); // ten seconds
    std::atomic<bool> cancel{false};
    std::thread canceller(
        [&]
        {
            while (m_server.BytesSent("/slow.img") < 2000)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            cancel = true;
        });
    EXPECT_EQ(HttpDownloadFile(m_server.Url("/slow.img"), m_folder.File("fw.img"), cancel), -1);
    canceller.join();
    EXPECT_TRUE(m_server.WaitForEndedAnswers("/slow.img"));
    EXPECT_LT(m_server.BytesSent("/slow.img"), 100u * 1000) << "the connection was dropped";
    EXPECT_EQ(m_folder.ReadFile("fw.img"), "the earlier firmware");
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"fw.img"}) << "no partial file is left";
}
