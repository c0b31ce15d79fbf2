// A connection to one device's persistent store (BCCMD requests). It reaches a
// device after DFURequestsUSB::ConnectDevice succeeded and only while the USB
// transport is open. Lengths count bytes; values are 16-bit words, each low
// byte first, from offset 0 of the buffer.
#pragma once

#include "platform/core/WinTypes.h"
#include "platform/dfu/DFUEngine.h"

#include <memory>

class DfuDeviceLink;

class DFUTransportCOM
{
public:
    DFUTransportCOM();
    ~DFUTransportCOM();
    DFUTransportCOM(const DFUTransportCOM&) = delete;
    DFUTransportCOM& operator=(const DFUTransportCOM&) = delete;

    // Reads the key into buffer, storing no more than length bytes; count
    // (when given) receives the number of words stored.
    DFUEngine::Result BCCMDGetPS(WORD key, void* buffer, UINT length, WORD* count);
    // Writes the first length bytes of buffer as the key's value.
    DFUEngine::Result BCCMDSetPS(WORD key, const void* buffer, UINT length);

    void Attach(std::shared_ptr<DfuDeviceLink> link);

private:
    DFUEngine::Result CheckReady(const void* buffer, UINT length) const;

    std::shared_ptr<DfuDeviceLink> m_link;
};
