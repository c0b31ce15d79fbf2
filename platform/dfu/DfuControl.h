// The DFU class requests on one claimed DFU interface of an open device.
#pragma once

#include "platform/dfu/UsbDeviceHandle.h"

// The bState values of DFU_GETSTATUS.
enum DfuState
{
    DFU_APP_IDLE = 0,
    DFU_APP_DETACH = 1,
    DFU_IDLE = 2,
    DFU_DNLOAD_SYNC = 3,
    DFU_DNBUSY = 4,
    DFU_DNLOAD_IDLE = 5,
    DFU_MANIFEST_SYNC = 6,
    DFU_MANIFEST = 7,
    DFU_MANIFEST_WAIT_RESET = 8,
    DFU_UPLOAD_IDLE = 9,
    DFU_ERROR = 10,
};

// The six bytes of a DFU_GETSTATUS answer.
struct DfuStatus
{
    BYTE status = 0;        // 0: OK; any other value names an error
    DWORD pollTimeout = 0;  // bwPollTimeout, milliseconds
    BYTE state = DFU_ERROR; // a DfuState
};

class DfuControl
{
public:
    // How long a request may take unless the caller gives less.
    static constexpr unsigned REQUEST_TIMEOUT_MS = 1000;

    DfuControl(UsbDeviceHandle& handle, BYTE interfaceNumber) : m_handle(handle), m_interface(interfaceNumber)
    {
    }

    UsbStatus Detach(WORD timeoutMs);
    UsbStatus Download(WORD block, const BYTE* data, WORD length);
    // USB_FAILED for an answer shorter than six bytes.
    UsbStatus GetStatus(DfuStatus& status, unsigned timeoutMs = REQUEST_TIMEOUT_MS);
    // DFU_GETSTATE: the state alone (a DfuState); USB_FAILED for an empty answer.
    UsbStatus GetState(BYTE& state, unsigned timeoutMs = REQUEST_TIMEOUT_MS);
    UsbStatus ClearStatus();
    UsbStatus Abort();

private:
    UsbStatus Out(BYTE request, WORD value, const BYTE* data, WORD length, unsigned timeoutMs);

    UsbDeviceHandle& m_handle;
    BYTE m_interface;
};
