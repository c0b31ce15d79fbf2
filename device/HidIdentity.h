// The identity of a single-interface headset (0x3142, 0x3143) over its vendor
// HID interface: the head of the device record, the values the setting rules
// read, the model name, the versions of the device and of its companion (a
// second HID device, 0x3120, that shows up after command 0x50), and the
// Bluetooth addresses of both.
//
// A request the device refuses gives that read's default. A device that stops
// answering (no answer, a short answer, busy for ever, unplugged) ends the
// stage with FALSE and leaves the record and the values as they were. The
// companion is optional: when it cannot be found or does not answer, its
// values take their defaults; once the program is ending (DeviceRuns.h) it is
// looked for only once. Every wait goes through the platform clock.
#pragma once

#include "model/DeviceSettings.h"
#include "platform/core/WinTypes.h"

#include <functional>

constexpr WORD HID_COMPANION_PRODUCT_ID = 0x3120;
// The model name of a device that does not tell its own.
constexpr const char* HID_DEFAULT_MODEL_NAME = "Velmix";

// The values that the settings grid rules read.
struct HidDeviceVariants
{
    int variantA = 0;
    int variantB = 0;
    int variantLevel = 0;
    int mode = 0;
};

// Manager version 1.2 and productId into the record's head; variant values;
// the model name (command 3, key 0x1D); the version (command 1) into the
// firmware version, its extra numbers and device version 01; command 0x50, a
// wait of 2 s and up to 20 opens of the companion 500 ms apart; the
// companion's version into device version 02. FALSE when the device stopped
// answering. showWaitCursor (may be empty) is called with TRUE before the
// version read and with FALSE once the companion is closed again.
BOOL IdentifyOverHid(HANDLE& handle, ProductId productId, DeviceSettings& record, HidDeviceVariants& variants,
                     const std::function<void(BOOL)>& showWaitCursor = {});

// The address (command 2) into the twelve-digit address and the bracket text,
// then the companion's address (up to 20 opens 1 s apart) after " _ ". A
// refused address read leaves the twelve digits and empties the text. FALSE
// when the device stopped answering.
BOOL ReadIdentityOverHid(HANDLE& handle, DeviceSettings& record);
