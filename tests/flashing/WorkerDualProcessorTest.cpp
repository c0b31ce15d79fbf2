/*
 * Tests the dual-processor HID worker. The main device 0x6510 makes a second device 0x6511 appear
 * once it receives command 15. The worker sends package entry 1 to the second processor in 65-byte
 * requests, then entry 0 to the main processor in a single last-chunk request, and finishes with a
 * check after the main restart. Start wires up the two devices and Run times the worker with
 * GetTickCount. The tests check the command order and payloads of both devices, that the elapsed
 * time covers the fixed pauses, the open retries, and a table of faults, each ending with its own
 * step tag.
 */
#include "flashing/WorkerDualProcessor.h"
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
constexpr WORD MAIN_PRODUCT = 0x6510;
constexpr WORD SECOND_PRODUCT = 0x6511;
constexpr BYTE STATUS_REFUSED = 2;
// Command codes seen on the main device before its image: switch, enter the second processor, then
// hello.
constexpr BYTE CMD_SWITCH = 18;
constexpr BYTE CMD_ENTER_SECOND = 15;
constexpr BYTE CMD_MAIN_HELLO = 16;

BYTE Refuse(SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
{
    return STATUS_REFUSED;
}

// Byte 1 of each transfer is its command code, listed in arrival order.
std::vector<BYTE> Commands(const SimulatedHidDevice& device)
{
    std::vector<BYTE> commands;
    for (const SimulatedTransfer& transfer : device.Received())
        commands.push_back(transfer.bytes[1]);
    return commands;
}

class WorkerDualProcessorTest : public WorkerFixture
{
public:
    // The run product is open; its second processor shows up on command 15.
    void Start()
    {
        SetProduct(MAIN_PRODUCT);
        m_main = &AddDevice(MAIN_PRODUCT);
        m_second = &AddDevice(SECOND_PRODUCT);
        m_second->Unplug();
        // The second processor stays unplugged until the main device receives command 15.
        m_main->AfterCommand(CMD_ENTER_SECOND, [this] { m_second->Plug(); });
        m_connected.m_hidHandle = OpenHidDevice(MAIN_PRODUCT);
    }
    DWORD Run()
    {
        DWORD start = GetTickCount();
        HidDualProcessorUpdateThreadProc(&m_context);
        // Unsigned subtraction keeps the elapsed time right even if the tick count wraps.
        return GetTickCount() - start;
    }
    // Entry 0 for the main processor, entry 1 for the second one.
    void WriteImages(size_t mainLength, size_t secondLength)
    {
        WritePackage(MAIN_PRODUCT,
                     {{0, 3, PatternBytes(mainLength, 1), {}}, {1, 4, PatternBytes(secondLength, 9), {}}});
    }

    SimulatedHidDevice* m_main = nullptr;
    SimulatedHidDevice* m_second = nullptr;
};
} // namespace

TEST_F(WorkerDualProcessorTest, IsTheWorkerOfItsFamily)
{
    EXPECT_EQ(GetWorkerThreadProc(FAMILY_DUAL_PROCESSOR_HID), &HidDualProcessorUpdateThreadProc);
    // The second-processor id is not always the main id plus one: 0x3150 maps to 0x3160.
    EXPECT_EQ(GetSecondProcessorProductId(0x6510), 0x6511);
    EXPECT_EQ(GetSecondProcessorProductId(0x6500), 0x6501);
    EXPECT_EQ(GetSecondProcessorProductId(0x3150), 0x3160);
}

