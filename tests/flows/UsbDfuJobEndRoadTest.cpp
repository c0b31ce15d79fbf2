// The update page ends its job while the engine downloads over USB: the
// engines are destroyed on the window's thread (EndJob), which waits for
// nothing; the engine's session, a run of the window, sends the rest of the
// image, manifests it and resets the chip on its own thread, and the window's
// runs let it go once it has returned. Until then the job's run keeps its
// claim on the headset and the window. No report of the ended job reaches the
// page, and the chip runs the whole new image.
#include "platform/core/DeviceRuns.h"
#include "tests/flows/UsbDfuRoadFixture.h"

namespace
{
constexpr size_t BLOCK = SimulatedUsbChip::TRANSFER_SIZE;
constexpr size_t BLOCKS = 378;
constexpr DWORD MANIFEST_MS = 3000;

class UsbDfuJobEndRoadTest : public UsbDfuRoadFixture, public ::testing::WithParamInterface<size_t>
{
protected:
    // The engine's bus calls are paced as on the road, and held once the
    // block is written until released, or until ten seconds (real time)
    // after the engine's stop was asked: an end of the job that waited for
    // the engine's thread would then return only after the reset.
    void HoldAfterBlock(SimulatedUsbChip& chip, size_t block)
    {
        const size_t heldAt = (block + 1) * BLOCK;
        m_usb.Bus().PaceWith(
            [this, &chip, heldAt]
            {
                if (std::this_thread::get_id() == m_windowThread)
                    return true;
                if (chip.ReceivedBytes() >= heldAt && !m_released && !GivenUp())
                {
                    m_held = true;
                    return false;
                }
                // A stopped engine makes no more reports to wait for.
                return m_usb.StopsAsked() > 0 || DfuReportQueueEmpty(m_main.m_updatePage);
            });
    }
    // The window handles the engine's reports and its timers tick while the
    // engine waits, until done says so (at most five minutes of the road).
    bool RunUntil(const std::function<bool()>& done)
    {
        for (int wait = 0; wait < 300000 && !done(); ++wait)
        {
            PumpMessages();
            if (m_engineClock.EngineWaits())
                Tick(100);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // True ten seconds after the engine's stop was first seen asked.
    bool GivenUp()
    {
        if (m_usb.StopsAsked() == 0)
            return false;
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        auto seen = m_stopSeen.load();
        if (seen == 0 && m_stopSeen.compare_exchange_strong(seen, now))
            seen = now;
        return std::chrono::steady_clock::duration(now - seen) > std::chrono::seconds(10);
    }
    // The progress timer finds the job failed and ends it, as it ends any job.
    void EndTheJob()
    {
        UpdateJob& job = m_main.m_updatePage.m_job;
        job.m_failed = 1;
        job.m_done = TRUE;
        m_main.m_updatePage.SendMessage(WM_TIMER, UPDATE_TIMER_PROGRESS);
    }

    std::atomic<bool> m_held{false};
    std::atomic<bool> m_released{false};
    std::atomic<std::chrono::steady_clock::rep> m_stopSeen{0};
};

TEST_P(UsbDfuJobEndRoadTest, TheEnginesGoWithoutAWaitAndTheDownloadStillEndsInTheNewImage)
{
    const size_t block = GetParam();
    SimulatedUsbChip& chip = AttachTarget();
    chip.SetDfu({.manifestMs = MANIFEST_MS});
    StartAndRecognise();
    ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE);
    Tick(500); // timer 201: the server's list
    ChooseFile("YORSKE#4D10", std::string((BLOCKS - 1) * BLOCK + 100, 'n'));
    HoldAfterBlock(chip, block);
    Click(IDC_ACTION);
    ASSERT_TRUE(RunUntil([this] { return m_held.load(); })) << "the download never reached the block";
    ASSERT_TRUE(m_main.m_updatePage.m_engineCreated);
    const size_t receivedAtEnd = chip.ReceivedBytes();

    // The window's guard (the fixture's) fails the test on any wait here. The
    // engine's time no longer follows the window's ticks, so that an end of
    // the job that waited for the engine would come back, late.
    m_engineClock.SetFree(true);
    EndTheJob();
    const CString failure = StatusLine();
    EXPECT_EQ(chip.ReceivedBytes(), receivedAtEnd) << "the page went on with the chip mid-image";
    EXPECT_TRUE(chip.InstalledImage().empty()) << "nothing manifested yet";
    EXPECT_FALSE(m_main.m_updatePage.m_engineCreated);
    EXPECT_EQ(m_main.m_updatePage.m_job.m_state, JOB_IDLE);
    EXPECT_FALSE(m_main.WindowRuns().Idle()) << "the engine's session still works, a run of the window";
    // Nothing else starts on the headset meanwhile: the job's run keeps its
    // claim and the window until the session is done with the chip.
    Tick(500);
    EXPECT_TRUE(m_main.IsBusy());
    EXPECT_TRUE(m_main.WindowRuns().IsClaimed(RunClaim{true, nullptr}));

    m_released = true;
    ASSERT_TRUE(RunUntil([this] { return m_main.WindowRuns().Idle(); })) << "the session never ended";
    Tick(100);
    EXPECT_FALSE(m_main.IsBusy()) << "the window is given back once the chip is done";
    EXPECT_FALSE(m_main.WindowRuns().IsClaimed(RunClaim{true, nullptr}));
    EXPECT_EQ(DeviceRunsInProgress(), 0);
    const std::string file = m_files.ReadFile("update.dfu");
    EXPECT_TRUE(chip.InstalledImage() == file.substr(0, file.size() - DfuFile::SUFFIX_SIZE))
        << "the whole image: " << chip.InstalledImage().size() << " bytes installed";
    EXPECT_FALSE(chip.InDfuMode());
    int dfuModeResets = 0;
    for (const SimulatedUsbChip::ResetRecord& reset : chip.Resets())
    {
        if (!reset.dfuMode)
            continue;
        ++dfuModeResets;
        EXPECT_GE(reset.at - chip.ManifestationStart(), MANIFEST_MS) << "reset before its time";
    }
    EXPECT_EQ(dfuModeResets, 1) << "reset once, after manifestation";
    EXPECT_TRUE(chip.Refused().empty()) << chip.Refused().front();
    EXPECT_TRUE(DfuReportQueueEmpty(m_main.m_updatePage)) << "a report after the engines were destroyed";
    EXPECT_EQ(StatusLine(), failure) << "nothing of the ended job acted after its end";
    std::printf("[ block %zu ] the job ended at %zu of %zu bytes; the session then sent the rest, "
                "manifested and reset the chip on its own thread\n",
                block, receivedAtEnd, file.size() - DfuFile::SUFFIX_SIZE);
}

INSTANTIATE_TEST_SUITE_P(UsbDfuJobEnd, UsbDfuJobEndRoadTest, ::testing::Values(14, 200),
                         [](const ::testing::TestParamInfo<size_t>& info)
                         { return "AtBlock" + std::to_string(info.param); });
} // namespace
