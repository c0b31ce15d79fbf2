/*
 * Checks HidTwoInterfaceUpdateThreadProc with a product whose two vendor interfaces appear as two
 * simulated devices, each opened into the connected-device record as the main window would hold
 * it. Each test writes a package of small images by type, runs the worker on the test thread and
 * compares the command and start target each interface received. The cases show types 0 and 2
 * going to the first interface and 1 and 3 to the second, in package order, and an interface being
 * activated only if it got an image of type 0 or 1. Faults end untagged without the failed flag,
 * while a damaged package ends with the flag before anything is sent.
 */
#include "flashing/WorkerTwoInterface.h"
#include "device/HidTransport.h"
#include "flashing/FlashingFamily.h"
#include "flashing/HidImageTransfer.h"
#include "flashing/WorkerFrame.h"
#include "tests/flashing/WorkerFixture.h"
#include "text/TextFunctions.h"

#include <cctype>
#include <functional>

namespace
{
// Product of the first interface; packages for other products are flashed as well.
constexpr WORD PRODUCT = 0x4310;
// The second vendor interface stands apart under an id of its own.
constexpr WORD SECOND_INTERFACE = 0x4311;
constexpr BYTE STATUS_REFUSED = 2;

BYTE Refuse(SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
{
    return STATUS_REFUSED;
}

// Command and start target of every request.
std::vector<std::pair<BYTE, BYTE>> Requests(const SimulatedHidDevice& device)
{
    // Pairs each request's command byte with its start target, or 0 for other commands, so one
    // comparison checks both order and routing.
    std::vector<std::pair<BYTE, BYTE>> requests;
    for (const SimulatedTransfer& transfer : device.Received())
        requests.push_back(
            {transfer.bytes[1], transfer.bytes[1] == HID_CMD_START ? transfer.bytes[2] : BYTE{0}});
    return requests;
}

class WorkerTwoInterfaceTest : public WorkerFixture
{
public:
    // Adds both interfaces and opens a handle to each in the connected-device record the worker
    // reads.
    void Start()
    {
        SetProduct(PRODUCT);
        m_first = &AddDevice(PRODUCT);
        m_second = &AddDevice(SECOND_INTERFACE);
        m_connected.m_hidHandle = OpenHidDevice(PRODUCT);
        m_connected.m_hidHandle2 = OpenHidDevice(SECOND_INTERFACE);
    }
    DWORD Run()
    {
        DWORD start = GetTickCount();
        HidTwoInterfaceUpdateThreadProc(&m_context);
        return GetTickCount() - start;
    }
    // One small image per type, its target 0x10 + the type.
    void WriteTypes(std::vector<int> types, int modelCode = PRODUCT)
    {
        std::vector<PackageImageSpec> images;
        for (int type : types)
            images.push_back(
                {type, static_cast<DWORD>(0x10 + type), PatternBytes(20, static_cast<BYTE>(type)), {}});
        WritePackage(modelCode, images);
    }

    SimulatedHidDevice* m_first = nullptr;
    SimulatedHidDevice* m_second = nullptr;
};

const BYTE S = HID_CMD_START, D = HID_CMD_DATA, E = HID_CMD_END, A = HID_CMD_ACTIVATE;
using Sent = std::vector<std::pair<BYTE, BYTE>>;
} // namespace

TEST_F(WorkerTwoInterfaceTest, IsTheWorkerOfItsFamily)
{
    // The family's table entry must name this worker.
    EXPECT_EQ(GetWorkerThreadProc(FAMILY_TWO_INTERFACE_HID), &HidTwoInterfaceUpdateThreadProc);
}

TEST_F(WorkerTwoInterfaceTest, EachImageToItsInterfaceAndEachMarkedInterfaceActivated)
{
    Start();
    // Another product's package is flashed all the same.
    WriteTypes({1, 0, 2, 3}, 0x4610);
    DWORD elapsed = Run();

    ExpectSuccess();
    EXPECT_EQ(Requests(*m_first), (Sent{{S, 0x10}, {D, 0}, {E, 0}, {S, 0x12}, {D, 0}, {E, 0}, {A, 0}}));
    EXPECT_EQ(Requests(*m_second), (Sent{{S, 0x11}, {D, 0}, {E, 0}, {S, 0x13}, {D, 0}, {E, 0}, {A, 0}}));
    // The handles stay the main window's.
    EXPECT_NE(m_connected.m_hidHandle, nullptr);
    EXPECT_NE(m_connected.m_hidHandle2, nullptr);
    // The run waits at least the settle time and less than a second more.
    EXPECT_GE(elapsed, TWO_INTERFACE_SETTLE_MS);
    EXPECT_LT(elapsed, TWO_INTERFACE_SETTLE_MS + 1000);
}

TEST_F(WorkerTwoInterfaceTest, ActivationOnlyWhereAnImageOfTypeZeroOrOneWent)
{
    struct Row
    {
        std::vector<int> types;
        size_t firstActivations;
        size_t secondActivations;
    };
    // Types 2 and 3 activate nothing; 0 activates only the first interface and 1 only the second.
    const Row rows[] = {{{2, 3}, 0, 0}, {{0, 2}, 1, 0}, {{3, 1}, 0, 1}};
    for (const Row& row : rows)
    {
        // The two types traced as one number: {3, 1} shows as 31.
        SCOPED_TRACE(row.types[0] * 10 + row.types[1]);
        m_timerArms = m_transferStarts = 0;
        m_job.m_messages.Clear();
        Start();
        WriteTypes(row.types);
        Run();
        ExpectSuccess();
        EXPECT_EQ(m_first->ReceivedCommands(HID_CMD_ACTIVATE).size(), row.firstActivations);
        EXPECT_EQ(m_second->ReceivedCommands(HID_CMD_ACTIVATE).size(), row.secondActivations);
        m_first->Unplug();
        m_second->Unplug();
        // Handles closed and devices unplugged so the next row's Start begins afresh.
        m_connected.CloseHidHandles();
    }
}

TEST_F(WorkerTwoInterfaceTest, RefusedFirstActivationLeavesTheSecondAlone)
{
    Start();
    m_first->OnCommand(HID_CMD_ACTIVATE, Refuse);
    WriteTypes({0, 1});
    Run();
    // The first activation comes before the second, so its refusal ends the run before the second
    // interface is activated.
    ExpectFailure(GetTextCannotGetStatus, "", 0);
    EXPECT_TRUE(m_second->ReceivedCommands(HID_CMD_ACTIVATE).empty());
    EXPECT_EQ(m_job.m_messages.Get(UI_LANG_ENGLISH), "Failed to update firmware. Cannot get status");
}

struct TwoInterfaceFault
{
    const char* name;
    // Receives the first and second interface, to break either before the run.
    std::function<void(SimulatedHidDevice& first, SimulatedHidDevice& second)> fault;
};

class WorkerTwoInterfaceFaultTest : public WorkerTwoInterfaceTest,
                                    public ::testing::WithParamInterface<TwoInterfaceFault>
{
};

TEST_P(WorkerTwoInterfaceFaultTest, EndsUntaggedWithoutTheFailedFlag)
{
    Start();
    WriteTypes({0, 1, 2});
    GetParam().fault(*m_first, *m_second);
    Run();
    ExpectFailure(GetTextCannotGetStatus, "", 0);
    // The job stays in the flashing state after these faults.
    EXPECT_EQ(m_job.m_state, JOB_FLASHING);
}

// clang-format off
const TwoInterfaceFault g_twoInterfaceFaults[] = {
    {"first start refused",       [](auto& f, auto&) { f.OnCommand(HID_CMD_START, Refuse); }},
    {"first data not written",    [](auto& f, auto&) { f.Faults().refuseWritesAfterRequests = 1; }},
    {"first data refused",        [](auto& f, auto&) { f.OnCommand(HID_CMD_DATA, Refuse); }},
    {"first end refused",         [](auto& f, auto&) { f.OnCommand(HID_CMD_END, Refuse); }},
    {"second interface gone",     [](auto&, auto& s) { s.Unplug(); }},
    {"second end refused",        [](auto&, auto& s) { s.OnCommand(HID_CMD_END, Refuse); }},
    {"second activation refused", [](auto&, auto& s) { s.OnCommand(HID_CMD_ACTIVATE, Refuse); }},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Faults, WorkerTwoInterfaceFaultTest, ::testing::ValuesIn(g_twoInterfaceFaults),
                         [](const ::testing::TestParamInfo<TwoInterfaceFault>& info)
                         {
                             // Characters other than letters and digits become '_', as test names
                             // require.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST_F(WorkerTwoInterfaceTest, DamagedPackageSendsNothing)
{
    Start();
    std::string bytes = BuildPackage(PRODUCT, {{0, 0, PatternBytes(100), {}}});
    // Flipping a bit in the last byte spoils the package; the run ends with the failed flag and
    // the first interface gets no request.
    bytes.back() ^= 1;
    WritePackage(bytes);
    Run();
    ExpectFailure(GetTextFirmwareCorrupted, "", 1);
    EXPECT_TRUE(m_first->Received().empty());
}