TEST_F(WorkerDualProcessorTest, SecondProcessorThenMainProcessor)
{
    Start();
    // 123 bytes go out as 61 + 61 + 1 in three data requests, and 1019 bytes fit into one
    // last-chunk request.
    WriteImages(1019, 123);
    DWORD elapsed = Run();

    ExpectSuccess();
    // The worker leaves the connection handle null when it finishes.
    EXPECT_EQ(m_connected.m_hidHandle, nullptr);
    // Short requests to the second processor: hello, start, 61 + 61 + 1 bytes of data, end, activate.
    EXPECT_EQ(Commands(*m_second), (std::vector<BYTE>{0, HID_CMD_START, HID_CMD_DATA, HID_CMD_DATA,
                                                      HID_CMD_DATA, HID_CMD_END, HID_CMD_ACTIVATE}));
    std::vector<BYTE> sent;
    for (const std::vector<BYTE>& data : m_second->ReceivedCommands(HID_CMD_DATA))
    {
        // Each request is 4 header bytes plus up to 61 payload bytes.
        EXPECT_EQ(data.size(), 65u);
        int length = data[2] << 8 | data[3];
        sent.insert(sent.end(), data.begin() + 4, data.begin() + 4 + length);
    }
    EXPECT_EQ(sent, PatternBytes(123, 9));
    EXPECT_EQ(m_second->ReceivedCommands(HID_CMD_START)[0][2], 0);
    // The main image in one last-chunk request with target 0, then the check after its restart.
    EXPECT_EQ(Commands(*m_main),
              (std::vector<BYTE>{CMD_SWITCH, CMD_ENTER_SECOND, CMD_MAIN_HELLO, HID_CMD_START,
                                 HID_CMD_LAST_DATA, HID_CMD_END, HID_CMD_ACTIVATE, HID_CMD_CHECK}));
    EXPECT_EQ(m_main->ReceivedCommands(HID_CMD_START)[0][2], 0);
    // Byte 3 carries the low byte of the 1019-byte length, 0xFB.
    EXPECT_EQ(m_main->ReceivedCommands(HID_CMD_LAST_DATA)[0][3], 1019 & 0xFF);
    // The run must take at least the three fixed pauses and less than one second beyond them.
    DWORD pauses = DUAL_SWITCH_PAUSE_MS + DUAL_SECOND_RESTART_WAIT_MS + DUAL_MAIN_RESTART_WAIT_MS;
    EXPECT_GE(elapsed, pauses);
    EXPECT_LT(elapsed, pauses + 1000);
}

TEST_F(WorkerDualProcessorTest, SecondProcessorFoundOnTheLastAttempt)
{
    Start();
    // Every open attempt but the last one fails, so the second processor is found only on the
    // final try.
    m_second->Faults().failFirstOpens = DUAL_SECOND_OPEN_ATTEMPTS - 1;
    WriteImages(10, 10);
    Run();
    ExpectSuccess();
}

TEST_F(WorkerDualProcessorTest, PackageWithOneImageIsRefusedBeforeTheSwitch)
{
    Start();
    WritePackage(MAIN_PRODUCT, {{0, 0, PatternBytes(10), {}}});
    Run();
    ExpectFailure(GetTextFirmwareCorrupted, "", 1);
    // Nothing at all is sent to the main device, including the switch.
    EXPECT_TRUE(m_main->Received().empty());
}

struct DualFault
{
    const char* name;
    std::function<void(SimulatedHidDevice& main, SimulatedHidDevice& second)> fault;
    const char* tag;
    int failed;
};

class WorkerDualProcessorFaultTest : public WorkerDualProcessorTest,
                                     public ::testing::WithParamInterface<DualFault>
{
};

TEST_P(WorkerDualProcessorFaultTest, EndsWithItsStepTag)
{
    const DualFault& row = GetParam();
    Start();
    WriteImages(2000, 100);
    // In the write-fault rows the count lets the earlier requests through: 2 for the second
    // processor (hello and start) and 4 for the main device (switch, command 15, hello and start),
    // so the first data write fails.
    row.fault(*m_main, *m_second);
    DWORD elapsed = Run();

    ExpectFailure(GetTextCannotGetStatus, row.tag, row.failed);
    // Upper bound: the three pauses plus one open pause for every attempt, counting the
    // second-processor opens and two rounds of reopen attempts.
    EXPECT_LE(elapsed, DUAL_SWITCH_PAUSE_MS + DUAL_SECOND_RESTART_WAIT_MS + DUAL_MAIN_RESTART_WAIT_MS +
                           (DUAL_SECOND_OPEN_ATTEMPTS + 2 * DUAL_REOPEN_ATTEMPTS) * WORKER_OPEN_PAUSE_MS);
    // The main start is never repeated.
    EXPECT_LE(m_main->ReceivedCommands(HID_CMD_START).size(), 1u);
}

