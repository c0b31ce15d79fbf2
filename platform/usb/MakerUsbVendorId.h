// The maker's USB vendor id, under which every headset and its firmware-management
// forms appear. platform/usb/70-devicemanager.rules names the same value.
#pragma once

#include "platform/core/WinTypes.h"

constexpr WORD MAKER_USB_VENDOR_ID = 0x2E7A;
