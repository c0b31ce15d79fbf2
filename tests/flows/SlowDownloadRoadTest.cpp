// The chosen firmware file from a server that sends 10 KB a second: the
// window goes on answering while a worker downloads, the page shows the file
// once it has arrived, and the program can be closed halfway, which ends the
// download and keeps the earlier file.
#include "platform/ui/InputInjection.h"
#include "platform/ui/WindowCore.h"
#include "tests/flows/SessionRoadFixture.h"
#include "tests/support/FileDownloadWait.h"
#include "tests/support/NoWindowThreadWaits.h"

#include <atomic>
#include <filesystem>

namespace
{
constexpr size_t kServerBytesPerSecond = 10 * 1000;
const char FIRMWARE_LIST[] = "YORSKE:v3.3:English:YORSKE_EN.img\n";
const std::string FILE_PATH = std::string(SessionRoadFixture::FIRMWARE_FOLDER) + "YORSKE_EN.img";

std::string Image(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 13 + 5);
    return bytes;
}

// From another thread, queues a click on the window's status line every 20 ms
// and records how long each waited for the window's thread.
class ClickProbe
{
public:
    explicit ClickProbe(CWnd& target)
        : m_thread(
              [this, &target]
              {
                  while (!m_stop)
                  {
                      ++m_queued;
                      auto queued = std::chrono::steady_clock::now();
                      RunOnUiThread(
                          [this, &target, queued]
                          {
                              auto waited = std::chrono::steady_clock::now() - queued;
                              int ms = static_cast<int>(
                                  std::chrono::duration_cast<std::chrono::milliseconds>(waited).count());
                              m_longestMs = std::max(m_longestMs.load(), ms);
                              InjectClick(&target, CPoint(5, 5));
                              ++m_answered;
                          });
                      std::this_thread::sleep_for(std::chrono::milliseconds(20));
                  }
              })
    {
    }
    ~ClickProbe() { Stop(); }
    // Stops queuing and lets the window's thread answer what is queued.
    void Stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        PumpMessagesUntil([this] { return m_answered == m_queued; }, 5000);
    }
    int LongestWaitMs() const { return m_longestMs; }
    int Answered() const { return m_answered; }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_queued{0};
    std::atomic<int> m_answered{0};
    std::atomic<int> m_longestMs{0};
    std::thread m_thread;
};

class SlowDownloadRoadTest : public SessionRoadFixture
{
protected:
    void SetUp() override
    {
        SessionRoadFixture::SetUp();
        m_server.Serve(std::string(FIRMWARE_FOLDER) + "Firmware", FIRMWARE_LIST);
        m_downloads.WriteFile("YORSKE_EN.img", "the earlier image");
        Attach("YORSKE", 3, 2);
        StartProgram();
        Tick(100);
        ClickOn(Main().m_selectionPage, IDC_WELCOME_START);
        Click(IDC_NEXT);
        ASSERT_EQ(Main().Page(), PAGE_FIRMWARE_UPDATE);
        Tick(500); // timer 201: the server's list
    }

    // Download on the update page into the earlier file; timer 206 starts it.
    void StartDownload(size_t size)
    {
        m_server.ServeThrottled(FILE_PATH, Image(size), kServerBytesPerSecond);
        m_nextFile = m_downloads.File("YORSKE_EN.img");
        ClickOn(Main().m_updatePage, IDC_UPDATE_DOWNLOAD);
        Tick(500);
    }

    // Pumps the window's messages as the program's loop would, until the condition holds.
    static bool RunUntil(const std::function<bool()>& condition)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!condition() && std::chrono::steady_clock::now() < end)
        {
            PumpMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    std::vector<std::string> FilesInDownloads() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_downloads.Path().str()))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(SlowDownloadRoadTest, TheWindowAnswersThroughoutAndThePageShowsTheFileThatArrived)
{
    const size_t size = 25 * 1000; // two and a half seconds
    const auto started = std::chrono::steady_clock::now();
    StartDownload(size);
    EXPECT_LT(m_server.BytesSent(FILE_PATH), size) << "the window's thread is not held by the transfer";
    EXPECT_TRUE(Main().IsBusy());
    EXPECT_EQ(m_downloads.ReadFile("YORSKE_EN.img"), "the earlier image") << "replaced only once complete";

    ClickProbe probe(Main().m_statusText);
    ASSERT_TRUE(RunUntil([&] { return Main().m_updatePage.m_job.m_state != JOB_DOWNLOADING; }));
    probe.Stop();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("10 KB/s download of %zu bytes: %.1f s; %d clicks answered, the longest wait %d ms\n", size,
                seconds, probe.Answered(), probe.LongestWaitMs());
    EXPECT_GT(probe.Answered(), 20);
    // Far below the transfer's length: the window's thread only ever waits for its own work.
    EXPECT_LT(probe.LongestWaitMs(), 500);

    EXPECT_EQ(m_downloads.ReadFile("YORSKE_EN.img"), Image(size));
    EXPECT_FALSE(Main().IsBusy());
    EXPECT_EQ(StatusLine(), "Press the [UPDATE] button");
    EXPECT_EQ(UiText(Main().m_updatePage.m_firmwareFileEdit), m_nextFile);
    EXPECT_EQ(FilesInDownloads(), std::vector<std::string>{"YORSKE_EN.img"});
}

TEST_F(SlowDownloadRoadTest, ClosingTheProgramHalfwayEndsTheDownloadAndKeepsTheEarlierFile)
{
    const size_t size = 100 * 1000; // ten seconds
    StartDownload(size);
    {
        ClickProbe probe(Main().m_statusText);
        ASSERT_TRUE(RunUntil([&] { return m_server.BytesSent(FILE_PATH) >= 10 * 1000; }));
        probe.Stop();
        EXPECT_LT(probe.LongestWaitMs(), 500);
    }
    ASSERT_EQ(Main().m_updatePage.m_job.m_state, JOB_DOWNLOADING);

    // The window system's close: the download is asked to end, and the close
    // goes on once its report has come, the window answering meanwhile; then
    // the end of the program's modal loop, which destroys the main window and
    // its pages.
    Main().PostMessage(WM_CLOSE);
    {
        NoWindowThreadWaits guard;
        EXPECT_TRUE(RunUntil([&] { return !Main().IsWindowVisible(); }));
    }
    EXPECT_TRUE(
        std::filesystem::exists(m_programFolder.ImgFolder().str() + "/TarvoVelmixDeviceManager.kolvuconf"))
        << "the configuration was saved";
    m_main->DestroyWindow();
    m_main.reset();

    EXPECT_TRUE(m_server.WaitForEndedAnswers(FILE_PATH, 1, 10000)) << "the connection was let go";
    EXPECT_LT(m_server.BytesSent(FILE_PATH), size);
    EXPECT_EQ(m_downloads.ReadFile("YORSKE_EN.img"), "the earlier image");
    EXPECT_EQ(FilesInDownloads(), std::vector<std::string>{"YORSKE_EN.img"}) << "no partial file is left";
}
} // namespace
