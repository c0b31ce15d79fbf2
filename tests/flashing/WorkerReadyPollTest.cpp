/*
 * Tests the ready-poll worker, HidReadyPollUpdateThreadProc, with two simulated devices: the
 * update-mode product and a second product that plays its second interface. SetUp opens a handle
 * to each into m_connected before every test. In these packages type 0 images reach the first
 * interface and type 1 images the second; the first then gets a ready poll and, when it took an
 * image, an ACTIVATE, and the run ends after READY_POLL_SETTLE_MS. A fault table checks the detail
 * text, tag and failed count of each failure, and a clock that moves only by the worker's sleeps
 * checks that a stop during the settle ends the run quickly.
 */
#include "flashing/WorkerReadyPoll.h"
#include "device/HidTransport.h"
#include "flashing/HidImageTransfer.h"
#include "tests/flashing/WorkerFixture.h"
#include "text/TextFunctions.h"

#include <atomic>
#include <functional>

namespace
{
constexpr WORD FIRST_PRODUCT = 0x3142;  // the device in its update mode
constexpr WORD SECOND_PRODUCT = 0x3143; // stands in for its second interface
constexpr BYTE STATUS_REFUSED = 2;

BYTE Refuse(SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
{
    return STATUS_REFUSED;
}

class WorkerReadyPollTest : public WorkerFixture
{
protected:
    // The ASSERTs stop a test at once if either interface could not be opened.
    void SetUp() override
    {
        WorkerFixture::SetUp();
        SetProduct(FIRST_PRODUCT);
        m_first = &AddDevice(FIRST_PRODUCT);
        m_second = &AddDevice(SECOND_PRODUCT);
        m_connected.m_hidHandle = OpenHidDevice(FIRST_PRODUCT);
        m_connected.m_hidHandle2 = OpenHidDevice(SECOND_PRODUCT);
        ASSERT_NE(m_connected.m_hidHandle, nullptr);
        ASSERT_NE(m_connected.m_hidHandle2, nullptr);
    }
    // Runs the worker on the calling thread and returns the ticks it took by GetTickCount.
    DWORD Run()
    {
        DWORD start = GetTickCount();
        HidReadyPollUpdateThreadProc(&m_context);
        return GetTickCount() - start;
    }
    // The command bytes the interface received, in order.
    static std::vector<BYTE> Commands(const SimulatedHidDevice& device)
    {
        std::vector<BYTE> commands;
        for (const SimulatedTransfer& transfer : device.Received())
            commands.push_back(transfer.bytes[1]);
        return commands;
    }

    SimulatedHidDevice* m_first = nullptr;
    SimulatedHidDevice* m_second = nullptr;
};
} // namespace

TEST_F(WorkerReadyPollTest, ImagesGoToTheirInterfacesThenReadyActivateAndSettle)
{
    // A 2500-byte type 0 image with target 0x107 and a 100-byte type 1 image with target 3.
    WritePackage(FIRST_PRODUCT, {{0, 0x107, PatternBytes(2500), {}}, {1, 3, PatternBytes(100), {}}});
    DWORD elapsed = Run();

    ExpectSuccess();
    // A successful run ends with m_waitingForButton set.
    EXPECT_TRUE(m_job.m_waitingForButton);
    EXPECT_GE(elapsed, READY_POLL_SETTLE_MS);
    // A run leaves this archive in the program folder's IMG directory.
    EXPECT_TRUE(m_programFolder.Exists("IMG/VEDRAN_CITY_DUO.kolvuarch"));
    EXPECT_EQ(Commands(*m_first), (std::vector<BYTE>{HID_CMD_START, HID_CMD_DATA, HID_CMD_DATA, HID_CMD_DATA,
                                                     HID_CMD_END, HID_CMD_POLL_READY, HID_CMD_ACTIVATE}));
    // START's byte 2 is 0x07, the low byte of the target 0x107.
    EXPECT_EQ(m_first->ReceivedCommands(HID_CMD_START)[0][2], 0x07);
    EXPECT_EQ(Commands(*m_second), (std::vector<BYTE>{HID_CMD_START, HID_CMD_DATA, HID_CMD_END}));
    // The worker leaves the main window's handles open for the update page.
    EXPECT_NE(m_connected.m_hidHandle, nullptr);
}

// With no image for the first interface, it gets only the ready poll and no ACTIVATE; the second
// gets one END per image.
TEST_F(WorkerReadyPollTest, SecondInterfaceImagesOnlyAreNotActivated)
{
    WritePackage(FIRST_PRODUCT, {{1, 0, PatternBytes(10), {}}, {1, 1, PatternBytes(20), {}}});
    Run();

    ExpectSuccess();
    EXPECT_TRUE(m_job.m_waitingForButton);
    EXPECT_EQ(Commands(*m_first), (std::vector<BYTE>{HID_CMD_POLL_READY}));
    EXPECT_EQ(m_second->ReceivedCommands(HID_CMD_END).size(), 2u);
}

TEST_F(WorkerReadyPollTest, NotReadyIsPolledEveryHalfSecond)
{
    // Three not-ready answers and then ready give four polls and three pauses, so the elapsed time
    // is three poll pauses plus the settle.
    int notReady = 3;
    m_first->OnCommand(HID_CMD_POLL_READY,
                       [&](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& answer)
                       {
                           answer[3] = notReady-- > 0 ? 0 : 1;
                           return BYTE{0};
                       });
    WritePackage(FIRST_PRODUCT, {{0, 0, PatternBytes(10), {}}});
    DWORD elapsed = Run();

    ExpectSuccess();
    EXPECT_EQ(m_first->ReceivedCommands(HID_CMD_POLL_READY).size(), 4u);
    EXPECT_EQ(elapsed, 3 * HID_READY_POLL_PAUSE_MS + READY_POLL_SETTLE_MS);
}

// One fault row; the installer also gets the test so it can overwrite the package.
struct ReadyPollFault
{
    const char* name;
    std::function<void(WorkerReadyPollTest*, SimulatedHidDevice&)> fault;
    CString (*detail)(int);
    const char* tag;
    int failed;
};

class WorkerReadyPollFaultTest : public WorkerReadyPollTest,
                                 public ::testing::WithParamInterface<ReadyPollFault>
{
};

TEST_P(WorkerReadyPollFaultTest, EndsWithTheStepCode)
{
    const ReadyPollFault& row = GetParam();
    WritePackage(FIRST_PRODUCT, {{0, 0, PatternBytes(3000), {}}});
    // The fault runs after the package is written, so a row can replace it.
    row.fault(this, *m_first);
    DWORD elapsed = Run();

    ExpectFailure(row.detail, row.tag, row.failed);
    // No failure sends the job back to waiting for the device.
    EXPECT_NE(m_job.m_state, JOB_WAITING_FOR_DEVICE);
    EXPECT_LE(elapsed, 11u * 60 * 1000); // a device that never gets ready is given up within minutes
}

const ReadyPollFault g_readyPollFaults[] = {
    {"package for the run-mode id",
     [](WorkerReadyPollTest* test, SimulatedHidDevice&) {
         // Overwrites the package with one written for product 0x6010, which the worker rejects as
         // corrupted.
         test->WritePackage(0x6010, {{0, 0, PatternBytes(10), {}}});
     },
     GetTextFirmwareCorrupted, "", 1},
    {"no device", [](WorkerReadyPollTest*, SimulatedHidDevice& device) { device.Unplug(); },
     GetTextCannotGetStatus, "", 0},
    {"busy for ever",
     [](WorkerReadyPollTest*, SimulatedHidDevice& device) { device.Faults().busyForever = true; },
     GetTextCannotGetStatus, "", 0},
    {"unplugged mid-transfer",
     [](WorkerReadyPollTest*, SimulatedHidDevice& device) { device.Faults().unplugAfterRequests = 3; },
     GetTextCannotGetStatus, "[9][1]", 0},
    {"end refused",
     [](WorkerReadyPollTest*, SimulatedHidDevice& device) { device.OnCommand(HID_CMD_END, Refuse); },
     GetTextCannotGetStatus, "[9][2]", 0},
    {"activation refused",
     [](WorkerReadyPollTest*, SimulatedHidDevice& device) { device.OnCommand(HID_CMD_ACTIVATE, Refuse); },
     GetTextCannotGetStatus, "[9][3]", 1},
    {"gone before the ready poll",
     // start, three blocks and end get through; the first poll does not
     [](WorkerReadyPollTest*, SimulatedHidDevice& device) { device.Faults().unplugAfterRequests = 6; },
     GetTextCannotGetStatus, "[9][7]", 1},
    {"never ready",
     [](WorkerReadyPollTest*, SimulatedHidDevice& device)
     {
         // Answers success without setting the ready byte, so the device never reports ready.
         device.OnCommand(HID_CMD_POLL_READY, [](SimulatedHidDevice&, const std::vector<BYTE>&,
                                                 std::vector<BYTE>&) { return BYTE{0}; });
     },
     GetTextCannotGetStatus, "[9][7]", 1},
};

INSTANTIATE_TEST_SUITE_P(Faults, WorkerReadyPollFaultTest, ::testing::ValuesIn(g_readyPollFaults),
                         [](const ::testing::TestParamInfo<ReadyPollFault>& info)
                         {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

namespace
{
// A clock whose time moves only by the worker's sleeps, passed in slices as
// the real clock's are; once armed it sets the run's stop at a given tick.
class StopArmingClock : public Clock
{
public:
    // Installs itself as the clock for the worker's sleeps and tick reads; the destructor removes
    // it, so the test must reinstall the fixture's clock.
    explicit StopArmingClock(std::atomic<bool>& stop) : m_stop(stop) { SetClock(this); }
    ~StopArmingClock() override { SetClock(nullptr); }
    DWORD TickCount() override { return m_now; }
    bool IsFake() const override { return true; }
    // A zero m_stopAt means not armed; once armed, the first sleep that reaches the tick sets the
    // run's stop flag.
    void SleepFor(DWORD milliseconds) override
    {
        m_now += milliseconds;
        if (m_stopAt && m_now >= m_stopAt)
            m_stop = true;
    }
    void StopAt(DWORD tick) { m_stopAt = tick; }
    DWORD StopTick() const { return m_stopAt; }

private:
    std::atomic<bool>& m_stop;
    std::atomic<DWORD> m_now{1000};
    std::atomic<DWORD> m_stopAt{0};
};
} // namespace

// The images are in and activated, the safe point passed; a stop that comes
// in the 65 s settle ends the road within a second of it, as a stop at the
// safe point does.
TEST_F(WorkerReadyPollTest, AStopInTheSettleEndsTheRoadWithinASecond)
{
    std::atomic<bool> stop{false};
    m_context.stopRequested = &stop;
    WritePackage(FIRST_PRODUCT, {{0, 0, PatternBytes(2500), {}}});
    DWORD ended = 0;
    DWORD stoppedAt = 0;
    {
        StopArmingClock clock(stop);
        // Armed 1210 ms after ACTIVATE is handled, so the stop falls inside the settle, between
        // sleep slices.
        m_first->AfterCommand(HID_CMD_ACTIVATE, [&clock] { clock.StopAt(clock.TickCount() + 1210); });
        HidReadyPollUpdateThreadProc(&m_context);
        ended = GetTickCount();
        stoppedAt = clock.StopTick();
    }
    SetClock(&m_clock);

    // A stop tick of 0 means ACTIVATE was never handled and the clock never armed.
    ASSERT_NE(stoppedAt, 0u) << "the images were activated";
    EXPECT_GE(ended, stoppedAt);
    // The worker must end within a second of the stop tick, not after the whole settle.
    EXPECT_LE(ended - stoppedAt, 1000u) << "not the whole settle";
    EXPECT_TRUE(m_job.m_done);
    // A stopped run arms no timer and ends with the cannot-update text and no tag.
    EXPECT_EQ(m_timerArms, 0);
    EXPECT_EQ(m_first->ReceivedCommands(HID_CMD_ACTIVATE).size(), 1u);
    ExpectFailureTexts(GetTextCannotUpdateFirmware, "");
}
