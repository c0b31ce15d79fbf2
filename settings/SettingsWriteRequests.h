// The request rules that the three setting writers share: the HID re-find
// and version checks, the state query, word writes of the command protocol,
// 62-byte reports, and the chip vendor's DFU road with its USB scan check and
// device loop. Every function blocks the calling thread until the device has
// answered or its transport has given up (no wait is unbounded), and every
// one reports a refused or unanswered request as FALSE.
#pragma once

#include "device/HidRecords.h"
#include "model/DeviceSettings.h"
#include "settings/SettingsWriteBack.h"

#include <functional>
#include <initializer_list>

class DfuPersistentStore;

// Commands and the report command of the writers.
constexpr BYTE SETTINGS_COMMAND_VERSION = 1;
constexpr BYTE SETTINGS_COMMAND_WRITE = 4;
constexpr BYTE SETTINGS_COMMAND_FOLLOW_UP = 17;
constexpr BYTE SETTINGS_COMMAND_STATE = 18;
// The wait of an acknowledged 62-byte report.
constexpr int SETTINGS_REPORT_TIMEOUT_MS = 10000;

// Which checks come before a HID group's requests.
enum SettingsHidCheck
{
    // Neither re-find nor version check.
    SETTINGS_CHECK_NONE,
    // The first interface's version against the record's firmware version.
    SETTINGS_CHECK_FIRMWARE_VERSION,
    // The first interface's version against the first unit's recorded version.
    SETTINGS_CHECK_INTERFACE_VERSION,
    // Both interfaces' versions against the two units' recorded versions.
    SETTINGS_CHECK_TWO_INTERFACES,
};

// The re-find (when refind) and the version checks of check, on the device
// record's versions. TRUE when the device of device.m_productId is present and
// every interface asked reports exactly the recorded version.
BOOL CheckSettingsHidDevice(ConnectedDevice& device, SettingsHidCheck check, BOOL refind);
// The state query (command 18): TRUE when the device answers with byte 3 = 0.
BOOL CheckSettingsDeviceState(HANDLE& handle);

// Starts a word write: bytes 2 to 1022 zeroed, report id 1, command 4, then
// the key and words as SetSettingsWords puts them.
void BeginSettingsWordWrite(HidCommandRequest& request, BYTE key, std::initializer_list<int> words);
void BeginSettingsWordWrite(HidCommandRequest& request, BYTE key, const WORD* words, int count);
// Puts key, count and the low 16 bits of each word (host order, for
// SwapReportWords) into the request, leaving every other byte as it is.
void SetSettingsWords(HidCommandRequest& request, BYTE key, const WORD* words, int count);
// Turns the counted words high byte first and exchanges the request.
BOOL ExchangeSettingsWords(HANDLE& handle, HidCommandRequest& request);
// The follow-up of the last word write: command 17 and the words turned back
// to low byte first.
BOOL ExchangeSettingsFollowUp(HANDLE& handle, HidCommandRequest& request);

// Starts a 62-byte report: bytes 3 to 61 zeroed, report id 1, command 4, key.
void BeginSettingsReport(HidOutputReport& report, BYTE key);
// The report sent and acknowledged within SETTINGS_REPORT_TIMEOUT_MS.
BOOL SendAcknowledgedSettingsReport(HANDLE& handle, HidOutputReport& report);
// The report sent as a table request.
BOOL SendTableSettingsReport(HANDLE& handle, HidOutputReport& report);

// The DFU road: the USB scan must show the recognised device (two of them for
// 0x5310), then every DFU device of the family up to the limit is held
// against the device record and its persistent store handed to payload.
// TRUE when at least one device passed the checks and payload returned TRUE
// for every one.
BOOL WriteSettingsOverDfu(const ConnectedDevice& device,
                          const std::function<BOOL(DfuPersistentStore& store)>& payload);
