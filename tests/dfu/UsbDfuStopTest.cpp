// The program's end (every device run asked to stop at its safe point)
// reaching a DFU engine over USB, against the simulated chip: a download that
// has begun goes on to its last block, the manifestation and the reset, so
// the chip runs the whole new image; a chip detached with nothing of the new
// image sent goes back to run mode with the image it had; the waits before
// the first block end at the stop.
#include "platform/core/DeviceRuns.h"
#include "platform/dfu/DFUEngine.h"
#include "platform/dfu/DfuControl.h"
#include "platform/dfu/DfuFile.h"
#include "tests/dfu/UsbDfuChipFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
// A fake clock whose sleeps (the engine's: no other thread sleeps on it) can
// be held until the stop is asked, so that a stop comes inside a wait.
class HoldingClock : public FakeClock
{
public:
    // Sleeps wait while hold says so (up to 30 s of real time).
    void HoldSleepsWhile(std::function<bool()> hold)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hold = std::move(hold);
    }
    void SleepFor(DWORD milliseconds) override
    {
        std::function<bool()> hold;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            hold = m_hold;
        }
        if (milliseconds > 0 && hold && hold())
        {
            held = true;
            WaitFor([&hold] { return !hold(); });
        }
        FakeClock::SleepFor(milliseconds);
    }

    std::atomic<bool> held{false};

private:
    std::mutex m_mutex;
    std::function<bool()> m_hold;
};

class UsbDfuStopTest : public UsbDfuChipFixture<HoldingClock>
{
protected:
    UsbDfuStopTest()
    {
        engine.SetCallback(&recorder);
        EXPECT_TRUE(engine.CreateUSB("1-1"));
    }
    ~UsbDfuStopTest() override
    {
        usb.Bus().PaceWith(nullptr);
        clock.HoldSleepsWhile(nullptr);
    }
    void TearDown() override { ResetDeviceRunsForTest(); }

    // Holds every bus call of the engine's thread, once hold says so, until
    // the stop is asked; held tells that one waits.
    void HoldTheEngineWhen(std::function<bool()> hold)
    {
        const std::thread::id tests = std::this_thread::get_id();
        usb.Bus().PaceWith(
            [this, tests, hold]
            {
                if (std::this_thread::get_id() == tests || DeviceRunsStopping() || !hold())
                    return true;
                held = true;
                return false;
            });
    }
    // The program's end: every device run is asked to stop at its safe
    // point; true once the engine's thread has left the device.
    bool EndTheProgram()
    {
        stoppedAt = GetTickCount();
        StopDeviceRunsAtSafePoints();
        const bool ended = WaitFor([this] { return engine.IsStopped(); });
        endedAt = GetTickCount();
        return ended;
    }

    DWORD stoppedAt = 0;
    DWORD endedAt = 0;
    DFUEngine engine;
};

struct StopInDownload
{
    const char* name;
    int atBlock; // the stop comes once this block is written; -1: after the download step's result
};

void PrintTo(const StopInDownload& row, std::ostream* out)
{
    *out << row.name;
}

class UsbDfuStopInDownloadTest : public UsbDfuStopTest, public ::testing::WithParamInterface<StopInDownload>
{
};

