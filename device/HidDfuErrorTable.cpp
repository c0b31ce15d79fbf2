#include "device/HidDfuErrorTable.h"

#include "device/Locks.h"

namespace
{
struct ErrorMessage
{
    int code;
    const char* message;
};

// clang-format off
const ErrorMessage g_errorMessages[] = {
    {0,   ""},
    {-1,  "Invalid sequence (hidDfuConnect must be called first)"},
    {-2,  "Failed to connect to device"},
    {-3,  "Failed to open file"},
    {-4,  "Failed to write to file"},
    {-5,  "File format is invalid"},
    {-6,  "File CRC is incorrect"},
    {-7,  "File read failed"},
    {-8,  "Upgrade failed"},
    {-9,  "Device reset failed"},
    {-10, "Out of memory"},
    {-11, "Invalid parameter"},
    {-12, "Driver operation failed"},
    {-13, "Operation failed to start"},
    {-14, "Busy, operation in progress"},
    {-15, "Failed to clear device status"},
    {-16, "Device firmware is corrupt"},
    {-20, "Unknown error"},
};
// clang-format on
} // namespace

HidDfuErrorTable::HidDfuErrorTable() : m_lock(NewLock())
{
    for (const ErrorMessage& row : g_errorMessages)
        m_messages[row.code] = row.message;
}

HidDfuErrorTable::~HidDfuErrorTable()
{
    FreeLock(m_lock);
}

int HidDfuErrorTable::SetLastErrorCode(int code)
{
    EnterLock(m_lock);
    auto it = m_messages.find(code);
    m_lastMessage = it == m_messages.end() ? CString("Unknown error code") : it->second;
    LeaveLock(m_lock);
    return code;
}

CString HidDfuErrorTable::GetLastErrorMessage()
{
    EnterLock(m_lock);
    CString message = m_lastMessage;
    LeaveLock(m_lock);
    return message;
}
