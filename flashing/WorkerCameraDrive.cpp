/*
 * Runs one update of a camera drive product on the worker thread. CameraDriveRun::Run reads and
 * checks the package through WorkerPreamble; for a drive-group product it then runs the card
 * stage, which presents the card, polls its state through the CardPoll rows, scans for the version
 * file, writes the camera image, hands the card back and forth and confirms the new version.
 * SendImages then sends package images over HID on the device's two handles, two products get
 * their voice-prompt language, Activate activates the images (after the ready poll for listed
 * products), the settle wait runs and FinishWorker ends the run. Each failing step reports and
 * returns, so no later step runs after a failure.
 */
#include "flashing/WorkerCameraDrive.h"

#include "device/VoicePromptLanguageWriter.h"
#include "flashing/CameraDrive.h"
#include "flashing/FirmwarePackage.h"
#include "flashing/FlashingUtilities.h"
#include "flashing/HidImageTransfer.h"
#include "flashing/UpdateJob.h"
#include "flashing/WorkerContext.h"
#include "flashing/WorkerFrame.h"
#include "flashing/WorkerJobAccess.h"
#include "model/FirmwareVersion.h"
#include "platform/core/Clock.h"
#include "text/TextFunctions.h"

#include <algorithm>
#include <iterator>

namespace
{
// Package index of the camera image: the drive group needs at least three images, and only entries
// 0 and 1 go over HID.
constexpr int CAMERA_IMAGE_ENTRY = 2;
constexpr DWORD FIRST_SCAN_WAIT_MS = 10000;
constexpr DWORD SCAN_PAUSE_MS = 1000;
constexpr DWORD UP_TO_DATE_PAUSE_MS = 10000;
constexpr DWORD INSTALL_WAIT_MS = 15000;
constexpr DWORD EXTRA_CYCLE_PAUSE_MS = 10000;
constexpr DWORD VERSION_READ_PAUSE_MS = 2000;
constexpr DWORD PLAIN_ACTIVATE_PAUSE_MS = 500;

struct DriveProduct
{
    int productId;
    CameraFileNames names;
};

// clang-format off
const DriveProduct g_driveGroup[] = {
    {0x5510, {"ZANTO.VER", "__zanto_firmware__.bin", "FWCARCAM.bin"}},
    {0x5580, {"zantopro.bin", "__zanto_pro_firmware__.bin", "SD_ZANTOPRO.bin"}},
    {0x5570, {"MISC/version.conf", "__zanto_evo_firmware__.bin", "AmbaSysFW_ZANTOEVO.bin"}},
    {0x5576, {"MISC/version.conf", "__fendrico_firmware__.bin", "AmbaSysFW_FENDRICO.bin"}},
    {0x3060, {"MISC/version.conf", "__joska_pro_firmware__.bin", "AmbaSysFW_JoskaPro.bin"}},
};

// Activated after the ready poll (command 13); every other product of the
// family is activated at once.
const int g_readyPollIds[] = {
    0x3030, 0x3032, 0x3040, 0x3300, 0x5320, 0x5330, 0x5510, 0x5520, 0x5522, 0x5524,
    0x5526, 0x5530, 0x5532, 0x5536, 0x5550, 0x5560, 0x5562, 0x5580, 0x5610, 0x5611,
    0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5910, 0x5920, 0x6210,
};
// clang-format on

// The camera's names on its card for a drive-group product; nullptr for the others.
const CameraFileNames* GetCameraDriveFileNames(int productId)
{
    // Linear search of five rows; a product not in the group gets nullptr and skips the card
    // stage.
    for (const DriveProduct& row : g_driveGroup)
    {
        if (row.productId == productId)
            return &row.names;
    }
    return nullptr;
}

// The voice-prompt language is set after the images.
BOOL SetsVoicePrompt(int productId)
{
    return productId == 0x3310 || productId == 0x3330;
}
// One more give-back and present cycle before the confirmation.
constexpr int EXTRA_CARD_CYCLE_ID = 0x5580;

BOOL UsesReadyPoll(int productId)
{
    // Membership test over the ready-poll list; a product absent from it is activated without
    // waiting.
    return std::find(std::begin(g_readyPollIds), std::end(g_readyPollIds), productId) !=
           std::end(g_readyPollIds);
}

// One wait for the card flag: after waitBefore, up to tries state queries.
// An answer with the awaited flag ends it (after the follow-up command, when
// there is one); the other flag waits answerPause, silence silencePause,
// except that with silenceEnds silence at the sixth try ends the wait as the
// awaited answer would.
struct CardPoll
{
    DWORD waitBefore;
    int tries;
    BOOL awaitPresented;
    CameraCardCommand followUp; // CARD_CMD_STATE: none
    DWORD followUpPause;
    DWORD answerPause;
    DWORD silencePause;
    BOOL silenceEnds;
    const char* followUpSilentAfterAnswer;
    const char* followUpSilentAfterSilence;
    const char* exhausted; // nullptr: the caller decides
    BOOL deletesImage;     // the image on the card goes at this poll's failures
};

// Attempt index 5, the sixth try, is the only one at which silence can end a poll.
constexpr int SILENCE_ENDING_TRY = 5;

// clang-format off
//                          wait   N   awaited follow-up         pause  W1    W2   silence after answer after silence exhausted deletes
const CardPoll POLL_P1 = {1000,  30, TRUE,  CARD_CMD_STATE,   0,    1000, 500,  TRUE,  nullptr,   nullptr,  "[4][1]", FALSE};
const CardPoll POLL_P2 = {0,     30, TRUE,  CARD_CMD_RELEASE, 0,    1000, 500,  TRUE,  "[3][2]",  "[3][2]", "[4][2]", FALSE};
const CardPoll POLL_P3 = {2000,  30, TRUE,  CARD_CMD_RELEASE, 0,    1000, 500,  TRUE,  "[0][0]",  "[3][2]", "[4][2]", TRUE};
const CardPoll POLL_P4 = {2000,  30, FALSE, CARD_CMD_PRESENT, 0,    1000, 500,  TRUE,  "[3][3]",  "[1][1]", "[4][3]", TRUE};
// P5 and P6 run only for the extra-cycle product: they wait 30 s and 10 s first, P5 tries up to
// 100 times, and silence never ends either of them; P6 also pauses 5 s before its follow-up.
const CardPoll POLL_P5 = {30000, 100, FALSE, CARD_CMD_RELEASE, 0,   1000, 1000, FALSE, "[5][0]",  "[5][0]", "[5][1]", TRUE};
const CardPoll POLL_P6 = {10000, 30, FALSE, CARD_CMD_PRESENT, 5000, 1000, 1000, FALSE, "[5][2]",  "[5][2]", "[5][3]", TRUE};
const CardPoll POLL_P7 = {3000,  30, TRUE,  CARD_CMD_RELEASE, 0,    1000, 500,  TRUE,  "[3][4]",  "[3][2]", nullptr,  FALSE};
const CardPoll POLL_P8 = {1000,  30, FALSE, CARD_CMD_STATE,   0,    1000, 500,  TRUE,  nullptr,   nullptr,  "[4][5]", FALSE};
// clang-format on

enum PollOutcome
{
    POLL_ENDED,
    POLL_FAILED,    // reported
    POLL_EXHAUSTED, // all tries passed; reported unless the poll has no exhaustion text
};

class CameraDriveRun
{
public:
    // m_first and m_second are references to the device's handle members, so the run and the
    // device share the same two handle variables.
    CameraDriveRun()
        : m_context(RunContext()), m_first(m_context.device->m_hidHandle),
          m_second(m_context.device->m_hidHandle2)
    {
    }
    void Run();

private:
    // Always FALSE, so a caller can report and return in one statement.
    BOOL FailCamera(const WorkerDetailText& detail, const char* tag)
    {
        ReportCameraFailure(detail, tag);
        EndWorkerFailed();
        return FALSE;
    }
    BOOL IsPackageVersion(int major, int minor) const
    {
        // Equal only when the card's major and minor match bytes 0 and 1 of the camera image's
        // version.
        return CompareVersion(major, minor, static_cast<int>(m_cameraImage.version[0]),
                              static_cast<int>(m_cameraImage.version[1])) == 0;
    }

