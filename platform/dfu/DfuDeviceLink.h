// A backend's connection to one device's persistent store, as a
// DFUTransportCOM holds it after DFURequestsUSB::ConnectDevice.
#pragma once

#include "platform/core/WinTypes.h"
#include "platform/dfu/DFUEngine.h"

class DfuDeviceLink
{
public:
    virtual ~DfuDeviceLink() = default;
    // Stores at most length bytes of the key's value in buffer (16-bit words,
    // each low byte first) and sets words to the number of words stored.
    virtual DFUEngine::Result ReadKey(WORD key, BYTE* buffer, UINT length, WORD& words) = 0;
    // Writes the first length bytes of buffer as the key's value.
    virtual DFUEngine::Result WriteKey(WORD key, const BYTE* buffer, UINT length) = 0;
};
