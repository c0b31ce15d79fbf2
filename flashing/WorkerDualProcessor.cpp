/*
 * Flashes a two-processor HID device. The thread routine checks the package against table A.
 * FlashBothProcessors switches the device to its second processor, FlashSecondProcessor sends that
 * processor's image in short requests and reopens it after its restart, and FlashMainProcessor
 * sends the main image over long requests, then restarts and checks the device. Each failure comes
 * back as a DualFailure (a tag plus whether the job is marked failed), which the thread routine
 * reports once, after DualHandles has closed both handles.
 */
#include "flashing/WorkerDualProcessor.h"

#include "device/HidTransport.h"
#include "flashing/FirmwarePackage.h"
#include "flashing/HidImageCycle.h"
#include "flashing/WorkerContext.h"
#include "flashing/WorkerFrame.h"
#include "flashing/WorkerJobAccess.h"
#include "platform/core/Clock.h"
#include "text/TextFunctions.h"

#include <algorithm>

namespace
{
constexpr BYTE CMD_SWITCH = 18;
constexpr BYTE CMD_ENTER_SECOND = 15;
constexpr BYTE CMD_SECOND_HELLO = 0;
constexpr BYTE CMD_MAIN_HELLO = 16;
// A non-zero byte 3 in the switch answer means the device refused the switch.
constexpr int RESULT_BYTE = 3;
// Data follows the report byte, the command and the two big-endian length bytes.
constexpr int DATA_START = 4;
constexpr int MAIN_IMAGE = 0;
constexpr int SECOND_IMAGE = 1;

struct DualFailure
{
    const char* tag;
    BOOL setFailed;
};

// clang-format off
const DualFailure SWITCH_NOT_SENT     = {"[01][qm]", TRUE};
const DualFailure SWITCH_REFUSED      = {"[02][qm]", TRUE};
const DualFailure ENTER_NOT_SENT      = {"[6][qm]", TRUE};
const DualFailure SECOND_NOT_FOUND    = {"[7][qm]", TRUE};
const DualFailure SECOND_START        = {"[8][qm]", FALSE};
const DualFailure SECOND_DATA_WRITE   = {"[9][1][qm]", FALSE};
const DualFailure SECOND_DATA_STATUS  = {"[10][1][qm]", FALSE};
const DualFailure SECOND_END          = {"[11][qm]", FALSE};
const DualFailure SECOND_ACTIVATE     = {"[12][qm]", TRUE};
const DualFailure SECOND_NOT_BACK     = {"[14][qm]", TRUE};
const DualFailure MAIN_NOT_BACK       = {"[5][qm]", TRUE};
const DualFailure MAIN_CHECK          = {"[13][qm]", FALSE};
// clang-format on

DualFailure GetMainImageFailure(HidCycleStep step)
{
    // HID_CYCLE_DONE never reaches this from FlashMainProcessor, but it maps to the start tag like
    // the final return.
    switch (step)
    {
    case HID_CYCLE_DONE:
    case HID_CYCLE_START:
        return {"[0][qm]", FALSE};
    case HID_CYCLE_DATA:
        return {"[1][qm]", FALSE};
    case HID_CYCLE_DATA_STATUS:
        return {"[2][qm]", FALSE};
    case HID_CYCLE_END:
        return {"[3][qm]", FALSE};
    case HID_CYCLE_ACTIVATE:
        return {"[4][qm]", TRUE};
    case HID_CYCLE_RESTART:
        return MAIN_NOT_BACK;
    case HID_CYCLE_CHECK:
        return MAIN_CHECK;
    }
    return {"[0][qm]", FALSE};
}

// The handles a run opens, closed at either end.
struct DualHandles
{
    HANDLE second = nullptr;
    HANDLE reopened = nullptr;

