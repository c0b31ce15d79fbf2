#include "platform/dfu/DfuControl.h"

#include "platform/core/BlockingWaits.h"
#include "platform/dfu/LittleEndianWords.h"

namespace
{
constexpr BYTE REQUEST_OUT = 0x21; // class request to an interface, host to device
constexpr BYTE REQUEST_IN = 0xA1;  // class request to an interface, device to host
constexpr BYTE DFU_DETACH = 0;
constexpr BYTE DFU_DNLOAD = 1;
constexpr BYTE DFU_GETSTATUS = 3;
constexpr BYTE DFU_CLRSTATUS = 4;
constexpr BYTE DFU_GETSTATE = 5;
constexpr BYTE DFU_ABORT = 6;
// A block is written to flash before the device acknowledges its data stage.
constexpr unsigned DOWNLOAD_TIMEOUT_MS = 5000;
} // namespace

UsbStatus DfuControl::Out(BYTE request, WORD value, const BYTE* data, WORD length, unsigned timeoutMs)
{
    int transferred = 0;
    NoteBlockingWait("DFU request");
    return m_handle.ControlTransfer(REQUEST_OUT, request, value, m_interface, const_cast<BYTE*>(data), length,
                                    transferred, timeoutMs);
}

UsbStatus DfuControl::Detach(WORD timeoutMs)
{
    return Out(DFU_DETACH, timeoutMs, nullptr, 0, REQUEST_TIMEOUT_MS);
}

UsbStatus DfuControl::Download(WORD block, const BYTE* data, WORD length)
{
    return Out(DFU_DNLOAD, block, data, length, DOWNLOAD_TIMEOUT_MS);
}

UsbStatus DfuControl::GetStatus(DfuStatus& status, unsigned timeoutMs)
{
    BYTE answer[6] = {};
    int transferred = 0;
    NoteBlockingWait("DFU status");
    UsbStatus result = m_handle.ControlTransfer(REQUEST_IN, DFU_GETSTATUS, 0, m_interface, answer,
                                                sizeof answer, transferred, timeoutMs);
    if (result != USB_OK)
        return result;
    if (transferred < static_cast<int>(sizeof answer))
        return USB_FAILED;
    status.status = answer[0];
    status.pollTimeout = MAKELONG(WordAt(answer, 1), answer[3]);
    status.state = answer[4];
    return USB_OK;
}

UsbStatus DfuControl::GetState(BYTE& state, unsigned timeoutMs)
{
    BYTE answer = 0;
    int transferred = 0;
    NoteBlockingWait("DFU state");
    UsbStatus result = m_handle.ControlTransfer(REQUEST_IN, DFU_GETSTATE, 0, m_interface, &answer, 1,
                                                transferred, timeoutMs);
    if (result != USB_OK)
        return result;
    if (transferred < 1)
        return USB_FAILED;
    state = answer;
    return USB_OK;
}

UsbStatus DfuControl::ClearStatus()
{
    return Out(DFU_CLRSTATUS, 0, nullptr, 0, REQUEST_TIMEOUT_MS);
}

UsbStatus DfuControl::Abort()
{
    return Out(DFU_ABORT, 0, nullptr, 0, REQUEST_TIMEOUT_MS);
}
