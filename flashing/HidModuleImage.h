// Moving an image into a headset's module (the second HID device, product
// 0x3120, that the headset brings up on command 80) over 1023-byte command
// requests carrying at most 58 image bytes each. A module whose firmware is
// 1.0 release type 2 number 1 or newer checks every block and the whole image
// with CRC-16 (commands 90 and 91) and the image is sent again from its start
// when the whole-image check fails; an older one takes the blocks unchecked.
#pragma once

#include "platform/core/WinTypes.h"

constexpr int MODULE_PRODUCT_ID = 0x3120;
constexpr int MODULE_BLOCK_MAX = 58;
// Whole-image attempts in CRC mode.
constexpr int MODULE_CRC_ATTEMPTS = 6;
// A block whose check is refused is sent again at most this many times; then
// the attempt counts as failed.
constexpr int MODULE_BLOCK_RESENDS = 20;

enum ModuleImageStep
{
    MODULE_STEP_DONE,
    MODULE_STEP_PLAIN_WRITE,  // a block could not be written (plain mode)
    MODULE_STEP_PLAIN_STATUS, // a block's answer failed (plain mode)
    MODULE_STEP_CRC_WRITE,    // a block could not be written (CRC mode)
    MODULE_STEP_CRC_STATUS,   // a block's answer failed (CRC mode)
    MODULE_STEP_CRC_CHECK,    // the last whole-image check failed
};

// Asks the module its version (command 1); TRUE when it checks with CRC-16.
// A module that does not answer counts as version 1.0 and takes no checks.
BOOL ModuleTakesCrcChecks(HANDLE& module);
// Sends the image's blocks (after the module's start command) in the mode given.
ModuleImageStep SendModuleImage(HANDLE& module, const BYTE* data, DWORD length, BOOL crcMode);
