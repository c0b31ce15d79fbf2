/*
 * Drives the report protocol. MakeReport builds each output report, Request sends it and awaits
 * the answer in the way the mode selects, and the exported functions chain commands into the
 * version query, the image transfer and the check after the restart. SendImageOverReports runs
 * start, SendChunks, Verify and finish in that order and stops at the first failing step.
 * SendChunks keeps the running CRC-16 of the image, which Verify then sends. Answers carry their
 * data from byte 4 on.
 */
#include "flashing/ReportImageTransfer.h"

#include "device/HidTransport.h"
#include "flashing/FlashingUtilities.h"
#include "platform/core/Clock.h"

#include <algorithm>

namespace
{
constexpr BYTE OUTPUT_REPORT_ID = 1;
constexpr int SELECTOR_BYTE = 3;
constexpr int DATA_START = 4;
constexpr int ANSWER_DATA_START = 4;
// Answer sizes: echo and status, then the command's data.
constexpr int VERSION_ANSWER_SIZE = 2 + FIRMWARE_IMAGE_VERSION_NUMBERS;
constexpr int PLAIN_ANSWER_SIZE = 2;
constexpr int DATA_ANSWER_SIZE = 4;
constexpr int CHECK_ANSWER_SIZE = 3;
constexpr BYTE VERIFY_CRC_KIND = 2;

// Byte 0 holds the report id, byte 2 the command and byte 3 the parameter; byte 1 stays 0.
HidOutputReport MakeReport(BYTE command, BYTE parameter = 0)
{
    HidOutputReport report{};
    report[0] = OUTPUT_REPORT_ID;
    report[2] = command;
    report[SELECTOR_BYTE] = parameter;
    return report;
}

// Sends a command and awaits its answer of answerSize payload bytes as the mode says.
BOOL Request(HANDLE& handle, ReportAnswerMode mode, HidOutputReport& report, HidReportAnswer& answer,
             int answerSize, int timeoutMs)
{
    // Table mode does not use answerSize or timeoutMs. In fixed mode the expected payload size
    // goes into answer[1] before the request, and success means HidReportRequest returned 0.
    answer.fill(0);
    if (mode == REPORT_ANSWERS_TABLE)
        return HidTableRequest(handle, report, answer);
    answer[1] = static_cast<BYTE>(answerSize);
    return HidReportRequest(handle, report, answer, timeoutMs) == 0;
}

BOOL Command(HANDLE& handle, ReportAnswerMode mode, BYTE command, BYTE parameter, int answerSize,
             int timeoutMs)
{
    HidOutputReport report = MakeReport(command, parameter);
    HidReportAnswer answer{};
    return Request(handle, mode, report, answer, answerSize, timeoutMs);
}

ReportTransferStep SendChunk(HANDLE& handle, ReportAnswerMode mode, const BYTE* chunk, int count,
                             HidReportAnswer& answer)
{
    // The data count goes in byte 3, where it fits because a chunk holds at most 58 bytes.
    HidOutputReport report = MakeReport(REPORT_CMD_DATA, static_cast<BYTE>(count));
    std::copy_n(chunk, count, report.begin() + DATA_START);
    if (mode == REPORT_ANSWERS_TABLE)
        return Request(handle, mode, report, answer, DATA_ANSWER_SIZE, 0) ? REPORT_STEP_DONE
                                                                          : REPORT_STEP_DATA_ANSWER;
    // In fixed mode the send and the answer are separate steps, so each failure has its own step
    // value. The answer is polled up to REPORT_DATA_ANSWER_POLLS times.
    if (HidSendOutputReport(handle, report) != 0)
        return REPORT_STEP_SEND;
    answer.fill(0);
    answer[1] = DATA_ANSWER_SIZE;
    return HidCollectInputReports(handle, answer, REPORT_DATA_ANSWER_POLLS) == 0 ? REPORT_STEP_DONE
                                                                                 : REPORT_STEP_DATA_ANSWER;
}

// Sends the image in chunks and carries the whole image's CRC along.
ReportTransferStep SendChunks(HANDLE& handle, ReportAnswerMode mode, const BYTE* data, DWORD length,
                              WORD& crc)
{
    // crc is reset on every call, including calls that fail early.
    crc = 0;
    for (DWORD position = 0; position < length;)
    {
        int count = static_cast<int>(std::min<DWORD>(length - position, REPORT_DATA_CHUNK_MAX));
        const BYTE* chunk = data + position;
        HidReportAnswer answer{};
        ReportTransferStep step = SendChunk(handle, mode, chunk, count, answer);
        if (step != REPORT_STEP_DONE)
            return step;
        // This is the device's CRC of the chunk, low byte first: answer bytes 0x34 then 0x12 give
        // 0x1234.
        WORD deviceCrc = static_cast<WORD>(answer[ANSWER_DATA_START] | answer[ANSWER_DATA_START + 1] << 8);
        crc = Crc16Update(crc, chunk, count);
        // Each chunk is checked against its own CRC-16, not the running one. A mismatch ends the
        // transfer with no resend.
        if (deviceCrc != Crc16(chunk, count))
            return REPORT_STEP_CRC;
        position += count;
    }
    return REPORT_STEP_DONE;
}

BOOL Verify(HANDLE& handle, ReportAnswerMode mode, WORD crc)
{
    HidOutputReport report = MakeReport(REPORT_CMD_VERIFY, 0);
    // Byte 3 stays 0 and byte 4 holds the CRC kind 2. A CRC of 0xABCD goes out as 0xCD then 0xAB.
    report[4] = VERIFY_CRC_KIND;
    report[5] = static_cast<BYTE>(crc);
    report[6] = static_cast<BYTE>(crc >> 8);
    HidReportAnswer answer{};
    return Request(handle, mode, report, answer, PLAIN_ANSWER_SIZE, REPORT_VERIFY_TIMEOUT_MS);
}
} // namespace

