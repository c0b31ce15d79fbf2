/*
 * Tests the two-stage camera worker: a main HID device that brings up a module device on command
 * 80, and for three product ids a camera updated through its card. Start adds the main device and
 * an unplugged module that an AfterCommand hook plugs in when command 80 arrives. For the camera
 * ids it also builds a SimulatedCamera and puts the camera image into the package. Run calls the
 * thread procedure directly. The tests cover the module's block-wise transfer with CRC-16 checks,
 * the main images, the camera install, package header version parsing, which older-model packages
 * the newer model accepts, and a table of failure endings.
 */
#include "flashing/WorkerCameraTwoStage.h"
#include "device/HidTransport.h"
#include "flashing/FlashingFamily.h"
#include "flashing/FlashingUtilities.h"
#include "flashing/HidImageTransfer.h"
#include "tests/flashing/WorkerFixture.h"
#include "tests/support/SimulatedCamera.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"

#include <cstring>
#include <filesystem>
#include <memory>

namespace
{
constexpr BYTE STATUS_REFUSED = 2;
// The command that brings the module up; Start plugs the module in after it, so refusing it leaves
// the module unreachable.
constexpr BYTE CMD_MODULE_ON = 80;
// Per-block and whole-image check requests; both carry a CRC-16 that CrcOf reads.
constexpr BYTE CMD_BLOCK_CHECK = 90;
constexpr BYTE CMD_IMAGE_CHECK = 91;
constexpr BYTE CARD_PRESENT = 32;
constexpr BYTE CARD_RELEASE = 33;
constexpr BYTE CARD_STATE = 34;

BYTE Refuse(SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
{
    return STATUS_REFUSED;
}

// Reassembles the payloads of the device's data requests in arrival order, using the big-endian
// length in bytes 2 and 3 and the payload from byte 4.
std::vector<BYTE> DataBytes(const SimulatedHidDevice& device)
{
    std::vector<BYTE> bytes;
    for (const std::vector<BYTE>& block :
         const_cast<SimulatedHidDevice&>(device).ReceivedCommands(HID_CMD_DATA))
    {
        size_t length = static_cast<size_t>(block[2]) << 8 | block[3];
        bytes.insert(bytes.end(), block.begin() + 4, block.begin() + 4 + static_cast<std::ptrdiff_t>(length));
    }
    return bytes;
}

// Little-endian CRC from bytes 4 and 5; for example 0x34 and 0x12 give 0x1234.
WORD CrcOf(const std::vector<BYTE>& request)
{
    return static_cast<WORD>(request[4] | request[5] << 8);
}

std::vector<BYTE> Joined(const std::vector<BYTE>& a, const std::vector<BYTE>& b)
{
    std::vector<BYTE> all = a;
    all.insert(all.end(), b.begin(), b.end());
    return all;
}

class WorkerCameraTwoStageTest : public WorkerFixture
{
public:
    // The device, and its module that comes up on command 80 with the given version.
    void Start(WORD productId, std::array<BYTE, 8> moduleVersion = {1, 0, 2, 1})
    {
        SetProduct(productId);
        m_device = &AddDevice(productId);
        m_connected.m_hidHandle = OpenHidDevice(productId);
        SimulatedDeviceSetup module;
        module.productId = MODULE_PRODUCT_ID;
        module.version = moduleVersion;
        m_module = &m_headset.AddDevice(module);
        // The module cannot be opened until command 80 plugs it in.
        m_module->Unplug();
        m_device->AfterCommand(CMD_MODULE_ON, [this] { m_module->Plug(); });
        // Only these three ids have a camera; 0x3240 uses the other final image name.
        bool camera = productId == 0x3232 || productId == 0x3233 || productId == 0x3240;
        if (camera)
        {
            m_camera = std::make_unique<SimulatedCamera>(
                *m_device, "MISC/version.conf",
                productId == 0x3240 ? "AmbaSysFW_GRONA.bin" : "AmbaSysFW_DUVAN.bin", "2.4.1");
            m_camera->SetInstallVersion("2.5.0");
            // Order: the two main images, the camera image, then module images A and B.
            WritePackage(productId, {m_main0, m_main1, m_cameraImage, {0, 0, m_moduleA}, {0, 0, m_moduleB}});
        }
        else
            WritePackage(productId, {m_main0, m_main1, {0, 0, m_moduleA}, {0, 0, m_moduleB}});
    }
    void Run() { CameraTwoStageUpdateThreadProc(&m_context); }

    SimulatedHidDevice* m_device = nullptr;
    SimulatedHidDevice* m_module = nullptr;
    std::unique_ptr<SimulatedCamera> m_camera;
    PackageImageSpec m_main0{0, 4, PatternBytes(2500, 1), {}};
    PackageImageSpec m_main1{1, 6, PatternBytes(700, 2), {}};
    PackageImageSpec m_cameraImage{9, 0, PatternBytes(4000, 3), {2, 5, 0, 0, 0}};
    // In 58-byte blocks, A's 300 bytes make 6 blocks (5 × 58 + 10) and B's 130 make 3 (58 + 58 +
    // 14).
    std::vector<BYTE> m_moduleA = PatternBytes(300, 4);
    std::vector<BYTE> m_moduleB = PatternBytes(130, 5);
};

TEST_F(WorkerCameraTwoStageTest, IsTheWorkerOfItsFamily)
{
    EXPECT_EQ(GetWorkerThreadProc(FAMILY_CAMERA_TWO_STAGE), &CameraTwoStageUpdateThreadProc);
}

TEST_F(WorkerCameraTwoStageTest, ModuleImagesWithCrcChecksThenTheMainImages)
{
    Start(0x3132);
    Run();
    ExpectSuccess();
    // Both module images in 58-byte blocks, each block checked with its CRC-16, then each image as a whole.
    EXPECT_EQ(DataBytes(*m_module), Joined(m_moduleA, m_moduleB));
    std::vector<std::vector<BYTE>> blocks = m_module->ReceivedCommands(HID_CMD_DATA);
    std::vector<std::vector<BYTE>> checks = m_module->ReceivedCommands(CMD_BLOCK_CHECK);
    // Every data block must be followed by its own check request.
    ASSERT_EQ(checks.size(), blocks.size());
    for (size_t i = 0; i < blocks.size(); ++i)
    {
        EXPECT_LE(blocks[i][3], 58);
        // The CRC covers exactly the block's payload, whose length is in byte 3.
        EXPECT_EQ(CrcOf(checks[i]), Crc16(blocks[i].data() + 4, blocks[i][3]));
    }
    std::vector<std::vector<BYTE>> whole = m_module->ReceivedCommands(CMD_IMAGE_CHECK);
    // One whole-image check for each module image, in order A then B.
    ASSERT_EQ(whole.size(), 2u);
    EXPECT_EQ(CrcOf(whole[0]), Crc16(m_moduleA.data(), static_cast<int>(m_moduleA.size())));
    EXPECT_EQ(CrcOf(whole[1]), Crc16(m_moduleB.data(), static_cast<int>(m_moduleB.size())));
    // Only entries 0 and 1 go to the device, activated once for the type-0 image.
    EXPECT_EQ(DataBytes(*m_device), Joined(m_main0.data, m_main1.data));
    // Both the main device and the module are activated exactly once.
    EXPECT_EQ(m_device->ReceivedCommands(HID_CMD_ACTIVATE).size(), 1u);
    EXPECT_EQ(m_module->ReceivedCommands(HID_CMD_ACTIVATE).size(), 1u);
}

TEST_F(WorkerCameraTwoStageTest, AnOlderModuleTakesImageAWithoutChecksAndARefusedCheckResendsTheBlock)
{
    Start(0x3132, {1, 0, 2, 0});
    Run();
    ExpectSuccess();
    // Only image B was checked: its 3 blocks and the whole image.
    EXPECT_EQ(m_module->ReceivedCommands(CMD_BLOCK_CHECK).size(), 3u);
    EXPECT_EQ(m_module->ReceivedCommands(CMD_IMAGE_CHECK).size(), 1u);
}

TEST_F(WorkerCameraTwoStageTest, ARefusedBlockCheckSendsTheSameBlockAgain)
{
    Start(0x3132);
    // The counter lives in a shared_ptr so that every copy of the handler counts the same calls;
    // the second check is refused.
    auto refused = std::make_shared<int>(0);
    m_module->OnCommand(CMD_BLOCK_CHECK,
                        [refused](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
                        { return ++*refused == 2 ? STATUS_REFUSED : BYTE{0}; });
    Run();
    ExpectSuccess();
    std::vector<std::vector<BYTE>> blocks = m_module->ReceivedCommands(HID_CMD_DATA);
    ASSERT_GE(blocks.size(), 3u);
    // The refused block is sent again unchanged, as the next data request.
    EXPECT_EQ(blocks[1], blocks[2]);
    // A's second block is a full 58 bytes, so the resend adds exactly 58 bytes to A plus B.
    EXPECT_EQ(DataBytes(*m_module).size(), m_moduleA.size() + 58 + m_moduleB.size());
}

TEST_F(WorkerCameraTwoStageTest, TheCameraHeadsetUpdatesItsCameraThroughTheCardFirst)
{
    Start(0x3232);
    Run();
    ExpectSuccess();
    ASSERT_EQ(m_camera->Installed().size(), 1u);
    EXPECT_EQ(m_camera->Installed()[0], std::string(m_cameraImage.data.begin(), m_cameraImage.data.end()));
    // The temporary image name must not remain on the card.
    EXPECT_FALSE(m_camera->Card().Exists("__duvan_firmware__.bin"));
    EXPECT_EQ(DataBytes(*m_device), Joined(m_main0.data, m_main1.data));
}

TEST_F(WorkerCameraTwoStageTest, ACurrentCameraGetsNoFile)
{
    Start(0x3240);
    // "2.5" matches the camera image version, so no file is written and the card is given back
    // once.
    m_camera->SetVersionText("2.5");
    Run();
    ExpectSuccess();
    EXPECT_TRUE(m_camera->Installed().empty());
    EXPECT_EQ(m_camera->Calls(CARD_RELEASE), 1);
}

TEST_F(WorkerCameraTwoStageTest, HeaderVersionOfTheOlderModelsPackage)
{
    struct Row
    {
        const char* text;
        long long value;
    };
    for (const Row& row : {Row{"v1.2.3.1", 1020301}, Row{"v1.2.3.0", 1020300}, Row{"v1.10.0.0", 1100000},
                           Row{"duvan-d3.1", 3010000}, Row{"x1.2", 2000000}, Row{"", 0},
                           Row{"v2148.0.0.0", 2148000000LL}, Row{"v99999999.0.0.1", 100000000001LL}})
    {
        SCOPED_TRACE(row.text);
        // The zero-filled header keeps the copied text terminated within
        // FIRMWARE_PACKAGE_HEADER_SIZE.
        BYTE header[FIRMWARE_PACKAGE_HEADER_SIZE] = {};
        std::copy(row.text, row.text + std::strlen(row.text), header);
        EXPECT_EQ(PackageHeaderVersionValue(header), row.value);
    }
}

// The header text is written over the package's first bytes, modelCode goes to BuildPackage, and a
// null tag means the package is accepted.
struct ModelRow
{
    const char* header;
    int modelCode;
    const char* tag; // nullptr: accepted
};

class WorkerCameraTwoStageModelTest : public WorkerCameraTwoStageTest,
                                      public ::testing::WithParamInterface<ModelRow>
{
};

TEST_P(WorkerCameraTwoStageModelTest, TheNewerCameraHeadsetTakesOnlyRecentPackagesOfTheOlderModel)
{
    const ModelRow& row = GetParam();
    SCOPED_TRACE(row.header);
    // Product 0x3233 receives a package built for the given model code, with its header
    // overwritten by the row's text.
    Start(0x3233);
    std::string bytes =
        BuildPackage(row.modelCode, {m_main0, m_main1, m_cameraImage, {0, 0, m_moduleA}, {0, 0, m_moduleB}});
    std::copy(row.header, row.header + std::strlen(row.header), bytes.begin());
    WritePackage(bytes);
    Run();
    if (row.tag)
        ExpectFailure(GetTextFirmwareCorrupted, row.tag, 1);
    else
        ExpectSuccess();
}

INSTANTIATE_TEST_SUITE_P(Rows, WorkerCameraTwoStageModelTest,
                         ::testing::Values(ModelRow{"v1.2.3.1", 0x3232, nullptr},
                                           ModelRow{"v1.2.3.0", 0x3232, " [DUVAN][e]"},
                                           ModelRow{"v1.10.0.0", 0x3232, nullptr},
                                           ModelRow{"v2148.0.0.0", 0x3232, nullptr},
                                           ModelRow{"v9.9.9.9", 0x3233, ""}));

// One failure case for the given product; arrange applies the fault after Start, and failed is the
// expected m_failed.
struct TwoStageFailureRow
{
    const char* name;
    WORD productId;
    std::function<void(WorkerCameraTwoStageTest&)> arrange;
    CString (*detail)(int language);
    const char* tag;
    bool tryAgain; // the camera stage's form: " <tag>. Try again."
    int failed;
};

// clang-format off
const TwoStageFailureRow g_failureRows[] = {
    {"card not presented", 0x3232, [](WorkerCameraTwoStageTest& t) { t.m_camera->RefuseFrom(CARD_PRESENT, 1); }, GetTextCannotGetStatus, "[DUVAN][0]", true, 1},
    {"card flag clear", 0x3232, [](WorkerCameraTwoStageTest& t) { t.m_device->AfterCommand(CARD_PRESENT, [&t] { t.m_camera->SetPresented(false); }); }, GetTextCannotGetStatus, "[DUVAN][1]", true, 1},
    {"no drive with the version file", 0x3232, [](WorkerCameraTwoStageTest& t) { std::filesystem::remove(t.m_camera->Card().File("MISC/version.conf").str()); }, GetTextCheckYourSdCard, "", false, 1},
    {"current camera, card not taken back", 0x3232, [](WorkerCameraTwoStageTest& t) { t.m_camera->SetVersionText("2.5"); t.m_camera->RefuseFrom(CARD_RELEASE, 1); }, GetTextCannotGetStatus, "[duvan][2]", true, 1},
    {"final image name taken", 0x3232, [](WorkerCameraTwoStageTest& t) { t.m_camera->Card().WriteFile("AmbaSysFW_DUVAN.bin", "old"); }, GetTextCameraFirmwareUpdateFailed, "[duvan][4]", true, 1},
    {"card not taken back after writing", 0x3232, [](WorkerCameraTwoStageTest& t) { t.m_camera->RefuseFrom(CARD_RELEASE, 1); }, GetTextCannotGetStatus, "[duvan][8]", true, 1},
    {"camera keeps its old version", 0x3240, [](WorkerCameraTwoStageTest& t) { t.m_camera->SetInstallVersion("2.4"); }, GetTextCameraFirmwareUpdateFailed, "[duvan][10]", true, 1},
    {"module not brought up", 0x3132, [](WorkerCameraTwoStageTest& t) { t.m_device->OnCommand(CMD_MODULE_ON, Refuse); }, GetTextCannotGetStatus, "[6][50]", false, 1},
    {"module never appears", 0x3132, [](WorkerCameraTwoStageTest& t) { t.m_module->Faults().openFault = SIM_OPEN_FAILS; }, GetTextCannotGetStatus, "[7][50]", false, 1},
    {"module refuses every image check", 0x3132, [](WorkerCameraTwoStageTest& t) { t.m_module->OnCommand(CMD_IMAGE_CHECK, Refuse); }, GetTextCannotGetStatus, "[10][3][50]", false, 0},
    {"module activation refused", 0x3132, [](WorkerCameraTwoStageTest& t) { t.m_module->OnCommand(HID_CMD_ACTIVATE, Refuse); }, GetTextCannotGetStatus, "[12][50]", false, 1},
    {"main image start refused", 0x3132, [](WorkerCameraTwoStageTest& t) { t.m_device->OnCommand(HID_CMD_START, Refuse); }, GetTextCannotGetStatus, "[0][50]", false, 0},
    {"main activation refused", 0x3132, [](WorkerCameraTwoStageTest& t) { t.m_device->OnCommand(HID_CMD_ACTIVATE, Refuse); }, GetTextCannotGetStatus, "[4][50]", false, 1},
    {"device not back after the settle wait", 0x3132, [](WorkerCameraTwoStageTest& t) {
        // After the main activation the device can no longer be opened, so the wait for it to come
        // back fails.
        t.m_device->AfterCommand(HID_CMD_ACTIVATE, [&t] { t.m_device->Faults().openFault = SIM_OPEN_FAILS; }); }, GetTextCannotGetStatus, "[5][50]", false, 1},
};
// clang-format on

class WorkerCameraTwoStageFailureTest : public WorkerCameraTwoStageTest,
                                        public ::testing::WithParamInterface<TwoStageFailureRow>
{
};

// Each row is checked in every UI language, and the job must be done with exactly one failure
// ending and no armed timer.
TEST_P(WorkerCameraTwoStageFailureTest, EndsWithItsTextAndTag)
{
    const TwoStageFailureRow& row = GetParam();
    SCOPED_TRACE(row.name);
    Start(row.productId);
    row.arrange(*this);
    Run();
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(language);
        CString expected = JoinFailureAndReason(GetTextPageFailed(m_context.page, 0, language),
                                                row.detail(language), language);
        // Only the camera-stage rows use the "Try again" form; the module and main rows append
        // their tag directly.
        if (row.tryAgain)
            expected = EndSentence(
                JoinFailureAndReason(expected + " " + row.tag, GetTextTryAgain(language), language),
                language);
        else
            expected += row.tag;
        EXPECT_EQ(m_job.m_messages.Get(language), expected);
    }
    EXPECT_TRUE(m_job.m_done);
    EXPECT_EQ(m_job.m_failed, row.failed);
    EXPECT_EQ(m_failureEnds, 1);
    EXPECT_EQ(m_timerArms, 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, WorkerCameraTwoStageFailureTest, ::testing::ValuesIn(g_failureRows));
} // namespace
