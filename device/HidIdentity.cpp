#include "device/HidIdentity.h"

#include "device/DeviceStateQueries.h"
#include "device/DeviceText.h"
#include "device/HidCommandOutcome.h"
#include "device/HidTransport.h"
#include "platform/core/Clock.h"
#include "platform/core/DeviceRuns.h"
#include "platform/core/RunStopBinding.h"
#include "platform/usb/HidHandle.h"

#include <algorithm>

namespace
{
constexpr BYTE COMMAND_VERSION = 1;
constexpr BYTE COMMAND_ADDRESS = 2;
constexpr BYTE COMMAND_WORD_READ = 3;
constexpr BYTE COMMAND_BEFORE_COMPANION = 0x50;
constexpr BYTE KEY_MODEL_NAME = 0x1D;
constexpr int VARIANT_B = 5;
constexpr int VARIANT_LEVEL = 0;
constexpr DWORD COMPANION_SETTLE_MS = 2000;
constexpr int COMPANION_OPEN_ATTEMPTS = 20;
constexpr DWORD COMPANION_VERSION_RETRY_MS = 500;
constexpr DWORD COMPANION_ADDRESS_RETRY_MS = 1000;
constexpr int NAME_BUFFER_BYTES = 256;
constexpr int VERSION_NUMBERS = 8;

HidCommandRequest Request(BYTE command, BYTE key = 0)
{
    HidCommandRequest request{};
    request[0] = 1;
    request[1] = command;
    request[2] = key;
    return request;
}

// The wait cursor for the guard's lifetime; nothing without a caller's function.
class WaitCursorGuard
{
public:
    explicit WaitCursorGuard(const std::function<void(BOOL)>& show) : m_show(show)
    {
        if (m_show)
            m_show(TRUE);
    }
    ~WaitCursorGuard()
    {
        if (m_show)
            m_show(FALSE);
    }
    WaitCursorGuard(const WaitCursorGuard&) = delete;
    WaitCursorGuard& operator=(const WaitCursorGuard&) = delete;

private:
    const std::function<void(BOOL)>& m_show;
};

// Up to 20 attempts, the wait after every failed one; nullptr when none opened.
// Once the program is ending, a companion that is not there is not waited for.
HANDLE OpenCompanion(DWORD retryMs)
{
    for (int attempt = 0; attempt < COMPANION_OPEN_ATTEMPTS; ++attempt)
    {
        if (HANDLE companion = OpenHidDevice(HID_COMPANION_PRODUCT_ID))
            return companion;
        if (DeviceRunsStopping() || !SleepUnlessStopped(retryMs, BoundRunStop()))
            return nullptr;
    }
    return nullptr;
}

// Word 0 of the answer is not part of the name; words 1..N-1 carry one byte
// each in their low byte. Only words inside the answer are read.
CString ModelNameFrom(HidCommandResponse& answer)
{
    SwapResponseWords(answer);
    int words = std::min<int>(answer[4], HID_RESPONSE_WORDS_MAX);
    BYTE name[NAME_BUFFER_BYTES] = {};
    for (int i = 0; i + 1 < words; ++i)
        name[i] = answer[5 + 2 * (i + 1)];
    return DecodeUtf8DeviceText(name, NAME_BUFFER_BYTES);
}

CString AddressText(const HidCommandResponse& answer)
{
    return CString::Formatted("%02X%02X%02X[%02X%02X%02X]", answer[3], answer[4], answer[5], answer[6],
                              answer[7], answer[8]);
}

// The companion's version (five numbers) or 1, 0, 0, 0, 0.
void ReadCompanionVersion(FirmwareVersion& version, int& fifth)
{
    HANDLE companion = OpenCompanion(COMPANION_VERSION_RETRY_MS);
    HidCommandResponse answer{};
    HidCommandRequest request = Request(COMMAND_VERSION);
    if (companion && HidExchange(companion, request, answer))
    {
        version = {answer[3], answer[4], answer[5], answer[6]};
        fifth = answer[7];
    }
    else
    {
        version = {1, 0, 0, 0};
        fifth = 0;
    }
    if (companion)
        CloseHandle(companion);
}

// The companion's address in the bracket form, or empty.
CString ReadCompanionAddress()
{
    HANDLE companion = OpenCompanion(COMPANION_ADDRESS_RETRY_MS);
    HidCommandResponse answer{};
    HidCommandRequest request = Request(COMMAND_ADDRESS);
    CString text;
    if (companion && HidExchange(companion, request, answer))
        text = AddressText(answer);
    if (companion)
        CloseHandle(companion);
    return text;
}
} // namespace

