/*
 * Drives one image through the command protocol with a single request buffer that each command
 * refills, then restarts and reopens the device; each function returns the first step that failed,
 * which HidCycleStepSetsFailed sorts into the steps that count the run as failed.
 */
#include "flashing/HidImageCycle.h"

#include "device/HidTransport.h"
#include "flashing/WorkerContext.h"
#include "flashing/WorkerFrame.h"
#include "flashing/WorkerJobAccess.h"
#include "platform/core/Clock.h"

#include <algorithm>

namespace
{
constexpr BYTE REQUEST_REPORT_ID = 1;
constexpr int DATA_START = 4;

void Clear(HidCommandRequest& request, BYTE command, BYTE parameter = 0)
{
    // The whole request is zeroed so a shorter command never carries bytes of an earlier one.
    request.fill(0);
    request[0] = REQUEST_REPORT_ID;
    request[1] = command;
    request[2] = parameter;
}

BOOL Exchange(HANDLE& handle, const HidCommandRequest& request)
{
    HidCommandResponse answer{};
    return HidExchange(handle, request, answer);
}

HidCycleStep SendChunks(HANDLE& handle, const BYTE* data, DWORD length, HidCommandRequest& request)
{
    for (DWORD position = 0; position < length;)
    {
        // The length goes big-endian into bytes 2 and 3: a 2500-byte image goes out as chunks of
        // 1019, 1019 and 462 bytes, only the 462-byte chunk as HID_CMD_LAST_DATA, with bytes 2-3
        // of 0x01 0xCE.
        DWORD count = std::min<DWORD>(length - position, HID_DATA_BLOCK_MAX);
        BOOL last = position + count == length;
        Clear(request, last ? HID_CMD_LAST_DATA : BYTE{HID_CMD_DATA}, static_cast<BYTE>(count >> 8));
        request[3] = static_cast<BYTE>(count);
        std::copy_n(data + position, count, request.begin() + DATA_START);
        if (!HidWriteRequest(handle, request))
            return HID_CYCLE_DATA;
        if (!HidReadStatus(handle))
            return HID_CYCLE_DATA_STATUS;
        position += count;
    }
    return HID_CYCLE_DONE;
}
} // namespace

BOOL HidCycleStepSetsFailed(HidCycleStep step)
{
    return step == HID_CYCLE_ACTIVATE || step == HID_CYCLE_RESTART;
}

HidCycleStep SendAndActivateImage(HANDLE& handle, const BYTE* data, DWORD length, BYTE target,
                                  BOOL retryStart)
{
    HidCommandRequest request{};
    Clear(request, HID_CMD_START, target);
    if (!Exchange(handle, request))
    {
        if (!retryStart)
            return HID_CYCLE_START;
        // The second try sends the same start request once, after a fixed pause.
        Sleep(HID_CYCLE_START_RETRY_MS);
        if (!Exchange(handle, request))
            return HID_CYCLE_START;
    }
    HidCycleStep step = SendChunks(handle, data, length, request);
    if (step != HID_CYCLE_DONE)
        return step;
    // The end command keeps the last chunk's bytes (the start's for an empty image).
    request[1] = HID_CMD_END;
    if (!Exchange(handle, request))
        return HID_CYCLE_END;
    Clear(request, HID_CMD_ACTIVATE);
    return Exchange(handle, request) ? HID_CYCLE_DONE : HID_CYCLE_ACTIVATE;
}

HidCycleStep RestartAndCheck(HANDLE& handle, int productId, DWORD restartWaitMs)
{
    // Both the context device's handles and the worker's own are closed before the wait; handle is
    // then replaced by whatever the reopen returns.
    RunContext().device->CloseHidHandles();
    CloseWorkerHandle(handle);
    Sleep(restartWaitMs);
    handle = OpenDeviceWithAttempts(productId, HID_CYCLE_REOPEN_ATTEMPTS);
    if (!handle)
        return HID_CYCLE_RESTART;
    HidCommandRequest request{};
    Clear(request, HID_CMD_CHECK);
    return Exchange(handle, request) ? HID_CYCLE_DONE : HID_CYCLE_CHECK;
}

HidCycleStep RunHidImageCycle(HANDLE& handle, const BYTE* data, DWORD length, BYTE target)
{
    HidCycleStep step = SendAndActivateImage(handle, data, length, target);
    return step == HID_CYCLE_DONE ? RestartAndCheck(handle, RunContext().device->m_productId) : step;
}
