/*
 * Defines the one global engine: Run calls the stored member routine, and destruction ends the
 * thread before the handle is closed.
 */
#include "device/CHidDfuEngine.h"

#include "platform/usb/HidHandle.h"

CHidDfuEngine g_hidDfuEngine;

CHidDfuEngine::CHidDfuEngine() = default;

void CHidDfuEngine::Run()
{
    if (m_threadRoutine)
        (this->*m_threadRoutine)();
}

CHidDfuEngine::~CHidDfuEngine()
{
    // The thread may use the members below, so it ends first.
    EndThread();
    Close();
}

int CHidDfuEngine::Close()
{
    if (IsRunning())
        return m_errors.SetLastErrorCode(HID_DFU_BUSY);
    // Null also counts as closed; afterwards the handle is INVALID_HANDLE_VALUE.
    if (m_deviceHandle && m_deviceHandle != INVALID_HANDLE_VALUE)
        CloseHandle(m_deviceHandle);
    m_deviceHandle = INVALID_HANDLE_VALUE;
    return 0;
}
