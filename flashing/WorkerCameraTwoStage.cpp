/*
 * Runs one product family's firmware update on a worker thread. TwoStageRun reads and checks the
 * package, then, depending on the product, sends two start commands or runs the camera stage. It
 * then flashes two images to a module that the device brings up as a separate HID device, sends
 * the main images to the device itself, and finally waits, reopens the device and sets its
 * voice-prompt language. Most steps report their own failure before returning FALSE, so Run simply
 * stops at the first FALSE. The run owns the module and reopened handles, and its destructor
 * closes whichever are still open.
 */
#include "flashing/WorkerCameraTwoStage.h"

#include "device/HidTransport.h"
#include "device/VoicePromptLanguageWriter.h"
#include "flashing/CameraDriveStage.h"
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
#include <cctype>
#include <cstring>

namespace
{
// Only the header's first 15 bytes are read as text. PackageHeaderVersionValue copies them into a
// zeroed 16-byte buffer, so the text always ends in a zero.
constexpr int HEADER_TEXT_BYTES = 15;
constexpr long long MINIMUM_HEADER_VERSION = 1020301;
// Keeps a long run of digits from overflowing; any such number is far above the minimum.
constexpr long long HEADER_COMPONENT_MAX = 100000;
// Used both for opening the module and for reopening the device after the settle wait.
constexpr int OPEN_ATTEMPTS = 100;
// Package entry 2 of table B. MinimumImages requires five entries for camera products, so this
// entry is always there when it is read.
constexpr int CAMERA_ENTRY = 2;

constexpr DWORD MODULE_OPEN_PAUSE_MS = 3000;
constexpr DWORD MODULE_ACTIVATE_PAUSE_MS = 1000;
// The first module handle is closed before this pause, and the module is brought up again
// afterwards for image B.
constexpr DWORD BETWEEN_MODULE_IMAGES_MS = 10000;
constexpr DWORD TYPE1_IMAGE_PAUSE_MS = 10000;

// Each value is sent as the command byte (byte 1) of a MakeRequest request.
enum TwoStageCommand : BYTE
{
    CMD_MODULE_ON = 80,      // the device brings up the module
    CMD_MODULE_DONE_A = 82,  // after module image A
    CMD_MODULE_START_B = 83, // before module image B
    CMD_BLOCK_CHECK = 90,    // CRC-16 of the block just sent
    CMD_IMAGE_CHECK = 91,    // CRC-16 of the whole image
    CMD_MODULE_FINISH = 71,  // after module image B
    CMD_IMAGE_APPLIED = 128, // after a main image of type 1 (0x3148, 0x3154)
};

// Products that get PreStep's two start commands, that send every package entry as a main image,
// and whose type-1 main images are followed by command 128.
BOOL HasPreStep(int productId)
{
    return productId == 0x3148 || productId == 0x3154;
}

BOOL HasCameraStage(int productId)
{
    return productId == 0x3232 || productId == 0x3233 || productId == 0x3240;
}

// Entries the family reads whatever the count says: the module images, and the camera image.
int MinimumImages(int productId)
{
    // The module images sit at ModuleImageEntry and the entry after it, so the count needed is
    // that entry plus two: 3 + 2 = 5 for a camera product, 2 + 2 = 4 otherwise.
    return HasCameraStage(productId) ? 5 : 4;
}

// The first module image's entry; the second follows it.
int ModuleImageEntry(int productId)
{
    return HasCameraStage(productId) ? 3 : 2;
}

// Byte 0 is always 1, byte 1 the command, byte 2 the parameter; all other bytes stay zero unless
// the caller fills them.
HidCommandRequest MakeRequest(BYTE command, BYTE parameter = 0)
{
    HidCommandRequest request{};
    request[0] = 1;
    request[1] = command;
    request[2] = parameter;
    return request;
}

// When the caller wants no answer, a local response takes it; the result is HidExchange's success
// flag.
BOOL Exchange(HANDLE& handle, const HidCommandRequest& request, HidCommandResponse* answer = nullptr)
{
    HidCommandResponse local{};
    return HidExchange(handle, request, answer ? *answer : local);
}

BOOL Exchange(HANDLE& handle, BYTE command, BYTE parameter = 0)
{
    return Exchange(handle, MakeRequest(command, parameter));
}

// In SendModuleBlock's layout, bytes 2 and 3 hold 0 and 2, a two-byte length. The CRC follows with
// its low byte first: 0x1234 gives 0x34, 0x12.
HidCommandRequest CrcRequest(BYTE command, WORD crc)
{
    HidCommandRequest request = MakeRequest(command, 0);
    request[3] = 2;
    request[4] = static_cast<BYTE>(crc);
    request[5] = static_cast<BYTE>(crc >> 8);
    return request;
}

// Tells the caller which half of the block failed, so it can pick the matching tag.
enum BlockResult
{
    BLOCK_SENT,
    BLOCK_WRITE_FAILED,
    BLOCK_STATUS_FAILED,
};

// The length goes big-endian into bytes 2 and 3 (58 gives 0x00, 0x3A), and the data starts at byte
// 4. Callers never pass more than MODULE_BLOCK_MAX bytes.
BlockResult SendModuleBlock(HANDLE& module, const BYTE* data, int length)
{
    HidCommandRequest request = MakeRequest(HID_CMD_DATA, static_cast<BYTE>(length >> 8));
    request[3] = static_cast<BYTE>(length);
    std::copy_n(data, length, request.begin() + 4);
    // The status is read only after the write succeeded.
    if (!HidWriteRequest(module, request))
        return BLOCK_WRITE_FAILED;
    return HidReadStatus(module) ? BLOCK_SENT : BLOCK_STATUS_FAILED;
}

enum ModeRule
{
    RULE_IMAGE_A, // a failed write or status ends the run; a refused check sends the block again
    RULE_IMAGE_B, // any failure inside a block ends the attempt
};

class TwoStageRun
{
public:
    // m_device binds to the device record's own handle member, so every device exchange acts on
    // that member, not on a copy.
    TwoStageRun() : m_context(RunContext()), m_device(m_context.device->m_hidHandle) {}
    ~TwoStageRun()
    {
        // CloseWorkerHandle nulls what it closes, so handles already closed in ModuleStage or
        // SettleAndEnd are not closed twice.
        CloseWorkerHandle(m_module);
        CloseWorkerHandle(m_reopened);
    }
    void Run();

private:
    // Always returns FALSE so callers can write "return Fail(...)". setFailed also marks the job
    // failed.
    BOOL Fail(const char* tag, BOOL setFailed)
    {
        return FailWorker(GetTextCannotGetStatus, tag, 0, setFailed);
    }
    BOOL FailCorrupted(const char* tag = "") { return FailWorker(GetTextFirmwareCorrupted, tag); }
    // Looks up the entry in table B and returns the pointer GetImageData gives for it, with the
    // image's length through the out parameter.
    const BYTE* ImageData(int entry, DWORD& length) const
    {
        FirmwarePackageImage image;
        m_package.GetImage(entry, PACKAGE_TABLE_B, image);
        length = image.length;
        return m_package.GetImageData(image);
    }

