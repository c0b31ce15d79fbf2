/*
 * Tests the manager update download against a local HTTP server and a temporary folder, and tests
 * its progress and status mapping on its own. SetUp points the server origin at the local server
 * and swaps the shell opener for a recorder, so opening the update folder is observed instead of
 * performed. TearDown hands every started download back to the runs before it restores both.
 * Download starts a ManagerUpdateDownload through Runs and polls its atomic result until it leaves
 * the running value or 30 s pass. The table tests then check the state and percent from
 * CheckDownload, what is left on disk, and the status texts.
 */
#include "app/ManagerUpdateDownload.h"
#include "appservices/ServerAccess.h"

#include "platform/core/Runs.h"
#include "platform/core/ShellOpen.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include "tests/support/FullDisk.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Builds a repeatable body that cycles through the 23 letters 'a' to 'w', so size 25 gives "a…w"
// followed by "ab". Since 1024 % 23 is 12, a block that lands one KiB off its place no longer
// matches, and the byte comparisons catch it.
std::string Pattern(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>('a' + i % 23);
    return bytes;
}

class ManagerUpdateDownloadTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Set before any download starts, because the download builds its address from this
        // origin; TearDown clears it again.
        SetServerOrigin(m_server.Origin());
        // The recorder answers TRUE as if the desktop had opened the target. It captures this, so
        // TearDown must remove it before the fixture goes away.
        SetShellOpenerForTesting(
            [this](const CString& target)
            {
                m_opened.push_back(target);
                return TRUE;
            });
    }
    // Starts the download of the file field into the temporary folder as a
    // run of the test's own runs and waits for the run's own result.
    ManagerUpdateDownload& Download(const char* fileName, const char* localName)
    {
        // Start returns the download as a raw pointer, which is kept in m_started so TearDown can
        // pass it to Ended.
        ManagerUpdateDownload* download = m_runs.Start(
            std::make_unique<ManagerUpdateDownload>(fileName, m_folder.File(localName)), RunClaim{}, false);
        EXPECT_NE(download, nullptr);
        // The deadline bounds the poll, so a transfer that hangs makes the later expectations fail
        // instead of blocking the test forever.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The download's thread writes m_downloadResult, and it is polled every millisecond while
        // it still holds DOWNLOAD_RUNNING.
        while (download->m_downloadResult == ManagerUpdateDownload::DOWNLOAD_RUNNING &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Recorded even when the deadline has passed, so TearDown still ends the run.
        m_started.push_back(download);
        return *download;
    }
    void TearDown() override
    {
        for (ManagerUpdateDownload* download : m_started)
            m_runs.Ended(download);
        SetShellOpenerForTesting(nullptr);
        SetServerOrigin(CString());
    }

    Runs m_runs{[] { return RunHold(); }};
    std::vector<ManagerUpdateDownload*> m_started;

    LocalHttpServer m_server;
    TempFolder m_folder;
    // Every target that was given to the recording opener, in order.
    std::vector<CString> m_opened;
};
} // namespace

TEST_F(ManagerUpdateDownloadTest, TheInstallerIsSavedAndItsFolderOpened)
{
    // 300 * 1024 + 17 = 307217 bytes, a size that is not a whole number of KiB, so the final
    // partial chunk has to be written as well.
    std::string installer = Pattern(300 * 1024 + 17);
    m_server.Serve("/veskbluetoothmanager/Setup.exe", installer);
    // The exact comparison further down shows that the older file is replaced as a whole, not
    // appended to or left at its old length.
    m_folder.WriteFile("Setup.exe", "an older installer that is replaced");

    ManagerUpdateDownload& download = Download("Setup.exe", "Setup.exe");
    ManagerDownloadProgress progress = download.CheckDownload();

    EXPECT_EQ(progress.state, MANAGER_DOWNLOAD_SUCCEEDED);
    EXPECT_EQ(progress.percent, 100);
    // On success the result holds the number of bytes written, 307217 here.
    EXPECT_EQ(download.m_downloadResult.load(), static_cast<int>(installer.size()));
    EXPECT_EQ(m_folder.ReadFile("Setup.exe"), installer);
    EXPECT_EQ(GetManagerDownloadStatusText(progress.state, UI_LANG_ENGLISH),
              "Successfully downloaded the update file.");
    EXPECT_FALSE(IsManagerDownloadError(progress.state));

    // The folder goes to the desktop's opener; the downloaded program is never started.
    EXPECT_TRUE(m_opened.empty());
    EXPECT_TRUE(download.OpenUpdateFolder());
    ASSERT_EQ(m_opened.size(), 1u);
    // The opener gets the folder with a trailing slash, not the installer's own path.
    EXPECT_EQ(m_opened[0], m_folder.Path() + "/");
}

