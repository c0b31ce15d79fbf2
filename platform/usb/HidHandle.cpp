/*
 * Keeps open HID connections in a process-wide table under opaque handle numbers and routes each
 * handle call to the backend connection found there. HidOpen asks the current backend for a
 * connection, records the outcome in a per-thread status, and stores the connection on success.
 * Every later call looks the handle up and holds its own shared reference, so a concurrent
 * CloseHandle only drops the table's entry, and the connection lives until that call ends. Null or
 * unknown handles and null buffers give -1 or FALSE.
 */
#include "platform/usb/HidHandle.h"

#include "platform/core/BlockingWaits.h"
#include "platform/usb/HidConnection.h"

#include <map>
#include <mutex>

namespace
{
// Open connections by handle number. Numbers are never reused, so a stale
// handle finds nothing.
class HandleTable
{
public:
    HANDLE Add(std::shared_ptr<HidConnection> connection)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Post-increment: the first handle is 0x1000, the next 0x1001, and nothing resets the
        // counter.
        uintptr_t number = m_next++;
        m_connections[number] = std::move(connection);
        return reinterpret_cast<HANDLE>(number);
    }

    std::shared_ptr<HidConnection> Find(HANDLE handle)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_connections.find(reinterpret_cast<uintptr_t>(handle));
        return it == m_connections.end() ? nullptr : it->second;
    }

    bool Remove(HANDLE handle)
    {
        // Declared before the lock, so it is destroyed after the lock is released. The
        // connection's destructor therefore runs outside the mutex, or later in whichever caller
        // still holds a reference from Find.
        std::shared_ptr<HidConnection> closing;
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_connections.find(reinterpret_cast<uintptr_t>(handle));
        if (it == m_connections.end())
            return false;
        closing = std::move(it->second);
        m_connections.erase(it);
        return true;
    }

private:
    std::mutex m_mutex;
    // Starts well away from 0 and from INVALID_HANDLE_VALUE.
    uintptr_t m_next = 0x1000;
    std::map<uintptr_t, std::shared_ptr<HidConnection>> m_connections;
};

// Never destroyed: a worker may still close or use a handle while static
// objects go at the process's end.
HandleTable& Handles()
{
    static auto* table = new HandleTable();
    return *table;
}

// Kept per thread, so one thread's open cannot overwrite the reason another thread is about to
// read.
thread_local HidOpenStatus t_lastOpenStatus = HID_OPEN_OK;
} // namespace

HANDLE HidOpen(const char* path)
{
    if (!path || !*path)
    {
        t_lastOpenStatus = HID_OPEN_NOT_FOUND;
        return nullptr;
    }
    // Defaults to FAILED in case the backend returns without setting status.
    HidOpenStatus status = HID_OPEN_FAILED;
    std::unique_ptr<HidConnection> connection = CurrentHidBackend().OpenHidInterface(path, status);
    if (!connection)
    {
        // A backend that returns no connection but leaves status at OK is reported as FAILED, so a
        // failed open never reads as success.
        t_lastOpenStatus = status == HID_OPEN_OK ? HID_OPEN_FAILED : status;
        return nullptr;
    }
    t_lastOpenStatus = HID_OPEN_OK;
    return Handles().Add(std::move(connection));
}

BOOL CloseHandle(HANDLE handle)
{
    // A null handle returns FALSE without locking the table.
    return handle && Handles().Remove(handle);
}

int HidWrite(HANDLE handle, const BYTE* data, size_t length)
{
    NoteBlockingWait("HID write");
    std::shared_ptr<HidConnection> connection = Handles().Find(handle);
    return connection && data ? connection->Write(data, length) : -1;
}

int HidRead(HANDLE handle, BYTE* data, size_t length, DWORD timeoutMs)
{
    NoteBlockingWait("HID read");
    std::shared_ptr<HidConnection> connection = Handles().Find(handle);
    return connection && data ? connection->Read(data, length, timeoutMs) : -1;
}

BOOL HidSetOutputReport(HANDLE handle, const BYTE* data, size_t length)
{
    NoteBlockingWait("HID output report");
    std::shared_ptr<HidConnection> connection = Handles().Find(handle);
    // Any non-negative count, including 0, counts as success.
    return connection && data && connection->SetOutputReport(data, length) >= 0;
}

BOOL HidGetInputReport(HANDLE handle, BYTE* data, size_t length)
{
    NoteBlockingWait("HID input report");
    std::shared_ptr<HidConnection> connection = Handles().Find(handle);
    return connection && data && connection->GetInputReport(data, length) >= 0;
}

std::vector<HidInterfaceInfo> HidEnumerateInterfaces()
{
    return CurrentHidBackend().EnumerateHidInterfaces();
}

BOOL UsbEnumerateDevices(std::vector<UsbDeviceInfo>& devices)
{
    // Cleared first, so nothing from a previous call remains in the caller's vector.
    devices.clear();
    return CurrentHidBackend().EnumerateUsbDevices(devices);
}

HidOpenStatus GetLastHidOpenStatus()
{
    return t_lastOpenStatus;
}

void SetLastHidOpenStatus(HidOpenStatus status)
{
    t_lastOpenStatus = status;
}
