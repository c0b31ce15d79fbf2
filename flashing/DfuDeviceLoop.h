// The key the DFU road reads on a DFU device of the maker's family to tell a
// convertible unit: its build. The devices are reached through the device
// layer's loop (device/DfuDeviceLoop.h), whose keys these callers name.
#pragma once

#include "device/DfuDeviceLoop.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

class DFUTransportCOM;

// The six hexadecimal digits "%02X%02X%02X" of bytes 0, 3 and 2 of the
// connected device's build key. FALSE when the key cannot be read.
BOOL ReadDfuBuildDigits(DFUTransportCOM& transport, CString& digits);
// The same digits of the first DFU device of the maker's family. FALSE when
// there is none, it does not connect or its build key cannot be read.
BOOL ReadFirstDfuBuildDigits(CString& digits);
