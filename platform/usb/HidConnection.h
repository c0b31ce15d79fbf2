// One open HID device node. Byte 0 of every buffer is the report id, both ways.
// Calls may come from any thread; a connection whose device has gone fails
// every call.
#pragma once

#include "platform/core/WinTypes.h"

#include <cstddef>

class HidConnection
{
public:
    virtual ~HidConnection() = default;
    // Writes one report; returns the bytes written or -1.
    virtual int Write(const BYTE* data, size_t length) = 0;
    // Waits at most timeoutMs for one input report; returns its length, 0 when
    // none came in time, -1 on failure.
    virtual int Read(BYTE* data, size_t length, DWORD timeoutMs) = 0;
    // Sends an output report (id in data[0]); returns the bytes sent or -1.
    virtual int SetOutputReport(const BYTE* data, size_t length) = 0;
    // Fetches the input report whose id is preset in data[0]; returns its length or -1.
    virtual int GetInputReport(BYTE* data, size_t length) = 0;
};
