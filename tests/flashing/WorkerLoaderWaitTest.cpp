/*
 * Tests the loader-wait worker. It sends the loader image to the loader product as report
 * transfers, waits for it to restart and settle, then sends the device its two images as HID
 * commands. It activates only after an image of type 0. Finally it reopens the device and, when
 * the page offers a language choice, writes the firmware language into the configuration block.
 * Start builds a device with a set 64-byte block, adds the loader product and offers two languages
 * with German chosen; Run times the worker on the fake clock. A fault table checks each step's tag
 * and failed flag, and that a failing run ends within the wait bounds.
 */
#include "flashing/WorkerLoaderWait.h"
#include "device/HidTransport.h"
#include "flashing/FlashingFamily.h"
#include "flashing/HidImageTransfer.h"
#include "flashing/ReportImageTransfer.h"
#include "flashing/WorkerFrame.h"
#include "tests/flashing/WorkerFixture.h"
#include "text/TextFunctions.h"

#include <cctype>
#include <functional>

namespace
{
constexpr WORD PRODUCT = 0x3210;
constexpr BYTE STATUS_REFUSED = 2;
constexpr int LOADER_TYPE = 7;
// Index of the language in the configuration block; Start puts 0xE0 there, so a written language
// shows as bits ORed into 0xE0.
constexpr int LANGUAGE_BYTE = 9;

BYTE Refuse(SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
{
    return STATUS_REFUSED;
}

std::vector<BYTE> Commands(const SimulatedHidDevice& device)
{
    std::vector<BYTE> commands;
    for (const SimulatedTransfer& transfer : device.Received())
        commands.push_back(transfer.bytes[transfer.kind == SimulatedTransfer::WRITE ? 1 : 2]);
    return commands;
}

class WorkerLoaderWaitTest : public WorkerFixture
{
public:
    void Start()
    {
        SetProduct(PRODUCT);
        SimulatedDeviceSetup setup;
        setup.productId = PRODUCT;
        // Byte 1 is set to 4 and the language byte to 0xE0; the other bytes stay zero.
        std::array<BYTE, 64> block{};
        block[1] = 4;
        block[LANGUAGE_BYTE] = 0xE0;
        setup.configBlock = block;
        m_device = &m_headset.AddDevice(setup);
        m_loader = &AddDevice(LOADER_PRODUCT_ID);
        m_connected.m_hidHandle = OpenHidDevice(PRODUCT);
        // Two languages make the page offer a choice, so the run writes the language; German is
        // the choice.
        m_context.voicePromptLanguageCount = 2;
        m_context.firmwareLanguage = "German";
    }
    DWORD Run()
    {
        // GetTickCount follows the fake clock here, so the difference counts the worker's pauses
        // exactly.
        DWORD start = GetTickCount();
        HidLoaderWaitUpdateThreadProc(&m_context);
        return GetTickCount() - start;
    }
    // Entries 0 and 1 for the device, 2 for the loader, 3 sent nowhere.
    void WriteImages(int firstType, int secondType, size_t loaderLength = 117)
    {
        // The default 117-byte loader image goes as data reports of 58, 58 and 1 bytes; the fourth
        // entry matches neither the device's entries nor the loader's.
        WritePackage(PRODUCT, {{firstType, 3, PatternBytes(1020, 1), {}},
                               {secondType, 4, PatternBytes(10, 2), {}},
                               {LOADER_TYPE, 5, PatternBytes(loaderLength, 3), {}},
                               {0, 6, PatternBytes(5, 4), {}}});
    }

    SimulatedHidDevice* m_device = nullptr;
    SimulatedHidDevice* m_loader = nullptr;
};

const BYTE S = HID_CMD_START, D = HID_CMD_DATA, E = HID_CMD_END, A = HID_CMD_ACTIVATE;
} // namespace

TEST_F(WorkerLoaderWaitTest, IsTheWorkerOfItsFamily)
{
    EXPECT_EQ(GetWorkerThreadProc(FAMILY_LOADER_WAIT_HID), &HidLoaderWaitUpdateThreadProc);
}

TEST_F(WorkerLoaderWaitTest, LoaderImageThenTheDevicesTwoImagesThenTheLanguage)
{
    Start();
    // The loader's first five opens fail, which adds five open pauses to the elapsed time.
    m_loader->Faults().failFirstOpens = 5;
    WriteImages(0, 1);
    DWORD elapsed = Run();

    ExpectSuccess();
    // The loader: start, 58 + 58 + 1 bytes of data, verify and finish, then the check after its restart.
    EXPECT_EQ(Commands(*m_loader),
              (std::vector<BYTE>{REPORT_CMD_START, REPORT_CMD_DATA, REPORT_CMD_DATA, REPORT_CMD_DATA,
                                 REPORT_CMD_VERIFY, REPORT_CMD_FINISH, REPORT_CMD_CHECK}));
    std::vector<std::vector<BYTE>> data = m_loader->ReceivedCommands(REPORT_CMD_DATA);
    // Byte 3 of a data report holds its length: 58 in the first and 1 in the third.
    EXPECT_EQ(data[0][3], 58);
    EXPECT_EQ(data[2][3], 1);
    // The device: entries 0 and 1 with their targets, every chunk as command 6, activation,
    // then the configuration block read and written on the reopened handle.
    EXPECT_EQ(Commands(*m_device), (std::vector<BYTE>{S, D, D, E, S, D, E, A, 3, 4}));
    std::vector<std::vector<BYTE>> starts = m_device->ReceivedCommands(HID_CMD_START);
    // Byte 2 of each start carries its entry's target, 3 and 4.
    EXPECT_EQ(starts[0][2], 3);
    EXPECT_EQ(starts[1][2], 4);
    // German is written as 4 in the low bits; the 0xE0 bits are kept.
    EXPECT_EQ(m_device->ConfigBlock()[LANGUAGE_BYTE], 0xE0 | 4);
    // Five failed opens, the loader's restart wait and the settle time; the upper bound allows
    // under a second for everything else.
    DWORD pauses = 5 * WORKER_OPEN_PAUSE_MS + REPORT_RESTART_WAIT_MS + LOADER_WAIT_SETTLE_MS;
    EXPECT_GE(elapsed, pauses);
    EXPECT_LT(elapsed, pauses + 1000);
}

TEST_F(WorkerLoaderWaitTest, ActivationOnlyAfterAnImageOfTypeZero)
{
    Start();
    // The first entry has type 2, so neither image is of type 0 and no activation is sent, yet the
    // run still ends as a success.
    WriteImages(2, 1);
    Run();
    ExpectSuccess();
    EXPECT_TRUE(m_device->ReceivedCommands(HID_CMD_ACTIVATE).empty());
}

TEST_F(WorkerLoaderWaitTest, LanguageWrittenOnlyWhenThePageOffersAChoice)
{
    struct Row
    {
        int count;
        const char* language;
        int written; // -1: the block is not written
    };
    // Fewer than two languages leave the block unwritten; English and a language the worker does
    // not know both write 0, and Finnish writes 10.
    const Row rows[] = {
        {1, "German", -1}, {0, "German", -1}, {2, "English", 0}, {2, "Klingon", 0}, {3, "Finnish", 10}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.language + std::to_string(row.count));
        m_timerArms = m_transferStarts = 0;
        m_job.m_messages.Clear();
        Start();
        m_context.voicePromptLanguageCount = row.count;
        m_context.firmwareLanguage = row.language;
        WriteImages(0, 1);
        Run();
        ExpectSuccess();
        // Command 4 is the block write, sent once or not at all.
        EXPECT_EQ(m_device->ReceivedCommands(4).size(), row.written < 0 ? 0u : 1u);
        EXPECT_EQ(m_device->ConfigBlock()[LANGUAGE_BYTE], row.written < 0 ? 0xE0 : 0xE0 | row.written);
        m_device->Unplug();
        m_loader->Unplug();
    }
}

