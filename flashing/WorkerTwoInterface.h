// The worker of the two-interface HID family (0x2030, 0x4310, 0x4330,
// 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610). Every image of the package
// goes, in entry order, over the command requests to the vendor interface its
// type names (types 0 and 2 the first, any other the second); each interface
// that took an image of type 0 (first) or 1 (second) is then told to activate
// them, and the device is given a few seconds to restart. The package's model
// code is not checked and no failure carries a step tag.
#pragma once

#include "flashing/FirmwarePackage.h"
#include "platform/core/WinTypes.h"

constexpr DWORD TWO_INTERFACE_SETTLE_MS = 5000;

// Thread routine; the argument is the run's context, which the
// worker also reaches, with the run's job, through RunContext and WorkerJob.
UINT HidTwoInterfaceUpdateThreadProc(LPVOID context);

// The transfer and the end of a verified package, images taken from table:
// every image to its interface, the activations, then the settle and the
// successful end, or the failure end with "Cannot get status".
void RunTwoInterfaceTransfer(const FirmwarePackage& package, FirmwarePackageTable table);
