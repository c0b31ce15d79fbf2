/*
 * Closes each non-null handle and zeroes both, so a second call closes nothing.
 */
#include "device/RecognitionFields.h"

#include "platform/usb/HidHandle.h"

void CloseRecognitionHidHandles(RecognitionFields& fields)
{
    for (HANDLE* handle : {&fields.hidHandle, &fields.hidHandle2})
    {
        if (*handle)
            CloseHandle(*handle);
        *handle = nullptr;
    }
}
