// What a device's HID report descriptor says about report ids.
#pragma once

#include "platform/core/WinTypes.h"

#include <cstddef>
#include <string>

// TRUE when the descriptor declares report ids, so that hidraw delivers the id
// in byte 0 of every input report. A truncated descriptor is read as far as it goes.
BOOL ReportDescriptorUsesReportIds(const BYTE* descriptor, size_t length);

// The same for the hidraw node at devicePath ("/dev/hidrawN"), read from sysfs;
// TRUE when the descriptor cannot be read, so that buffers pass unchanged.
BOOL HidrawNodeUsesReportIds(const std::string& devicePath);