TEST_F(WorkerLoaderWaitTest, PackageWithoutALoaderImageIsRefused)
{
    Start();
    // The package has no image of the loader type, so the worker refuses it before any transfer to
    // either product.
    WritePackage(PRODUCT, {{0, 3, PatternBytes(10, 1), {}}, {1, 4, PatternBytes(10, 2), {}}});
    Run();
    ExpectFailure(GetTextFirmwareCorrupted, "", 1);
    EXPECT_TRUE(m_loader->Received().empty());
    EXPECT_TRUE(m_device->Received().empty());
}

struct LoaderWaitFault
{
    const char* name;
    std::function<void(SimulatedHidDevice& device, SimulatedHidDevice& loader)> fault;
    const char* tag;
    int failed;
};

class WorkerLoaderWaitFaultTest : public WorkerLoaderWaitTest,
                                  public ::testing::WithParamInterface<LoaderWaitFault>
{
};

// The faults are installed after the package is written and before Run, so each one acts on this
// row's devices.
TEST_P(WorkerLoaderWaitFaultTest, EndsWithItsStepTag)
{
    const LoaderWaitFault& row = GetParam();
    Start();
    WriteImages(0, 1);
    row.fault(*m_device, *m_loader);
    DWORD elapsed = Run();

    ExpectFailure(GetTextCannotGetStatus, row.tag, row.failed);
    // Even when a product never comes back, the run ends within the restart wait and settle time
    // plus three full rounds of open attempts.
    EXPECT_LE(elapsed, REPORT_RESTART_WAIT_MS + LOADER_WAIT_SETTLE_MS +
                           3 * LOADER_WAIT_OPEN_ATTEMPTS * WORKER_OPEN_PAUSE_MS);
}

