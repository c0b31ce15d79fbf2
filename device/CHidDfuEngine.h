// The state of a firmware transfer over HID on a thread of its own: the device
// handle, the error table and the routine the thread runs. The program keeps
// one (g_hidDfuEngine) and never starts its thread or opens its device.
#pragma once

#include "device/HidDfuErrorTable.h"
#include "device/Threadable.h"

constexpr int HID_DFU_BUSY = -14;

class CHidDfuEngine : public Threadable
{
public:
    typedef void (CHidDfuEngine::*ThreadRoutine)();

    CHidDfuEngine();
    // Runs the stored routine, if any.
    void Run() override;
    ~CHidDfuEngine() override;

    // HID_DFU_BUSY (recorded as the last error) while the thread runs;
    // otherwise closes the device handle when one is open and returns 0.
    int Close();
    HidDfuErrorTable& ErrorTable() { return m_errors; }

private:
    HANDLE m_deviceHandle = INVALID_HANDLE_VALUE;
    HidDfuErrorTable m_errors;
    ThreadRoutine m_threadRoutine = nullptr;
};

extern CHidDfuEngine g_hidDfuEngine;
