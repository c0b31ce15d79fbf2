// An open USB device of a UsbBus: control and interrupt transfers, interface
// claims and a port reset. Closing is destroying it (claimed interfaces are
// released then).
#pragma once

#include "platform/core/WinTypes.h"
#include "platform/dfu/UsbStatus.h"

class UsbDeviceHandle
{
public:
    virtual ~UsbDeviceHandle() = default;
    // Claims an interface for this handle. With takeFromKernelDriver, a kernel
    // driver bound to it is detached first and bound again on release.
    virtual UsbStatus ClaimInterface(BYTE number, bool takeFromKernelDriver) = 0;
    // One control transfer; the direction is bit 7 of requestType. transferred
    // receives the number of bytes moved (never more than length).
    virtual UsbStatus ControlTransfer(BYTE requestType, BYTE request, WORD value, WORD index, BYTE* data,
                                      WORD length, int& transferred, unsigned timeoutMs) = 0;
    // One interrupt IN transfer of at most length bytes.
    virtual UsbStatus InterruptRead(BYTE endpoint, BYTE* data, int length, int& transferred,
                                    unsigned timeoutMs) = 0;
    // A USB port reset; a device that re-enumerates afterwards answers USB_GONE.
    virtual UsbStatus Reset() = 0;
};