    // CloseWorkerHandle nulls each handle, so one already closed in FlashSecondProcessor is not
    // closed twice.
    ~DualHandles()
    {
        CloseWorkerHandle(second);
        CloseWorkerHandle(reopened);
    }
};

BOOL Exchange(HANDLE& handle, BYTE command, HidCommandResponse& answer)
{
    HidCommandRequest request{};
    request[0] = 1;
    request[1] = command;
    return HidExchange(handle, request, answer);
}

// Sends a short request and discards the answer, returning only success.
BOOL ExchangeShort(HANDLE& handle, BYTE command, BYTE parameter = 0)
{
    HidShortRequest request{};
    request[0] = 1;
    request[1] = command;
    request[2] = parameter;
    HidShortResponse answer{};
    return HidExchangeShort(handle, request, answer);
}

// Commands 18 and 15 on the main window's handle, then the pause.
const DualFailure* SwitchToSecondProcessor(HANDLE& handle)
{
    HidCommandResponse answer{};
    if (!Exchange(handle, CMD_SWITCH, answer))
        return &SWITCH_NOT_SENT;
    if (answer[RESULT_BYTE] != 0)
        return &SWITCH_REFUSED;
    if (!Exchange(handle, CMD_ENTER_SECOND, answer))
        return &ENTER_NOT_SENT;
    // The pause comes before FlashSecondProcessor tries to open the second processor.
    Sleep(DUAL_SWITCH_PAUSE_MS);
    return nullptr;
}

const DualFailure* SendShortBlocks(HANDLE& handle, const BYTE* data, DWORD length)
{
    for (DWORD position = 0; position < length;)
    {
        // At most 61 bytes per request, so 150 bytes go as 61, 61 and 28.
        DWORD count = std::min<DWORD>(length - position, DUAL_SHORT_BLOCK_MAX);
        HidShortRequest request{};
        request[0] = 1;
        request[1] = HID_CMD_DATA;
        request[2] = static_cast<BYTE>(count >> 8);
        request[3] = static_cast<BYTE>(count);
        std::copy_n(data + position, count, request.begin() + DATA_START);
        if (!HidWriteShortRequest(handle, request))
            return &SECOND_DATA_WRITE;
        if (!HidReadShortStatus(handle))
            return &SECOND_DATA_STATUS;
        position += count;
    }
    return nullptr;
}

// The second processor's image in 65-byte requests, its activation and restart.
const DualFailure* FlashSecondProcessor(DualHandles& handles, const FirmwarePackage& package, int secondId)
{
    handles.second = OpenDeviceWithAttempts(secondId, DUAL_SECOND_OPEN_ATTEMPTS);
    if (!handles.second)
        return &SECOND_NOT_FOUND;
    FirmwarePackageImage image;
    package.GetImage(SECOND_IMAGE, PACKAGE_TABLE_A, image);
    // The result of this first command is ignored.
    ExchangeShort(handles.second, CMD_SECOND_HELLO);
    if (!ExchangeShort(handles.second, HID_CMD_START))
        return &SECOND_START;
    if (const DualFailure* failure =
            SendShortBlocks(handles.second, package.GetImageData(image), image.length))
        return failure;
    if (!ExchangeShort(handles.second, HID_CMD_END))
        return &SECOND_END;
    if (!ExchangeShort(handles.second, HID_CMD_ACTIVATE))
        return &SECOND_ACTIVATE;
    // The reopened handle stays in handles.second while the main processor is flashed, until
    // DualHandles closes it.
    CloseWorkerHandle(handles.second);
    Sleep(DUAL_SECOND_RESTART_WAIT_MS);
    handles.second = OpenDeviceWithAttempts(secondId, DUAL_REOPEN_ATTEMPTS);
    return handles.second ? nullptr : &SECOND_NOT_BACK;
}

// The main processor's image on the main window's handle, then its restart and check.
BOOL FlashMainProcessor(DualHandles& handles, const FirmwarePackage& package, DualFailure& failure)
{
    const WorkerContext& context = RunContext();
    HidCommandResponse answer{};
    // The result of this command is ignored.
    Exchange(context.device->m_hidHandle, CMD_MAIN_HELLO, answer);
    FirmwarePackageImage image;
    package.GetImage(MAIN_IMAGE, PACKAGE_TABLE_A, image);
    HidCycleStep step = SendAndActivateImage(context.device->m_hidHandle, package.GetImageData(image),
                                             image.length, 0, FALSE);
    if (step == HID_CYCLE_DONE)
        step = RestartAndCheck(handles.reopened, context.device->m_productId, DUAL_MAIN_RESTART_WAIT_MS);
    if (step == HID_CYCLE_DONE)
        return TRUE;
    failure = GetMainImageFailure(step);
    return FALSE;
}

BOOL FlashBothProcessors(DualHandles& handles, const FirmwarePackage& package, DualFailure& failure)
{
    const WorkerContext& context = RunContext();
    const DualFailure* stepFailure = SwitchToSecondProcessor(context.device->m_hidHandle);
    if (!stepFailure)
        stepFailure =
            FlashSecondProcessor(handles, package, GetSecondProcessorProductId(context.device->m_productId));
    if (stepFailure)
    {
        failure = *stepFailure;
        return FALSE;
    }
    return FlashMainProcessor(handles, package, failure);
}
} // namespace

int GetSecondProcessorProductId(int productId)
{
    constexpr int ALONE_MAIN = 0x3150;
    constexpr int ALONE_SECOND = 0x3160;
    // 0x3150 gives 0x3160; any other id gives the next one, so 0x6500 gives 0x6501.
    return productId == ALONE_MAIN ? ALONE_SECOND : productId + 1;
}

UINT HidDualProcessorUpdateThreadProc(LPVOID)
{
    PackageRules rules;
    rules.table = PACKAGE_TABLE_A;
    // Two images: the main processor's (entry 0) and the second processor's (entry 1).
    rules.minimumImages = 2;
    FirmwarePackage package;
    // On FALSE the preamble has already ended the job, stopped or handed the run to the DFU road.
    if (!WorkerPreamble(package, rules))
        return 0;
    DualFailure failure{};
    BOOL flashed;
    {
        // Both handles are closed before the page can see the end.
        DualHandles handles;
        flashed = FlashBothProcessors(handles, package, failure);
    }
    // FALSE asks for no button notice.
    if (flashed)
        FinishWorker(FALSE);
    else
        FailWorker(GetTextCannotGetStatus, failure.tag, 0, failure.setFailed);
    return 0;
}