    PollOutcome Poll(const CardPoll& poll);
    PollOutcome FollowUp(const CardPoll& poll, const char* silentTag);
    BOOL RunCameraStage();
    BOOL FirstScan(BOOL& upToDate);
    BOOL WriteImage();
    BOOL AwaitNewVersion(BOOL& released);
    BOOL SendImages();
    BOOL Activate();

    const WorkerContext& m_context;
    HANDLE& m_first;
    HANDLE& m_second;
    FirmwarePackage m_package;
    const CameraFileNames* m_names = nullptr;
    FirmwarePackageImage m_cameraImage;
    CString m_imageRoot; // the drive that was given the image
    BOOL m_firstInterfaceUsed = FALSE;
};

PollOutcome CameraDriveRun::FollowUp(const CardPoll& poll, const char* silentTag)
{
    // A poll without a follow-up command ends as soon as the awaited answer or the ending silence
    // comes.
    if (poll.followUp == CARD_CMD_STATE)
        return POLL_ENDED;
    Sleep(poll.followUpPause);
    if (SendCardCommand(m_first, poll.followUp))
        return POLL_ENDED;
    // The image is deleted only when a drive took it (m_imageRoot set); the report carries the
    // silent tag chosen by the caller.
    if (poll.deletesImage && !m_imageRoot.IsEmpty())
        DeleteCameraFile(m_imageRoot, m_names->finalName);
    FailCamera(GetTextCannotGetStatus, silentTag);
    return POLL_FAILED;
}

PollOutcome CameraDriveRun::Poll(const CardPoll& poll)
{
    Sleep(poll.waitBefore);
    for (int attempt = 0; attempt < poll.tries; ++attempt)
    {
        BYTE flag = 0;
        if (SendCardCommand(m_first, CARD_CMD_STATE, &flag))
        {
            // Any nonzero flag counts as presented: with awaitPresented TRUE, flag 1 ends the
            // poll, while flag 0 waits answerPause and tries again.
            if ((flag != 0) == (poll.awaitPresented != FALSE))
                return FollowUp(poll, poll.followUpSilentAfterAnswer);
            Sleep(poll.answerPause);
            continue;
        }
        // Silence at any other attempt, or at attempt 5 when silenceEnds is FALSE, only waits
        // silencePause.
        if (poll.silenceEnds && attempt == SILENCE_ENDING_TRY)
            return FollowUp(poll, poll.followUpSilentAfterSilence);
        Sleep(poll.silencePause);
    }
    // A poll without exhaustion text (P7) leaves the outcome to its caller and deletes nothing.
    if (!poll.exhausted)
        return POLL_EXHAUSTED;
    if (poll.deletesImage && !m_imageRoot.IsEmpty())
        DeleteCameraFile(m_imageRoot, m_names->finalName);
    FailCamera(GetTextCannotGetStatus, poll.exhausted);
    return POLL_FAILED;
}

BOOL CameraDriveRun::FirstScan(BOOL& upToDate)
{
    // Up to 70 passes one second apart; a temporary file left on the card by an earlier run is
    // deleted first.
    for (int pass = 0; pass < CAMERA_DRIVE_FIRST_SCAN_PASSES; ++pass)
    {
        CString root = FindCameraDrive(m_names->versionFile);
        if (!root.IsEmpty())
        {
            DeleteCameraFile(root, m_names->temporaryName);
            int major = 0;
            int minor = 0;
            // A version file that cannot be read counts as not up to date, so the image is
            // written.
            upToDate = ReadCameraVersionFile(root, m_names->versionFile, major, minor) &&
                       IsPackageVersion(major, minor);
            return TRUE;
        }
        Sleep(SCAN_PAUSE_MS);
    }
    return FailCamera(GetTextCheckYourSdCard, nullptr);
}

// No drive, or a temporary file that cannot be created, is not reported here:
// the confirmation then finds the old version or no card.
BOOL CameraDriveRun::WriteImage()
{
    CString root = FindCameraDrive(m_names->versionFile);
    if (root.IsEmpty())
        return TRUE;
    CameraImageWrite written = WriteCameraImage(root, *m_names, m_package.GetImageData(m_cameraImage),
                                                m_cameraImage.length, m_cameraImage.digest);
    // A drive that could not take the image keeps whatever file of the final name it holds.
    if (written != CAMERA_WRITE_NOT_CREATED)
        m_imageRoot = root;
    // NOT_CREATED goes on as success, leaving the confirmation to find the old version.
    switch (written)
    {
    case CAMERA_WRITE_DONE:
    case CAMERA_WRITE_NOT_CREATED:
        return TRUE;
    case CAMERA_WRITE_SHORT:
        return FailCamera(GetTextCannotGetStatus, "[2][0]");
    case CAMERA_WRITE_RENAME:
        return FailCamera(GetTextCameraFirmwareUpdateFailed, "[2][1]");
    case CAMERA_WRITE_OPEN:
        return FailCamera(GetTextCannotGetStatus, "[2][9]");
    case CAMERA_WRITE_DIGEST:
        return FailCamera(GetTextCannotGetStatus, "[2][10]");
    case CAMERA_WRITE_SIZE:
        return FailCamera(GetTextCannotGetStatus, "[2][4]");
    }
    // Reached only by a value outside the listed cases, which is treated as success.
    return TRUE;
}

// The card with the package's version, then given back (poll P7).
BOOL CameraDriveRun::AwaitNewVersion(BOOL& released)
{
    // Up to 200 passes; a drive whose version file cannot be read yet, or no drive, only pauses
    // one second and scans again.
    for (int pass = 0; pass < CAMERA_DRIVE_CONFIRM_PASSES; ++pass)
    {
        CString root = FindCameraDrive(m_names->versionFile);
        int major = 0;
        int minor = 0;
        if (!root.IsEmpty())
        {
            // Each found drive gets a 2 s pause before its version file is read.
            Sleep(VERSION_READ_PAUSE_MS);
            if (ReadCameraVersionFile(root, m_names->versionFile, major, minor))
            {
                if (!IsPackageVersion(major, minor))
                    return FailCamera(GetTextCameraFirmwareUpdateFailed, "[2][2]");
                PollOutcome outcome = Poll(POLL_P7);
                // released is TRUE only when P7 saw the card given back; an exhausted P7 returns
                // TRUE with released FALSE, which RunCameraStage reports as "[4][4]".
                released = outcome == POLL_ENDED;
                return outcome != POLL_FAILED;
            }
        }
        Sleep(SCAN_PAUSE_MS);
    }
    return FailCamera(GetTextCameraFirmwareUpdateFailed, "[2][3]");
}

BOOL CameraDriveRun::RunCameraStage()
{
    if (!SendCardCommand(m_first, CARD_CMD_PRESENT))
        return FailCamera(GetTextCannotGetStatus, "[1][0]");
    if (Poll(POLL_P1) != POLL_ENDED)
        return FALSE;
    // A fixed 10 s before the first scan once the card is presented.
    Sleep(FIRST_SCAN_WAIT_MS);
    BOOL upToDate = FALSE;
    if (!FirstScan(upToDate))
        return FALSE;
    Sleep(SCAN_PAUSE_MS);
    if (upToDate)
    {
        // A card already at the package's version is only given back (P2) and gets no image.
        if (Poll(POLL_P2) != POLL_ENDED)
            return FALSE;
        Sleep(UP_TO_DATE_PAUSE_MS);
        return TRUE;
    }
    // Evaluated left to right, so P3 and P4 run only after the image write succeeded.
    if (!WriteImage() || Poll(POLL_P3) != POLL_ENDED || Poll(POLL_P4) != POLL_ENDED)
        return FALSE;
    Sleep(INSTALL_WAIT_MS);
    // Only this product gets the extra give-back and present cycle (P5, P6) before the
    // confirmation.
    if (m_context.device->m_productId == EXTRA_CARD_CYCLE_ID)
    {
        if (Poll(POLL_P5) != POLL_ENDED || Poll(POLL_P6) != POLL_ENDED)
            return FALSE;
        Sleep(EXTRA_CYCLE_PAUSE_MS);
    }
    BOOL released = FALSE;
    if (!AwaitNewVersion(released))
        return FALSE;
    if (!released)
        return FailCamera(GetTextCannotGetStatus, "[4][4]");
    return Poll(POLL_P8) == POLL_ENDED;
}

BOOL CameraDriveRun::SendImages()
{
    int count = m_package.GetImageCount();
    // A drive-group package of five images still sends only entries 0 and 1 here.
    if (m_names)
        count = std::min(count, CAMERA_IMAGE_ENTRY);
    for (int index = 0; index < count; ++index)
    {
        FirmwarePackageImage image;
        m_package.GetImage(index, PACKAGE_TABLE_B, image);
        // The call takes m_firstInterfaceUsed, which Activate reads afterwards to decide whether
        // images are activated on the first handle.
        switch (SendImageOverCommands(m_first, m_second, m_package, image, m_firstInterfaceUsed))
        {
        case HID_STEP_DONE:
            break;
        case HID_STEP_START:
            return FailWorker(GetTextCannotGetStatus, " [e]");
        case HID_STEP_BLOCK_WRITE:
            return FailWorker(GetTextCannotGetStatus, " [w]");
        case HID_STEP_BLOCK_ANSWER:
            return FailWorker(GetTextCannotGetStatus, " [h] ");
        case HID_STEP_END:
        case HID_STEP_ACTIVATE:
        case HID_STEP_READY_POLL:
            return FailWorker(GetTextCannotGetStatus, " [v]");
        }
    }
    return TRUE;
}

BOOL CameraDriveRun::Activate()
{
    // A product without the ready poll is activated only when the first interface was used, then
    // waits 500 ms in either case.
    if (!UsesReadyPoll(m_context.device->m_productId))
    {
        if (m_firstInterfaceUsed && ActivateImages(m_first) != HID_STEP_DONE)
            return FailWorker(GetTextCannotGetStatus, " [r]", 0, TRUE);
        Sleep(PLAIN_ACTIVATE_PAUSE_MS);
        return TRUE;
    }
    // Set before the ready poll so the page can show its button notice while the device waits;
    // cleared after activation only when the first interface was used.
    WorkerJob()->m_waitingForButton = TRUE;
    if (AwaitDeviceReady(m_first) != HID_STEP_DONE)
        return FailWorker(GetTextCannotGetStatus, GetHidTransferStepTag(HID_STEP_READY_POLL), 0, TRUE);
    if (m_firstInterfaceUsed)
    {
        if (ActivateImages(m_first) != HID_STEP_DONE)
            return FailWorker(GetTextCannotGetStatus, "", 0, TRUE);
        WorkerJob()->m_waitingForButton = FALSE;
    }
    return TRUE;
}

void CameraDriveRun::Run()
{
    m_names = GetCameraDriveFileNames(m_context.device->m_productId);
    PackageRules rules;
    // The drive group's camera image is entry 2.
    rules.minimumImages = m_names ? CAMERA_IMAGE_ENTRY + 1 : 0;
    if (!WorkerPreamble(m_package, rules))
        return;
    if (m_names)
    {
        m_package.GetImage(CAMERA_IMAGE_ENTRY, PACKAGE_TABLE_B, m_cameraImage);
        if (!RunCameraStage())
            return;
    }
    if (!SendImages())
        return;
    if (SetsVoicePrompt(m_context.device->m_productId))
        SetVoicePromptLanguage(m_first, VoicePromptLanguageFromNameExtended(m_context.firmwareLanguage));
    // The card is released and the headset's images activated: a safe point
    // before the settle.
    if (!Activate() || !SettlesAtSafePoint(CAMERA_DRIVE_SETTLE_MS))
        return;
    BOOL readyPoll = UsesReadyPoll(m_context.device->m_productId);
    // After the settle the flag is set again to whether the ready poll was used, and FinishWorker
    // receives the same value.
    WorkerJob()->m_waitingForButton = readyPoll;
    FinishWorker(readyPoll);
}
} // namespace

UINT CameraDriveUpdateThreadProc(LPVOID)
{
    // The run and its package live on the worker thread's stack for the whole update.
    CameraDriveRun run;
    run.Run();
    return 0;
}