TEST_F(ManagerUpdateDownloadTest, FailuresLeaveNoFileAndNameTheirCause)
{
    m_server.Serve("/veskbluetoothmanager/x64/Setup.exe", Pattern(1000)); // only in the software folder
    m_server.Serve("/veskbluetoothmanager/Error.exe", "<html>Internal error</html>", 500);
    // The declared body is 400 KiB, but the transfer breaks off at 200 KiB, so data arrives before
    // the failure.
    m_server.ServeCut("/veskbluetoothmanager/Cut.exe", Pattern(400 * 1024), 200 * 1024);
    m_server.Serve("/veskbluetoothmanager/Good.exe", Pattern(2000));
    // One failure case: the file asked for, where it is saved, and the state and English text it
    // must end in.
    struct Row
    {
        const char* name;
        const char* fileName;
        const char* localName;
        ManagerDownloadState state;
        const char* english;
    };
    // clang-format off
    const Row rows[] = {
        {"not in the firmware folder", "Setup.exe", "Setup.exe",         MANAGER_DOWNLOAD_SERVER_FAILED, "Cannot connect to the server."},
        {"server error",               "Error.exe", "Error.exe",         MANAGER_DOWNLOAD_SERVER_FAILED, "Cannot connect to the server."},
        {"dropped connection",         "Cut.exe",   "Cut.exe",           MANAGER_DOWNLOAD_SERVER_FAILED, "Cannot connect to the server."},
        {"folder does not exist",      "Good.exe",  "missing/Good.exe",  MANAGER_DOWNLOAD_FILE_FAILED,   "Cannot open file."},
    };
    // clang-format on
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The "missing/" subfolder is never created, so for that row the download fails when it
        // opens the local file.
        ManagerUpdateDownload& download = Download(row.fileName, row.localName);
        ManagerDownloadProgress progress = download.CheckDownload();
        EXPECT_EQ(progress.state, row.state);
        // A failure never reports 100 percent, not even after part of the body arrived.
        EXPECT_LT(progress.percent, 100);
        EXPECT_LT(download.m_downloadDone.load(),
                  0); // the thread's negative result, as the page's pair shows it
        // No partial file is left behind, even after the cut transfer had received 200 KiB.
        EXPECT_FALSE(m_folder.Exists(row.localName));
        EXPECT_EQ(GetManagerDownloadStatusText(progress.state, UI_LANG_ENGLISH), row.english);
        EXPECT_TRUE(IsManagerDownloadError(progress.state));
    }
    // Failed downloads never reach the folder opener.
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(ManagerUpdateDownloadTest, AFailedDownloadKeepsAnEarlierInstaller)
{
    m_server.ServeCut("/veskbluetoothmanager/Cut.exe", Pattern(400 * 1024), 200 * 1024);
    m_server.Serve("/veskbluetoothmanager/Big.exe", Pattern(400 * 1024));
    struct Row
    {
        const char* name;
        const char* fileName;
        rlim_t diskBytes; // above 0: writing beyond this many bytes fails as on a full disk
        const char* english;
    };
    const Row rows[] = {
        {"dropped connection", "Cut.exe", 0, "Cannot connect to the server."},
        {"full disk", "Big.exe", 64 * 1024, "Cannot open file."},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Rewritten for each row so that the second row does not depend on what the first one
        // left.
        m_folder.WriteFile("Setup.exe", "an earlier installer");
        ManagerDownloadProgress progress;
        {
            // The disk limit exists only inside this block, so it covers the download but not the
            // reads afterwards. 64 KiB is well below the 400 KiB body, so the write fails partway.
            std::unique_ptr<FullDisk> disk(row.diskBytes > 0 ? new FullDisk(row.diskBytes) : nullptr);
            progress = Download(row.fileName, "Setup.exe").CheckDownload();
        }
        EXPECT_EQ(GetManagerDownloadStatusText(progress.state, UI_LANG_ENGLISH), row.english);
        // Only the earlier installer remains, with no second or temporary file beside it.
        EXPECT_EQ(m_folder.FileNames(), std::vector<std::string>{"Setup.exe"});
        EXPECT_EQ(m_folder.ReadFile("Setup.exe"), "an earlier installer");
    }
}

