/*
 * Tests the two report-protocol workers, HidReportUpdateThreadProc for the fixed family and
 * HidTableReportUpdateThreadProc for the table family, against a simulated device that reports
 * DEVICE_VERSION. Start picks the family's product, adds the device with that version and opens
 * the main window's handle; Run calls the family's worker and times it. Commands reads byte 2 of
 * each report as its command, and Selectors reads byte 3 of the reports for one command. Image
 * gives each image either the device's version, so the worker may skip it as current, or 7 in
 * every place. A fault table checks the failure text, tag and failed count, a time bound, and that
 * the device can be opened again after every end.
 */
#include "flashing/WorkerReportProtocol.h"
#include "device/HidTransport.h"
#include "flashing/ReportImageTransfer.h"
#include "flashing/WorkerFrame.h"
#include "tests/flashing/WorkerFixture.h"
#include "text/TextFunctions.h"

#include <functional>

namespace
{
constexpr WORD FIXED_PRODUCT = 0x6A01;
constexpr WORD TABLE_PRODUCT = 0x6800;
constexpr BYTE STATUS_REFUSED = 2;
// Five listed bytes; the rest of the eight are zero, and Image copies the first
// FIRMWARE_IMAGE_VERSION_NUMBERS of them.
const std::array<BYTE, 8> DEVICE_VERSION = {1, 2, 0, 3, 4};

BYTE Refuse(SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
{
    return STATUS_REFUSED;
}

enum Family
{
    FIXED,
    TABLE,
};

class WorkerReportProtocolTest : public WorkerFixture
{
public:
    void Start(Family family)
    {
        m_family = family;
        // The family decides the product, and Run dispatches on the same stored family.
        WORD product = family == FIXED ? FIXED_PRODUCT : TABLE_PRODUCT;
        SetProduct(product);
        SimulatedDeviceSetup setup;
        setup.productId = product;
        setup.version = DEVICE_VERSION;
        m_device = &m_headset.AddDevice(setup);
        // The main window's handle, which the worker closes before it opens its own.
        m_connected.m_hidHandle = OpenHidDevice(product);
    }
    DWORD Run()
    {
        DWORD start = GetTickCount();
        if (m_family == FIXED)
            HidReportUpdateThreadProc(&m_context);
        else
            HidTableReportUpdateThreadProc(&m_context);
        return GetTickCount() - start;
    }
    // The command byte of every output report received, in order.
    std::vector<BYTE> Commands() const
    {
        std::vector<BYTE> commands;
        for (const SimulatedTransfer& transfer : m_device->Received())
            commands.push_back(transfer.bytes[2]);
        return commands;
    }
    // Byte 3 of each received report with the given command, in order.
    std::vector<BYTE> Selectors(BYTE command) const
    {
        std::vector<BYTE> selectors;
        for (const std::vector<BYTE>& report : m_device->ReceivedCommands(command))
            selectors.push_back(report[3]);
        return selectors;
    }
    // The pattern is seeded with the type; current copies the device's version, otherwise every
    // version number is 7.
    static PackageImageSpec Image(int type, DWORD target, bool current, size_t length = 100)
    {
        PackageImageSpec imageSpec{type, target, PatternBytes(length, static_cast<BYTE>(type)), {}};
        for (int i = 0; i < FIRMWARE_IMAGE_VERSION_NUMBERS; ++i)
            imageSpec.version[i] = current ? DEVICE_VERSION[i] : 7;
        return imageSpec;
    }

    Family m_family = FIXED;
    SimulatedHidDevice* m_device = nullptr;
};

// Restart wait, then one reopen.
constexpr DWORD RESTART = REPORT_RESTART_WAIT_MS;
} // namespace

TEST_F(WorkerReportProtocolTest, FixedFamilySkipsCurrentImagesAndAlwaysWritesType3)
{
    Start(FIXED);
    // Types 1 and 3 are current and type 2 is not; the expected commands show that the worker asks
    // the version of types 1 and 2 only and writes types 2 and 3.
    WritePackage(FIXED_PRODUCT, {Image(1, 0, true), Image(2, 1, false, 117), Image(3, 0, true)});
    DWORD elapsed = Run();

    ExpectSuccess();
    EXPECT_FALSE(m_job.m_waitingForButton);
    EXPECT_EQ(m_connected.m_hidHandle, nullptr); // closed for the restarts
    // Pauses and restarts; the answers' own polls add a few milliseconds.
    EXPECT_GE(elapsed, REPORT_WORKER_FIRST_OPEN_PAUSE_MS + 2 * RESTART);
    EXPECT_LT(elapsed, REPORT_WORKER_FIRST_OPEN_PAUSE_MS + 2 * RESTART + 1000);
    const BYTE V = REPORT_CMD_VERSION, S = REPORT_CMD_START, D = REPORT_CMD_DATA, Y = REPORT_CMD_VERIFY,
               F = REPORT_CMD_FINISH, C = REPORT_CMD_CHECK;
    // Two full writes: the 117-byte type 2 image in three DATA reports and the 100-byte type 3 in
    // two, each followed by VERIFY, FINISH and CHECK.
    EXPECT_EQ(Commands(), (std::vector<BYTE>{V, V, S, D, D, D, Y, F, C, S, D, D, Y, F, C}));
    // The selector carries the image type in this family: versions for 1 and 2, starts and
    // finishes for 2 and 3.
    EXPECT_EQ(Selectors(REPORT_CMD_VERSION), (std::vector<BYTE>{1, 2}));
    EXPECT_EQ(Selectors(REPORT_CMD_START), (std::vector<BYTE>{2, 3}));
    EXPECT_EQ(Selectors(REPORT_CMD_FINISH), (std::vector<BYTE>{2, 3}));
}

TEST_F(WorkerReportProtocolTest, TableFamilyChecksOnlyTarget1WithSelector0)
{
    Start(TABLE);
    // The version is asked only of types 4 and 5, the target 1 images; the type 2 image with
    // target 0 is written although it is current.
    WritePackage(TABLE_PRODUCT, {Image(4, 1, true), Image(2, 0, true), Image(5, 1, false)});
    Run();

    ExpectSuccess();
    EXPECT_EQ(Selectors(REPORT_CMD_VERSION), (std::vector<BYTE>{4, 5}));
    // Every start and finish in this family carries selector 0.
    EXPECT_EQ(Selectors(REPORT_CMD_START), (std::vector<BYTE>{0, 0}));
    EXPECT_EQ(Selectors(REPORT_CMD_FINISH), (std::vector<BYTE>{0, 0}));
    EXPECT_EQ(m_device->ReceivedCommands(REPORT_CMD_CHECK).size(), 2u);
}

TEST_F(WorkerReportProtocolTest, EveryImageCurrentSendsNothingAndSucceeds)
{
    for (Family family : {FIXED, TABLE})
    {
        SCOPED_TRACE(family);
        // Each family needs a fresh fixture, so TearDown and SetUp are called by hand and the
        // counters cleared between them.
        TearDown();
        m_timerArms = 0;
        m_transferStarts = 0;
        SetUp();
        Start(family);
        WritePackage(m_connected.m_productId, {Image(1, 1, true), Image(2, 1, true)});
        // Less than the first-open pause plus one restart shows that no restart was waited for.
        EXPECT_LT(Run(), REPORT_WORKER_FIRST_OPEN_PAUSE_MS + RESTART); // no restart
        ExpectSuccess();
        EXPECT_EQ(Commands(), (std::vector<BYTE>{REPORT_CMD_VERSION, REPORT_CMD_VERSION}));
        m_device->Unplug();
    }
}

TEST_F(WorkerReportProtocolTest, DeviceBackLateIsWaitedForWithinTheAttempts)
{
    Start(FIXED);
    // After FINISH the device fails its next 20 opens, each costing one reopen pause.
    m_device->AfterCommand(REPORT_CMD_FINISH, [this] { m_device->Faults().failFirstOpens = 20; });
    WritePackage(FIXED_PRODUCT, {Image(2, 0, false)});
    DWORD elapsed = Run();
    ExpectSuccess();
    // First-open pause, one restart, and 20 reopen pauses: the worker keeps trying within its
    // attempt count.
    DWORD expected = REPORT_WORKER_FIRST_OPEN_PAUSE_MS + RESTART + 20 * REPORT_REOPEN_PAUSE_MS;
    EXPECT_GE(elapsed, expected);
    EXPECT_LT(elapsed, expected + 1000);
}

// One fault row: the family, the installer, the detail text function, the tag and the failed
// count.
struct ReportFault
{
    const char* name;
    Family family;
    std::function<void(WorkerReportProtocolTest*, SimulatedHidDevice&)> fault;
    CString (*detail)(int);
    const char* tag;
    int failed;
};

class WorkerReportFaultTest : public WorkerReportProtocolTest,
                              public ::testing::WithParamInterface<ReportFault>
{
};

TEST_P(WorkerReportFaultTest, EndsWithTheStepCode)
{
    const ReportFault& row = GetParam();
    Start(row.family);
    // One 200-byte, not current image with target 1, so both families ask its version and write
    // it.
    WritePackage(m_connected.m_productId, {Image(2, 1, false, 200)});
    row.fault(this, *m_device);
    DWORD elapsed = Run();

    ExpectFailure(row.detail, row.tag, row.failed);
    // The device that never comes back is given up after the attempts.
    EXPECT_LE(elapsed, REPORT_WORKER_FIRST_OPEN_PAUSE_MS + 100 * WORKER_OPEN_PAUSE_MS + RESTART +
                           REPORT_WORKER_REOPEN_ATTEMPTS * REPORT_REOPEN_PAUSE_MS);
    // Every end closes the worker's handle: the device can be opened and used again.
    HANDLE again = OpenHidDevice(m_connected.m_productId);
    // The reopen succeeds exactly when the device is present and opens, which shows the worker
    // closed its own handle.
    EXPECT_EQ(again != nullptr, m_device->IsPresent() && m_device->Faults().openFault == SIM_OPEN_OK);
    CloseWorkerHandle(again);
}

void Unplugged(WorkerReportProtocolTest*, SimulatedHidDevice& device)
{
    device.Unplug();
}
void RefuseStart(WorkerReportProtocolTest*, SimulatedHidDevice& device)
{
    device.OnReport(REPORT_CMD_START, Refuse);
}
void NoAnswer(WorkerReportProtocolTest*, SimulatedHidDevice& device)
{
    device.Faults().noAnswer = true;
}
void UnplugMidTransfer(WorkerReportProtocolTest*, SimulatedHidDevice& device)
{
    device.Faults().unplugAfterRequests = 4; // version, start, two data reports
}
void SwappedCrc(WorkerReportProtocolTest*, SimulatedHidDevice& device)
{
    // Replaces the first two bytes of each DATA answer, so the CRC the worker checks against
    // differs.
    device.OnReport(REPORT_CMD_DATA,
                    [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& data)
                    {
                        data[0] = 0x12;
                        data[1] = 0x34;
                        return BYTE{0};
                    });
}
void RefuseVerify(WorkerReportProtocolTest*, SimulatedHidDevice& device)
{
    device.OnReport(REPORT_CMD_VERIFY, Refuse);
}
void RefuseFinish(WorkerReportProtocolTest*, SimulatedHidDevice& device)
{
    device.OnReport(REPORT_CMD_FINISH, Refuse);
}
void NeverBack(WorkerReportProtocolTest*, SimulatedHidDevice& device)
{
    // After FINISH every open fails, so the device never comes back from its restart.
    device.AfterCommand(REPORT_CMD_FINISH, [&device] { device.Faults().openFault = SIM_OPEN_FAILS; });
}
void RefuseCheck(WorkerReportProtocolTest*, SimulatedHidDevice& device)
{
    device.OnReport(REPORT_CMD_CHECK, Refuse);
}
void BusyForever(WorkerReportProtocolTest*, SimulatedHidDevice& device)
{
    device.Faults().busyForever = true;
}
void BusyOnceOnStart(WorkerReportProtocolTest*, SimulatedHidDevice& device)
{
    // START is answered busy once; in the table family that alone ends the run.
    device.AnswerReportBusy(REPORT_CMD_START, 1);
}
// Replaces the package with one for product 0x6A02, which the fixed worker rejects as corrupted.
void PackageForOtherModel(WorkerReportProtocolTest* test, SimulatedHidDevice&)
{
    test->WritePackage(0x6A02, {WorkerReportProtocolTest::Image(2, 1, false)});
}

// clang-format off
const ReportFault g_reportFaults[] = {
    {"fixed bad package",        FIXED, PackageForOtherModel, GetTextFirmwareCorrupted, "", 1},
    {"fixed no device",          FIXED, Unplugged,         GetTextCannotGetStatus, "[13][ai]", 1},
    {"fixed no answer",          FIXED, NoAnswer,          GetTextCannotGetStatus, "[20][ai][2]", 0},
    {"fixed busy for ever",      FIXED, BusyForever,       GetTextCannotGetStatus, "[20][ai][2]", 0},
    {"fixed start refused",      FIXED, RefuseStart,       GetTextCannotGetStatus, "[0][mirta][2]", 0},
    {"fixed unplugged mid-transfer", FIXED, UnplugMidTransfer, GetTextCannotGetStatus, "[2][mirta][2]", 0},
    {"fixed CRC differs",        FIXED, SwappedCrc,        GetTextCannotGetStatus, "[60][crc][2]_Write CRC Check Fail", 0},
    {"fixed verify refused",     FIXED, RefuseVerify,      GetTextCannotGetStatus, "[verify][MIRTA][2]_Verify All Fail", 0},
    {"fixed finish refused",     FIXED, RefuseFinish,      GetTextCannotGetStatus, "[run loader][MIRTA][2]", 1},
    {"fixed never back",         FIXED, NeverBack,         GetTextCannotGetStatus, "[5][ai][2]", 1},
    {"fixed check refused",      FIXED, RefuseCheck,       GetTextCannotGetStatus, "[dfu][MIRTA][2]", 1},
    {"table no device",          TABLE, Unplugged,         GetTextCannotGetStatus, "[13][ai]", 1},
    {"table busy start",         TABLE, BusyOnceOnStart,   GetTextCannotGetStatus, "[0][ai][2]", 0},
    {"table unplugged mid-transfer", TABLE, UnplugMidTransfer, GetTextCannotGetStatus, "[1][ai][2]", 0},
    {"table CRC differs",        TABLE, SwappedCrc,        GetTextCannotGetStatus, "[1][ai][2]_Write CRC Check Fail", 0},
    {"table verify refused",     TABLE, RefuseVerify,      GetTextCannotGetStatus, "[1][ai][2]_Verify All Fail", 0},
    {"table finish refused",     TABLE, RefuseFinish,      GetTextCannotGetStatus, "[4][ai][2]", 1},
    {"table never back",         TABLE, NeverBack,         GetTextCannotGetStatus, "[5][ai][2]", 1},
    {"table check refused",      TABLE, RefuseCheck,       GetTextCannotGetStatus, "[6][ai][2]", 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Faults, WorkerReportFaultTest, ::testing::ValuesIn(g_reportFaults),
                         [](const ::testing::TestParamInfo<ReportFault>& info)
                         {
                             // As in the other suites, every character that is not a letter or
                             // digit becomes an underscore to form the test name.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });
