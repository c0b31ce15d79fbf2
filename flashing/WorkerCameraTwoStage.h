// The worker of the camera two-stage family (14 products). After the frame's
// preamble (with this family's model rule) it runs, in order: two start
// commands for 0x3148 and 0x3154; the camera stage of CameraDriveStage.h for
// the camera headsets 0x3232, 0x3233 and 0x3240; the module stage, two images
// over HID to the module that the device brings up as product 0x3120 on
// command 80 (the first with per-block CRC checks when the module's firmware
// knows them, the second always with them); the main images over the HID
// command protocol to the device itself. It ends with a 65-second settle
// wait, reopens the device and sets its voice-prompt language.
#pragma once

#include "platform/core/WinTypes.h"

constexpr int MODULE_PRODUCT_ID = 0x3120;
constexpr int MODULE_BLOCK_MAX = 58;
constexpr int MODULE_CRC_ATTEMPTS = 6;
// A module block whose check is refused is sent again at most this many times
// before the attempt counts as failed.
constexpr int MODULE_BLOCK_RESEND_LIMIT = 20;
// A main image the device asks for again (command 128) is sent at most this many more times.
constexpr int MAIN_IMAGE_RESEND_LIMIT = 5;
constexpr DWORD CAMERA_TWO_STAGE_SETTLE_MS = 65000;

// The header version rule of a 0x3233 device given a 0x3232 package: the
// header's first 15 bytes as text, every run of digits right after 'v', '.'
// or 'd' one number; the first four a, b, c, d (missing ones 0) give
// a * 1,000,000 + b * 10,000 + c * 100 + d, computed in 64 bits (a major
// version above 2147 would not fit an int).
long long PackageHeaderVersionValue(const BYTE* header);

// Thread routine; the argument is the run's context, which the
// worker also reaches, with the run's job, through RunContext and WorkerJob.
UINT CameraTwoStageUpdateThreadProc(LPVOID context);
