/*
 * Finds the vendor interface by vendor id, product id and usage, and runs the two exchange
 * families over it. Command requests are written whole and their answers read with a time limit,
 * re-read while the status byte says busy. Report requests send a fixed-size output report and
 * poll input reports, appending their payloads into one answer until the expected length has come,
 * then check report id, command echo and status. A thread bound to a run's stop flag sees reads
 * cut into slices and new command exchanges refused once the run is asked to stop. Nothing is kept
 * between calls; the answer length table drives HidTableRequest only.
 */
#include "device/HidTransport.h"

#include "platform/core/Clock.h"
#include "platform/core/RunStopBinding.h"
#include "platform/usb/HidHandle.h"
#include "platform/usb/MakerUsbVendorId.h"

#include <algorithm>
#include <cstring>

// clang-format off
const HidAnswerLength g_hidAnswerLengths[HID_ANSWER_LENGTH_ROWS] = {
    {0, 0}, {1, 5}, {2, 6}, {3, 58}, {4, 0}, {5, 0}, {6, 2}, {7, 0}, {8, 0}, {9, 0},
    {10, 1}, {11, 0}, {12, 0}, {13, 0},
    // Commands 0x50 to 0x5B.
    {80, 0}, {81, 0}, {82, 0}, {83, 0}, {84, 0}, {85, 0}, {86, 0}, {87, 0}, {88, 0}, {89, 0}, {90, 0}, {91, 0},
};
// clang-format on

namespace
{
constexpr WORD VENDOR_USAGE_PAGE = 0xFF00;
constexpr WORD VENDOR_USAGE = 1;
constexpr BYTE INPUT_REPORT_ID = 2;
constexpr BYTE REPORT_PAYLOAD_LENGTH = 0x3C;
constexpr int ANSWER_ECHO_BYTE = 2;
constexpr int ANSWER_STATUS_BYTE = 3;
constexpr DWORD REPORT_REQUEST_PAUSE_MS = 5;
constexpr int REPORT_BUSY_POLLS = 20000;
constexpr int TABLE_REQUEST_POLLS = 10000;

// A partial write counts as failure.
template <size_t N> BOOL WriteWhole(HANDLE handle, const std::array<BYTE, N>& request)
{
    return HidWrite(handle, request.data(), N) == static_cast<int>(N);
}

// One answer's read, within HID_ANSWER_TIMEOUT_MS. A thread bound to a run's
// stop flag reads in slices and waits no longer once the run is asked to stop.
int ReadWithinTimeout(HANDLE handle, BYTE* data, size_t length)
{
    if (!BoundRunStop())
        return HidRead(handle, data, length, HID_ANSWER_TIMEOUT_MS);
    int count = 0;
    // The loop ends on the first non-zero count, so a failed read (negative) returns at once too;
    // a stop or an elapsed timeout returns 0.
    for (DWORD waited = 0; count == 0 && waited < HID_ANSWER_TIMEOUT_MS && !BoundRunStopRequested();
         waited += STOP_WATCH_SLICE_MS)
        count = HidRead(handle, data, length, STOP_WATCH_SLICE_MS);
    return count;
}

// Reads one answer. A read that times out, fails or comes short leaves the
// status unread, so the answer counts as failed.
template <size_t N> void ReadAnswer(HANDLE handle, std::array<BYTE, N>& answer)
{
    answer[HID_STATUS_BYTE] = HID_STATUS_UNREAD;
    std::array<BYTE, N> incoming{};
    const int count = ReadWithinTimeout(handle, incoming.data(), N);
    if (count <= 0)
        return;
    // The copy never exceeds N bytes; on a zero or failed read the answer keeps its earlier bytes,
    // only the status marked unread.
    std::copy_n(incoming.begin(), std::min<size_t>(count, N), answer.begin());
    if (static_cast<size_t>(count) < N)
        answer[HID_STATUS_BYTE] = HID_STATUS_UNREAD;
}

template <size_t N> BOOL ReadUntilDone(HANDLE handle, std::array<BYTE, N>& answer)
{
    ReadAnswer(handle, answer);
    // Time is measured from after the first answer; the unsigned tick difference stays right
    // across the counter's wrap.
    DWORD start = GetTickCount();
    for (int rereads = 0; answer[HID_STATUS_BYTE] == HID_STATUS_BUSY; ++rereads)
    {
        if (rereads >= HID_BUSY_REREAD_LIMIT || GetTickCount() - start >= HID_BUSY_TIME_LIMIT_MS)
            return FALSE;
        ReadAnswer(handle, answer);
    }
    // Any status other than 0, including unread or a failure code, gives FALSE.
    return answer[HID_STATUS_BYTE] == HID_STATUS_DONE;
}

template <size_t RequestSize, size_t AnswerSize>
BOOL Exchange(HANDLE handle, const std::array<BYTE, RequestSize>& request,
              std::array<BYTE, AnswerSize>& answer)
{
    // Preset so that a refused write or a stop leaves the answer marked failed.
    answer[HID_STATUS_BYTE] = HID_STATUS_UNREAD;
    // A run asked to stop asks nothing more of the device.
    if (BoundRunStopRequested() || !WriteWhole(handle, request))
        return FALSE;
    return ReadUntilDone(handle, answer);
}

bool IsVendorInterface(const HidInterfaceInfo& info, int productId)
{
    // The product id is compared by its low 16 bits only.
    return info.vendorId == MAKER_USB_VENDOR_ID && info.productId == static_cast<WORD>(productId) &&
           info.usagePage == VENDOR_USAGE_PAGE && info.usage == VENDOR_USAGE;
}

// The report functions pause 1 ms between polls. Linux timers need no raised
// resolution for that.
void PauseBetweenPolls()
{
    Sleep(1);
}

enum PollResult
{
    POLL_PENDING,  // nothing new, or the answer is not complete yet
    POLL_COMPLETE, // exactly the expected payload has arrived
    POLL_OVERFLOW, // more payload than expected, or more than the answer holds
};

// Fetches one input report and appends its payload to the answer.
PollResult PollInputReport(HANDLE handle, HidReportAnswer& answer, int expected, int& collected)
{
    HidInputReport report{};
    // Report id 2 selects the input report; its byte 1 is the payload length.
    report[0] = INPUT_REPORT_ID;
    HidGetInputReport(handle, report.data(), report.size());
    int length = report[1];
    if (length == 0)
        return POLL_PENDING;
    // Keeps the copy inside the answer: payload starts at byte 2 of 62, so at most 60 bytes; 50
    // collected plus a 12-byte chunk overflows.
    if (length > HID_REPORT_PAYLOAD_MAX || collected + length > HID_REPORT_PAYLOAD_MAX)
        return POLL_OVERFLOW;
    if (collected == 0)
        answer[0] = report[0];
    std::memcpy(&answer[2 + collected], &report[2], length);
    collected += length;
    // Byte 1 now holds the collected length, replacing the expected length callers preset there,
    // so callers read it before polling.
    answer[1] = static_cast<BYTE>(collected);
    if (collected < expected)
        return POLL_PENDING;
    // More than expected overflows: expecting 6, chunks of 4 and 4 give 8.
    return collected == expected ? POLL_COMPLETE : POLL_OVERFLOW;
}

bool HasGoodIdAndEcho(const HidReportAnswer& answer, const HidOutputReport& report)
{
    // Byte 2 of the answer must repeat the command sent in report byte 2.
    return answer[0] == INPUT_REPORT_ID && answer[ANSWER_ECHO_BYTE] == report[2];
}

// Clears the answer with its status unread, and sends the report.
bool SendForAnswer(HANDLE handle, HidOutputReport& report, HidReportAnswer& answer)
{
    // Zeroing also erases the preset length in byte 1, which is why HidReportRequest reads it
    // first.
    answer.fill(0);
    answer[ANSWER_STATUS_BYTE] = HID_STATUS_UNREAD;
    report[1] = REPORT_PAYLOAD_LENGTH;
    return HidSetOutputReport(handle, report.data(), report.size());
}

const HidAnswerLength* FindAnswerLength(BYTE command)
{
    for (const HidAnswerLength& row : g_hidAnswerLengths)
    {
        if (row.command == command)
            return &row;
    }
    return nullptr;
}
} // namespace

