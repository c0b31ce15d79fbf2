#include "flashing/DfuDeviceLoop.h"

#include "platform/dfu/DFUTransportCOM.h"

#include <array>

namespace
{
constexpr int BUILD_KEY_BYTES = 16;
} // namespace

BOOL ReadDfuVersionKey(DFUTransportCOM& transport, BYTE (&bytes)[4])
{
    return static_cast<bool>(transport.BCCMDGetPS(DFU_KEY_VERSION, bytes, 4, nullptr));
}

BOOL WriteDfuVersionKey(const BYTE (&bytes)[4])
{
    BOOL written = FALSE;
    WithFirstDfuDevice([&](DFUTransportCOM& transport)
                       { written = static_cast<bool>(transport.BCCMDSetPS(DFU_KEY_VERSION, bytes, 4)); });
    return written;
}

BOOL ReadDfuBuildDigits(DFUTransportCOM& transport, CString& digits)
{
    std::array<BYTE, BUILD_KEY_BYTES> bytes{};
    if (!transport.BCCMDGetPS(DFU_KEY_BUILD, bytes.data(), BUILD_KEY_BYTES, nullptr))
        return FALSE;
    digits.Format("%02X%02X%02X", bytes[0], bytes[3], bytes[2]);
    return TRUE;
}

BOOL ReadFirstDfuBuildDigits(CString& digits)
{
    BOOL read = FALSE;
    WithFirstDfuDevice([&](DFUTransportCOM& transport) { read = ReadDfuBuildDigits(transport, digits); });
    return read;
}
