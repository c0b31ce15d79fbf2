/*
 * Tests the two loader-family workers. The single-image worker sends the loader image to the
 * separate loader product as report transfers, then the main image to the device as HID commands.
 * The two-image worker also sends a second image, but only when the version the device answers
 * differs from the one in the package. Start adds the device and the loader product to the
 * simulated headset, opens the run's handle to the device and writes the package; Run picks the
 * worker by the connected product. A table of faults, each arranged after Start and before Run,
 * checks the tag and the failed flag that each failure ends with.
 */
#include "flashing/WorkerLoader.h"
#include "device/HidTransport.h"
#include "flashing/FlashingFamily.h"
#include "flashing/HidImageCycle.h"
#include "flashing/LoaderProductStage.h"
#include "flashing/ReportImageTransfer.h"
#include "tests/flashing/WorkerFixture.h"
#include "text/TextFunctions.h"

#include <functional>

namespace
{
constexpr WORD SINGLE_PRODUCT = 0x5600;
constexpr WORD TWO_IMAGE_PRODUCT = 0x5630;
// The status byte the Refuse handler returns, so a command answered by it counts as refused.
constexpr BYTE STATUS_REFUSED = 2;
constexpr BYTE CMD_ENTER_LOADER = 18;
constexpr BYTE CMD_RESTART_AS_LOADER = 15;
constexpr BYTE CMD_READ_INFO = 3;
constexpr int LOADER_TYPE = 7;

BYTE Refuse(SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
{
    return STATUS_REFUSED;
}

// Lists the command byte of each transfer the device received, in order: byte 1 of a write and
// byte 2 of any other transfer.
std::vector<BYTE> Commands(const SimulatedHidDevice& device)
{
    std::vector<BYTE> commands;
    for (const SimulatedTransfer& transfer : device.Received())
        commands.push_back(transfer.bytes[transfer.kind == SimulatedTransfer::WRITE ? 1 : 2]);
    return commands;
}

class WorkerLoaderTest : public WorkerFixture
{
public:
    void Start(WORD product)
    {
        SetProduct(product);
        m_device = &AddDevice(product);
        m_loader = &AddDevice(LOADER_STAGE_PRODUCT_ID);
        // The run's handle to the device is opened before the worker starts, as the connected
        // device holds it; the loader product's handle is left for the worker to open.
        m_connected.m_hidHandle = OpenHidDevice(product);
        // The single-image package holds the main image (type 0, target 9) and the loader image;
        // other products get the two-image package at version 2.3.
        if (product == SINGLE_PRODUCT)
            WritePackage(product, {{0, 9, m_mainImage, {}}, {LOADER_TYPE, 5, PatternBytes(70, 3), {}}});
        else
            WriteTwoImagePackage(2, 3);
    }
    void WriteTwoImagePackage(DWORD major, DWORD minor)
    {
        // The second image's version fields carry major and minor, which the worker compares with
        // the version the device answers.
        WritePackage(TWO_IMAGE_PRODUCT, {{0, 9, m_mainImage, {}},
                                         {1, 8, PatternBytes(10, 2), {major, minor, 0, 0, 0}},
                                         {LOADER_TYPE, 5, PatternBytes(70, 3), {}}});
    }
    // The device says it runs this second-image version.
    void AnswerSecondImageVersion(BYTE version)
    {
        // Replaces the device's read-info answer: the handler checks byte 2 of the query and puts
        // the running version in byte 16 of the answer.
        m_device->OnCommand(
            CMD_READ_INFO,
            [version](SimulatedHidDevice&, const std::vector<BYTE>& request, std::vector<BYTE>& answer)
            {
                EXPECT_EQ(request[2], 0x3E);
                answer[16] = version;
                return BYTE{0};
            });
    }
    void Run()
    {
        if (m_connected.m_productId == SINGLE_PRODUCT)
            HidLoaderUpdateThreadProc(&m_context);
        else
            HidLoaderTwoImageUpdateThreadProc(&m_context);
    }

    SimulatedHidDevice* m_device = nullptr;
    SimulatedHidDevice* m_loader = nullptr;
    std::vector<BYTE> m_mainImage = PatternBytes(1020, 1);
};

// One-letter names for the HID commands, so that the expected command lists fit on a line.
const BYTE S = HID_CMD_START, D = HID_CMD_DATA, L = HID_CMD_LAST_DATA, E = HID_CMD_END, A = HID_CMD_ACTIVATE,
           C = HID_CMD_CHECK;
} // namespace

TEST_F(WorkerLoaderTest, AreTheWorkersOfTheirFamilies)
{
    // GetWorkerThreadProc maps each family to the thread procedure that runs it.
    EXPECT_EQ(GetWorkerThreadProc(FAMILY_LOADER_HID), &HidLoaderUpdateThreadProc);
    EXPECT_EQ(GetWorkerThreadProc(FAMILY_LOADER_TWO_IMAGE_HID), &HidLoaderTwoImageUpdateThreadProc);
}

TEST_F(WorkerLoaderTest, LoaderImageThroughTheLoaderProductThenTheMainImage)
{
    Start(SINGLE_PRODUCT);
    Run();
    ExpectSuccess();
    // The loader: start, two data reports, verify, finish, and the check after its restart.
    EXPECT_EQ(Commands(*m_loader),
              (std::vector<BYTE>{REPORT_CMD_START, REPORT_CMD_DATA, REPORT_CMD_DATA, REPORT_CMD_VERIFY,
                                 REPORT_CMD_FINISH, REPORT_CMD_CHECK}));
    // The device: into the loader, then the 1,020-byte image as 1,019 bytes and a last block of 1,
    // end, activation and the check after its restart.
    EXPECT_EQ(Commands(*m_device),
              (std::vector<BYTE>{CMD_ENTER_LOADER, CMD_RESTART_AS_LOADER, S, D, L, E, A, C}));
    // The main image's start carries 0 in byte 2, not the entry's target 9.
    EXPECT_EQ(m_device->ReceivedCommands(S)[0][2], 0);
    std::vector<BYTE> last = m_device->ReceivedCommands(L)[0];
    // Byte 3 of the last-data command holds the length of the last block, here the single leftover
    // byte of the 1,020.
    EXPECT_EQ(last[3], 1);
    // The end command carries the last block's bytes.
    std::vector<BYTE> end = m_device->ReceivedCommands(E)[0];
    EXPECT_TRUE(std::equal(end.begin() + 2, end.begin() + 5, last.begin() + 2));
}

TEST_F(WorkerLoaderTest, TheSecondImageOnlyWhenTheDeviceRunsAnother)
{
    struct Row
    {
        BYTE running;
        DWORD major;
        DWORD minor;
        size_t starts;
    };
    // A running 23 counts as the package's 2.3 and a running 0 counts as 0.0, so only the main
    // image starts; against 2.4 the second image starts as well.
    for (const Row& row : {Row{23, 2, 3, 1}, Row{23, 2, 4, 2}, Row{0, 0, 0, 1}})
    {
        SCOPED_TRACE(row.minor);
        // Counters and messages are cleared by hand, and Start adds a fresh device and loader pair
        // for each row; its 2.3 package is then replaced by the row's version.
        m_timerArms = m_transferStarts = 0;
        m_job.m_messages.Clear();
        Start(TWO_IMAGE_PRODUCT);
        WriteTwoImagePackage(row.major, row.minor);
        AnswerSecondImageVersion(row.running);
        Run();
        ExpectSuccess();
        EXPECT_EQ(m_device->ReceivedCommands(S).size(), row.starts);
        // The row's pair is unplugged before the next row adds its own.
        m_device->Unplug();
        m_loader->Unplug();
    }
}

// arrange runs after Start has built the devices; tag is the text expected after the
// status-failure detail, and failed is the failed flag expected at the end, 0 for some steps and 1
// for others.
struct LoaderFailureRow
{
    const char* name;
    WORD product;
    std::function<void(WorkerLoaderTest&)> arrange;
    const char* tag;
    int failed;
};

// clang-format off
const LoaderFailureRow g_failureRows[] = {
    {"loader command refused", SINGLE_PRODUCT, [](WorkerLoaderTest& t) { t.m_device->OnCommand(CMD_ENTER_LOADER, Refuse); }, "[01][qm]", 1},
    {"loader command answered with a result", SINGLE_PRODUCT, [](WorkerLoaderTest& t) {
        // Status 0 with byte 3 of the answer set to 1 gives its own tag, distinct from a refusal
        // of the same command.
        t.m_device->OnCommand(CMD_ENTER_LOADER, [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& answer) { answer[3] = 1; return BYTE{0}; }); }, "[02][qm]", 1},
    {"restart refused", SINGLE_PRODUCT, [](WorkerLoaderTest& t) { t.m_device->OnCommand(CMD_RESTART_AS_LOADER, Refuse); }, "[6][qm]", 1},
    {"loader product never shows", SINGLE_PRODUCT, [](WorkerLoaderTest& t) { t.m_loader->Unplug(); }, "[7][50]", 1},
    {"loader refuses the start", SINGLE_PRODUCT, [](WorkerLoaderTest& t) { t.m_loader->Faults().noAnswer = true; }, "[0][ai][7]", 0},
    {"run product not back", SINGLE_PRODUCT, [](WorkerLoaderTest& t) {
        // Once the restart-as-loader command has been handled, every open of the device fails, so
        // the device never comes back under its run product.
        t.m_device->AfterCommand(CMD_RESTART_AS_LOADER, [&t] { t.m_device->Faults().openFault = SIM_OPEN_FAILS; }); }, "[10][qb]", 1},
    {"main start refused", SINGLE_PRODUCT, [](WorkerLoaderTest& t) { t.m_device->OnCommand(HID_CMD_START, Refuse); }, "[0][qb]", 0},
    {"main start refused, two images", TWO_IMAGE_PRODUCT, [](WorkerLoaderTest& t) { t.m_device->OnCommand(HID_CMD_START, Refuse); }, "[0][quenn]", 0},
    {"last block refused", SINGLE_PRODUCT, [](WorkerLoaderTest& t) { t.m_device->OnCommand(HID_CMD_LAST_DATA, Refuse); }, "[2][qb]", 0},
    {"activation refused", SINGLE_PRODUCT, [](WorkerLoaderTest& t) { t.m_device->OnCommand(HID_CMD_ACTIVATE, Refuse); }, "[4][qb]", 1},
    {"check refused", TWO_IMAGE_PRODUCT, [](WorkerLoaderTest& t) { t.m_device->OnCommand(HID_CMD_CHECK, Refuse); }, "[6][qb]", 0},
};
// clang-format on

class WorkerLoaderFailureTest : public WorkerLoaderTest,
                                public ::testing::WithParamInterface<LoaderFailureRow>
{
};

TEST_P(WorkerLoaderFailureTest, EndsWithItsTag)
{
    const LoaderFailureRow& row = GetParam();
    SCOPED_TRACE(row.name);
    Start(row.product);
    // The fault is put in place after Start, so it acts on this row's devices.
    row.arrange(*this);
    Run();
    ExpectFailure(GetTextCannotGetStatus, row.tag, row.failed);
}

// Each row of the table becomes its own test case.
INSTANTIATE_TEST_SUITE_P(Rows, WorkerLoaderFailureTest, ::testing::ValuesIn(g_failureRows));

TEST_F(WorkerLoaderTest, APackageWithoutTheLoaderImageIsRefused)
{
    Start(SINGLE_PRODUCT);
    // Rewrites the package without the loader image after Start.
    WritePackage(SINGLE_PRODUCT, {{0, 9, m_mainImage, {}}});
    Run();
    ExpectFailure(GetTextFirmwareCorrupted, "", 1);
    // The package is refused before a single command reaches the device.
    EXPECT_TRUE(m_device->Received().empty());
}
