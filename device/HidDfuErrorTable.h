// The HID DFU engine's error codes with their messages, and the message of the
// last error recorded.
#pragma once

#include "platform/core/CString.h"

#include <map>

class CCriticalSection;

class HidDfuErrorTable
{
public:
    HidDfuErrorTable();
    ~HidDfuErrorTable();
    HidDfuErrorTable(const HidDfuErrorTable&) = delete;
    HidDfuErrorTable& operator=(const HidDfuErrorTable&) = delete;

    // Records the code's message ("Unknown error code" for a code without one)
    // as the last message; returns the code.
    int SetLastErrorCode(int code);
    CString GetLastErrorMessage();

private:
    std::map<int, CString> m_messages;
    CString m_lastMessage;
    CCriticalSection* m_lock;
};