TEST(ManagerDownloadProgressTest, PercentageAndEndComeFromTheirOwnSources)
{
    struct Row
    {
        const char* name;
        LONG total;
        LONG done;
        int result;
        int percent;
        ManagerDownloadState state;
    };
    // The sentinel the download keeps in m_downloadResult until its thread ends.
    const int running = ManagerUpdateDownload::DOWNLOAD_RUNNING;
    // clang-format off
    const Row rows[] = {
        {"not started: no total yet",         0,         0,         running, 0,   MANAGER_DOWNLOAD_RUNNING},
        {"20 MB of the fixed total",          104857600, 20971520,  running, 20,  MANAGER_DOWNLOAD_RUNNING},
        {"no overflow near the total",        104857600, 104755200, running, 99,  MANAGER_DOWNLOAD_RUNNING},
        {"installer above 100 MiB, running",  104857600, 209715200 / 2 + 7, running, 99, MANAGER_DOWNLOAD_RUNNING},
        {"done beyond the total, running",    104857600, 2000000000, running, 99, MANAGER_DOWNLOAD_RUNNING},
        {"negative done before the result",   104857600, -2,        running, 0,   MANAGER_DOWNLOAD_RUNNING},
        {"the thread's success",              104857600, 104857600, 5000,    100, MANAGER_DOWNLOAD_SUCCEEDED},
        {"success of an empty file",          104857600, 104857600, 0,       100, MANAGER_DOWNLOAD_SUCCEEDED},
        {"address not opened",                0,         -1,        -1,      0,   MANAGER_DOWNLOAD_SERVER_FAILED},
        {"file not created",                  0,         -2,        -2,      0,   MANAGER_DOWNLOAD_FILE_FAILED},
        {"broke off after the file was made", 104857600, -1,        -1,      0,   MANAGER_DOWNLOAD_SERVER_FAILED},
        {"not written after it was made",     104857600, -2,        -2,      0,   MANAGER_DOWNLOAD_FILE_FAILED},
    };
    // clang-format on
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Never started, so CheckDownload sees only the three fields that are set by hand here.
        ManagerUpdateDownload download("Setup.exe", "Setup.exe");
        download.m_downloadTotal = row.total;
        download.m_downloadDone = row.done;
        download.m_downloadResult = row.result;
        // The percent is done * 100 / total, truncated, and capped at 99 while running. For
        // example, 20971520 of 104857600 gives 20, and 104755200 gives 99.9, so 99; 104755200 *
        // 100 does not fit in a 32-bit LONG, so the product must be formed in a wider type. A done
        // beyond the total still shows 99, and a negative done shows 0. The end state comes only
        // from the result: 0 or more is success at 100, even 0 for an empty file; -1 is a server
        // failure and -2 a file failure, whatever the total.
        ManagerDownloadProgress progress = download.CheckDownload();
        EXPECT_EQ(progress.percent, row.percent);
        EXPECT_EQ(progress.state, row.state);
    }
}

TEST(ManagerDownloadProgressTest, StatusTextsInEveryLanguage)
{
    // Covers every language index from 0 to UI_LANG_COUNT - 1. Both failure texts are the shared
    // phrase with a period added.
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(language);
        EXPECT_EQ(GetManagerDownloadStatusText(MANAGER_DOWNLOAD_RUNNING, language),
                  GetTextDownloadingUpdateFile(language));
        EXPECT_EQ(GetManagerDownloadStatusText(MANAGER_DOWNLOAD_SUCCEEDED, language),
                  GetTextUpdateFileDownloaded(language));
        EXPECT_EQ(GetManagerDownloadStatusText(MANAGER_DOWNLOAD_SERVER_FAILED, language),
                  GetTextCannotConnectToServer(language) + ".");
        EXPECT_EQ(GetManagerDownloadStatusText(MANAGER_DOWNLOAD_FILE_FAILED, language),
                  GetTextCannotOpenFile(language) + ".");
    }
    // The English text is pinned so that a language index which maps to the wrong table shows up
    // here.
    EXPECT_EQ(GetManagerDownloadStatusText(MANAGER_DOWNLOAD_RUNNING, UI_LANG_ENGLISH),
              "Downloading the update file.");
    // Only the two failure states count as errors; running does not.
    EXPECT_FALSE(IsManagerDownloadError(MANAGER_DOWNLOAD_RUNNING));
}
