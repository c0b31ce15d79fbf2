/*
 * Runs the prepared-HID worker, HidPreparedUpdateThreadProc, against a simulated HID device. It
 * checks the command bytes the worker sends, the notice flags it leaves on the job, the time it
 * takes and the failure text it ends with. Each test calls Start to pick a product and open the
 * main window's handle, writes a package, may bind device handlers or faults, and then calls Run,
 * which times one run of the worker on the calling thread. A parameterised table pairs each
 * injected fault with the step tag and failed count the worker must report, and bounds the run by
 * the worker's own pause and attempt constants.
 */
#include "flashing/WorkerPrepared.h"
#include "device/HidTransport.h"
#include "flashing/FlashingFamily.h"
#include "flashing/HidImageCycle.h"
#include "flashing/WorkerFrame.h"
#include "tests/flashing/WorkerFixture.h"
#include "text/TextFunctions.h"

#include <cctype>
#include <functional>

namespace
{
constexpr WORD PLAIN_PRODUCT = 0x6900;
constexpr WORD HOLD_BUTTON_PRODUCT = 0x4D16;
// Status that the Refuse handler returns in place of the zero that the other handlers in these
// tests answer.
constexpr BYTE STATUS_REFUSED = 2;
// Command bytes of the prepare step and the finished poll, given here as plain numbers for the
// expected sequences.
constexpr BYTE CMD_PREPARE = 19;
constexpr BYTE CMD_POLL_FINISHED = 18;

// Ignores the request and answer and answers every command it is bound to with STATUS_REFUSED.
BYTE Refuse(SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
{
    return STATUS_REFUSED;
}

// Answers byte 3 = 0 the first `times` requests, then 1; notes the notice as the worker left it.
SimulatedHidDevice::CommandHandler AnswerZeroFirst(int times, std::vector<std::pair<BOOL, BOOL>>* notices,
                                                   const UpdateJob* job)
{
    // The count sits behind a shared_ptr so that every copy of the returned handler decrements the
    // same counter, and the lambda needs no mutable.
    auto left = std::make_shared<int>(times);
    return [=](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& answer)
    {
        // The fault rows pass null for notices and job; job is only read when notices is set, so a
        // null job is never dereferenced.
        if (notices)
            notices->push_back({job->m_waitingForButton.load(), job->m_oneButtonPrompt.load()});
        // Post-decrement: with times = 3 the first three calls see 3, 2 and 1 and answer 0; the
        // fourth sees 0 and answers 1, and every later call answers 1 as the counter goes
        // negative.
        answer[3] = (*left)-- > 0 ? 0 : 1;
        return BYTE{0};
    };
}

class WorkerPreparedTest : public WorkerFixture
{
public:
    // Sets the fixture's product, adds a simulated device for it and puts an open handle in
    // m_connected, as the main window would hold before the worker starts.
    void Start(WORD product)
    {
        SetProduct(product);
        m_device = &AddDevice(product);
        m_connected.m_hidHandle = OpenHidDevice(product);
    }
    // The elapsed ticks are what the tests compare with sums of the worker's pause constants.
    DWORD Run()
    {
        DWORD start = GetTickCount();
        HidPreparedUpdateThreadProc(&m_context);
        return GetTickCount() - start;
    }
    // Byte 1 of each received transfer, in the order the device received them.
    std::vector<BYTE> Commands() const
    {
        std::vector<BYTE> commands;
        for (const SimulatedTransfer& transfer : m_device->Received())
            commands.push_back(transfer.bytes[1]);
        return commands;
    }
    // Type 0 image whose pattern is seeded with the target, so a test can predict a byte, such as
    // PatternBytes(1020, 2)[1019] for the last byte of target 2.
    static PackageImageSpec Image(DWORD target, size_t length)
    {
        return PackageImageSpec{0, target, PatternBytes(length, static_cast<BYTE>(target)), {}};
    }

    SimulatedHidDevice* m_device = nullptr;
};

// Single-letter aliases keep each expected command sequence on one line.
const BYTE S = HID_CMD_START, D = HID_CMD_DATA, L = HID_CMD_LAST_DATA, E = HID_CMD_END, A = HID_CMD_ACTIVATE,
           C = HID_CMD_CHECK, R = HID_CMD_POLL_READY, P = CMD_PREPARE, F = CMD_POLL_FINISHED;
} // namespace

TEST_F(WorkerPreparedTest, IsTheWorkerOfItsFamily)
{
    EXPECT_EQ(GetWorkerThreadProc(FAMILY_PREPARED_HID), &HidPreparedUpdateThreadProc);
    for (int product : {0x4D16, 0x4D06, 0x4D76, 0x4D86})
        EXPECT_TRUE(IsPreparedHoldButtonProduct(product));
    for (int product : {0x6900, 0x5451, 0x4D10})
        EXPECT_FALSE(IsPreparedHoldButtonProduct(product));
}

TEST_F(WorkerPreparedTest, PlainModelGetsOnlyTheFirstImageWithTargetZero)
{
    Start(PLAIN_PRODUCT);
    // Three images with targets 2, 3 and 4; the expected commands carry one image only.
    WritePackage(PLAIN_PRODUCT, {Image(2, 1020), Image(3, 50), Image(4, 60)});
    DWORD elapsed = Run();

    ExpectSuccess();
    EXPECT_FALSE(m_job.m_waitingForButton);
    EXPECT_EQ(m_connected.m_hidHandle, nullptr);
    // One DATA and one LAST_DATA for 1020 bytes: LAST_DATA's length in bytes 2 and 3 is 1, so the
    // single DATA report carried the other 1019.
    EXPECT_EQ(Commands(), (std::vector<BYTE>{S, D, L, E, A, C}));
    // START's byte 2 is 0 although the image's target is 2.
    EXPECT_EQ(m_device->ReceivedCommands(HID_CMD_START)[0][2], 0);
    std::vector<std::vector<BYTE>> last = m_device->ReceivedCommands(HID_CMD_LAST_DATA);
    EXPECT_EQ(last[0][2] << 8 | last[0][3], 1);
    EXPECT_EQ(last[0][4], PatternBytes(1020, 2)[1019]);
    // Only the first-open pause and the restart wait are slept; the 1000 ms margin covers the
    // transfers themselves.
    DWORD pauses = PREPARED_FIRST_OPEN_PAUSE_MS + PREPARED_RESTART_WAIT_MS;
    EXPECT_GE(elapsed, pauses);
    EXPECT_LT(elapsed, pauses + 1000);
}

TEST_F(WorkerPreparedTest, HoldButtonModelIsPolledPreparedAndAwaitedUnderTheNotices)
{
    Start(HOLD_BUTTON_PRODUCT);
    std::vector<std::pair<BOOL, BOOL>> readyNotices;
    std::vector<std::pair<BOOL, BOOL>> finishNotices;
    // Three zeros then a 1 gives four ready polls; two zeros then a 1 gives three finished polls.
    m_device->OnCommand(HID_CMD_POLL_READY, AnswerZeroFirst(3, &readyNotices, &m_job));
    m_device->OnCommand(CMD_POLL_FINISHED, AnswerZeroFirst(2, &finishNotices, &m_job));
    WritePackage(HOLD_BUTTON_PRODUCT, {Image(2, 10)});
    DWORD elapsed = Run();

    ExpectSuccess();
    // The 10-byte image fits in a LAST_DATA alone, so no DATA report follows START.
    EXPECT_EQ(Commands(), (std::vector<BYTE>{R, R, R, R, P, S, L, E, A, C, F, F, F}));
    // The one-button notice while polling for ready, the two-button one while awaiting the end.
    EXPECT_EQ(readyNotices, (std::vector<std::pair<BOOL, BOOL>>(4, {TRUE, TRUE})));
    EXPECT_EQ(finishNotices, (std::vector<std::pair<BOOL, BOOL>>(3, {TRUE, FALSE})));
    EXPECT_FALSE(m_job.m_waitingForButton);
    // Five poll pauses, three after the not-ready answers and two after the not-finished ones.
    DWORD pauses = 5 * PREPARED_POLL_PAUSE_MS + PREPARED_FIRST_OPEN_PAUSE_MS + PREPARED_RESTART_WAIT_MS;
    EXPECT_GE(elapsed, pauses);
    EXPECT_LT(elapsed, pauses + 1000);
}

TEST_F(WorkerPreparedTest, ModelCodeRule)
{
    struct Row
    {
        const char* name;
        WORD device;
        int modelCode;
        int images;
        bool accepted;
    };
    const Row rows[] = {
        {"own model", 0x5451, 0x5451, 1, true},
        {"sibling's package", 0x5451, 0x5441, 1, true},
        {"not the other way round", 0x5441, 0x5451, 1, false},
        {"another model", 0x6900, 0x6910, 1, false},
        {"no image", 0x6900, 0x6900, 0, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The rows share one fixture without TearDown, so the counters, job flags and messages are
        // reset by hand.
        m_timerArms = m_transferStarts = m_failureEnds = 0;
        m_job.m_done = FALSE;
        m_job.m_failed = 1;
        m_job.m_messages.Clear();
        Start(row.device);
        std::vector<PackageImageSpec> images;
        if (row.images)
            images.push_back(Image(1, 30));
        // The package is written for the row's model code, which may differ from the device's
        // product.
        WritePackage(row.modelCode, images);
        Run();
        if (row.accepted)
            ExpectSuccess();
        else
        {
            ExpectFailure(GetTextFirmwareCorrupted, "", 1);
            // A rejected package ends the run before any command reaches the device.
            EXPECT_TRUE(m_device->Received().empty());
        }
        // Unplugging and closing the handles lets the next row's Start add and open a device of
        // its own.
        m_device->Unplug();
        m_connected.CloseHidHandles();
    }
}

// One fault row: the product, the installer run on the device before the worker starts, and the
// tag and failed count expected in the failure.
struct PreparedFault
{
    const char* name;
    WORD product;
    std::function<void(SimulatedHidDevice&)> fault;
    const char* tag;
    int failed;
};

class WorkerPreparedFaultTest : public WorkerPreparedTest, public ::testing::WithParamInterface<PreparedFault>
{
};

TEST_P(WorkerPreparedFaultTest, EndsWithItsStepTag)
{
    const PreparedFault& row = GetParam();
    Start(row.product);
    // A 3000-byte image followed by a second image, so the transfer faults have several reports to
    // hit.
    WritePackage(row.product, {Image(1, 3000), Image(2, 100)});
    row.fault(*m_device);
    DWORD elapsed = Run();

    ExpectFailure(GetTextCannotGetStatus, row.tag, row.failed);
    // A failed run leaves the job in JOB_FLASHING.
    EXPECT_EQ(m_job.m_state, JOB_FLASHING);
    // A device that never answers or never comes back is given up within bounds.
    EXPECT_LE(elapsed, PREPARED_POLL_LIMIT * PREPARED_POLL_PAUSE_MS + PREPARED_FIRST_OPEN_PAUSE_MS +
                           PREPARED_RESTART_WAIT_MS + 2 * PREPARED_OPEN_ATTEMPTS * WORKER_OPEN_PAUSE_MS);
}

void NoOpen(SimulatedHidDevice& device)
{
    device.Faults().openFault = SIM_OPEN_FAILS;
}
void RefuseStart(SimulatedHidDevice& device)
{
    device.OnCommand(HID_CMD_START, Refuse);
}
void NoDataTaken(SimulatedHidDevice& device)
{
    // The first request, the start, is accepted; writes after it are refused.
    device.Faults().refuseWritesAfterRequests = 1; // the start
}
void RefuseData(SimulatedHidDevice& device)
{
    device.OnCommand(HID_CMD_DATA, Refuse);
}
void RefuseEnd(SimulatedHidDevice& device)
{
    device.OnCommand(HID_CMD_END, Refuse);
}
void RefuseActivation(SimulatedHidDevice& device)
{
    device.OnCommand(HID_CMD_ACTIVATE, Refuse);
}
void NeverBack(SimulatedHidDevice& device)
{
    // Opens start failing only once ACTIVATE is handled, so the reopen after the restart is what
    // fails.
    device.AfterCommand(HID_CMD_ACTIVATE, [&device] { device.Faults().openFault = SIM_OPEN_FAILS; });
}
void RefuseCheck(SimulatedHidDevice& device)
{
    device.OnCommand(HID_CMD_CHECK, Refuse);
}
void RefuseEndPoll(SimulatedHidDevice& device)
{
    device.OnCommand(CMD_POLL_FINISHED, Refuse);
}
void NeverFinished(SimulatedHidDevice& device)
{
    // 1 << 30 zeros before a 1 means the poll never turns within the worker's limit; null pointers
    // record no notices.
    device.OnCommand(CMD_POLL_FINISHED, AnswerZeroFirst(1 << 30, nullptr, nullptr));
}
void NeverReady(SimulatedHidDevice& device)
{
    device.OnCommand(HID_CMD_POLL_READY, AnswerZeroFirst(1 << 30, nullptr, nullptr));
}
void NoReadyAnswer(SimulatedHidDevice& device)
{
    device.OnCommand(HID_CMD_POLL_READY, Refuse);
}

// clang-format off
const PreparedFault g_preparedFaults[] = {
    {"device not reopened",    PLAIN_PRODUCT,       NoOpen,           "[10][qb]", 1},
    {"start refused twice",    PLAIN_PRODUCT,       RefuseStart,      "[0][qb]",  0},
    {"data not written",       PLAIN_PRODUCT,       NoDataTaken,      "[1][qb]",  0},
    {"data refused",           PLAIN_PRODUCT,       RefuseData,       "[2][qb]",  0},
    {"end refused",            PLAIN_PRODUCT,       RefuseEnd,        "[3][qb]",  0},
    {"activation refused",     PLAIN_PRODUCT,       RefuseActivation, "[4][qb]",  1},
    {"never back",             PLAIN_PRODUCT,       NeverBack,        "[5][qb]",  1},
    {"check refused",          PLAIN_PRODUCT,       RefuseCheck,      "[6][qb]",  0},
    {"end poll refused",       HOLD_BUTTON_PRODUCT, RefuseEndPoll,    "[7][qb]",  0},
    {"never finished",         HOLD_BUTTON_PRODUCT, NeverFinished,    "[7][qb]",  0},
    {"never ready",            HOLD_BUTTON_PRODUCT, NeverReady,       "[8][qb]",  1},
    {"no answer to the poll",  HOLD_BUTTON_PRODUCT, NoReadyAnswer,    "[8][qb]",  1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Faults, WorkerPreparedFaultTest, ::testing::ValuesIn(g_preparedFaults),
                         [](const ::testing::TestParamInfo<PreparedFault>& info)
                         {
                             // The row name is turned into a test name by replacing every
                             // character that is not a letter or digit with an underscore; the
                             // unsigned char cast keeps isalnum defined for bytes above 127.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST_F(WorkerPreparedTest, FailedEndPollLeavesTheNoticeUp)
{
    Start(HOLD_BUTTON_PRODUCT);
    RefuseEndPoll(*m_device);
    WritePackage(HOLD_BUTTON_PRODUCT, {Image(1, 10)});
    Run();
    // A refused finished poll leaves m_waitingForButton set with the one-button flag cleared, the
    // two-button notice, still up.
    EXPECT_TRUE(m_job.m_waitingForButton);
    EXPECT_FALSE(m_job.m_oneButtonPrompt);
}

TEST_F(WorkerPreparedTest, RestoreRunSaysRestore)
{
    // The restore page changes the lead words of the failure message while the step tag stays the
    // same.
    m_context.page = PAGE_FIRMWARE_RESTORE;
    Start(PLAIN_PRODUCT);
    RefuseEnd(*m_device);
    WritePackage(PLAIN_PRODUCT, {Image(1, 10)});
    Run();
    ExpectFailure(GetTextCannotGetStatus, "[3][qb]", 0);
    EXPECT_EQ(m_job.m_messages.Get(UI_LANG_ENGLISH), "Failed to restore firmware. Cannot get status[3][qb]");
}
