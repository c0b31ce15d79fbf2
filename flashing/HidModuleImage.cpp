/*
 * Sends an image to the module in blocks of at most MODULE_BLOCK_MAX bytes, either with no checks
 * or with a CRC-16 check after each block and one over the whole image. SendModuleImage picks the
 * path. SendPlain and SendCheckedAttempt cut the image with the same loop and hand each block to
 * SendBlock, which writes one data command and reads its status. In CRC mode SendChecked repeats
 * whole attempts, but a failed write or status ends the transfer at once through the step that
 * SendBlock sets. ModuleTakesCrcChecks chooses the mode from the version the module reports.
 */
#include "flashing/HidModuleImage.h"

#include "device/HidTransport.h"
#include "flashing/FlashingUtilities.h"
#include "flashing/HidImageTransfer.h"
#include "model/FirmwareVersion.h"

#include <algorithm>

namespace
{
constexpr BYTE CMD_BLOCK_CHECK = 90;
constexpr BYTE CMD_IMAGE_CHECK = 91;
constexpr int DATA_START = 4;
constexpr int VERSION_START = 3;
constexpr BYTE CRC_LENGTH = 2;
// The first module version that checks with CRC-16: 1.0, release type 2, number 1.
constexpr FirmwareVersion FIRST_CRC_VERSION = {1, 0, 2, 1};

// Byte 0 is always 1 and byte 1 is the command. Every other byte starts at zero, so callers set
// only the bytes their command uses.
HidCommandRequest MakeRequest(BYTE command)
{
    HidCommandRequest request{};
    request[0] = 1;
    request[1] = command;
    return request;
}

// Command 90 or 91: byte 2 = 0, byte 3 = 2, the CRC low byte first.
BOOL SendCheck(HANDLE& module, BYTE command, WORD crc)
{
    // With crc 0x1234, byte 4 gets 0x34 and byte 5 gets 0x12. The answer's contents are never
    // read; only HidExchange's result decides.
    HidCommandRequest request = MakeRequest(command);
    request[3] = CRC_LENGTH;
    request[4] = static_cast<BYTE>(crc);
    request[5] = static_cast<BYTE>(crc >> 8);
    HidCommandResponse answer{};
    return HidExchange(module, request, answer);
}

// One data command; FALSE with step set to the write or the answer step.
BOOL SendBlock(HANDLE& module, const BYTE* block, DWORD count, ModuleImageStep writeStep,
               ModuleImageStep statusStep, ModuleImageStep& step)
{
    HidCommandRequest request = MakeRequest(HID_CMD_DATA);
    // The count goes big-endian into bytes 2 and 3. Counts are at most 58, so byte 2 stays 0; a
    // 58-byte block puts 58 in byte 3.
    request[2] = static_cast<BYTE>(count >> 8);
    request[3] = static_cast<BYTE>(count);
    std::copy_n(block, count, request.begin() + DATA_START);
    if (!HidWriteRequest(module, request))
        step = writeStep;
    else if (!HidReadStatus(module))
        step = statusStep;
    else
        return TRUE;
    return FALSE;
}

ModuleImageStep SendPlain(HANDLE& module, const BYTE* data, DWORD length)
{
    // Only a failing SendBlock writes step.
    ModuleImageStep step = MODULE_STEP_DONE;
    for (DWORD position = 0; position < length;)
    {
        // A 130-byte image goes out as blocks of 58, 58 and 14 bytes.
        DWORD count = std::min<DWORD>(length - position, MODULE_BLOCK_MAX);
        if (!SendBlock(module, data + position, count, MODULE_STEP_PLAIN_WRITE, MODULE_STEP_PLAIN_STATUS,
                       step))
            return step;
        position += count;
    }
    return MODULE_STEP_DONE;
}

// One whole-image attempt: every block checked, then the image. TRUE when
// the module accepted the image; a failed transfer sets step.
BOOL SendCheckedAttempt(HANDLE& module, const BYTE* data, DWORD length, ModuleImageStep& step)
{
    WORD crc = 0;
    for (DWORD position = 0; position < length;)
    {
        DWORD count = std::min<DWORD>(length - position, MODULE_BLOCK_MAX);
        WORD blockCrc = Crc16(data + position, static_cast<int>(count));
        int resends = 0;
        for (;;)
        {
            if (!SendBlock(module, data + position, count, MODULE_STEP_CRC_WRITE, MODULE_STEP_CRC_STATUS,
                           step))
                return FALSE;
            // A refused block check is not a transfer failure: step stays untouched and the same
            // block is written again.
            if (SendCheck(module, CMD_BLOCK_CHECK, blockCrc))
                break;
            // A module that keeps refusing one block fails this attempt.
            if (++resends > MODULE_BLOCK_RESENDS)
                return FALSE;
        }
        // The whole-image CRC grows only after a block's check has passed, so a block that was
        // resent enters it once.
        crc = Crc16Update(crc, data + position, static_cast<int>(count));
        position += count;
    }
    // A failing image check returns FALSE with step unchanged, and SendChecked then retries from
    // the image's start.
    return SendCheck(module, CMD_IMAGE_CHECK, crc);
}

ModuleImageStep SendChecked(HANDLE& module, const BYTE* data, DWORD length)
{
    for (int attempt = 0; attempt < MODULE_CRC_ATTEMPTS; ++attempt)
    {
        // step is reset for each attempt. Only a write or status failure changes it, and that ends
        // the transfer with no further attempts.
        ModuleImageStep step = MODULE_STEP_DONE;
        if (SendCheckedAttempt(module, data, length, step))
            return MODULE_STEP_DONE;
        if (step != MODULE_STEP_DONE)
            return step;
    }
    // Reached when all MODULE_CRC_ATTEMPTS attempts ended on a refused block check or image check.
    return MODULE_STEP_CRC_CHECK;
}
} // namespace

BOOL ModuleTakesCrcChecks(HANDLE& module)
{
    // This default is the version that gets compared when the version exchange fails.
    FirmwareVersion version = {1, 0, 0, 0};
    HidCommandResponse answer{};
    if (HidExchange(module, MakeRequest(HID_CMD_VERSION), answer))
    {
        // The four version numbers start at answer byte 3, in this order: major, minor, release
        // type, number.
        const BYTE* numbers = &answer[VERSION_START];
        version = {numbers[0], numbers[1], numbers[2], numbers[3]};
    }
    return CompareFirmwareVersions(version.m_major, version.m_minor, version.m_releaseType, version.m_number,
                                   FIRST_CRC_VERSION.m_major, FIRST_CRC_VERSION.m_minor,
                                   FIRST_CRC_VERSION.m_releaseType, FIRST_CRC_VERSION.m_number, FALSE) >= 0;
}

ModuleImageStep SendModuleImage(HANDLE& module, const BYTE* data, DWORD length, BOOL crcMode)
{
    return crcMode ? SendChecked(module, data, length) : SendPlain(module, data, length);
}
