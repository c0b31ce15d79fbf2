/*
 * Turns a save's request list into device traffic and runs the checks that guard it.
 * SendSettingsRequests passes each request to SendSettingsRequest, which dispatches by route to a
 * word write on one of the two HID handles, an unchecked word write, or a 62-byte report.
 * Store-key requests pass through it untouched; WriteSettingsRequests writes them instead, inside
 * the payload handed to WriteSettingsOverDfu. One HidCommandRequest buffer lasts across the whole
 * list, so a reuse request builds on the bytes the write before it left. CheckSettingsSaveRoad
 * maps each road onto CheckSettingsHidDevice or the state query.
 */
#include "settings/SettingsWriteRequests.h"

#include "device/DfuPersistentStore.h"
#include "device/HidDeviceLookup.h"
#include "device/HidTransport.h"

#include <algorithm>
#include <vector>

namespace
{
// The one product whose USB scan and DFU loop expect two devices rather than one.
constexpr int TWO_DEVICE_PRODUCT = 0x5310;
// Echo and status: the answer of a report write carries no data.
constexpr BYTE REPORT_WRITE_ANSWER_BYTES = 2;
// Bytes 0 to 3 hold the report id, command, key and word count, so the words start after them.
constexpr int FIRST_WORD_BYTE = 4;
// Each word takes two bytes, so the room after the four header bytes bounds the words of one
// request; SetSettingsWords clamps its count to this.
constexpr int MAX_REQUEST_WORDS = (HID_COMMAND_REQUEST_SIZE - FIRST_WORD_BYTE) / 2;

// The device's answer to the version query; FALSE when it does not answer.
BOOL ReadInterfaceVersion(HANDLE& handle, FirmwareVersion& version)
{
    HidCommandRequest request{};
    request[0] = 1;
    request[1] = SETTINGS_COMMAND_VERSION;
    HidCommandResponse answer{};
    if (!HidExchange(handle, request, answer))
        return FALSE;
    // Answer bytes 3 to 6 fill the four version parts in the order of FirmwareVersion's members.
    version = {answer[3], answer[4], answer[5], answer[6]};
    return TRUE;
}

BOOL HasVersion(HANDLE& handle, const FirmwareVersion& recorded)
{
    FirmwareVersion device;
    // A device that does not answer is not taken for the recorded one.
    if (!ReadInterfaceVersion(handle, device))
        return FALSE;
    // Only a result of 0, equal versions, passes, so a newer device fails just as an older one
    // does.
    return CompareFirmwareVersions(recorded.m_major, recorded.m_minor, recorded.m_releaseType,
                                   recorded.m_number, device.m_major, device.m_minor, device.m_releaseType,
                                   device.m_number, FALSE) == 0;
}

// The USB scan shows the recognised device, under the status word it was
// recognised with (both of the first two devices for the two-part product).
BOOL ScanShowsRecognisedDevice(int productId, int statusWord)
{
    int ids[2] = {0, 0};
    int count = ScanUsbDevices(ids, 2);
    // For 0x5310, a scan of one device, or of two where the second reports another word, gives
    // FALSE.
    if (productId == TWO_DEVICE_PRODUCT)
        return count >= 2 && ids[0] == statusWord && ids[1] == statusWord;
    return count >= 1 && ids[0] == statusWord;
}

// A key write through buffer, which keeps what the request before left in it.
BOOL SendWordRequest(HANDLE& handle, HidCommandRequest& buffer, const SettingsRequest& request)
{
    // Keys are WORD in SettingsRequest, but only their low byte goes on the wire.
    const BYTE key = static_cast<BYTE>(request.key);
    const int count = static_cast<int>(request.words.size());
    if (request.reuse)
    {
        // The buffer of the step before, but a write of its own key: after a
        // follow-up it would otherwise go out as a follow-up of a key the
        // device was never written, and be lost.
        buffer[1] = SETTINGS_COMMAND_WRITE;
        SetSettingsWords(buffer, key, request.words.data(), count);
    }
    else
        BeginSettingsWordWrite(buffer, key, request.words.data(), count);
    // The swap happens in the shared buffer itself, so a follow-up starts from the turned words.
    if (!ExchangeSettingsWords(handle, buffer))
        return FALSE;
    // Without followUp the first exchange decides; with it, both exchanges must succeed.
    return !request.followUp || ExchangeSettingsFollowUp(handle, buffer);
}

// Older firmware does not know such a key, so its answer does not count.
void SendUnturnedWords(HANDLE& handle, const SettingsRequest& request)
{
    // A buffer of its own leaves the list's shared buffer untouched, so a later reuse request
    // still builds on the last real word write.
    HidCommandRequest buffer{};
    BeginSettingsWordWrite(buffer, static_cast<BYTE>(request.key), request.words.data(),
                           static_cast<int>(request.words.size()));
    HidCommandResponse answer{};
    // HidExchange is called directly, so the words are not swapped, and its result is dropped.
    HidExchange(handle, buffer, answer);
}

BOOL SendReport(HANDLE& handle, const SettingsRequest& request)
{
    HidOutputReport report{};
    BeginSettingsReport(report, static_cast<BYTE>(request.key));
    // The bound keeps both bytes of every word inside the report; words beyond it are dropped
    // without failing.
    for (size_t i = 0; i < request.words.size() && FIRST_WORD_BYTE + 2 * i + 1 < report.size(); ++i)
    {
        report[FIRST_WORD_BYTE + 2 * i] = static_cast<BYTE>(request.words[i]);
        report[FIRST_WORD_BYTE + 2 * i + 1] = static_cast<BYTE>(request.words[i] >> 8);
    }
    // Both report routes reach this call, so any route other than acknowledged goes as a table
    // request.
    return request.route == SETTINGS_REQUEST_ACKNOWLEDGED_REPORT
               ? SendAcknowledgedSettingsReport(handle, report)
               : SendTableSettingsReport(handle, report);
}

BOOL SendSettingsRequest(ConnectedDevice& device, HidCommandRequest& buffer, const SettingsRequest& request)
{
    switch (request.route)
    {
    case SETTINGS_REQUEST_FIRST_INTERFACE:
        return SendWordRequest(device.m_hidHandle, buffer, request);
    case SETTINGS_REQUEST_SECOND_INTERFACE:
        return SendWordRequest(device.m_hidHandle2, buffer, request);
    // TRUE whatever the device answered, or even if it did not answer.
    case SETTINGS_REQUEST_UNTURNED_UNCHECKED:
        SendUnturnedWords(device.m_hidHandle, request);
        return TRUE;
    case SETTINGS_REQUEST_ACKNOWLEDGED_REPORT:
    case SETTINGS_REQUEST_TABLE_REPORT:
        return SendReport(device.m_hidHandle, request);
    case SETTINGS_REQUEST_STORE_KEY:
        // Store keys go only to the devices of the DFU road.
        return TRUE;
    }
    // A route value outside the enum sends nothing and fails the list.
    return FALSE;
}
} // namespace

