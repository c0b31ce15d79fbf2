/*
 * Tests the camera-drive update worker against a simulated HID device and a simulated camera whose
 * card appears as a removable drive. Start sets the product, opens its HID handle, builds the
 * SimulatedCamera with the product's version file, final image name and reported version, and
 * writes a package holding two headset images, the camera image spec and one more two-byte image.
 * Run then calls the worker's thread procedure directly on the fixture's context. The checks read
 * back what the device received, the card present, release and state call counts, the files left
 * on the card, and the job's per-language messages. A table of failure rows drives one
 * parameterized test.
 */
#include "flashing/WorkerCameraDrive.h"
#include "device/HidTransport.h"
#include "flashing/FlashingFamily.h"
#include "flashing/HidImageTransfer.h"
#include "tests/flashing/WorkerFixture.h"
#include "tests/support/SimulatedCamera.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"

#include <filesystem>
#include <memory>

namespace
{
// Status byte that makes the simulated device refuse a request when a command handler returns it.
constexpr BYTE STATUS_REFUSED = 2;
// Card command codes, used both to count the camera's calls and to inject refusals through
// RefuseFrom.
constexpr BYTE CARD_PRESENT = 32;
constexpr BYTE CARD_RELEASE = 33;
constexpr BYTE CARD_STATE = 34;

// Command handler with the signature OnCommand expects; it ignores the request and answer and
// refuses every time.
BYTE Refuse(SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
{
    return STATUS_REFUSED;
}

// Per-product data Start needs: the HID product id, the version file the worker looks for on the
// card, and the temporary and final image names that the tests check on the card afterwards.
struct CameraProduct
{
    WORD productId;
    const char* versionFile;
    const char* temporaryName;
    const char* finalName;
};

// The three products reach different worker paths: every failure row uses ZANTO_EVO, ZANTO ends
// waiting for the button, and ZANTO_PRO presents the card a third time.
const CameraProduct ZANTO_EVO = {0x5570, "MISC/version.conf", "__zanto_evo_firmware__.bin",
                                 "AmbaSysFW_ZANTOEVO.bin"};
const CameraProduct ZANTO = {0x5510, "ZANTO.VER", "__zanto_firmware__.bin", "FWCARCAM.bin"};
const CameraProduct ZANTO_PRO = {0x5580, "zantopro.bin", "__zanto_pro_firmware__.bin", "SD_ZANTOPRO.bin"};

class WorkerCameraDriveTest : public WorkerFixture
{
public:
    // A drive-group product whose camera runs 1.2; the package brings camera version 1.3.
    void Start(const CameraProduct& product, const std::string& cameraVersion = "1.2\r\n")
    {
        m_product = product;
        SetProduct(product.productId);
        // The pointer must be set before the SimulatedCamera is built, because the camera is bound
        // to this device.
        m_device = &AddDevice(product.productId);
        // The worker starts from the handle in m_connected, so Run begins with the device already
        // open.
        m_connected.m_hidHandle = OpenHidDevice(product.productId);
        m_camera = std::make_unique<SimulatedCamera>(*m_device, product.versionFile, product.finalName,
                                                     cameraVersion);
        // This is the version the camera reports after installing an image; it matches the camera
        // spec's {1, 3, 0, 0, 0}, and a row that sets "1.2" here makes the post-install check
        // fail.
        m_camera->SetInstallVersion("1.3.0\r\n");
        // For drive-group products only the two headset images reach the device, and the trailing
        // {9, 9} image does not; compare the 0x6400 test, where it is sent.
        WritePackage(product.productId,
                     {{0, 4, m_headsetImage}, {2, 5, m_secondImage}, m_cameraSpec, {0, 6, {9, 9}}});
    }
    // The thread procedure runs synchronously, so every check after Run sees the final state.
    void Run() { CameraDriveUpdateThreadProc(&m_context); }
    std::vector<BYTE> ReceivedImageBytes() const
    {
        std::vector<BYTE> bytes;
        for (const std::vector<BYTE>& block : m_device->ReceivedCommands(HID_CMD_DATA))
        {
            // Each data request carries a big-endian payload length in bytes 2 and 3 and the
            // payload from byte 4; for example 0x01 and 0x2C give 300 bytes.
            size_t length = static_cast<size_t>(block[2]) << 8 | block[3];
            bytes.insert(bytes.end(), block.begin() + 4,
                         block.begin() + 4 + static_cast<std::ptrdiff_t>(length));
        }
        return bytes;
    }
    // Expected HID stream: the 1500-byte first image followed by the 300-byte second one.
    std::vector<BYTE> HeadsetImages() const
    {
        std::vector<BYTE> bytes = m_headsetImage;
        bytes.insert(bytes.end(), m_secondImage.begin(), m_secondImage.end());
        return bytes;
    }
    bool CardHolds(const char* name) const { return m_camera->Card().Exists(name); }

    CameraProduct m_product{};
    SimulatedHidDevice* m_device = nullptr;
    std::unique_ptr<SimulatedCamera> m_camera;
    std::vector<BYTE> m_headsetImage = PatternBytes(1500, 1);
    std::vector<BYTE> m_secondImage = PatternBytes(300, 2);
    // The camera image version {1, 3, 0, 0, 0} is newer than a camera at "1.2" and equal to one at
    // "1.3", which decides whether the card gets a file.
    PackageImageSpec m_cameraSpec{7, 0, PatternBytes(5000, 3), {1, 3, 0, 0, 0}};
};

TEST_F(WorkerCameraDriveTest, IsTheWorkerOfItsFamily)
{
    // GetWorkerThreadProc must map the family to exactly this procedure.
    EXPECT_EQ(GetWorkerThreadProc(FAMILY_CAMERA_DRIVE), &CameraDriveUpdateThreadProc);
}

TEST_F(WorkerCameraDriveTest, AnOlderCameraGetsItsImageThroughTheCardThenTheHeadsetImagesGoOverHid)
{
    Start(ZANTO_EVO);
    Run();
    ExpectSuccess();
    // False here, whereas the ZANTO product ends with the press-and-hold notice up.
    EXPECT_FALSE(m_job.m_waitingForButton);
    ASSERT_EQ(m_camera->Installed().size(), 1u);
    EXPECT_EQ(m_camera->Installed()[0], std::string(m_cameraSpec.data.begin(), m_cameraSpec.data.end()));
    // Only entries 0 and 1 go over HID; the card is given back at the end with nothing of ours on it.
    EXPECT_EQ(ReceivedImageBytes(), HeadsetImages());
    EXPECT_EQ(m_device->ReceivedCommands(HID_CMD_ACTIVATE).size(), 1u);
    EXPECT_FALSE(m_camera->Presented());
    EXPECT_FALSE(CardHolds(ZANTO_EVO.temporaryName));
    EXPECT_FALSE(CardHolds(ZANTO_EVO.finalName));
    // The card is presented and given back twice; the failure rows show the second present and the
    // last give-back as steps with tags of their own.
    EXPECT_EQ(m_camera->Calls(CARD_PRESENT), 2);
    EXPECT_EQ(m_camera->Calls(CARD_RELEASE), 2);
}

TEST_F(WorkerCameraDriveTest, ACurrentCameraGetsNoFileAndALeftoverTemporaryImageGoes)
{
    // "1.3" equals the package's camera version, so nothing is installed, but the leftover
    // temporary file is still removed, in a single present and release cycle.
    Start(ZANTO_EVO, "1.3");
    m_camera->Card().WriteFile(ZANTO_EVO.temporaryName, "leftover");
    Run();
    ExpectSuccess();
    EXPECT_TRUE(m_camera->Installed().empty());
    EXPECT_FALSE(CardHolds(ZANTO_EVO.temporaryName));
    EXPECT_EQ(m_camera->Calls(CARD_PRESENT), 1);
    EXPECT_EQ(m_camera->Calls(CARD_RELEASE), 1);
    EXPECT_EQ(ReceivedImageBytes(), HeadsetImages());
}

TEST_F(WorkerCameraDriveTest, ASilentCameraCountsAsAnsweringAtTheSixthStateQuery)
{
    Start(ZANTO_EVO, "1.3");
    // Every state query is refused from the first call on.
    m_camera->RefuseFrom(CARD_STATE, 1);
    Run();
    ExpectSuccess();
    // Six silent queries in the first poll and six in the up-to-date poll, which then gives the card back.
    EXPECT_EQ(m_camera->Calls(CARD_STATE), 12);
    EXPECT_EQ(m_camera->Calls(CARD_RELEASE), 1);
}

TEST_F(WorkerCameraDriveTest, TheFirstRemovableDriveWithTheVersionFileIsTheCamerasOthersAreLeftAlone)
{
    Start(ZANTO);
    TempFolder before; // listed first, but without the version file
    TempFolder after;  // listed after the card, with a version file of its own
    after.WriteFile(ZANTO.versionFile, "1.2");
    m_camera->AddOtherDrive(before.Path());
    // A second extra drive is registered at the card's own path with "~" appended.
    m_camera->AddOtherDrive(CString(m_camera->Card().Path() + "~"));
    Run();
    ExpectSuccess();
    // A ready-poll product ends with the press-and-hold notice up.
    EXPECT_TRUE(m_job.m_waitingForButton);
    EXPECT_EQ(m_camera->Installed().size(), 1u);
    // The drive without the version file receives no final image.
    EXPECT_FALSE(before.Exists(ZANTO.finalName));
}

TEST_F(WorkerCameraDriveTest, TheExtraCardCycleProductPresentsAndGivesBackOnceMore)
{
    Start(ZANTO_PRO);
    // This camera drops the card again while it installs the image, until asked once more.
    m_device->AfterCommand(CARD_PRESENT,
                           [this]
                           {
                               // The hook runs after each present, and the count of 2 picks out
                               // the second one, so the worker has to present a third time.
                               if (m_camera->Calls(CARD_PRESENT) == 2)
                                   m_camera->SetPresented(false);
                           });
    Run();
    ExpectSuccess();
    EXPECT_EQ(m_camera->Installed().size(), 1u);
    EXPECT_EQ(m_camera->Calls(CARD_PRESENT), 3);
    EXPECT_EQ(m_camera->Calls(CARD_RELEASE), 3);
}

TEST_F(WorkerCameraDriveTest, AProductOutsideTheDriveGroupNeverLooksAtADriveAndSendsEveryImage)
{
    // The product is set up by hand, with no SimulatedCamera and no camera image in the package.
    SetProduct(0x6400);
    m_device = &AddDevice(0x6400);
    m_connected.m_hidHandle = OpenHidDevice(0x6400);
    WritePackage(0x6400, {{0, 4, m_headsetImage}, {2, 5, m_secondImage}, {0, 6, {9, 9}}});
    Run();
    ExpectSuccess();
    EXPECT_TRUE(m_device->ReceivedCommands(CARD_PRESENT).empty());
    std::vector<BYTE> all = HeadsetImages();
    all.insert(all.end(), {9, 9});
    // All three images, including the trailing {9, 9}, arrive in order.
    EXPECT_EQ(ReceivedImageBytes(), all);
}

// One failure case: arrange applies the fault after Start, detail gives the reason text for a
// language, tag and tryAgain shape the message tail, and failed is the expected m_failed.
struct CameraFailureRow
{
    const char* name;
    std::function<void(WorkerCameraDriveTest&)> arrange;
    CString (*detail)(int language);
    const char* tag; // nullptr: no tag and no "Try again"
    bool tryAgain;
    int failed;
    bool finalImageLeft; // the final image is still on the card afterwards
};

// clang-format off
const CameraFailureRow g_failureRows[] = {
    {"package without a camera image", [](WorkerCameraDriveTest& t) { t.WritePackage(ZANTO_EVO.productId, {{0, 4, t.m_headsetImage}, {2, 5, t.m_secondImage}}); },
     GetTextFirmwareCorrupted, "", false, 1, false},
    {"first present refused", [](WorkerCameraDriveTest& t) { t.m_camera->RefuseFrom(CARD_PRESENT, 1); },
     GetTextCannotGetStatus, "[1][0]", true, 1, false},
    {"no drive carries the version file", [](WorkerCameraDriveTest& t) { std::filesystem::remove(t.m_camera->Card().File(ZANTO_EVO.versionFile).str()); },
     GetTextCheckYourSdCard, "", false, 1, false},
    {"a file of the final name is already on the card", [](WorkerCameraDriveTest& t) { t.m_camera->Card().WriteFile(ZANTO_EVO.finalName, "old"); },
     GetTextCameraFirmwareUpdateFailed, "[2][1]", true, 1, false},
    {"the temporary image cannot be created", [](WorkerCameraDriveTest& t) { std::filesystem::create_directory(t.m_camera->Card().File(ZANTO_EVO.temporaryName).str()); },
     GetTextCameraFirmwareUpdateFailed, "[2][2]", true, 1, false},
    {"the camera keeps its old version", [](WorkerCameraDriveTest& t) { t.m_camera->SetInstallVersion("1.2"); },
     GetTextCameraFirmwareUpdateFailed, "[2][2]", true, 1, false},
    {"the card is not taken back after writing", [](WorkerCameraDriveTest& t) { t.m_camera->RefuseFrom(CARD_RELEASE, 1); },
     GetTextCannotGetStatus, "[0][0]", true, 1, false},
    {"a card that took no image keeps its file of the final name", [](WorkerCameraDriveTest& t) {
         // The temporary name is a directory, so no image can be written there; an old final-name
         // file is also present and the give-back is refused, and the expected tag is that of the
         // refused give-back.
         std::filesystem::create_directory(t.m_camera->Card().File(ZANTO_EVO.temporaryName).str());
         t.m_camera->Card().WriteFile(ZANTO_EVO.finalName, "old");
         t.m_camera->RefuseFrom(CARD_RELEASE, 1); },
     GetTextCannotGetStatus, "[0][0]", true, 1, true},
    {"the card is not presented again", [](WorkerCameraDriveTest& t) { t.m_camera->RefuseFrom(CARD_PRESENT, 2); },
     GetTextCannotGetStatus, "[3][3]", true, 1, false},
    {"the last give-back refused", [](WorkerCameraDriveTest& t) { t.m_camera->RefuseFrom(CARD_RELEASE, 2); },
     GetTextCannotGetStatus, "[3][4]", true, 1, false},
    {"image start refused", [](WorkerCameraDriveTest& t) { t.m_device->OnCommand(HID_CMD_START, Refuse); },
     GetTextCannotGetStatus, " [e]", false, 0, false},
    {"image block answer refused", [](WorkerCameraDriveTest& t) { t.m_device->OnCommand(HID_CMD_DATA, Refuse); },
     GetTextCannotGetStatus, " [h] ", false, 0, false},
    {"image end refused", [](WorkerCameraDriveTest& t) { t.m_device->OnCommand(HID_CMD_END, Refuse); },
     GetTextCannotGetStatus, " [v]", false, 0, false},
    {"activation refused", [](WorkerCameraDriveTest& t) { t.m_device->OnCommand(HID_CMD_ACTIVATE, Refuse); },
     GetTextCannotGetStatus, " [r]", false, 1, false},
};
// clang-format on

class WorkerCameraDriveFailureTest : public WorkerCameraDriveTest,
                                     public ::testing::WithParamInterface<CameraFailureRow>
{
};

// Each row starts ZANTO_EVO, applies its fault, runs the worker and compares the final message in
// every UI language.
TEST_P(WorkerCameraDriveFailureTest, EndsWithItsTextAndTag)
{
    const CameraFailureRow& row = GetParam();
    SCOPED_TRACE(row.name);
    Start(ZANTO_EVO);
    row.arrange(*this);
    Run();
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(language);
        CString expected = JoinFailureAndReason(GetTextPageFailed(m_context.page, 0, language),
                                                row.detail(language), language);
        // With tryAgain, the tag follows a space and "Try again" is joined on as a sentence;
        // otherwise the tag is appended as is, and the HID-step tags carry their own leading
        // space.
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
    // The failure must end the job exactly once, and no timer may be armed.
    EXPECT_EQ(m_failureEnds, 1);
    EXPECT_EQ(m_timerArms, 0);
    EXPECT_EQ(CardHolds(ZANTO_EVO.finalName), row.finalImageLeft);
    // A temporary name may remain only as the directory that some rows plant; a leftover temporary
    // file fails the test.
    EXPECT_FALSE(CardHolds(ZANTO_EVO.temporaryName) &&
                 !std::filesystem::is_directory(m_camera->Card().File(ZANTO_EVO.temporaryName).str()));
}

// Each element of g_failureRows becomes one test instance.
INSTANTIATE_TEST_SUITE_P(Rows, WorkerCameraDriveFailureTest, ::testing::ValuesIn(g_failureRows));
} // namespace