BOOL FindHidDevicePath(char* path, int size, int productId)
{
    SetLastHidOpenStatus(HID_OPEN_NOT_FOUND);
    for (const HidInterfaceInfo& info : HidEnumerateInterfaces())
    {
        if (!IsVendorInterface(info, productId))
            continue;
        // The count includes the terminating zero; a path that would not fit HID_PATH_CHARS is
        // skipped even without a buffer, so OpenHidDevice's buffer always holds it.
        int needed = static_cast<int>(info.path.size()) + 1;
        if (needed > HID_PATH_CHARS || (path && needed > size))
            continue;
        // Opening and closing at once only proves the interface can be opened; OpenHidDevice opens
        // it again by path.
        HANDLE probe = HidOpen(info.path.c_str());
        if (!probe)
            continue;
        CloseHandle(probe);
        if (path)
            std::memcpy(path, info.path.c_str(), needed);
        return TRUE;
    }
    return FALSE;
}

HANDLE OpenHidDevice(int productId)
{
    char path[HID_PATH_CHARS];
    if (!FindHidDevicePath(path, sizeof path, productId))
        return nullptr;
    return HidOpen(path);
}

BOOL HidWriteRequest(HANDLE& handle, const HidCommandRequest& request)
{
    return WriteWhole(handle, request);
}

BOOL HidReadStatus(HANDLE& handle)
{
    HidCommandResponse answer{};
    // Whatever the answers held is discarded; only the final status counts.
    return ReadUntilDone(handle, answer);
}

BOOL HidExchange(HANDLE& handle, const HidCommandRequest& request, HidCommandResponse& answer)
{
    return Exchange(handle, request, answer);
}