BOOL CheckSettingsHidDevice(ConnectedDevice& device, SettingsHidCheck check, BOOL refind)
{
    // Any interface of the recorded product will do; the requests go through
    // the main window's handles.
    if (refind && !FindHidDevicePath(nullptr, 0, device.m_productId))
        return FALSE;
    const DeviceSettings& record = device.m_deviceSettings;
    switch (check)
    {
    case SETTINGS_CHECK_NONE:
        return TRUE;
    case SETTINGS_CHECK_FIRMWARE_VERSION:
        return HasVersion(device.m_hidHandle, record.m_firmwareVersion);
    case SETTINGS_CHECK_INTERFACE_VERSION:
        return HasVersion(device.m_hidHandle, record.m_deviceVersion01);
    case SETTINGS_CHECK_TWO_INTERFACES:
        // The second interface is queried only when the first one matched.
        return HasVersion(device.m_hidHandle, record.m_deviceVersion01) &&
               HasVersion(device.m_hidHandle2, record.m_deviceVersion02);
    }
    // A check value outside the enum fails.
    return FALSE;
}

BOOL CheckSettingsDeviceState(HANDLE& handle)
{
    HidCommandRequest request{};
    request[0] = 1;
    request[1] = SETTINGS_COMMAND_STATE;
    HidCommandResponse answer{};
    // A device that does not answer fails just like one whose state byte is nonzero.
    return HidExchange(handle, request, answer) && answer[3] == 0;
}

BOOL CheckSettingsSaveRoad(ConnectedDevice& device, SettingsSaveRoad road, BOOL refind)
{
    switch (road)
    {
    case SAVE_ROAD_TWO_INTERFACES:
        return CheckSettingsHidDevice(device, SETTINGS_CHECK_TWO_INTERFACES, refind);
    case SAVE_ROAD_INTERFACE_VERSION:
        return CheckSettingsHidDevice(device, SETTINGS_CHECK_INTERFACE_VERSION, refind);
    case SAVE_ROAD_FIRMWARE_VERSION:
        return CheckSettingsHidDevice(device, SETTINGS_CHECK_FIRMWARE_VERSION, refind);
    case SAVE_ROAD_STATE_CHECKED:
        return CheckSettingsDeviceState(device.m_hidHandle);
    case SAVE_ROAD_UNCHECKED:
    // The DFU road's checks run later, inside WriteSettingsOverDfu.
    case SAVE_ROAD_DFU:
        return TRUE;
    }
    return FALSE;
}