// The switch succeeds with status 0, but byte 3 of its answer is set to 1, which the worker must
// treat as a failure of its own.
void SwitchAnswersNonZero(SimulatedHidDevice& main, SimulatedHidDevice&)
{
    main.OnCommand(CMD_SWITCH,
                   [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& answer)
                   {
                       answer[3] = 1;
                       return BYTE{0};
                   });
}

// clang-format off
const DualFault g_dualFaults[] = {
    {"switch refused",           [](auto& m, auto&) { m.OnCommand(CMD_SWITCH, Refuse); },            "[01][qm]",    1},
    {"switch answers non-zero",  SwitchAnswersNonZero,                                              "[02][qm]",    1},
    {"command 15 refused",       [](auto& m, auto&) { m.OnCommand(CMD_ENTER_SECOND, Refuse); },      "[6][qm]",     1},
    {"second never shows up",    [](auto&, auto& s) { s.Faults().openFault = SIM_OPEN_FAILS; },      "[7][qm]",     1},
    {"second start refused",     [](auto&, auto& s) { s.OnCommand(HID_CMD_START, Refuse); },         "[8][qm]",     0},
    {"second data not written",  [](auto&, auto& s) { s.Faults().refuseWritesAfterRequests = 2; },  "[9][1][qm]",  0},
    {"second data refused",      [](auto&, auto& s) { s.OnCommand(HID_CMD_DATA, Refuse); },          "[10][1][qm]", 0},
    {"second end refused",       [](auto&, auto& s) { s.OnCommand(HID_CMD_END, Refuse); },           "[11][qm]",    0},
    {"second activate refused",  [](auto&, auto& s) { s.OnCommand(HID_CMD_ACTIVATE, Refuse); },      "[12][qm]",    1},
    {"second never back",        [](auto&, auto& s) { s.AfterCommand(HID_CMD_ACTIVATE, [&s] { s.Faults().openFault = SIM_OPEN_FAILS; }); }, "[14][qm]", 1},
    {"main start refused",       [](auto& m, auto&) { m.OnCommand(HID_CMD_START, Refuse); },         "[0][qm]",     0},
    {"main data not written",    [](auto& m, auto&) { m.Faults().refuseWritesAfterRequests = 4; },  "[1][qm]",     0},
    {"main data refused",        [](auto& m, auto&) { m.OnCommand(HID_CMD_DATA, Refuse); },          "[2][qm]",     0},
    {"main end refused",         [](auto& m, auto&) { m.OnCommand(HID_CMD_END, Refuse); },           "[3][qm]",     0},
    {"main activate refused",    [](auto& m, auto&) { m.OnCommand(HID_CMD_ACTIVATE, Refuse); },      "[4][qm]",     1},
    {"main never back",          [](auto& m, auto&) { m.AfterCommand(HID_CMD_ACTIVATE, [&m] { m.Faults().openFault = SIM_OPEN_FAILS; }); }, "[5][qm]", 1},
    {"check refused",            [](auto& m, auto&) { m.OnCommand(HID_CMD_CHECK, Refuse); },         "[13][qm]",    0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Faults, WorkerDualProcessorFaultTest, ::testing::ValuesIn(g_dualFaults),
                         [](const ::testing::TestParamInfo<DualFault>& info)
                         {
                             // Parameter names may hold only letters, digits and underscores, so
                             // "switch refused" becomes "switch_refused"; the unsigned char cast
                             // keeps isalnum defined for bytes above 127.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });
