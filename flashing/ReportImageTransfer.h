// Moving a firmware image into a device over the vendor interface's 62-byte
// reports: an optional version check that skips an image the device already
// runs, a start command, data reports of at most 58 bytes each acknowledged
// with the device's CRC-16 of that report's data, a verify command carrying
// the CRC-16 of the whole image, a finish command after which the device
// restarts, the wait for the restarted device and a check command sent to it.
//
// Every function runs on the calling (worker) thread, blocks, and returns the
// step that failed or REPORT_STEP_DONE; the worker turns the step into its
// own tag. Every step is tried once; nothing is resent.
#pragma once

#include "flashing/FirmwarePackage.h"
#include "platform/core/WinTypes.h"

enum ReportCommand : BYTE
{
    REPORT_CMD_VERSION = 1, // byte 3: the image type's low byte; answer: five version bytes
    REPORT_CMD_START = 5,   // byte 3: selector
    REPORT_CMD_DATA = 6,    // byte 3: n, bytes 4..3+n: data; answer: CRC-16 of the data, low byte first
    REPORT_CMD_FINISH = 8,  // byte 3: selector; the device restarts after answering
    REPORT_CMD_CHECK = 10,  // answer: one byte, not examined
    REPORT_CMD_VERIFY = 91, // byte 3: 0, byte 4: 2, bytes 5-6: CRC-16 of the image, low byte first
};

// How answers are awaited.
enum ReportAnswerMode
{
    // Commands through HidReportRequest with the expected size and a timeout
    // per command; data reports sent, then their 4-byte answer collected in
    // at most REPORT_DATA_ANSWER_POLLS polls.
    REPORT_ANSWERS_FIXED,
    // Every command and data report through HidTableRequest.
    REPORT_ANSWERS_TABLE,
};

constexpr int REPORT_DATA_CHUNK_MAX = 58;
constexpr int REPORT_DATA_ANSWER_POLLS = 1000;
// Timeouts of the fixed mode, in milliseconds.
constexpr int REPORT_VERSION_TIMEOUT_MS = 500;
constexpr int REPORT_START_TIMEOUT_MS = 10000;
constexpr int REPORT_VERIFY_TIMEOUT_MS = 1000;
constexpr int REPORT_FINISH_TIMEOUT_MS = 500;
constexpr int REPORT_CHECK_TIMEOUT_MS = 500;
// The restarting device is given this long before the first open attempt;
// attempts are this far apart.
constexpr DWORD REPORT_RESTART_WAIT_MS = 6000;
constexpr DWORD REPORT_REOPEN_PAUSE_MS = 1000;

enum ReportTransferStep
{
    REPORT_STEP_DONE,
    REPORT_STEP_VERSION,     // no valid answer to the version query
    REPORT_STEP_START,       // no valid answer to the start, or the image lies outside the package
    REPORT_STEP_SEND,        // a data report could not be sent (fixed mode)
    REPORT_STEP_DATA_ANSWER, // no valid answer to a data report
    REPORT_STEP_CRC,         // the device's CRC of a data report differs from the host's
    REPORT_STEP_VERIFY,      // no valid answer to the verify command
    REPORT_STEP_FINISH,      // no valid answer to the finish command
    REPORT_STEP_REOPEN,      // the restarted device did not come back
    REPORT_STEP_CHECK,       // no valid answer to the check command
};

enum ReportImageVersion
{
    REPORT_IMAGE_DIFFERS,
    REPORT_IMAGE_CURRENT,        // the device runs exactly the image's five version numbers
    REPORT_IMAGE_VERSION_FAILED, // the version step failed
};

// The version step for an entry of the package's table B.
ReportImageVersion ReportImageIsCurrent(HANDLE& handle, ReportAnswerMode mode,
                                        const FirmwarePackageImage& image);
// The start, send, data-answer, CRC, verify and finish steps. After success
// the device restarts and handle is stale.
ReportTransferStep SendImageOverReports(HANDLE& handle, ReportAnswerMode mode, const FirmwarePackage& package,
                                        const FirmwarePackageImage& image, BYTE selector);
// The reopen and check steps: the caller has closed handle, which receives
// the restarted device's handle (nullptr when it did not come back; the
// caller closes it otherwise). attempts is the number of open attempts.
ReportTransferStep AwaitReportRestart(HANDLE& handle, ReportAnswerMode mode, int productId, int attempts);
