#include "flashing/WorkerContext.h"

#include "platform/usb/HidHandle.h"

WorkerContext* g_workerContext = nullptr;

void WorkerContext::CloseHidHandles() const
{
    for (HANDLE* handle : {hidHandle, hidHandle2})
    {
        if (handle && *handle)
        {
            CloseHandle(*handle);
            *handle = nullptr;
        }
    }
}
