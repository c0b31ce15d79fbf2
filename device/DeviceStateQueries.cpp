/*
 * Answers per-model questions about the connected device. ReadAddress parses up to six hex digits,
 * and the two address tests compare the result against a per-product threshold or one fixed range.
 * The variant code is read with a one-word HID read and kept in the device by UpdateVariantCode.
 */
#include "device/DeviceStateQueries.h"

#include "device/HidTransport.h"
#include "model/ConnectedDevice.h"
#include "model/ProductTables.h"

#include <cctype>

namespace
{
// Product ids in the table are distinct; the lookup returns at the first row with the product.
struct AddressThreshold
{
    int productId;
    const char* threshold;
};

// clang-format off
const AddressThreshold g_addressThresholds[] = {
    {0x4D05, "2DD49E"}, {0x4D35, "2DD49E"}, {0x4D55, "2DD49E"},
    {0x4D15, "2DE43E"}, {0x4D45, "2DE43E"}, {0x4D65, "2DE43E"}, {0x5040, "2DE43E"}, {0x5050, "2DE43E"},
    {0x4D85, "2E037E"},
    {0x4D10, "2C9BD1"}, {0x4D30, "2C9BD1"}, {0x4D40, "2C9BD1"},
    {0x4D20, "2CAF59"}, {0x4D50, "2CAF59"},
    {0x6110, "34FD7D"},
    {0x6120, "358E08"},
};
// clang-format on

constexpr int RANGE_PRODUCT_ID = 0x5060;
constexpr const char* RANGE_FIRST = "3323F1";
constexpr const char* RANGE_LAST = "333584";
constexpr int ADDRESS_DIGITS = 6;
constexpr BYTE COMMAND_WORD_READ = 3;
constexpr BYTE KEY_VARIANT_CODE = 5;
// Status words from here on are a device in firmware-management mode, whose
// header shows no product picture.
constexpr int MANAGEMENT_MODE_STATUS = 0x8000;

long ReadAddress(const char* text)
{
    long value = 0;
    // Reading stops after six digits or at the first non-hex character: "2DD49E" reads 0x2DD49E,
    // and "12G4" reads 0x12.
    for (int i = 0; i < ADDRESS_DIGITS && std::isxdigit(static_cast<unsigned char>(text[i])); ++i)
    {
        char c = text[i];
        // Setting bit 0x20 lowercases a letter, so 'A' and 'a' both give 10.
        value = value * 16 + (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    return value;
}
} // namespace

int QueryVariantA()
{
    return 3;
}

int QueryDeviceMode()
{
    return 0;
}

int QueryVariantCode(HANDLE& handle)
{
    HidCommandRequest request{};
    HidCommandResponse answer{};
    request[0] = 1;
    request[1] = COMMAND_WORD_READ;
    request[2] = KEY_VARIANT_CODE;
    // The second exchange is tried only when the first fails; when both fail the code is 0.
    if (!HidExchange(handle, request, answer) && !HidExchange(handle, request, answer))
        return 0;
    SwapResponseWords(answer);
    // Byte 5 is taken only after the words are swapped into order.
    return answer[5];
}

void UpdateVariantCode(ConnectedDevice& device, BOOL recognizedBefore)
{
    const bool pictureNeedsCode = device.m_deviceRecognized &&
                                  device.m_deviceStatusWord < MANAGEMENT_MODE_STATUS &&
                                  PictureDependsOnVariantCode(device.m_deviceSettings.m_productId);
    // -1 means no code. A code that is already known (0 or more) is kept while the device stays
    // recognised, so no new HID exchange is made.
    if (!pictureNeedsCode)
        device.m_variantCode = -1;
    else if (!recognizedBefore || device.m_variantCode < 0)
        device.m_variantCode = QueryVariantCode(device.m_hidHandle);
}

BOOL IsAddressAboveThreshold(int productId, const CString& addressText)
{
    for (const AddressThreshold& row : g_addressThresholds)
    {
        if (row.productId == productId)
            return ReadAddress(addressText) > ReadAddress(row.threshold);
    }
    return FALSE;
}

BOOL MatchesAddressRange(int productId, const CString& addressText)
{
    if (productId != RANGE_PRODUCT_ID)
        return FALSE;
    long address = ReadAddress(addressText);
    // Both ends of the range count as inside it.
    return address >= ReadAddress(RANGE_FIRST) && address <= ReadAddress(RANGE_LAST);
}
