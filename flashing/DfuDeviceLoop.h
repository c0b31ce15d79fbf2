// The keys the DFU road reads and writes on a DFU device of the maker's
// family: the version key that an update holds and gives back, and the build
// that tells a convertible unit. The devices are reached through the device
// layer's loop (device/DfuDeviceLoop.h), whose keys these callers name.
#pragma once

#include "device/DfuDeviceLoop.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

class DFUTransportCOM;

// Writes the four bytes back into the version key of the first DFU device of
// the maker's family. FALSE when it cannot be reached or refuses them.
BOOL WriteDfuVersionKey(const BYTE (&bytes)[4]);
// The four bytes of the connected device's version key; FALSE when unreadable.
BOOL ReadDfuVersionKey(DFUTransportCOM& transport, BYTE (&bytes)[4]);
// The six hexadecimal digits "%02X%02X%02X" of bytes 0, 3 and 2 of the
// connected device's build key. FALSE when the key cannot be read.
BOOL ReadDfuBuildDigits(DFUTransportCOM& transport, CString& digits);
// The same digits of the first DFU device of the maker's family. FALSE when
// there is none, it does not connect or its build key cannot be read.
BOOL ReadFirstDfuBuildDigits(CString& digits);
