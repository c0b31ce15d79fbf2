/*
 * Runs the two HID worker procedures that flash images one at a time, the reopen-check one and the
 * staged one, against a simulated device and a local HTTP server, timing each run with
 * GetTickCount. In the reopen-check run every image gets a start, data chunks ending in a last
 * chunk, an end, an activation and a check. The staged run may first download an intermediate
 * package from the server and flash its images with target 0, depending on the device's version,
 * the package's version and the model. Parameterised faults then check the failure text, the
 * failed flag, an upper bound on the time and whether the device can be opened again.
 */
#include "flashing/WorkerStaged.h"
#include "appservices/ServerAccess.h"
#include "device/HidTransport.h"
#include "flashing/HidImageCycle.h"
#include "flashing/WorkerFrame.h"
#include "flashing/WorkerReopenCheck.h"
#include "tests/flashing/WorkerFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "text/TextFunctions.h"

#include <functional>

namespace
{
// Products of the staged family and of the reopen-check family; the fault test picks one by
// row.staged.
constexpr WORD STAGED_PRODUCT = 0x3340;
constexpr WORD REOPEN_PRODUCT = 0x3342;
constexpr BYTE STATUS_REFUSED = 2;
// Where the staged worker fetches the intermediate package for product 0x3340, as the intermediate
// rows also show.
const char* const INTERMEDIATE_PATH = "/veskbluetoothmanager/hasko-v1.3-build3-lp1.img";

BYTE Refuse(SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
{
    return STATUS_REFUSED;
}

class WorkerStagedTest : public WorkerFixture
{
public:
    void SetUp() override
    {
        WorkerFixture::SetUp();
        // The worker's server requests go to the local server; TearDown clears the origin again.
        SetServerOrigin(m_server.Origin());
    }
    void TearDown() override
    {
        SetServerOrigin(CString());
        WorkerFixture::TearDown();
    }
    // Sets the product and the firmware version the connected device reports, adds the simulated
    // device and opens the handle the worker is given; the version defaults to 1.4.
    void Start(WORD product, FirmwareVersion version = {1, 4, 0, 0})
    {
        SetProduct(product);
        m_connected.m_deviceSettings.m_firmwareVersion = version;
        m_device = &AddDevice(product);
        m_connected.m_hidHandle = OpenHidDevice(product);
    }
    // Runs the staged or the reopen-check procedure on the test thread and returns the
    // milliseconds it took.
    DWORD Run(bool staged)
    {
        DWORD start = GetTickCount();
        if (staged)
            HidStagedUpdateThreadProc(&m_context);
        else
            HidReopenCheckUpdateThreadProc(&m_context);
        return GetTickCount() - start;
    }
    // Byte 1 of each received transfer is its command code; this lists them in order.
    std::vector<BYTE> Commands() const
    {
        std::vector<BYTE> commands;
        for (const SimulatedTransfer& transfer : m_device->Received())
            commands.push_back(transfer.bytes[1]);
        return commands;
    }
    // Builds an image of type 0 for the target, filled with the target's byte and versioned
    // major.minor, 1.4 by default.
    static PackageImageSpec Image(DWORD target, size_t length, DWORD major = 1, DWORD minor = 4)
    {
        PackageImageSpec imageSpec{0, target, PatternBytes(length, static_cast<BYTE>(target)), {}};
        imageSpec.version[0] = major;
        imageSpec.version[1] = minor;
        return imageSpec;
    }

    LocalHttpServer m_server;
    SimulatedHidDevice* m_device = nullptr;
};

// One letter per command keeps the expected sequences short.
const BYTE S = HID_CMD_START, D = HID_CMD_DATA, L = HID_CMD_LAST_DATA, E = HID_CMD_END, A = HID_CMD_ACTIVATE,
           C = HID_CMD_CHECK;
} // namespace

TEST_F(WorkerStagedTest, EveryImageIsActivatedRestartedAndChecked)
{
    Start(REOPEN_PRODUCT);
    WritePackage(REOPEN_PRODUCT, {Image(5, 1019), Image(6, 1020), Image(7, 0)});
    DWORD elapsed = Run(false);

    ExpectSuccess();
    EXPECT_FALSE(m_job.m_waitingForButton);
    // The worker closes the connected handle when it is done.
    EXPECT_EQ(m_connected.m_hidHandle, nullptr);
    // 1019 bytes fit in one chunk, sent as the last chunk; 1020 need a full chunk and a 1-byte
    // last chunk; the empty image sends no data at all.
    EXPECT_EQ(Commands(), (std::vector<BYTE>{S, L, E, A, C, S, D, L, E, A, C, S, E, A, C}));
    std::vector<std::vector<BYTE>> starts = m_device->ReceivedCommands(HID_CMD_START);
    EXPECT_EQ(starts[0][2], 5);
    EXPECT_EQ(starts[2][2], 7);
    // The end command keeps the last chunk's length, or the start's target for an empty image.
    std::vector<std::vector<BYTE>> ends = m_device->ReceivedCommands(HID_CMD_END);
    EXPECT_EQ(ends[0][2] << 8 | ends[0][3], 1019);
    // 1020 = 1019 + 1, so the second end carries the 1-byte last chunk.
    EXPECT_EQ(ends[1][2] << 8 | ends[1][3], 1);
    EXPECT_EQ(ends[2][2], 7);
    // One first-open pause, then a restart wait after each of the three activations; the run may
    // take up to a second more.
    DWORD pauses = STAGED_FIRST_OPEN_PAUSE_MS + 3 * HID_CYCLE_RESTART_WAIT_MS;
    EXPECT_GE(elapsed, pauses);
    EXPECT_LT(elapsed, pauses + 1000);
}

TEST_F(WorkerStagedTest, FailedStartIsSentOnceMoreAfterASecond)
{
    Start(REOPEN_PRODUCT);
    int refusals = 1;
    m_device->OnCommand(HID_CMD_START, [&](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
                        { return refusals-- > 0 ? STATUS_REFUSED : BYTE{0}; });
    WritePackage(REOPEN_PRODUCT, {Image(1, 10)});
    DWORD elapsed = Run(false);

    ExpectSuccess();
    EXPECT_EQ(m_device->ReceivedCommands(HID_CMD_START).size(), 2u);
    // The retry adds its pause to the first-open pause and the single restart wait.
    EXPECT_GE(elapsed, STAGED_FIRST_OPEN_PAUSE_MS + HID_CYCLE_START_RETRY_MS + HID_CYCLE_RESTART_WAIT_MS);
}

TEST_F(WorkerStagedTest, IntermediatePackageFirstForAnOldDeviceAndANewPackage)
{
    struct Row
    {
        const char* name;
        WORD product;
        FirmwareVersion device;
        DWORD imageMajor;
        DWORD imageMinor;
        const char* file; // nullptr: not fetched
    };
    // For 0x3340 the intermediate is fetched when the device is below 1.3 and the package above
    // it; for 0x3420 a 1.1 device with a 1.3 package fetches and a 1.2 device does not.
    const Row rows[] = {
        {"device at the threshold", 0x3340, {1, 3, 0, 0}, 1, 4, nullptr},
        {"older device, newer package", 0x3340, {1, 2, 0, 0}, 1, 4, "hasko-v1.3-build3-lp1.img"},
        {"older device, package at the threshold", 0x3340, {1, 2, 0, 0}, 1, 3, nullptr},
        {"release candidate below the threshold", 0x3340, {1, 2, 1, 5}, 2, 0, "hasko-v1.3-build3-lp1.img"},
        {"other model's file", 0x3420, {1, 1, 0, 0}, 1, 3, "MOSKEL-v1.2-build3-lp1.img"},
        {"other model at its threshold", 0x3420, {1, 2, 0, 0}, 1, 3, nullptr},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Counters and messages are reset so each row's ExpectSuccess sees only its own run.
        m_timerArms = 0;
        m_transferStarts = 0;
        m_job.m_messages.Clear();
        Start(row.product, row.device);
        // The intermediate holds images for targets 0x21 and 0x22; rows that must not fetch serve
        // it under another name.
        m_server.Serve(std::string("/veskbluetoothmanager/") + (row.file ? row.file : "unused"),
                       BuildPackage(row.product, {Image(0x21, 30), Image(0x22, 40)}));
        WritePackage(row.product, {Image(9, 50, row.imageMajor, row.imageMinor)});
        DWORD elapsed = Run(true);

        ExpectSuccess();
        std::vector<BYTE> targets;
        for (const std::vector<BYTE>& start : m_device->ReceivedCommands(HID_CMD_START))
            targets.push_back(start[2]);
        // Intermediate images go with target 0.
        std::vector<BYTE> expected = row.file ? std::vector<BYTE>{0, 0, 9} : std::vector<BYTE>{9};
        EXPECT_EQ(targets, expected);
        // The package pause counts in every row, fetched or not, plus one restart wait per started
        // image.
        DWORD pauses = STAGED_FIRST_OPEN_PAUSE_MS + STAGED_PACKAGE_PAUSE_MS +
                       HID_CYCLE_RESTART_WAIT_MS * static_cast<DWORD>(targets.size());
        EXPECT_GE(elapsed, pauses);
        EXPECT_LT(elapsed, pauses + 1000);
        // Unplugged so the next row's Start adds a fresh device.
        m_device->Unplug();
    }
}

// staged picks the procedure and product, fault breaks something before the run, detail is the
// expected text and failed the expected flag.
struct StagedFault
{
    const char* name;
    bool staged;
    std::function<void(WorkerStagedTest*, SimulatedHidDevice&)> fault;
    CString (*detail)(int);
    int failed;
};

class WorkerStagedFaultTest : public WorkerStagedTest, public ::testing::WithParamInterface<StagedFault>
{
};

TEST_P(WorkerStagedFaultTest, EndsUntaggedWithItsFailedFlag)
{
    const StagedFault& row = GetParam();
    // An old device with a new package: the staged family fetches an intermediate first.
    Start(row.staged ? STAGED_PRODUCT : REOPEN_PRODUCT, {1, 2, 0, 0});
    // The 3000-byte image needs several chunks, leaving room for a fault mid-transfer.
    WritePackage(m_connected.m_productId, {Image(1, 3000), Image(2, 100)});
    // A valid intermediate is served first; the intermediate rows serve another in its place.
    m_server.Serve(INTERMEDIATE_PATH, BuildPackage(STAGED_PRODUCT, {Image(0x21, 30)}));
    row.fault(this, *m_device);
    DWORD elapsed = Run(row.staged);

    // These failures carry no tag.
    ExpectFailure(row.detail, "", row.failed);
    // A device that never comes back is given up after the open attempts.
    EXPECT_LE(elapsed, STAGED_FIRST_OPEN_PAUSE_MS + STAGED_PACKAGE_PAUSE_MS + 2 * HID_CYCLE_RESTART_WAIT_MS +
                           2 * HID_CYCLE_REOPEN_ATTEMPTS * WORKER_OPEN_PAUSE_MS);
    // The device opens again exactly when the simulation still has it present and allows opens.
    HANDLE again = OpenHidDevice(m_connected.m_productId);
    EXPECT_EQ(again != nullptr, m_device->IsPresent() && m_device->Faults().openFault == SIM_OPEN_OK);
    CloseWorkerHandle(again);
}

void PackageForOtherModel(WorkerStagedTest* test, SimulatedHidDevice&)
{
    // A package for 0x3343 does not match the device.
    test->WritePackage(0x3343, {WorkerStagedTest::Image(1, 10)});
}
void Unplugged(WorkerStagedTest*, SimulatedHidDevice& device)
{
    device.Unplug();
}
void BusyForever(WorkerStagedTest*, SimulatedHidDevice& device)
{
    device.Faults().busyForever = true;
}
void RefuseStart(WorkerStagedTest*, SimulatedHidDevice& device)
{
    device.OnCommand(HID_CMD_START, Refuse);
}
void UnplugMidTransfer(WorkerStagedTest*, SimulatedHidDevice& device)
{
    device.Faults().unplugAfterRequests = 2; // the start and the first chunk
}
void RefuseLastChunk(WorkerStagedTest*, SimulatedHidDevice& device)
{
    device.OnCommand(HID_CMD_LAST_DATA, Refuse);
}
void RefuseEnd(WorkerStagedTest*, SimulatedHidDevice& device)
{
    device.OnCommand(HID_CMD_END, Refuse);
}
void RefuseActivation(WorkerStagedTest*, SimulatedHidDevice& device)
{
    device.OnCommand(HID_CMD_ACTIVATE, Refuse);
}
void NeverBack(WorkerStagedTest*, SimulatedHidDevice& device)
{
    // Opens fail from the activation on, so the device never comes back.
    device.AfterCommand(HID_CMD_ACTIVATE, [&device] { device.Faults().openFault = SIM_OPEN_FAILS; });
}
void RefuseCheck(WorkerStagedTest*, SimulatedHidDevice& device)
{
    device.OnCommand(HID_CMD_CHECK, Refuse);
}
void IntermediateForOtherModel(WorkerStagedTest* test, SimulatedHidDevice&)
{
    // An intermediate built for 0x3341 does not match the staged product.
    test->m_server.Serve(INTERMEDIATE_PATH, BuildPackage(0x3341, {WorkerStagedTest::Image(0x21, 30)}));
}
void IntermediateCut(WorkerStagedTest* test, SimulatedHidDevice&)
{
    std::string bytes = BuildPackage(STAGED_PRODUCT, {WorkerStagedTest::Image(0x21, 3000)});
    // The last 100 bytes of the intermediate are cut off.
    test->m_server.Serve(INTERMEDIATE_PATH, bytes.substr(0, bytes.size() - 100));
}
void IntermediateWithoutImages(WorkerStagedTest* test, SimulatedHidDevice&)
{
    // A well-formed intermediate with no images.
    test->m_server.Serve(INTERMEDIATE_PATH, BuildPackage(STAGED_PRODUCT, {}));
}
void IntermediateMissing(WorkerStagedTest* test, SimulatedHidDevice&)
{
    // The server answers 404 for the intermediate.
    test->m_server.Serve(INTERMEDIATE_PATH, "not here", 404);
}

// clang-format off
const StagedFault g_stagedFaults[] = {
    {"bad package",              false, PackageForOtherModel, GetTextFirmwareCorrupted, 1},
    {"no device",                false, Unplugged,            GetTextCannotGetStatus, 1},
    {"busy for ever",            false, BusyForever,          GetTextCannotGetStatus, 0},
    {"start refused twice",      false, RefuseStart,          GetTextCannotGetStatus, 0},
    {"unplugged mid-transfer",   false, UnplugMidTransfer,    GetTextCannotGetStatus, 0},
    {"last chunk refused",       false, RefuseLastChunk,      GetTextCannotGetStatus, 0},
    {"end refused",              false, RefuseEnd,            GetTextCannotGetStatus, 0},
    {"activation refused",       false, RefuseActivation,     GetTextCannotGetStatus, 1},
    {"never back",               false, NeverBack,            GetTextCannotGetStatus, 1},
    {"check refused",            false, RefuseCheck,          GetTextCannotGetStatus, 0},
    {"staged never back",        true,  NeverBack,            GetTextCannotGetStatus, 1},
    {"intermediate for another model", true, IntermediateForOtherModel, GetTextFirmwareCorrupted, 0},
    {"intermediate cut short",   true,  IntermediateCut,      GetTextFirmwareCorrupted, 0},
    {"intermediate without images", true, IntermediateWithoutImages, GetTextFirmwareCorrupted, 0},
    {"intermediate not on the server", true, IntermediateMissing, GetTextCannotConnectToServer, 1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Faults, WorkerStagedFaultTest, ::testing::ValuesIn(g_stagedFaults),
                         [](const ::testing::TestParamInfo<StagedFault>& info)
                         {
                             // Test names may hold only letters, digits and underscores, so every
                             // other character becomes '_': "bad package" becomes "bad_package".
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST_F(WorkerStagedTest, BadIntermediateSendsNothingToTheDevice)
{
    Start(STAGED_PRODUCT, {1, 2, 0, 0});
    WritePackage(STAGED_PRODUCT, {Image(1, 10)});
    m_server.Serve(INTERMEDIATE_PATH, BuildPackage(0x3341, {Image(0x21, 30)}));
    Run(true);
    // An intermediate for the wrong model ends the run before any request reaches the device, and
    // the job is still marked done.
    EXPECT_TRUE(m_device->Received().empty());
    EXPECT_TRUE(m_job.m_done);
}
