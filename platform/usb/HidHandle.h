// HID devices as handles. A handle is an opaque number: a null, closed or
// unknown handle makes every call fail and never touches freed memory. Usable
// from any thread; a handle closed while another thread uses it stays valid
// for that call.
#pragma once

#include "platform/core/WinTypes.h"
#include "platform/usb/HidBackend.h"

#include <vector>

// Opens the device node at path for reading and writing; nullptr on failure,
// with the reason in GetLastHidOpenStatus.
HANDLE HidOpen(const char* path);
// Closes an HID handle; FALSE when it was not open.
BOOL CloseHandle(HANDLE handle);

// Returns the bytes written, or -1.
int HidWrite(HANDLE handle, const BYTE* data, size_t length);
// Returns the length of the input report read, 0 when none came within timeoutMs, -1 on failure.
int HidRead(HANDLE handle, BYTE* data, size_t length, DWORD timeoutMs);
// TRUE when the device took the output report.
BOOL HidSetOutputReport(HANDLE handle, const BYTE* data, size_t length);
// TRUE when an input report (id preset in data[0]) was fetched.
BOOL HidGetInputReport(HANDLE handle, BYTE* data, size_t length);

// The present HID collections, through the backend in use.
std::vector<HidInterfaceInfo> HidEnumerateInterfaces();
// The present USB devices; FALSE when the list cannot be made.
BOOL UsbEnumerateDevices(std::vector<UsbDeviceInfo>& devices);

// The reason the last open on this thread failed (HID_OPEN_OK after a success).
// Lookups that find nothing to open set HID_OPEN_NOT_FOUND themselves.
HidOpenStatus GetLastHidOpenStatus();
void SetLastHidOpenStatus(HidOpenStatus status);