    BOOL Preamble();
    BOOL PreStep();
    BOOL ModuleStage();
    BOOL OpenModule(const char* tag);
    BOOL SendModuleImagePlain(const BYTE* data, DWORD length);
    // Tries the CRC transfer up to MODULE_CRC_ATTEMPTS times; -1 after a
    // reported failure, 0 when every attempt failed, 1 when accepted.
    int SendModuleImageWithCrc(const BYTE* data, DWORD length, ModeRule rule);
    int SendCrcAttempt(const BYTE* data, DWORD length, ModeRule rule, WORD& crc);
    BOOL MainImages();
    BOOL SendMainImage(const FirmwarePackageImage& image, BOOL& needsActivation);
    BOOL SettleAndEnd();

    const WorkerContext& m_context;
    HANDLE& m_device;
    // Opened twice in ModuleStage, once for each module image.
    HANDLE m_module = nullptr;
    HANDLE m_reopened = nullptr;
    // Filled by Preamble; every later step reads its images from it.
    FirmwarePackage m_package;
};

// Mirrors the frame's preamble but applies this family's model rule, and checks the stop request
// before the transfer starts.
BOOL TwoStageRun::Preamble()
{
    int productId = m_context.device->m_productId;
    const CString path = WorkerJob()->m_packagePath;
    if (!m_package.Read(path))
        return FailCorrupted();
    WorkerJob()->m_state = JOB_CHECKING_PACKAGE;
    int modelCode = m_package.GetModelCode();
    // Example: header "v1.2.3" gives 1,020,300, below 1,020,301, so the package is refused.
    if (modelCode == 0x3232 && productId == 0x3233)
    {
        if (PackageHeaderVersionValue(m_package.GetBytes().data()) < MINIMUM_HEADER_VERSION)
            return FailCorrupted(" [DUVAN][e]");
    }
    // A 0x3233 device takes only packages of the older model.
    else if (productId == 0x3233 || modelCode != productId)
        return FailCorrupted();
    // Besides the table-B digests, the package must hold every entry the family reads whatever its
    // image count says.
    if (!m_package.Verify(modelCode, PACKAGE_TABLE_B) || m_package.GetImageCount() < MinimumImages(productId))
        return FailCorrupted();
    WorkerJob()->m_state = JOB_PACKAGE_VERIFIED;
    ArchiveSettingsWithHandOff();
    // Last stop check before anything is sent; StopsAtSafePoint has already ended the job when it
    // returns TRUE.
    if (StopsAtSafePoint())
        return FALSE;
    // Clears the failure flag and the tick counters and reports the start to the page before the
    // state becomes flashing.
    StartTransfer();
    WorkerJob()->m_state = JOB_FLASHING;
    return TRUE;
}

// Each start command takes the target of entries 0 and 1 as its parameter, cut to one byte.
BOOL TwoStageRun::PreStep()
{
    FirmwarePackageImage image;
    m_package.GetImage(0, PACKAGE_TABLE_B, image);
    if (!Exchange(m_device, HID_CMD_START, static_cast<BYTE>(image.target)))
        return Fail("[0][50][0]", FALSE);
    m_package.GetImage(1, PACKAGE_TABLE_B, image);
    if (!Exchange(m_device, HID_CMD_START, static_cast<BYTE>(image.target)))
        return Fail("[0][50][1]", FALSE);
    return TRUE;
}

// Waits 3 s for the module to appear, then tries up to 100 opens. TRUE when a handle was found;
// otherwise Fail's FALSE through the ||.
BOOL TwoStageRun::OpenModule(const char* tag)
{
    Sleep(MODULE_OPEN_PAUSE_MS);
    m_module = OpenDeviceWithAttempts(MODULE_PRODUCT_ID, OPEN_ATTEMPTS);
    return m_module || Fail(tag, TRUE);
}

// Used for modules without the CRC checks. The image goes in blocks of up to 58 bytes, so 130
// bytes go as 58, 58 and 14.
BOOL TwoStageRun::SendModuleImagePlain(const BYTE* data, DWORD length)
{
    for (DWORD position = 0; position < length;)
    {
        int count = static_cast<int>(std::min<DWORD>(length - position, MODULE_BLOCK_MAX));
        switch (SendModuleBlock(m_module, data + position, count))
        {
        case BLOCK_SENT:
            break;
        case BLOCK_WRITE_FAILED:
            return Fail("[9][1][50]", FALSE);
        case BLOCK_STATUS_FAILED:
            return Fail("[10][1][50]", FALSE);
        }
        position += static_cast<DWORD>(count);
    }
    return TRUE;
}

// One pass over the image: -1 after a reported failure, 0 when the attempt
// ended early (image B's rule, or a block refused too often), 1 when every
// block was accepted.
int TwoStageRun::SendCrcAttempt(const BYTE* data, DWORD length, ModeRule rule, WORD& crc)
{
    // Each attempt starts a fresh running CRC. Only accepted blocks are added to it, so a resent
    // block counts once.
    crc = 0;
    int refusals = 0;
    for (DWORD position = 0; position < length;)
    {
        int count = static_cast<int>(std::min<DWORD>(length - position, MODULE_BLOCK_MAX));
        BlockResult sent = SendModuleBlock(m_module, data + position, count);
        if (sent != BLOCK_SENT)
        {
            // Under image B's rule a failed block ends the attempt silently.
            if (rule == RULE_IMAGE_B)
                return 0;
            // Under image A's rule a failed write or status is reported here, and the -1 ends the
            // run.
            Fail(sent == BLOCK_WRITE_FAILED ? "[9][2][50]" : "[10][2][50]", FALSE);
            return -1;
        }
        if (!Exchange(m_module, CrcRequest(CMD_BLOCK_CHECK, Crc16(data + position, count))))
        {
            // Image A resends the same block; with a limit of 20, the 21st refusal in a row ends
            // the attempt. The counter resets after each accepted block.
            if (rule == RULE_IMAGE_B || ++refusals > MODULE_BLOCK_RESEND_LIMIT)
                return 0;
            continue;
        }
        crc = Crc16Update(crc, data + position, count);
        position += static_cast<DWORD>(count);
        refusals = 0;
    }
    return 1;
}

int TwoStageRun::SendModuleImageWithCrc(const BYTE* data, DWORD length, ModeRule rule)
{
    // Up to 6 full passes. Image B asks for the whole-image check even after a pass that ended
    // early.
    for (int attempt = 0; attempt < MODULE_CRC_ATTEMPTS; ++attempt)
    {
        WORD crc = 0;
        int sent = SendCrcAttempt(data, length, rule, crc);
        if (sent < 0)
            return -1;
        // Image A checks the whole image only after every block got through.
        if ((sent > 0 || rule == RULE_IMAGE_B) && Exchange(m_module, CrcRequest(CMD_IMAGE_CHECK, crc)))
            return 1;
    }
    // Every pass failed. Image A's caller reports this; image B's caller does not.
    return 0;
}

BOOL TwoStageRun::ModuleStage()
{
    int entry = ModuleImageEntry(m_context.device->m_productId);
    // Command 80 goes to the device itself, which brings up the module under MODULE_PRODUCT_ID.
    if (!Exchange(m_device, CMD_MODULE_ON))
        return Fail("[6][50]", TRUE);
    if (!OpenModule("[7][50]"))
        return FALSE;
    HidCommandResponse answer{};
    // If the module does not answer the version query, it is treated as 1.0.0.0.
    FirmwareVersion version{1, 0, 0, 0};
    if (Exchange(m_module, MakeRequest(HID_CMD_VERSION), &answer))
        version = {answer[3], answer[4], answer[5], answer[6]};
    if (!Exchange(m_module, HID_CMD_START, 0))
        return Fail("[8][50]", FALSE);
    DWORD length = 0;
    const BYTE* data = ImageData(entry, length);
    // A result of zero or more against 1, 0, 2, 1 selects the per-block CRC transfer for image A.
    BOOL crcMode = CompareFirmwareVersions(version.m_major, version.m_minor, version.m_releaseType,
                                           version.m_number, 1, 0, 2, 1, FALSE) >= 0;
    if (crcMode)
    {
        int sent = SendModuleImageWithCrc(data, length, RULE_IMAGE_A);
        // SendCrcAttempt has already reported the failure.
        if (sent < 0)
            return FALSE;
        // All six passes failed without a reported error, so it is reported here.
        if (sent == 0)
            return Fail("[10][3][50]", FALSE);
    }
    else if (!SendModuleImagePlain(data, length))
        return FALSE;
    if (!Exchange(m_module, HID_CMD_END))
        return Fail("[11][50]", FALSE);
    Sleep(MODULE_ACTIVATE_PAUSE_MS);
    // The result of this command is ignored; the pauses on both sides give the device and module
    // time.
    Exchange(m_device, CMD_MODULE_DONE_A);
    Sleep(MODULE_ACTIVATE_PAUSE_MS);
    // A failed activation also marks the job failed.
    if (!Exchange(m_module, HID_CMD_ACTIVATE, 0))
        return Fail("[12][50]", TRUE);

    CloseWorkerHandle(m_module);
    Sleep(BETWEEN_MODULE_IMAGES_MS);
    Exchange(m_device, CMD_MODULE_START_B);
    if (!Exchange(m_device, CMD_MODULE_ON))
        return Fail("[13][50]", TRUE);
    if (!OpenModule("[14][50]"))
        return FALSE;
    // The start for image B uses parameter 1, and its result is ignored.
    Exchange(m_module, HID_CMD_START, 1);
    data = ImageData(entry + 1, length);
    // Image B that never gets through is not reported.
    SendModuleImageWithCrc(data, length, RULE_IMAGE_B);
    // Sent whether or not image B got through; ModuleStage returns TRUE past this point.
    Exchange(m_module, CMD_MODULE_FINISH);
    return TRUE;
}

// needsActivation is shared across all images by MainImages and is set by any type-0 image.
BOOL TwoStageRun::SendMainImage(const FirmwarePackageImage& image, BOOL& needsActivation)
{
    // Kept across resends so SendImageOverCommands sees what earlier tries recorded.
    BOOL firstInterfaceUsed = FALSE;
    for (int resend = 0;; ++resend)
    {
        if (image.type == 0)
            needsActivation = TRUE;
        switch (SendImageOverCommands(m_device, m_device, m_package, image, firstInterfaceUsed))
        {
        case HID_STEP_DONE:
            break;
        case HID_STEP_START:
            return Fail("[0][50]", FALSE);
        case HID_STEP_BLOCK_WRITE:
            return Fail("[1][50]", FALSE);
        case HID_STEP_BLOCK_ANSWER:
            return Fail("[2][50]", FALSE);
        case HID_STEP_END:
        case HID_STEP_ACTIVATE:
        case HID_STEP_READY_POLL:
            return Fail("[3][50]", FALSE);
        }
        // Only pre-step products check type-1 images with command 128; every other image is done
        // after one send.
        if (!HasPreStep(m_context.device->m_productId) || image.type != 1)
            return TRUE;
        Sleep(TYPE1_IMAGE_PAUSE_MS);
        HidCommandResponse answer{};
        // The image is sent again only when this exchange fails and answer byte 3 is non-zero.
        if (Exchange(m_device, MakeRequest(CMD_IMAGE_APPLIED), &answer) || answer[3] == 0)
            return TRUE;
        // The device keeps asking for the image again: end as a failed end step.
        if (resend >= MAIN_IMAGE_RESEND_LIMIT)
            return Fail("[3][50]", FALSE);
    }
}

// Products without the pre-step send at most entries 0 and 1. Pre-step products send every entry
// of the package, so a 4-image package sends four.
BOOL TwoStageRun::MainImages()
{
    int count = m_package.GetImageCount();
    if (!HasPreStep(m_context.device->m_productId))
        count = std::min(count, 2);
    BOOL needsActivation = FALSE;
    for (int entry = 0; entry < count; ++entry)
    {
        FirmwarePackageImage image;
        m_package.GetImage(entry, PACKAGE_TABLE_B, image);
        if (!SendMainImage(image, needsActivation))
            return FALSE;
    }
    // One activation after all images, and only if some image had type 0.
    if (needsActivation && !Exchange(m_device, HID_CMD_ACTIVATE, 0))
        return Fail("[4][50]", TRUE);
    return TRUE;
}

// Waits 65 s unless a stop comes, then looks for the device under the run's product id.
BOOL TwoStageRun::SettleAndEnd()
{
    // The images are in and activated: a safe point before the settle and
    // the look for the device back.
    if (WorkerWait(CAMERA_TWO_STAGE_SETTLE_MS))
        m_reopened = OpenDeviceUnlessStopped(m_context.device->m_productId, OPEN_ATTEMPTS);
    // A stop during the wait or the reopen ends the job as stopped, not as a missing device.
    if (!m_reopened && WorkerStopRequested())
    {
        CloseWorkerHandle(m_module);
        return EndWorkerAtStop();
    }
    if (!m_reopened)
        return Fail("[5][50]", TRUE);
    int productId = m_context.device->m_productId;
    const CString& language = m_context.firmwareLanguage;
    // The language writer and name mapping depend on the product; products not listed here get no
    // language set.
    if (HasPreStep(productId))
        SetVoicePromptLanguageV5(m_reopened, VoicePromptLanguageFromName(language));
    else if (productId == 0x3320)
        SetVoicePromptLanguage(m_reopened, VoicePromptLanguageFromNameExtended(language));
    else if (productId == 0x3132 || productId == 0x3134 || productId == 0x3156 || HasCameraStage(productId))
        SetVoicePromptLanguage(m_reopened, VoicePromptLanguageFromName(language));
    // Both handles are closed before FinishWorker reports the end to the page.
    CloseWorkerHandle(m_module);
    CloseWorkerHandle(m_reopened);
    FinishWorker(FALSE);
    return TRUE;
}

// Order: preamble, pre-step, camera stage, module stage, main images, settle. Each stage runs only
// if the previous one succeeded.
void TwoStageRun::Run()
{
    if (!Preamble())
        return;
    int productId = m_context.device->m_productId;
    if (HasPreStep(productId) && !PreStep())
        return;
    if (HasCameraStage(productId))
    {
        FirmwarePackageImage camera;
        m_package.GetImage(CAMERA_ENTRY, PACKAGE_TABLE_B, camera);
        // A failed camera stage ends the job here with EndWorkerFailed, which writes no failure
        // text.
        if (!RunCameraDriveStage(productId, m_package, camera, m_device))
        {
            EndWorkerFailed();
            return;
        }
    }
    // SettleAndEnd's result is not used; it has ended the job itself either way.
    if (ModuleStage() && MainImages())
        SettleAndEnd();
}
} // namespace

