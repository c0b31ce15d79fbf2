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
#include <vector>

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

// How a save reaches its product: the checks that come before its requests.
enum SettingsSaveRoad
{
    // Re-find, then both interfaces' versions against the two units'.
    SAVE_ROAD_TWO_INTERFACES,
    // Re-find, then the first interface's version against the first unit's.
    SAVE_ROAD_INTERFACE_VERSION,
    // Re-find, then the firmware version.
    SAVE_ROAD_FIRMWARE_VERSION,
    // No check at all.
    SAVE_ROAD_UNCHECKED,
    // The state query.
    SAVE_ROAD_STATE_CHECKED,
    // The chip vendor's persistent store, on each device of the DFU road.
    SAVE_ROAD_DFU,
};

// The checks of road before its HID requests (none for the unchecked and the
// DFU roads); refind: the device is looked for again before its versions.
BOOL CheckSettingsSaveRoad(ConnectedDevice& device, SettingsSaveRoad road, BOOL refind);

// Starts a word write: bytes 2 to 1022 zeroed, report id 1, command 4, then
// the key and words as SetSettingsWords puts them.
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

// Where a request of a save goes and how it travels.
enum SettingsRequestRoute
{
    // A key write (command 4) on the first or the second HID interface.
    SETTINGS_REQUEST_FIRST_INTERFACE,
    SETTINGS_REQUEST_SECOND_INTERFACE,
    // A key write on the first interface whose words go low byte first, not
    // turned, and whose answer does not count.
    SETTINGS_REQUEST_UNTURNED_UNCHECKED,
    // A 62-byte report with the words low byte first, acknowledged within
    // SETTINGS_REPORT_TIMEOUT_MS, or answered by the table lengths.
    SETTINGS_REQUEST_ACKNOWLEDGED_REPORT,
    SETTINGS_REQUEST_TABLE_REPORT,
    // A persistent-store key of each device of the DFU road, its bytes in order.
    SETTINGS_REQUEST_STORE_KEY,
};

// One request of a save: everything that decides what reaches the device, so
// that two saves send the same exactly when their request lists are equal.
struct SettingsRequest
{
    SettingsRequestRoute route = SETTINGS_REQUEST_FIRST_INTERFACE;
    WORD key = 0;
    // The words of a key write or report (low 16 bits of each value).
    std::vector<WORD> words;
    // The data of a store key.
    std::vector<BYTE> bytes;
    // A key write that keeps the buffer of the request before it (only
    // command 4, key, count and words set) and one sent once more as
    // command 17.
    BOOL reuse = FALSE;
    BOOL followUp = FALSE;

    bool operator==(const SettingsRequest&) const = default;
};

// A key write or report of words, and a store key of bytes.
SettingsRequest MakeWordsRequest(SettingsRequestRoute route, WORD key, std::vector<WORD> words);
SettingsRequest MakeStoreKeyRequest(WORD key, std::vector<BYTE> bytes);

// The HID requests in order, on the device's handles, through one request
// buffer. FALSE at the first request the device does not take (a request
// whose answer does not count never fails).
BOOL SendSettingsRequests(ConnectedDevice& device, const std::vector<SettingsRequest>& requests);
// The store keys of requests written to store; every one is tried. TRUE when
// the store took them all.
BOOL WriteSettingsRequests(DfuPersistentStore& store, const std::vector<SettingsRequest>& requests);

// The DFU road: the USB scan must show the recognised device (two of them for
// 0x5310), then every DFU device of the family up to the limit is held
// against the device record and its persistent store handed to payload.
// TRUE when at least one device passed the checks and payload returned TRUE
// for every one.
BOOL WriteSettingsOverDfu(const ConnectedDevice& device,
                          const std::function<BOOL(DfuPersistentStore& store)>& payload);