BOOL IdentifyOverHid(HANDLE& handle, ProductId productId, DeviceSettings& record, HidDeviceVariants& variants,
                     const std::function<void(BOOL)>& showWaitCursor)
{
    HidCommandResponse answer{};
    CString name = HID_DEFAULT_MODEL_NAME;
    switch (HidExchangeOutcome(handle, Request(COMMAND_WORD_READ, KEY_MODEL_NAME), answer))
    {
    case HID_COMMAND_DONE:
        if (answer[4] > 0)
            name = ModelNameFrom(answer);
        break;
    case HID_COMMAND_REFUSED:
        break;
    case HID_COMMAND_NO_ANSWER:
        return FALSE;
    }

    WaitCursorGuard waitCursor(showWaitCursor);
    BYTE version[VERSION_NUMBERS] = {1, 0, 0, 0, 0, 0, 0, 0};
    switch (HidExchangeOutcome(handle, Request(COMMAND_VERSION), answer))
    {
    case HID_COMMAND_DONE:
        std::copy_n(answer.begin() + 3, VERSION_NUMBERS, version);
        break;
    case HID_COMMAND_REFUSED:
        break;
    case HID_COMMAND_NO_ANSWER:
        return FALSE;
    }

    // The device's answer to 0x50 does not matter; the companion appears after it.
    HidExchange(handle, Request(COMMAND_BEFORE_COMPANION), answer);
    SleepUnlessStopped(COMPANION_SETTLE_MS, BoundRunStop());
    FirmwareVersion companionVersion;
    int companionFifth = 0;
    ReadCompanionVersion(companionVersion, companionFifth);

    record.m_managerVersionMajor = 1;
    record.m_managerVersionMinor = 2;
    record.m_productId = productId;
    record.m_modelName = name;
    record.m_firmwareVersion = {version[0], version[1], version[2], version[3]};
    for (int i = 0; i < 4; ++i)
        record.m_versionExtra[i] = version[4 + i];
    record.m_deviceVersion01 = record.m_firmwareVersion;
    record.m_deviceVersion01Extra = version[4];
    record.m_deviceVersion02 = companionVersion;
    record.m_deviceVersion02Extra = companionFifth;
    variants.variantA = QueryVariantA();
    variants.variantB = VARIANT_B;
    variants.variantLevel = VARIANT_LEVEL;
    variants.mode = QueryDeviceMode();
    return TRUE;
}

BOOL ReadIdentityOverHid(HANDLE& handle, DeviceSettings& record)
{
    HidCommandResponse answer{};
    HidCommandRequest request = Request(COMMAND_ADDRESS);
    CString addressText;
    CString bluetoothAddress = record.m_bluetoothAddress;
    switch (HidExchangeOutcome(handle, request, answer))
    {
    case HID_COMMAND_DONE:
        bluetoothAddress = CString::Formatted("%02X%02X%02X%02X%02X%02X", answer[3], answer[4], answer[5],
                                              answer[6], answer[7], answer[8]);
        addressText = AddressText(answer);
        break;
    case HID_COMMAND_REFUSED:
        break;
    case HID_COMMAND_NO_ANSWER:
        return FALSE;
    }
    CString companionText = ReadCompanionAddress();
    record.m_bluetoothAddress = bluetoothAddress;
    record.m_buildNumber = addressText + " _ " + companionText;
    return TRUE;
}