// Example: "v2.10.5d7" gives 2, 10, 5 and 7, so 2,000,000 + 100,000 + 500 + 7 = 2,100,507. Digits
// after any other character, such as "r5", are skipped.
long long PackageHeaderVersionValue(const BYTE* header)
{
    char text[HEADER_TEXT_BYTES + 1] = {};
    std::memcpy(text, header, HEADER_TEXT_BYTES);
    long long components[4] = {};
    int found = 0;
    // Starts at 1 because a number counts only when the character before it is 'v', '.' or 'd'.
    for (size_t i = 1; text[i] != '\0' && found < 4; ++i)
    {
        char before = text[i - 1];
        if (!std::isdigit(static_cast<unsigned char>(text[i])) ||
            (before != 'v' && before != '.' && before != 'd'))
            continue;
        long long value = 0;
        for (; std::isdigit(static_cast<unsigned char>(text[i])); ++i)
            value = std::min(value * 10 + (text[i] - '0'), HEADER_COMPONENT_MAX);
        components[found++] = value;
        // The inner loop stops on the first non-digit; stepping back lets the outer ++i land on
        // that character, so a '.' ending one number can begin the next.
        --i;
    }
    return components[0] * 1000000 + components[1] * 10000 + components[2] * 100 + components[3];
}

// The argument is not read: the run finds its context through RunContext. The run's destructor
// closes its handles when this returns, and the result is always 0.
UINT CameraTwoStageUpdateThreadProc(LPVOID)
{
    TwoStageRun run;
    run.Run();
    return 0;
}
