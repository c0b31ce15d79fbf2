/*
 * The same command protocol as the image cycle, split into steps the worker calls itself:
 * SendImageOverCommands for each image, then AwaitDeviceReady and ActivateImages on the first
 * interface; firstInterfaceUsed carries across the images. Every request is built fresh, so no
 * command inherits bytes from another.
 */
#include "flashing/HidImageTransfer.h"

#include "device/HidTransport.h"
#include "platform/core/Clock.h"

#include <algorithm>

namespace
{
constexpr BYTE REQUEST_REPORT_ID = 1;
constexpr int DATA_START = 4;
constexpr int READY_BYTE = 3;

HidCommandRequest MakeRequest(BYTE command, BYTE parameter = 0)
{
    HidCommandRequest request{};
    request[0] = REQUEST_REPORT_ID;
    request[1] = command;
    request[2] = parameter;
    return request;
}

BOOL Exchange(HANDLE& handle, BYTE command, BYTE parameter, HidCommandResponse& answer)
{
    return HidExchange(handle, MakeRequest(command, parameter), answer);
}

HidTransferStep SendBlocks(HANDLE& handle, const BYTE* data, DWORD length)
{
    for (DWORD position = 0; position < length;)
    {
        DWORD count = std::min<DWORD>(length - position, HID_DATA_BLOCK_MAX);
        // There is no separate last-chunk command here: every chunk, the last included, is
        // HID_CMD_DATA with its big-endian length, so 1019 bytes go out as 0x03 0xFB.
        HidCommandRequest request = MakeRequest(HID_CMD_DATA, static_cast<BYTE>(count >> 8));
        request[3] = static_cast<BYTE>(count);
        std::copy_n(data + position, count, request.begin() + DATA_START);
        if (!HidWriteRequest(handle, request))
            return HID_STEP_BLOCK_WRITE;
        if (!HidReadStatus(handle))
            return HID_STEP_BLOCK_ANSWER;
        position += count;
    }
    return HID_STEP_DONE;
}
} // namespace

const char* GetHidTransferStepTag(HidTransferStep step)
{
    switch (step)
    {
    case HID_STEP_DONE:
    case HID_STEP_START:
        return "";
    case HID_STEP_BLOCK_WRITE:
        return "[9][0]";
    case HID_STEP_BLOCK_ANSWER:
        return "[9][1]";
    case HID_STEP_END:
        return "[9][2]";
    case HID_STEP_ACTIVATE:
        return "[9][3]";
    case HID_STEP_READY_POLL:
        return "[9][7]";
    }
    // Reached only for a value outside the enumeration, which gets no tag, like the start.
    return "";
}

HANDLE& SelectImageInterface(int imageType, HANDLE& firstInterface, HANDLE& secondInterface)
{
    // The reference is returned so any change an exchange makes to the handle lands in the
    // caller's variable.
    return imageType == 0 || imageType == 2 ? firstInterface : secondInterface;
}

HidTransferStep SendImageOverCommands(HANDLE& firstInterface, HANDLE& secondInterface,
                                      const FirmwarePackage& package, const FirmwarePackageImage& image,
                                      BOOL& firstInterfaceUsed)
{
    const BYTE* data = package.GetImageData(image);
    if (!data)
        return HID_STEP_START;
    HANDLE& handle = SelectImageInterface(image.type, firstInterface, secondInterface);
    // Only type 0 sets the flag, though type 2 also goes to the first interface; it is set before
    // the start and never cleared here, so a send that fails later still leaves it TRUE.
    if (image.type == 0)
        firstInterfaceUsed = TRUE;
    HidCommandResponse answer{};
    if (!Exchange(handle, HID_CMD_START, static_cast<BYTE>(image.target), answer))
        return HID_STEP_START;
    HidTransferStep step = SendBlocks(handle, data, image.length);
    if (step != HID_STEP_DONE)
        return step;
    return Exchange(handle, HID_CMD_END, 0, answer) ? HID_STEP_DONE : HID_STEP_END;
}

HidTransferStep AwaitDeviceReady(HANDLE& firstInterface)
{
    int notReady = 0;
    int failures = 0;
    // Three bounds end the wait: the ten-minute clock, 30 failed exchanges in a row, and 1200
    // not-ready answers, which at 500 ms apart also come to about ten minutes; unsigned
    // subtraction keeps the elapsed time right across a tick-count wraparound.
    DWORD start = GetTickCount();
    for (;;)
    {
        // An answer now and then resets the failure count, never the clock.
        if (GetTickCount() - start >= HID_READY_TIME_LIMIT_MS)
            return HID_STEP_READY_POLL;
        HidCommandResponse answer{};
        if (!Exchange(firstInterface, HID_CMD_POLL_READY, 0, answer))
        {
            if (++failures >= HID_READY_FAILURE_LIMIT)
                return HID_STEP_READY_POLL;
            Sleep(HID_READY_RETRY_PAUSE_MS);
            continue;
        }
        failures = 0;
        if (answer[READY_BYTE] != 0)
            return HID_STEP_DONE;
        if (++notReady >= HID_READY_POLL_LIMIT)
            return HID_STEP_READY_POLL;
        Sleep(HID_READY_POLL_PAUSE_MS);
    }
}

HidTransferStep ActivateImages(HANDLE& firstInterface)
{
    HidCommandResponse answer{};
    // The answer's content is not looked at; only whether the exchange succeeded decides the step.
    return Exchange(firstInterface, HID_CMD_ACTIVATE, 0, answer) ? HID_STEP_DONE : HID_STEP_ACTIVATE;
}