// Answers a data report with status 0 but puts 0xEE into its first two bytes, so the CRC the
// worker compares does not match; the tag then gains the CRC suffix.
BYTE WrongCrc(SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& data)
{
    data[0] = 0xEE;
    data[1] = 0xEE;
    return 0;
}

// clang-format off
const LoaderWaitFault g_loaderWaitFaults[] = {
    {"loader never shows up",  [](auto&, auto& l) { l.Faults().openFault = SIM_OPEN_FAILS; },  "[7][50]", 1},
    {"loader start refused",   [](auto&, auto& l) { l.OnReport(REPORT_CMD_START, Refuse); },    "[0][ai][7]", 0},
    {"loader data refused",    [](auto&, auto& l) { l.OnReport(REPORT_CMD_DATA, Refuse); },     "[1][ai][7]", 0},
    {"loader CRC differs",     [](auto&, auto& l) { l.OnReport(REPORT_CMD_DATA, WrongCrc); },   "[1][ai][7]_Write CRC Check Fail", 0},
    {"loader verify refused",  [](auto&, auto& l) { l.OnReport(REPORT_CMD_VERIFY, Refuse); },   "[1][ai][7]_Verify All Fail", 0},
    {"loader finish refused",  [](auto&, auto& l) { l.OnReport(REPORT_CMD_FINISH, Refuse); },   "[4][ai][7]", 1},
    {"loader never back",      [](auto&, auto& l) { l.AfterCommand(REPORT_CMD_FINISH, [&l] { l.Faults().openFault = SIM_OPEN_FAILS; }); }, "[5][ai][7]", 1},
    {"loader check refused",   [](auto&, auto& l) { l.OnReport(REPORT_CMD_CHECK, Refuse); },    "[6][ai][7]", 0},
    {"device start refused",   [](auto& d, auto&) { d.OnCommand(HID_CMD_START, Refuse); },      "[0][50]", 0},
    {"device data not written", [](auto& d, auto&) { d.Faults().refuseWritesAfterRequests = 1; }, "[1][50]", 0},
    {"device data refused",    [](auto& d, auto&) { d.OnCommand(HID_CMD_DATA, Refuse); },       "[2][50]", 0},
    {"device end refused",     [](auto& d, auto&) { d.OnCommand(HID_CMD_END, Refuse); },        "[3][50]", 0},
    {"activation refused",     [](auto& d, auto&) { d.OnCommand(HID_CMD_ACTIVATE, Refuse); },   "[4][50]", 1},
    {"device never back",      [](auto& d, auto&) { d.AfterCommand(HID_CMD_ACTIVATE, [&d] { d.Faults().openFault = SIM_OPEN_FAILS; }); }, "[5][50]", 1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Faults, WorkerLoaderWaitFaultTest, ::testing::ValuesIn(g_loaderWaitFaults),
                         [](const ::testing::TestParamInfo<LoaderWaitFault>& info)
                         {
                             // Test names may hold only letters, digits and underscores, so each
                             // other character of the row's name becomes '_'.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });
