/*
 * Flashes a voice-prompt headset in two parts. First the headset brings up its module, which is
 * opened as its own device and takes its image, is activated, restarts and is opened again. Then
 * the headset takes the main images that precede the module's entry over its own handle and
 * activates them. After a stop check and a long settle, the headset is reopened and given its
 * languages. Each failure is a VoiceFailure whose tag and flag go to FailWorker, and VoiceHandles
 * closes the module and reopened handles when the run's block ends, before the end is reported.
 */
#include "flashing/WorkerVoicePrompt.h"

#include "device/HidTransport.h"
#include "device/VoicePromptLanguageWriter.h"
#include "flashing/FirmwarePackage.h"
#include "flashing/FlashingUtilities.h"
#include "flashing/HidImageTransfer.h"
#include "flashing/HidModuleImage.h"
#include "flashing/UpdateJob.h"
#include "flashing/WorkerContext.h"
#include "flashing/WorkerFrame.h"
#include "flashing/WorkerJobAccess.h"
#include "platform/core/Clock.h"
#include "text/TextFunctions.h"

#include <iterator>

namespace
{
constexpr BYTE CMD_MODULE_UP = 80;
constexpr BYTE CMD_MODULE_SENT = 82;
constexpr BYTE CMD_MODULE_CLOSED = 83;
constexpr BYTE CMD_LANGUAGE_CODE = 89;
// Only the last three characters of the name are searched for a separator, so the code found there
// is at most two characters long.
constexpr int LANGUAGE_SUFFIX_SPAN = 3;
// This model alone has the version gate, and it also accepts packages whose model code is the
// second value.
constexpr int GATED_PRODUCT = 0x3143;
constexpr int GATED_ALSO_TAKES = 0x3142;
// The model whose configuration-block language depends on the version its firmware reports.
constexpr int VERSION_CHECKED_PRODUCT = 0x3110;

// clang-format off
// Models with one main image; the module's image is their second entry.
const int g_singleMainImageProducts[] = {0x3500, 0x3540, 0x3550, 0x3560, 0x3570};
// Models that also take the manager's voice-prompt language in their configuration block.
const int g_configLanguageProducts[] = {0x3116, 0x3118, 0x3124, 0x3126, 0x3130, 0x3136, 0x3140, 0x3144, 0x3800};
// clang-format on

struct VoiceFailure
{
    // The tag passed to FailWorker, together with the flag that is its last argument.
    const char* tag;
    BOOL setFailed;
};

// clang-format off
const VoiceFailure MODULE_UP_REFUSED      = {"[6]", TRUE};
const VoiceFailure MODULE_NOT_FOUND       = {"[7]", TRUE};
const VoiceFailure MODULE_START           = {"[8]", FALSE};
const VoiceFailure MODULE_END             = {"[11]", FALSE};
const VoiceFailure MODULE_ACTIVATE        = {"[12]", TRUE};
// The second bring-up of the module has its own tags, so that a failure there can be told apart
// from one at the first bring-up.
const VoiceFailure MODULE_UP_AGAIN        = {"[13]", TRUE};
const VoiceFailure MODULE_NOT_FOUND_AGAIN = {"[14]", TRUE};
const VoiceFailure DEVICE_ACTIVATE        = {"[4]", TRUE};
const VoiceFailure DEVICE_NOT_BACK        = {"[5]", TRUE};
// clang-format on

VoiceFailure GetModuleImageFailure(ModuleImageStep step)
{
    // Write steps map to "[9]" and status steps to "[10]". The second bracket is 1 for plain mode,
    // 2 for CRC mode and 3 for the CRC check.
    switch (step)
    {
    case MODULE_STEP_DONE:
    case MODULE_STEP_PLAIN_WRITE:
        return {"[9][1]", FALSE};
    case MODULE_STEP_PLAIN_STATUS:
        return {"[10][1]", FALSE};
    case MODULE_STEP_CRC_WRITE:
        return {"[9][2]", FALSE};
    case MODULE_STEP_CRC_STATUS:
        return {"[10][2]", FALSE};
    case MODULE_STEP_CRC_CHECK:
        return {"[10][3]", FALSE};
    }
    return {"[9][1]", FALSE};
}

// Start, block and end steps map to tags "[0]" to "[3]" without the flag, while an activation step
// is the same failure as DEVICE_ACTIVATE.
VoiceFailure GetMainImageFailure(HidTransferStep step)
{
    switch (step)
    {
    case HID_STEP_DONE:
    case HID_STEP_START:
    case HID_STEP_READY_POLL:
        return {"[0]", FALSE};
    case HID_STEP_BLOCK_WRITE:
        return {"[1]", FALSE};
    case HID_STEP_BLOCK_ANSWER:
        return {"[2]", FALSE};
    case HID_STEP_END:
        return {"[3]", FALSE};
    case HID_STEP_ACTIVATE:
        return DEVICE_ACTIVATE;
    }
    return {"[0]", FALSE};
}

BOOL IsListed(const int* products, size_t count, int productId)
{
    for (size_t i = 0; i < count; ++i)
    {
        if (products[i] == productId)
            return TRUE;
    }
    return FALSE;
}

BOOL AcceptsModelCode(const FirmwarePackage& package, int productId)
{
    int modelCode = package.GetModelCode();
    // The package passes on an exact model match, or for the gated model on the one extra code.
    return modelCode == productId || (productId == GATED_PRODUCT && modelCode == GATED_ALSO_TAKES);
}

// A 0x3143 headset needs a first image of version 1.2 or newer.
BOOL PassesVersionGate(const FirmwarePackage& package)
{
    if (RunContext().device->m_productId != GATED_PRODUCT)
        return TRUE;
    FirmwarePackageImage first;
    if (package.GetImageCount() < 1 || !package.GetImage(0, PACKAGE_TABLE_B, first))
        return FALSE;
    // Versions 1.2 and 2.0 pass and 1.1 fails. A package whose first entry cannot be read fails
    // too.
    return first.version[0] > 1 || (first.version[0] == 1 && first.version[1] >= 2);
}

BOOL Exchange(HANDLE& handle, BYTE command, BYTE parameter, HidCommandResponse& answer)
{
    // Byte 0 is always 1, followed by the command and its parameter. The rest of the request stays
    // zero.
    HidCommandRequest request{};
    request[0] = 1;
    request[1] = command;
    request[2] = parameter;
    return HidExchange(handle, request, answer);
}

BOOL Exchange(HANDLE& handle, BYTE command, BYTE parameter = 0)
{
    // Only the exchange's success counts, and the answer is dropped.
    HidCommandResponse answer{};
    return Exchange(handle, command, parameter, answer);
}

// The handles a run opens, closed at either end.
struct VoiceHandles
{
    HANDLE module = nullptr;
    HANDLE reopened = nullptr;

    ~VoiceHandles()
    {
        CloseWorkerHandle(module);
        CloseWorkerHandle(reopened);
    }
};

// Lets each failure path be written as one return.
BOOL Fail(const VoiceFailure& what, VoiceFailure& failure)
{
    failure = what;
    return FALSE;
}

// Command 80, the pause, and the module opened.
BOOL BringUpModule(HANDLE& device, HANDLE& module, const VoiceFailure& refused, const VoiceFailure& notFound,
                   VoiceFailure& failure)
{
    // Asks the headset for its module, waits, then searches for the module under MODULE_PRODUCT_ID
    // for up to VOICE_OPEN_ATTEMPTS tries.
    if (!Exchange(device, CMD_MODULE_UP))
        return Fail(refused, failure);
    Sleep(VOICE_MODULE_OPEN_PAUSE_MS);
    module = OpenDeviceWithAttempts(MODULE_PRODUCT_ID, VOICE_OPEN_ATTEMPTS);
    return module ? TRUE : Fail(notFound, failure);
}

// The module image: start, blocks, end, activation, the module's restart.
BOOL FlashModule(HANDLE& device, HANDLE& module, const FirmwarePackage& package, VoiceFailure& failure)
{
    if (!BringUpModule(device, module, MODULE_UP_REFUSED, MODULE_NOT_FOUND, failure))
        return FALSE;
    // The CRC mode is asked of the module before the start command.
    BOOL crcMode = ModuleTakesCrcChecks(module);
    if (!Exchange(module, HID_CMD_START))
        return Fail(MODULE_START, failure);
    FirmwarePackageImage image;
    package.GetImage(GetVoicePromptModuleImage(RunContext().device->m_productId), PACKAGE_TABLE_B, image);
    ModuleImageStep sent = SendModuleImage(module, package.GetImageData(image), image.length, crcMode);
    if (sent != MODULE_STEP_DONE)
        return Fail(GetModuleImageFailure(sent), failure);
    if (!Exchange(module, HID_CMD_END))
        return Fail(MODULE_END, failure);
    Sleep(VOICE_ACTIVATE_PAUSE_MS);
    // The headset's answers to commands 82 and 83 are ignored.
    Exchange(device, CMD_MODULE_SENT);
    Sleep(VOICE_ACTIVATE_PAUSE_MS);
    if (!Exchange(module, HID_CMD_ACTIVATE))
        return Fail(MODULE_ACTIVATE, failure);
    // The module is closed before its restart. The reopened module handle then stays in
    // handles.module until VoiceHandles closes it.
    CloseWorkerHandle(module);
    Sleep(VOICE_MODULE_RESTART_MS);
    Exchange(device, CMD_MODULE_CLOSED);
    return BringUpModule(device, module, MODULE_UP_AGAIN, MODULE_NOT_FOUND_AGAIN, failure);
}

// The main images before the module's, then the activation when one of type 0 went.
BOOL FlashMainImages(HANDLE& device, const FirmwarePackage& package, VoiceFailure& failure)
{
    // Entries below the module's index are the main images. That is entry 0 only for
    // single-main-image models, and entries 0 and 1 otherwise; entries after the module's are not
    // sent.
    int end = GetVoicePromptModuleImage(RunContext().device->m_productId);
    BOOL typeZeroSent = FALSE;
    for (int index = 0; index < package.GetImageCount() && index < end; ++index)
    {
        FirmwarePackageImage image;
        package.GetImage(index, PACKAGE_TABLE_B, image);
        // The headset's handle is given for both interfaces, so every main image goes to the
        // headset. typeZeroSent is set by the call.
        HidTransferStep step = SendImageOverCommands(device, device, package, image, typeZeroSent);
        if (step != HID_STEP_DONE)
            return Fail(GetMainImageFailure(step), failure);
    }
    if (typeZeroSent && ActivateImages(device) != HID_STEP_DONE)
        return Fail(DEVICE_ACTIVATE, failure);
    return TRUE;
}

// The language code of the file name, then the manager's language where the model takes it.
void SetLanguages(HANDLE& reopened)
{
    const WorkerContext& context = RunContext();
    // The code comes from the package file's name. If command 89 with the remapped index fails, it
    // is sent once more with 0.
    CString code = ReadPackageNameLanguageCode(WorkerJob()->m_packagePath);
    int language = RemapVoicePromptLanguageIndex(VoicePromptLanguageFromCode(code));
    if (!Exchange(reopened, CMD_LANGUAGE_CODE, static_cast<BYTE>(language)))
        Exchange(reopened, CMD_LANGUAGE_CODE, 0);
    BOOL takesConfigLanguage =
        IsListed(g_configLanguageProducts, std::size(g_configLanguageProducts), context.device->m_productId);
    if (context.device->m_productId == VERSION_CHECKED_PRODUCT)
    {
        // Firmware 2.1 and newer of this model keep the language in the block.
        HidCommandResponse answer{};
        // A failed version exchange leaves the configuration-block language off.
        takesConfigLanguage =
            Exchange(reopened, HID_CMD_VERSION, 0, answer) && answer[3] >= 2 && answer[4] >= 1;
    }
    if (takesConfigLanguage)
        SetVoicePromptLanguage(reopened, VoicePromptLanguageFromName(context.firmwareLanguage));
}

BOOL FlashHeadset(VoiceHandles& handles, const FirmwarePackage& package, VoiceFailure& failure)
{
    HANDLE& device = RunContext().device->m_hidHandle;
    // The main images are sent only after the whole module part has succeeded.
    return FlashModule(device, handles.module, package, failure) && FlashMainImages(device, package, failure);
}

// The settle, the headset opened again and its languages set.
BOOL SettleAndSetLanguages(VoiceHandles& handles, VoiceFailure& failure)
{
    const WorkerContext& context = RunContext();
    // When the wait does not complete, reopened stays empty. The thread routine then sees the stop
    // request and ends at the stop rather than with "[5]".
    if (WorkerWait(VOICE_SETTLE_MS))
        handles.reopened = OpenDeviceUnlessStopped(context.device->m_productId, VOICE_OPEN_ATTEMPTS);
    if (!handles.reopened)
        return Fail(DEVICE_NOT_BACK, failure);
    SetLanguages(handles.reopened);
    return TRUE;
}
} // namespace

