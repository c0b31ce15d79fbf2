// The records that travel on the headsets' vendor HID interface. All are byte
// arrays owned by the caller; byte 0 is the report id. 16-bit words inside
// them are big-endian on the wire.
#pragma once

#include "platform/core/WinTypes.h"

#include <array>

constexpr int HID_COMMAND_REQUEST_SIZE = 1023;
constexpr int HID_COMMAND_RESPONSE_SIZE = 67;
constexpr int HID_SHORT_RECORD_SIZE = 65;
constexpr int HID_REPORT_SIZE = 62;
constexpr int HID_REPORT_PAYLOAD_MAX = HID_REPORT_SIZE - 2;
constexpr int HID_CONFIG_BLOCK_SIZE = 64;
// Characters of a device path buffer, terminating zero included.
constexpr int HID_PATH_CHARS = 260;

// Byte positions shared by both command families.
constexpr int HID_STATUS_BYTE = 2;
constexpr BYTE HID_STATUS_DONE = 0;
constexpr BYTE HID_STATUS_BUSY = 1;
constexpr BYTE HID_STATUS_UNREAD = 0xFF;

// Command request: 1 report id, command, key, word count N, N words.
using HidCommandRequest = std::array<BYTE, HID_COMMAND_REQUEST_SIZE>;
// Command answer: status at byte 2 (1 busy, 0 done, other failed), result or
// first data byte at 3, word count at 4, words from 5.
using HidCommandResponse = std::array<BYTE, HID_COMMAND_RESPONSE_SIZE>;
using HidShortRequest = std::array<BYTE, HID_SHORT_RECORD_SIZE>;
using HidShortResponse = std::array<BYTE, HID_SHORT_RECORD_SIZE>;
// Output report: 1 report id, 0x3C, command, parameters.
using HidOutputReport = std::array<BYTE, HID_REPORT_SIZE>;
// Input report: 2 report id, payload length (0 = nothing yet), payload.
using HidInputReport = std::array<BYTE, HID_REPORT_SIZE>;
// Collected answer: report id, payload length, echo, status, data.
using HidReportAnswer = std::array<BYTE, HID_REPORT_SIZE>;
// The device's configuration block: byte 1 format version, byte 9 bits 0-4 the
// voice-prompt language.
using HidConfigBlock = std::array<BYTE, HID_CONFIG_BLOCK_SIZE>;

// Number of answer data bytes (after echo and status) of a report command.
struct HidAnswerLength
{
    BYTE command;
    BYTE dataBytes;
};

constexpr int HID_ANSWER_LENGTH_ROWS = 26;
extern const HidAnswerLength g_hidAnswerLengths[HID_ANSWER_LENGTH_ROWS];
