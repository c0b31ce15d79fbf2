// A DFU engine whose sessions are runs of an owner (the window's runs,
// Runs.h), over the USB backend and the simulated chip: from CreateUSB on the
// session is a run of the owner, listed with the program's device runs until
// its thread has returned; Destroy on the window's thread hands it back at
// once, with no wait there, and the session takes a download under way on to
// the manifestation and the reset by itself; the owner's stop ends a session
// as the program's end does. Without an owner Destroy waits for the end, and
// the window's guard is told of that wait.
#include "platform/core/BlockingWaits.h"
#include "platform/core/DeviceRuns.h"
#include "platform/core/Runs.h"
#include "platform/core/WindowThread.h"
#include "platform/dfu/DFUEngine.h"
#include "platform/dfu/DfuControl.h"
#include "platform/dfu/DfuFile.h"
#include "tests/dfu/UsbDfuChipFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
// The blocking waits the window's thread was seen to begin.
std::mutex g_waitsMutex;
std::vector<std::string> g_waits;

void RecordWait(const char* what)
{
    std::lock_guard<std::mutex> lock(g_waitsMutex);
    g_waits.emplace_back(what);
}

std::vector<std::string> WindowWaits()
{
    std::lock_guard<std::mutex> lock(g_waitsMutex);
    return g_waits;
}

class DfuEngineOwnerTest : public UsbDfuChipFixture<FakeClock>
{
protected:
    // The test's thread is the window's thread; its blocking waits are recorded.
    DfuEngineOwnerTest()
        : m_window(SetWindowThread(std::this_thread::get_id())), m_hook(SetBlockingWaitHook(&RecordWait))
    {
        g_waits.clear();
        ResetDeviceRunsForTest();
        chip.SetDfu({.manifestMs = MANIFEST_MS});
        engine.SetCallback(&recorder);
    }
    ~DfuEngineOwnerTest() override
    {
        usb.Bus().PaceWith(nullptr);
        SetBlockingWaitHook(m_hook);
        SetWindowThread(m_window);
        ResetDeviceRunsForTest();
    }

    // Holds every bus call of the engine's thread once the block is written,
    // until release says so; held tells that one waits.
    void HoldAfterBlock(size_t block, std::function<bool()> release)
    {
        const std::thread::id tests = std::this_thread::get_id();
        const size_t heldAt = (block + 1) * BLOCK;
        usb.Bus().PaceWith(
            [this, tests, heldAt, release]
            {
                if (std::this_thread::get_id() == tests || chip.ReceivedBytes() < heldAt || release())
                    return true;
                held = true;
                return false;
            });
    }
    // Reconfigure, then the download asked for; true once the engine is held.
    bool DownloadUntilHeld()
    {
        return engine.StartReconfigure(false, true, path) && recorder.WaitForResults(1) &&
               engine.StartDownload(path) && WaitFor([this] { return held.load(); });
    }
    // The chip runs the whole new image, reset once after its manifestation.
    void ExpectUpdatedAndRunning() const
    {
        EXPECT_TRUE(chip.InstalledImage() == Payload())
            << "the whole image: " << chip.InstalledImage().size() << " bytes installed";
        EXPECT_FALSE(chip.InDfuMode());
        const std::vector<SimulatedUsbChip::ResetRecord> resets = DfuModeResets();
        ASSERT_EQ(resets.size(), 1u) << "reset once, after manifestation";
        EXPECT_EQ(resets[0].state, DFU_MANIFEST_WAIT_RESET);
        EXPECT_GE(resets[0].at - chip.ManifestationStart(), MANIFEST_MS) << "reset before its time";
        EXPECT_TRUE(chip.Refused().empty()) << chip.Refused().front();
    }

    Runs runs{[] { return RunHold(); }};
    DFUEngine engine;

private:
    std::thread::id m_window;
    BlockingWaitHook m_hook;
};

// The binding is a run of the owner, listed with the device runs, for the
// whole update; Destroy hands it back, and the owner lets it go once its
// thread has returned.
TEST_F(DfuEngineOwnerTest, TheBindingIsARunOfItsOwnerUntilItsThreadReturns)
{
    engine.SetRunOwner(&runs);
    ASSERT_TRUE(engine.CreateUSB("1-1"));
    EXPECT_EQ(runs.Going(), 1);
    EXPECT_EQ(DeviceRunsInProgress(), 0) << "the owner's run is the owner's alone";
    ASSERT_TRUE(engine.StartReconfigure(false, true, path));
    ASSERT_TRUE(recorder.WaitForResults(1));
    ASSERT_TRUE(engine.StartDownload(path));
    ASSERT_TRUE(recorder.WaitForResults(2));
    ASSERT_TRUE(engine.StartManifest());
    ASSERT_TRUE(recorder.WaitForResults(3));
    EXPECT_EQ(runs.Going(), 1) << "bound until destroyed";
    EXPECT_FALSE(runs.Idle());

    engine.Destroy();
    EXPECT_EQ(runs.Going(), 0);
    ASSERT_TRUE(WaitFor([this] { return runs.Idle(); }));
    EXPECT_EQ(DeviceRunsInProgress(), 0);
    ExpectUpdatedAndRunning();
    EXPECT_TRUE(WindowWaits().empty());
}

struct DestroyMidDownload
{
    const char* name;
    bool owner;       // the engine's sessions are runs of the window's owner
    size_t atBlock;   // Destroy comes once this block is written
    size_t waitsSeen; // blocking waits of the window's thread the guard is told of
};

void PrintTo(const DestroyMidDownload& row, std::ostream* out)
{
    *out << row.name;
}

