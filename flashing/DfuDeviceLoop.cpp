/*
 * Reads a DFU device's build key and formats three of its bytes as six hexadecimal digits, either
 * on a given transport or on the first DFU device the loop reaches.
 */
#include "flashing/DfuDeviceLoop.h"

#include "platform/dfu/DFUTransportCOM.h"

#include <array>

namespace
{
constexpr int BUILD_KEY_BYTES = 16;
} // namespace

BOOL ReadDfuBuildDigits(DFUTransportCOM& transport, CString& digits)
{
    std::array<BYTE, BUILD_KEY_BYTES> bytes{};
    if (!transport.BCCMDGetPS(DFU_KEY_BUILD, bytes.data(), BUILD_KEY_BYTES, nullptr))
        return FALSE;
    // Bytes 0x0A, 0x2C and 0x1B at indexes 0, 2 and 3 give "0A1B2C".
    digits.Format("%02X%02X%02X", bytes[0], bytes[3], bytes[2]);
    return TRUE;
}

BOOL ReadFirstDfuBuildDigits(CString& digits)
{
    // Stays FALSE when the loop never calls the callback.
    BOOL read = FALSE;
    WithFirstDfuDevice([&](DFUTransportCOM& transport) { read = ReadDfuBuildDigits(transport, digits); });
    return read;
}
