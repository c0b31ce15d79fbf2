// The worker of the camera drive family (58 products). Every product's images
// go over the HID command protocol, then are activated without or with the
// ready poll. Five camera headsets (the drive group) first update their camera
// through its memory card: on command the camera presents the card as a
// removable drive, the worker puts the camera image (package entry 2) on it
// and checks it, gives the card back so the camera installs the image, waits
// until the card shows the new version and gives it back again; only entries
// 0 and 1 then go over HID. A card that already carries the package's camera
// version gets no file.
#pragma once

#include "platform/core/WinTypes.h"

// The wait before the device-back timer, while the device restarts.
constexpr DWORD CAMERA_DRIVE_SETTLE_MS = 65000;
constexpr int CAMERA_DRIVE_FIRST_SCAN_PASSES = 70;
constexpr int CAMERA_DRIVE_CONFIRM_PASSES = 200;

// Thread routine; the argument is the run's context, which the
// worker also reaches, with the run's job, through RunContext and WorkerJob.
UINT CameraDriveUpdateThreadProc(LPVOID context);