class DfuEngineDestroyTest : public DfuEngineOwnerTest,
                             public ::testing::WithParamInterface<DestroyMidDownload>
{
};

// Destroy on the window's thread during the download. With the window's runs
// as owner it returns at once, the chip still mid-image, and the session
// sends the rest, manifests it and resets the chip; without an owner it
// returns only after the reset, and the guard is told of that wait. Either
// way no report comes after Destroy and the chip runs the new image.
TEST_P(DfuEngineDestroyTest, TheDownloadGoesOnToTheResetAndOnlyAnOwnerlessEngineWaits)
{
    const DestroyMidDownload& row = GetParam();
    if (row.owner)
        engine.SetRunOwner(&runs);
    std::atomic<bool> released{false};
    HoldAfterBlock(row.atBlock,
                   [this, &released, &row] { return row.owner ? released.load() : usb.StopsAsked() > 0; });
    ASSERT_TRUE(engine.CreateUSB("1-1"));
    ASSERT_TRUE(DownloadUntilHeld());
    const size_t receivedAtDestroy = chip.ReceivedBytes();

    engine.Destroy();
    const bool returnedMidImage = chip.InstalledImage().empty() && chip.ReceivedBytes() == receivedAtDestroy;
    EXPECT_EQ(returnedMidImage, row.owner);
    EXPECT_EQ(WindowWaits().size(), row.waitsSeen);
    EXPECT_TRUE(engine.IsStopped()) << "unbound";
    EXPECT_EQ(engine.StartManifest().GetCode(), DFUEngine::Result::NOT_BOUND);
    if (row.owner)
    {
        EXPECT_FALSE(runs.Idle()) << "the session still works: the program's end would wait for it";
    }
    released = true;
    ASSERT_TRUE(WaitFor([this] { return runs.Idle() && DeviceRunsInProgress() == 0; }));

    ExpectUpdatedAndRunning();
    EXPECT_EQ(ResultCount(), 1u) << "no report after Destroy";
    std::printf("[ %s ] Destroy asked at %zu of %zu bytes, returned %s, %zu waits of the window's thread\n",
                row.name, receivedAtDestroy, Payload().size(),
                returnedMidImage ? "at once, mid-image" : "after the reset", WindowWaits().size());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(DfuEngineOwner, DfuEngineDestroyTest, ::testing::Values(
    DestroyMidDownload{"OwnedAtBlock14",    true,  14,  0},
    DestroyMidDownload{"OwnedAtBlock200",   true,  200, 0},
    DestroyMidDownload{"OwnerlessAtBlock14", false, 14,  1}),
    ::testing::PrintToStringParamName());
// clang-format on

// The owner's stop (the window's end) only sets each run's stop flag: an
// engine bound with no step under way ends at once and leaves the chip as
// it was; one mid-download goes on to the reset. The owner refuses every
// binding after its stop.
TEST_F(DfuEngineOwnerTest, TheOwnersStopEndsTheSessionAtItsSafePoint)
{
    struct Row
    {
        const char* what;
        bool downloading;
    };
    for (const Row row : {Row{"bound, no step under way", false}, Row{"at block 14 of the download", true}})
    {
        SCOPED_TRACE(row.what);
        SimulatedUsbDfu rowUsb;
        SimulatedUsbChip& rowChip = rowUsb.Attach(0x4D10);
        rowChip.SetDfu({.manifestMs = MANIFEST_MS});
        Runs rowRuns([] { return RunHold(); });
        CallbackRecorder rowReports;
        DFUEngine rowEngine;
        rowEngine.SetRunOwner(&rowRuns);
        rowEngine.SetCallback(&rowReports);
        std::atomic<bool> stopAsked{false};
        const std::thread::id tests = std::this_thread::get_id();
        rowUsb.Bus().PaceWith(
            [&] {
                return std::this_thread::get_id() == tests || rowChip.ReceivedBytes() < 15 * BLOCK ||
                       stopAsked.load();
            });
        ASSERT_TRUE(rowEngine.CreateUSB("1-1"));
        if (row.downloading)
        {
            ASSERT_TRUE(rowEngine.StartReconfigure(false, true, path));
            ASSERT_TRUE(rowReports.WaitForResults(1));
            ASSERT_TRUE(rowEngine.StartDownload(path));
            ASSERT_TRUE(WaitFor([&] { return rowChip.ReceivedBytes() >= 15 * BLOCK; }));
        }

        const size_t reportsAtStop = rowReports.Reports().size();
        const auto asked = std::chrono::steady_clock::now();
        stopAsked = true;
        rowRuns.StopAll();
        ASSERT_TRUE(WaitFor([&] { return rowRuns.Idle(); }));
        const auto realMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked);
        EXPECT_TRUE(rowEngine.IsStopped());
        EXPECT_EQ(DeviceRunsInProgress(), 0);
        EXPECT_FALSE(rowChip.InDfuMode());
        EXPECT_TRUE(rowChip.InstalledImage() == (row.downloading ? Payload() : std::string()))
            << rowChip.InstalledImage().size() << " bytes installed";
        EXPECT_EQ(rowChip.Resets().size(), row.downloading ? 2u : 0u)
            << "into DFU mode, then after manifestation";
        EXPECT_EQ(rowReports.Reports().size(), reportsAtStop) << "no report after the stop";
        EXPECT_EQ(rowEngine.CreateUSB("1-1").GetCode(), DFUEngine::Result::NOT_BOUND)
            << "the owner is ending";
        EXPECT_EQ(rowRuns.Going(), 0);
        std::printf("[ %s ] the session's thread returned %lld ms (real) after the owner's stop\n", row.what,
                    static_cast<long long>(realMs.count()));
    }
}
} // namespace