void SetSettingsWords(HidCommandRequest& request, BYTE key, const WORD* words, int count)
{
    // A negative count becomes 0 and too many words are cut; the count byte records the clamped
    // number.
    count = std::clamp(count, 0, MAX_REQUEST_WORDS);
    request[2] = key;
    request[3] = static_cast<BYTE>(count);
    for (int i = 0; i < count; ++i)
    {
        // Low byte first here; ExchangeSettingsWords turns each word before sending.
        request[FIRST_WORD_BYTE + 2 * i] = static_cast<BYTE>(words[i]);
        request[FIRST_WORD_BYTE + 2 * i + 1] = static_cast<BYTE>(words[i] >> 8);
    }
}

void BeginSettingsWordWrite(HidCommandRequest& request, BYTE key, const WORD* words, int count)
{
    // Clearing from byte 2 removes words that a longer earlier write left behind; bytes 0 and 1
    // are set just below.
    std::fill(request.begin() + 2, request.end(), 0);
    request[0] = 1;
    request[1] = SETTINGS_COMMAND_WRITE;
    SetSettingsWords(request, key, words, count);
}

BOOL ExchangeSettingsWords(HANDLE& handle, HidCommandRequest& request)
{
    // The swap is in place, so the caller's buffer afterwards holds the turned words.
    SwapReportWords(request);
    HidCommandResponse answer{};
    return HidExchange(handle, request, answer);
}

BOOL ExchangeSettingsFollowUp(HANDLE& handle, HidCommandRequest& request)
{
    // Only the command changes; key, count and turned words stay from the exchange before.
    request[1] = SETTINGS_COMMAND_FOLLOW_UP;
    return ExchangeSettingsWords(handle, request);
}

void BeginSettingsReport(HidOutputReport& report, BYTE key)
{
    // Clearing from byte 3 leaves zeros after shorter data, e.g. as a text's terminator.
    std::fill(report.begin() + 3, report.end(), 0);
    report[0] = 1;
    report[2] = SETTINGS_COMMAND_WRITE;
    report[3] = key;
}

BOOL SendAcknowledgedSettingsReport(HANDLE& handle, HidOutputReport& report)
{
    HidReportAnswer answer{};
    // The answer carries its expected length before the request is made.
    answer[1] = REPORT_WRITE_ANSWER_BYTES;
    // Here a return of 0 means taken, whereas the table request counts a nonzero return as taken.
    return HidReportRequest(handle, report, answer, SETTINGS_REPORT_TIMEOUT_MS) == 0;
}

BOOL SendTableSettingsReport(HANDLE& handle, HidOutputReport& report)
{
    HidReportAnswer answer{};
    return HidTableRequest(handle, report, answer) ? TRUE : FALSE;
}

SettingsRequest MakeWordsRequest(SettingsRequestRoute route, WORD key, std::vector<WORD> words)
{
    SettingsRequest request;
    request.route = route;
    request.key = key;
    request.words = std::move(words);
    return request;
}

SettingsRequest MakeStoreKeyRequest(WORD key, std::vector<BYTE> bytes)
{
    SettingsRequest request;
    request.route = SETTINGS_REQUEST_STORE_KEY;
    request.key = key;
    request.bytes = std::move(bytes);
    return request;
}

BOOL SendSettingsRequests(ConnectedDevice& device, const std::vector<SettingsRequest>& requests)
{
    // One buffer for the whole list; reuse requests depend on it keeping the previous write's
    // bytes.
    HidCommandRequest buffer{};
    for (const SettingsRequest& request : requests)
    {
        // The first refusal ends the list, and later requests are never sent.
        if (!SendSettingsRequest(device, buffer, request))
            return FALSE;
    }
    return TRUE;
}

BOOL WriteSettingsRequests(DfuPersistentStore& store, const std::vector<SettingsRequest>& requests)
{
    BOOL taken = TRUE;
    for (const SettingsRequest& request : requests)
    {
        // Other routes are skipped here, and a failure does not stop the remaining store keys.
        if (request.route == SETTINGS_REQUEST_STORE_KEY &&
            !store.WriteBytes(request.key, request.bytes.data(), static_cast<UINT>(request.bytes.size())))
            taken = FALSE;
    }
    return taken;
}

BOOL WriteSettingsOverDfu(const ConnectedDevice& device,
                          const std::function<BOOL(DfuPersistentStore& store)>& payload)
{
    // Nothing is written unless the scan shows the device that was recognised.
    if (!ScanShowsRecognisedDevice(device.m_productId, device.m_deviceStatusWord))
        return FALSE;
    int limit = device.m_productId == TWO_DEVICE_PRODUCT ? 2 : 1;
    int reached = 0;
    BOOL allTaken = TRUE;
    // The callback counts each device reached and clears allTaken on any payload failure without
    // stopping the loop.
    DfuDeviceCheck check = WriteMatchingDfuDevices(device.m_deviceSettings, limit,
                                                   [&](DfuPersistentStore& store)
                                                   {
                                                       ++reached;
                                                       if (!payload(store))
                                                           allTaken = FALSE;
                                                   });
    // A loop that reached no device wrote nothing the user asked for.
    return check == DFU_DEVICES_MATCH && reached > 0 && allTaken;
}
