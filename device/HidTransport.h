// The vendor HID interface: finding and opening it, and the two exchange
// families that every device command goes through.
//
// Command requests (HidExchange and its short form) return TRUE or FALSE;
// HidSendOutputReport, HidCollectInputReports and HidReportRequest return 0 for
// success and -1 for failure; HidTableRequest returns TRUE or FALSE. None shows
// anything, closes the caller's handle or keeps state; all block the calling
// thread, which may be any thread but the window's.
//
// No exchange waits without limit: one read waits at most HID_ANSWER_TIMEOUT_MS
// for the device, and a device that keeps answering "busy" ends the exchange as
// failed after HID_BUSY_REREAD_LIMIT re-reads or HID_BUSY_TIME_LIMIT_MS, whichever
// comes first. A report request restarts on a busy answer at most
// HID_REPORT_BUSY_RESTART_LIMIT times, and polls no more once its own timeout
// plus HID_BUSY_TIME_LIMIT_MS have passed.
#pragma once

#include "device/HidRecords.h"

constexpr DWORD HID_ANSWER_TIMEOUT_MS = 10000;
constexpr int HID_BUSY_REREAD_LIMIT = 20000;
constexpr DWORD HID_BUSY_TIME_LIMIT_MS = 120000;
constexpr int HID_REPORT_BUSY_RESTART_LIMIT = 100;
// A device that says busy after every 100 s of silence is given up after the
// caller's timeout plus HID_BUSY_TIME_LIMIT_MS and one poll (the worst case),
// not after 100 restarts (2.8 hours).
// Words that fit behind byte 4 of a 67-byte answer.
constexpr int HID_RESPONSE_WORDS_MAX = (HID_COMMAND_RESPONSE_SIZE - 5) / 2;

// TRUE when a vendor interface (maker's vendor id, productId's low 16 bits,
// usage page 0xFF00, usage 1) is present and can be opened; its path goes into
// path (when given) if it fits in size characters with its terminating zero.
// The first match in the system's order wins.
BOOL FindHidDevicePath(char* path, int size, int productId);
// The open vendor interface of productId, or nullptr (reason in GetLastHidOpenStatus).
HANDLE OpenHidDevice(int productId);

// TRUE when the whole 1023-byte request was written.
BOOL HidWriteRequest(HANDLE& handle, const HidCommandRequest& request);
// Reads 67-byte answers while they say busy; TRUE when the last one says done.
BOOL HidReadStatus(HANDLE& handle);
// Writes the request and reads its answer as HidReadStatus does; whatever was
// read stays in the answer.
BOOL HidExchange(HANDLE& handle, const HidCommandRequest& request, HidCommandResponse& answer);
BOOL HidWriteShortRequest(HANDLE& handle, const HidShortRequest& request);
BOOL HidReadShortStatus(HANDLE& handle);
BOOL HidExchangeShort(HANDLE& handle, const HidShortRequest& request, HidShortResponse& answer);

// Exchanges the two bytes of each of count 16-bit words.
void SwapWordBytes(int count, BYTE* words);
// The request's words: count at byte 3, words from byte 4.
void SwapReportWords(HidCommandRequest& request);
// The answer's words: count at byte 4 (at most HID_RESPONSE_WORDS_MAX used), words from byte 5.
void SwapResponseWords(HidCommandResponse& answer);

// Sends the report (byte 1 set to 0x3C); 0 when the device took it, -1 when not.
int HidSendOutputReport(HANDLE& handle, HidOutputReport& report);
// Collects input reports until the payload length preset in answer byte 1 has
// arrived, polling at most maxPolls times, 1 ms apart; 0 on a complete answer
// with report id 2 and status 0, -1 otherwise.
int HidCollectInputReports(HANDLE& handle, HidReportAnswer& answer, int maxPolls);
// Sends the report and collects its answer (payload length preset in answer
// byte 1), polling timeoutMs / 5 times, 5 ms apart; the echo must match. A busy
// answer starts the collection again. 0 on success, -1 otherwise.
int HidReportRequest(HANDLE& handle, HidOutputReport& report, HidReportAnswer& answer, int timeoutMs);
// As HidReportRequest with the answer length from g_hidAnswerLengths, up to
// 10,000 polls 1 ms apart; busy fails. FALSE without sending for a command
// not in the table.
BOOL HidTableRequest(HANDLE& handle, HidOutputReport& report, HidReportAnswer& answer);