ReportImageVersion ReportImageIsCurrent(HANDLE& handle, ReportAnswerMode mode,
                                        const FirmwarePackageImage& image)
{
    // The image type travels as its low byte in the parameter.
    HidOutputReport report = MakeReport(REPORT_CMD_VERSION, static_cast<BYTE>(image.type));
    HidReportAnswer answer{};
    if (!Request(handle, mode, report, answer, VERSION_ANSWER_SIZE, REPORT_VERSION_TIMEOUT_MS))
        return REPORT_IMAGE_VERSION_FAILED;
    for (int i = 0; i < FIRMWARE_IMAGE_VERSION_NUMBERS; ++i)
    {
        // Every version byte must match; the first difference returns REPORT_IMAGE_DIFFERS.
        if (answer[ANSWER_DATA_START + i] != image.version[i])
            return REPORT_IMAGE_DIFFERS;
    }
    return REPORT_IMAGE_CURRENT;
}

ReportTransferStep SendImageOverReports(HANDLE& handle, ReportAnswerMode mode, const FirmwarePackage& package,
                                        const FirmwarePackageImage& image, BYTE selector)
{
    const BYTE* data = package.GetImageData(image);
    // If the package cannot give the image's data, the call fails with REPORT_STEP_START before
    // anything is sent.
    if (!data)
        return REPORT_STEP_START;
    if (!Command(handle, mode, REPORT_CMD_START, selector, PLAIN_ANSWER_SIZE, REPORT_START_TIMEOUT_MS))
        return REPORT_STEP_START;
    WORD crc = 0;
    ReportTransferStep step = SendChunks(handle, mode, data, image.length, crc);
    if (step != REPORT_STEP_DONE)
        return step;
    if (!Verify(handle, mode, crc))
        return REPORT_STEP_VERIFY;
    if (!Command(handle, mode, REPORT_CMD_FINISH, selector, PLAIN_ANSWER_SIZE, REPORT_FINISH_TIMEOUT_MS))
        return REPORT_STEP_FINISH;
    return REPORT_STEP_DONE;
}

ReportTransferStep AwaitReportRestart(HANDLE& handle, ReportAnswerMode mode, int productId, int attempts)
{
    // handle is cleared first, so a device that never comes back leaves nullptr. With attempts of
    // 0 or less, no open is tried at all.
    handle = nullptr;
    Sleep(REPORT_RESTART_WAIT_MS);
    for (int attempt = 0; attempt < attempts; ++attempt)
    {
        handle = OpenHidDevice(productId);
        if (handle)
            break;
        // The pause follows every failed attempt, including the last. With 100 attempts, the total
        // wait can reach 6 s plus 100 pauses of 1 s.
        Sleep(REPORT_REOPEN_PAUSE_MS);
    }
    if (!handle)
        return REPORT_STEP_REOPEN;
    // The check's one-byte answer only has to arrive; its value is not examined.
    return Command(handle, mode, REPORT_CMD_CHECK, 0, CHECK_ANSWER_SIZE, REPORT_CHECK_TIMEOUT_MS)
               ? REPORT_STEP_DONE
               : REPORT_STEP_CHECK;
}
