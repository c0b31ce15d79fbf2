// A flashing run on its own thread, as the program's end meets it: listed
// among the device runs while it works, and a stop asked before the device
// work or while it waits for the DFU devices ends it as failed at once, with
// nothing sent to the device.
#include "flashing/FlashingRun.h"
#include "device/HidTransport.h"
#include "model/ProductTables.h"
#include "platform/core/DeviceRuns.h"
#include "platform/dfu/DfuFile.h"
#include "platform/usb/MakerUsbVendorId.h"
#include "tests/flashing/WorkerFixture.h"
#include "tests/support/SimulatedChipBus.h"
#include "text/TextFunctions.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace
{
// The fake clock, with the sleeps of a run's thread taking a millisecond of
// real time each, so that the test can act while the run waits; the run's
// stop-aware waits pass in slices, as on the real clock.
class PacedClock : public FakeClock
{
public:
    void SleepFor(DWORD milliseconds) override
    {
        if (std::this_thread::get_id() != m_testThread)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        FakeClock::SleepFor(milliseconds);
    }
    BOOL SleepForUnless(DWORD milliseconds, const std::atomic<bool>& stop) override
    {
        return Clock::SleepForUnless(milliseconds, stop);
    }

private:
    const std::thread::id m_testThread = std::this_thread::get_id();
};

std::string UsbId(WORD productId)
{
    char text[64];
    std::snprintf(text, sizeof text, "USB\\VID_%04X&PID_%04X\\1", MAKER_USB_VENDOR_ID, productId);
    return text;
}

class FlashingRunTest : public WorkerFixture
{
protected:
    void TearDown() override
    {
        ResetDeviceRunsForTest();
        WorkerFixture::TearDown();
    }
    // The run's headset: one of the 0x6020 family (restarted into DFU mode
    // to be updated), in run mode on firmware 1.2.2.
    SimulatedHidDevice& AddHeadsetOfTheDfuFamily()
    {
        SetProduct(0x6020);
        m_connected.m_deviceStatusWord = 0x6020;
        m_connected.m_deviceSettings.m_firmwareVersion = {1, 2, 2, 0};
        SimulatedDeviceSetup runMode;
        runMode.productId = 0x6020;
        runMode.version = {1, 2, 2, 0};
        return m_headset.AddDevice(runMode);
    }
    // Waits (in real time) until the condition holds; false after 60 s.
    static bool Await(const std::function<bool()>& condition)
    {
        for (int i = 0; i < 60000; ++i)
        {
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    SimulatedChipBus m_bus;
    PacedClock m_pacedClock;
};
} // namespace

// A headset of the 0x6020 family restarted into DFU mode whose DFU device
// never shows: the run polls for it once a second (up to 600 times); a stop
// asked meanwhile ends the run at the next poll, before any engine is bound.
TEST_F(FlashingRunTest, StopWhileWaitingForTheDfuDeviceEndsTheRunThere)
{
    SimulatedHidDevice& headset = AddHeadsetOfTheDfuFamily();
    // After the restart command the headset shows only under its DFU-mode id
    // on USB, and the library never finds its DFU device.
    headset.AfterCommand(14, [&] { headset.Unplug(); });
    m_headset.AddUsbDevice(UsbId(0x6021));
    m_connected.m_hidHandle = OpenHidDevice(0x6020);
    ASSERT_NE(m_connected.m_hidHandle, nullptr);
    CString key;
    GetProductName(key, 0x6020, TRUE);
    m_folder.WriteFile("restart.dfu", DfuFile::Compose(key.str() + "#6020", "image"));
    m_job.m_packagePath = m_folder.File("restart.dfu");

    const DWORD start = GetTickCount();
    FlashingRun run(m_job, m_connected, m_context, nullptr, FlashingRun::ROAD_OF_FAMILY);
    ASSERT_TRUE(run.Start());
    // The restart's waits (11 s), the start pause (3 s), then two polls.
    ASSERT_TRUE(Await([&] { return GetTickCount() - start >= 16000 || m_job.m_done; }));
    ASSERT_FALSE(m_job.m_done) << m_job.m_messages.Get(0);
    EXPECT_EQ(DeviceRunsInProgress(), 1) << "the run is listed while it works";
    EXPECT_FALSE(m_job.m_done);
    const DWORD stoppedAt = GetTickCount();
    StopDeviceRunsAtSafePoints();
    ASSERT_TRUE(Await([&] { return !run.IsRunning(); })) << "the run ends at its next poll";
    run.Join();

    EXPECT_EQ(DeviceRunsInProgress(), 0);
    EXPECT_EQ(headset.ReceivedCommands(14).size(), 1u);
    EXPECT_LE(GetTickCount() - stoppedAt, 1000u) << "not all 600 polls";
    EXPECT_TRUE(m_job.m_done);
    EXPECT_EQ(m_job.m_failed, 1);
    // The headset is looked for in DFU mode once more, to be sent back to its
    // run mode; the end is the stop's.
    ExpectFailureTexts(GetTextCannotUpdateFirmware, "");
}

// A headset of the 0x6020 family has restarted into DFU mode on the run's
// command 14; the program ends during the restart's waits. The run does not
// leave it waiting in DFU mode: it sends it back to its run mode with the
// image it has (nothing downloaded) and ends within a second of the stop.
TEST_F(FlashingRunTest, StopDuringTheRestartIntoDfuModeSendsTheHeadsetBackToItsRunMode)
{
    SimulatedHidDevice& headset = AddHeadsetOfTheDfuFamily();
    SimulatedChip& chip = m_bus.Attach(MAKER_USB_VENDOR_ID, 0x6020);
    headset.AfterCommand(14,
                         [&]
                         {
                             headset.Unplug();
                             chip.RestartIntoDfuMode();
                         });
    m_connected.m_hidHandle = OpenHidDevice(0x6020);
    ASSERT_NE(m_connected.m_hidHandle, nullptr);

    FlashingRun run(m_job, m_connected, m_context, nullptr, FlashingRun::ROAD_OF_FAMILY);
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(Await([&] { return chip.InDfuMode() || m_job.m_done; }));
    ASSERT_FALSE(m_job.m_done) << m_job.m_messages.Get(0);
    const DWORD stoppedAt = GetTickCount();
    StopDeviceRunsAtSafePoints();
    ASSERT_TRUE(Await([&] { return !run.IsRunning(); }));
    run.Join();

    EXPECT_LE(GetTickCount() - stoppedAt, 1000u) << "the run ends within a second of the stop";
    EXPECT_FALSE(chip.InDfuMode()) << "the headset is back in its run mode";
    EXPECT_TRUE(chip.IsOnBus());
    EXPECT_TRUE(chip.StartedSteps().empty()) << "no download began";
    EXPECT_EQ(headset.ReceivedCommands(14).size(), 1u);
    EXPECT_TRUE(m_job.m_done);
    EXPECT_EQ(m_job.m_failed, 1);
    ExpectFailureTexts(GetTextCannotUpdateFirmware, "");
}

// The program ends before a run has started: the run ends as failed at its
// start, and the headset gets no request at all.
TEST_F(FlashingRunTest, StopBeforeTheDeviceWorkLeavesTheDeviceUntouched)
{
    const int products[] = {
        0x6A01, // a worker family
        0x5410, // the restart into update mode
        0x6020, // the restart into DFU mode
    };
    for (int productId : products)
    {
        SCOPED_TRACE(productId);
        ResetDeviceRunsForTest();
        m_job.m_done = FALSE;
        m_job.m_messages.Clear();
        SetProduct(productId);
        m_connected.m_deviceStatusWord = productId;
        SimulatedHidDevice& device = AddDevice(static_cast<WORD>(productId));
        m_connected.m_hidHandle = OpenHidDevice(productId);
        ASSERT_NE(m_connected.m_hidHandle, nullptr);
        WritePackage(productId, {{0, 0, PatternBytes(100), {}}});

        StopDeviceRunsAtSafePoints();
        FlashingRun run(m_job, m_connected, m_context, nullptr, FlashingRun::ROAD_OF_FAMILY);
        ASSERT_TRUE(run.Start());
        run.Join();

        EXPECT_TRUE(device.Received().empty()) << "nothing sent to the headset";
        EXPECT_TRUE(m_job.m_done);
        ExpectFailureTexts(GetTextCannotUpdateFirmware, "");
        EXPECT_EQ(m_failureEnds, 0) << "the run's reports go to its page, not to the test's context";
        m_connected.CloseHidHandles();
        device.Unplug();
    }
}