int GetVoicePromptModuleImage(int productId)
{
    // Listed models return 1; every other product id returns 2.
    return IsListed(g_singleMainImageProducts, std::size(g_singleMainImageProducts), productId) ? 1 : 2;
}

CString ReadPackageNameLanguageCode(const CString& path)
{
    // Paths may carry either separator.
    int slash = path.ReverseFind('/');
    int backslash = path.ReverseFind('\\');
    CString name = path.Mid((slash > backslash ? slash : backslash) + 1);
    name.TrimRight(".img");
    CString tail = name.Right(LANGUAGE_SUFFIX_SPAN);
    // For example, "x-v3.1-fr.img" gives the name "x-v3.1-fr" and the tail "-fr", so the result is
    // "fr". "x-v3.1.img" has the tail "3.1" and gives an empty code. A '-' is looked for before a
    // '_'.
    if (tail.Find('-') >= 0)
        return name.Mid(name.ReverseFind('-') + 1);
    if (tail.Find('_') >= 0)
        return name.Mid(name.ReverseFind('_') + 1);
    return CString();
}

UINT HidVoicePromptUpdateThreadProc(LPVOID)
{
    PackageRules rules;
    rules.acceptsModelCode = AcceptsModelCode;
    // The module's image must be there.
    rules.minimumImages = GetVoicePromptModuleImage(RunContext().device->m_productId) + 1;
    FirmwarePackage package;
    if (!WorkerPreamble(package, rules))
        return 0;
    if (!PassesVersionGate(package))
    {
        // A package that fails the version gate is reported as corrupted, with the flag set.
        FailWorker(GetTextFirmwareCorrupted, "", 0, TRUE);
        return 0;
    }
    VoiceFailure failure{};
    BOOL flashed;
    BOOL stopped;
    {
        // Both handles are closed before the page can see the end.
        VoiceHandles handles;
        flashed = FlashHeadset(handles, package, failure);
        // The images are in and activated: a safe point before the settle.
        stopped = flashed && WorkerStopRequested();
        if (flashed && !stopped)
        {
            flashed = SettleAndSetLanguages(handles, failure);
            // A stop only counts here when the settle or the reopen has failed.
            stopped = !flashed && WorkerStopRequested();
        }
    }
    if (stopped)
        EndWorkerAtStop();
    else if (flashed)
        FinishWorker(FALSE);
    else
        FailWorker(GetTextCannotGetStatus, failure.tag, 0, failure.setFailed);
    return 0;
}