// A stop once the download has begun: the engine sends the rest of the image,
// manifests it and resets the chip after the time it asked for, making no
// report from the stop on; the chip then runs the whole new image.
TEST_P(UsbDfuStopInDownloadTest, TheChipEndsRunningTheWholeNewImage)
{
    const StopInDownload& row = GetParam();
    chip.SetDfu({.manifestMs = MANIFEST_MS});
    const size_t heldAt = (row.atBlock + 1) * BLOCK;
    if (row.atBlock >= 0)
        HoldTheEngineWhen([this, heldAt] { return chip.ReceivedBytes() >= heldAt; });
    ASSERT_TRUE(engine.StartReconfigure(false, true, path));
    ASSERT_TRUE(recorder.WaitForResults(1));
    ASSERT_TRUE(engine.StartDownload(path));
    const size_t results = row.atBlock >= 0 ? 1 : 2;
    if (row.atBlock >= 0)
    {
        ASSERT_TRUE(WaitFor([this] { return held.load(); }));
        EXPECT_EQ(chip.ReceivedBytes(), heldAt) << "stopped after block " << row.atBlock;
    }
    else
        ASSERT_TRUE(recorder.WaitForResults(2));
    ASSERT_TRUE(EndTheProgram());

    EXPECT_EQ(chip.InstalledImage(), Payload()) << "the whole image";
    EXPECT_FALSE(chip.InDfuMode());
    const std::vector<SimulatedUsbChip::ResetRecord> resets = DfuModeResets();
    ASSERT_EQ(resets.size(), 1u) << "reset once, after manifestation";
    EXPECT_EQ(resets[0].state, DFU_MANIFEST_WAIT_RESET);
    EXPECT_GE(resets[0].at - chip.ManifestationStart(), MANIFEST_MS) << "reset before its time";
    EXPECT_TRUE(chip.Refused().empty()) << chip.Refused().front();
    EXPECT_EQ(ResultCount(), results) << "no report after the stop";
    std::printf("[ %s ] %zu bytes installed, reset %lu ms after the zero-length block, the engine's "
                "end %lu ms after the stop on the fake clock\n",
                row.name, chip.InstalledImage().size(),
                static_cast<unsigned long>(resets[0].at - chip.ManifestationStart()),
                static_cast<unsigned long>(endedAt - stoppedAt));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(UsbDfuStop, UsbDfuStopInDownloadTest, ::testing::Values(
    StopInDownload{"AtBlock14",           14},
    StopInDownload{"AtBlock200",          200},
    StopInDownload{"AtTheLastBlock",      static_cast<int>(BLOCKS - 1)},
    StopInDownload{"BeforeTheManifestStep", -1}),
    ::testing::PrintToStringParamName());
// clang-format on

enum class StopPoint
{
    BetweenTheSteps,   // the chip in DFU mode, the download not asked for yet
    AtTheDownloadStep, // the download step asked for, nothing of it sent yet
    InTheDfuModeWait,  // detached, not yet in DFU mode
};

struct StopBeforeDownload
{
    const char* name;
    SimulatedUsbChip::Dfu dfu;
    StopPoint at;
};

void PrintTo(const StopBeforeDownload& row, std::ostream* out)
{
    *out << row.name;
}

class UsbDfuStopBeforeDownloadTest : public UsbDfuStopTest,
                                     public ::testing::WithParamInterface<StopBeforeDownload>
{
};

// A stop before the first block: nothing of the new image was sent, so the
// chip, once in DFU mode, is reset back to run mode with the image it had.
TEST_P(UsbDfuStopBeforeDownloadTest, TheChipGoesBackToRunModeWithItsImage)
{
    const StopBeforeDownload& row = GetParam();
    chip.SetDfu(row.dfu);
    std::atomic<bool> downloadAsked{false};
    if (row.at == StopPoint::InTheDfuModeWait)
        HoldTheEngineWhen([this] { return chip.DetachRequests() > 0; });
    if (row.at == StopPoint::AtTheDownloadStep)
        HoldTheEngineWhen([&downloadAsked] { return downloadAsked.load(); });
    ASSERT_TRUE(engine.StartReconfigure(false, true, path));
    if (row.at == StopPoint::InTheDfuModeWait)
        ASSERT_TRUE(WaitFor([this] { return held.load(); }));
    else
    {
        ASSERT_TRUE(recorder.WaitForResults(1));
        ASSERT_TRUE(chip.InDfuMode());
    }
    if (row.at == StopPoint::AtTheDownloadStep)
    {
        downloadAsked = true;
        ASSERT_TRUE(engine.StartDownload(path));
        ASSERT_TRUE(WaitFor([this] { return held.load(); }));
    }
    ASSERT_TRUE(EndTheProgram());

    EXPECT_FALSE(chip.InDfuMode()) << "left in DFU mode";
    EXPECT_EQ(chip.InstalledImage(), "") << "the image it had";
    EXPECT_EQ(chip.ReceivedBytes(), 0u);
    const std::vector<SimulatedUsbChip::ResetRecord> resets = DfuModeResets();
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_EQ(resets[0].state, DFU_IDLE);
    EXPECT_EQ(chip.DetachRequests(), 1);
    EXPECT_TRUE(chip.Refused().empty()) << chip.Refused().front();
    EXPECT_EQ(ResultCount(), row.at == StopPoint::InTheDfuModeWait ? 0u : 1u) << "no report after the stop";
    std::printf("[ %s ] back in run mode %lu ms after the stop on the fake clock\n", row.name,
                static_cast<unsigned long>(endedAt - stoppedAt));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(UsbDfuStop, UsbDfuStopBeforeDownloadTest, ::testing::Values(
    StopBeforeDownload{"BetweenTheSteps",   {},                                           StopPoint::BetweenTheSteps},
    StopBeforeDownload{"AtTheDownloadStep", {},                                           StopPoint::AtTheDownloadStep},
    // Detaches by itself a second after DFU_DETACH.
    StopBeforeDownload{"InTheDfuModeWait",  {.willDetach = true, .reenumerateMs = 1000}, StopPoint::InTheDfuModeWait}),
    ::testing::PrintToStringParamName());
// clang-format on

// A SIGTERM left at its default action (a command-line process) during the
// download is held: the process lives on while the image is sent to its end
// and manifested, and the signal ends it at the chip's reset.
TEST_F(UsbDfuStopTest, ASigtermDuringTheDownloadEndsTheProcessOnlyAfterTheReset)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto run = [&]
    {
        std::signal(SIGTERM, SIG_DFL);
        std::atomic<bool> raised{false};
        usb.Bus().PaceWith([&] { return chip.ReceivedBytes() < 15 * BLOCK || raised.load(); });
        if (!engine.StartReconfigure(false, true, path) || !recorder.WaitForResults(1) ||
            !engine.StartDownload(path) || !WaitFor([&] { return chip.ReceivedBytes() >= 15 * BLOCK; }))
            std::_Exit(3);
        std::raise(SIGTERM);
        std::fprintf(stderr, "held at block 14 with %d resets\n", static_cast<int>(chip.Resets().size()));
        raised = true;
        if (!recorder.WaitForResults(2) || !engine.StartManifest())
            std::_Exit(4);
        std::fprintf(stderr, "download complete\n");
        std::this_thread::sleep_for(std::chrono::seconds(30));
        std::fprintf(stderr, "the signal was lost\n");
        std::_Exit(0);
    };
    // One reset to enter DFU mode before the signal; the process ends at the second.
    EXPECT_EXIT(run(), ::testing::KilledBySignal(SIGTERM),
                "held at block 14 with 1 resets.*download complete");
}

// A stop in a wait before the first block ends the wait: a chip that stays
// in run mode and never answers, and a chip an earlier run left asking for a
// minute for its block, release the engine within two requests' timeouts on
// the fake clock, however long their own wait would have lasted.
TEST_F(UsbDfuStopTest, AStopEndsTheWaitsBeforeTheFirstBlock)
{
    struct Case
    {
        const char* name;
        SimulatedUsbChip::Dfu dfu;
        SimulatedUsbChip::Faults faults;
        BYTE leftIn;   // the state an earlier run left the chip in; DFU_APP_IDLE: none
        int holdAfter; // the engine's sleeps are held once the chip had this many requests
    };
    const Case cases[] = {
        // Its state question, the DETACH, then the first question of the wait for DFU mode.
        {"a chip that stays silent in run mode",
         {.appStatusMs = 60000},
         {.staysInRunMode = true},
         DFU_APP_IDLE,
         3},
        {"a chip left mid-block asking a minute", {.blockMs = 60000}, {}, DFU_DNLOAD_SYNC, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ResetDeviceRunsForTest();
        SimulatedUsbDfu bus;
        SimulatedUsbChip& one = bus.Attach(0x4D10);
        one.SetDfu(c.dfu);
        one.SetFaults(c.faults);
        if (c.leftIn != DFU_APP_IDLE)
            one.LeaveInState(c.leftIn, "earlier");
        DFUEngine stopped;
        CallbackRecorder reports;
        stopped.SetCallback(&reports);
        ASSERT_TRUE(stopped.CreateUSB("1-1"));
        clock.held = false;
        clock.HoldSleepsWhile([&] { return one.DfuRequests() >= c.holdAfter && !DeviceRunsStopping(); });
        ASSERT_TRUE(stopped.StartReconfigure(false, true, path));
        ASSERT_TRUE(WaitFor([this] { return clock.held.load(); }));
        const DWORD stopAt = GetTickCount();
        StopDeviceRunsAtSafePoints();
        ASSERT_TRUE(WaitFor([&] { return stopped.IsStopped(); }));
        const DWORD took = GetTickCount() - stopAt;
        clock.HoldSleepsWhile(nullptr);
        EXPECT_LE(took, 2 * DfuControl::REQUEST_TIMEOUT_MS);
        EXPECT_TRUE(reports.Reports().empty() || reports.Reports().back().slot != RecordedReport::RESULT)
            << "no report after the stop";
        EXPECT_TRUE(one.Refused().empty()) << one.Refused().front();
        std::printf("[ %s ] the engine ended %lu ms after the stop on the fake clock\n", c.name,
                    static_cast<unsigned long>(took));
    }
}
} // namespace