BOOL HidWriteShortRequest(HANDLE& handle, const HidShortRequest& request)
{
    return WriteWhole(handle, request);
}

BOOL HidReadShortStatus(HANDLE& handle)
{
    HidShortResponse answer{};
    return ReadUntilDone(handle, answer);
}

BOOL HidExchangeShort(HANDLE& handle, const HidShortRequest& request, HidShortResponse& answer)
{
    return Exchange(handle, request, answer);
}

void SwapWordBytes(int count, BYTE* words)
{
    for (int i = 0; i < count; ++i)
        std::swap(words[2 * i], words[2 * i + 1]);
}

void SwapReportWords(HidCommandRequest& request)
{
    // 255 words at most, which always fit in the 1023-byte request.
    SwapWordBytes(request[3], &request[4]);
}

void SwapResponseWords(HidCommandResponse& answer)
{
    // Capping at 31 words keeps the swap within bytes 5..66 of the 67-byte answer.
    SwapWordBytes(std::min<int>(answer[4], HID_RESPONSE_WORDS_MAX), &answer[5]);
}

int HidSendOutputReport(HANDLE& handle, HidOutputReport& report)
{
    // Byte 1 is forced to 0x3C whatever the caller left there.
    report[1] = REPORT_PAYLOAD_LENGTH;
    return HidSetOutputReport(handle, report.data(), report.size()) ? 0 : -1;
}

int HidCollectInputReports(HANDLE& handle, HidReportAnswer& answer, int maxPolls)
{
    // Read before polling, which overwrites byte 1 with the collected length.
    int expected = answer[1];
    int collected = 0;
    for (int poll = 0; poll < maxPolls; ++poll)
    {
        PauseBetweenPolls();
        PollResult result = PollInputReport(handle, answer, expected, collected);
        if (result == POLL_PENDING)
            continue;
        if (result == POLL_OVERFLOW)
            return -1;
        // No echo check here, as no output report is known to this function.
        return answer[0] == INPUT_REPORT_ID && answer[ANSWER_STATUS_BYTE] == HID_STATUS_DONE ? 0 : -1;
    }
    return -1;
}

int HidReportRequest(HANDLE& handle, HidOutputReport& report, HidReportAnswer& answer, int timeoutMs)
{
    int expected = answer[1];
    if (!SendForAnswer(handle, report, answer))
        return -1;
    Sleep(REPORT_REQUEST_PAUSE_MS);
    // Example: a timeout of 1000 ms gives 200 polls; a timeout under 5 ms or negative gives none,
    // so the request fails after sending.
    int budget = timeoutMs / static_cast<int>(REPORT_REQUEST_PAUSE_MS);
    // The caller's timeout, and on top of it the time a busy device may take.
    DWORD start = GetTickCount();
    // A negative timeout counts as 0; 1000 ms gives a limit of 121000 ms.
    DWORD timeLimit = static_cast<DWORD>(std::max(timeoutMs, 0)) + HID_BUSY_TIME_LIMIT_MS;
    int collected = 0;
    int restarts = 0;
    for (int poll = 0; poll < budget; ++poll)
    {
        if (GetTickCount() - start >= timeLimit)
            return -1;
        PollResult result = PollInputReport(handle, answer, expected, collected);
        if (result == POLL_PENDING)
        {
            Sleep(REPORT_REQUEST_PAUSE_MS);
            continue;
        }
        if (result == POLL_OVERFLOW || !HasGoodIdAndEcho(answer, report))
            return -1;
        if (answer[ANSWER_STATUS_BYTE] == HID_STATUS_DONE)
            return 0;
        // Each busy answer counts one restart; the 101st fails, as does any status other than done
        // or busy.
        if (answer[ANSWER_STATUS_BYTE] != HID_STATUS_BUSY || ++restarts > HID_REPORT_BUSY_RESTART_LIMIT)
            return -1;
        // Busy: collect again from the start, polling again at once.
        collected = 0;
        // poll becomes 0 after the loop's increment, and the budget becomes 20000 polls whatever
        // the caller's timeout; the time limit still applies.
        poll = -1;
        budget = REPORT_BUSY_POLLS;
    }
    return -1;
}

BOOL HidTableRequest(HANDLE& handle, HidOutputReport& report, HidReportAnswer& answer)
{
    const HidAnswerLength* row = FindAnswerLength(report[2]);
    if (!row || !SendForAnswer(handle, report, answer))
        return FALSE;
    // Echo and status bytes come before the data: command 1 expects 7 bytes.
    int expected = 2 + row->dataBytes;
    int collected = 0;
    for (int poll = 0; poll < TABLE_REQUEST_POLLS; ++poll)
    {
        PauseBetweenPolls();
        PollResult result = PollInputReport(handle, answer, expected, collected);
        if (result == POLL_PENDING)
            continue;
        // The first non-pending poll decides; a busy status fails here rather than restarting.
        return result == POLL_COMPLETE && HasGoodIdAndEcho(answer, report) &&
               answer[ANSWER_STATUS_BYTE] == HID_STATUS_DONE;
    }
    return FALSE;
}
