// The worker of the serial-controller product (0x5345): two vendor HID
// interfaces (0x5345 and 0x5346) and a controller chip programmed over a
// serial port through an FTDI converter. Image entry 0 (the Bluetooth image)
// goes to both interfaces over the HID command protocol; image entry 1 (the
// controller's hex image) is written into the program folder and handed to the
// external serial flash loader (FlashLoaderCommandLine.h). Both image files
// are deleted after the loader has run and at every failure after they were
// written.
//
// The worker ends successfully in state JOB_FLASHING with the update page's
// job at 88 percent and the device-back timer armed; it writes its own tags
// "[2]" to "[35]" at its failures.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"
#include "platform/serial/ChildProcess.h"

#include <vector>

// The image files in the program folder.
constexpr const char* SERIAL_BLUETOOTH_IMAGE_FILE = "__pirrel_bluetooth_fw__.dfu";
constexpr const char* SERIAL_CONTROLLER_IMAGE_FILE = "__pirrel_can_fw__.hex";
// Passes of OpenHidInterfacePair at each (re)open, a second apart.
constexpr int SERIAL_PAIR_OPEN_PASSES = 20;

// The pair of interfaces of the last run (index 0 the first in the system's
// order), open from the first handshake on and left open after a successful
// run; the next run's OpenHidInterfacePair replaces them.
extern HANDLE g_serialControllerHidHandles[2];
// The interface (0 or 1) that takes the loader commands 51 and 52; kept from
// run to run.
extern int g_serialControllerLoaderInterface;

// The paths of the vendor interfaces of 0x5345 and 0x5346 that can be opened,
// in the system's order, at most count of them. Returns how many were found.
int FindHidInterfacePaths(std::vector<CString>& paths, int count);
// Opens the first count (1 or 2) interfaces FindHidInterfacePaths finds into
// the handles (both emptied first). TRUE when all count are open.
BOOL OpenHidInterfacePair(HANDLE& firstHandle, HANDLE& secondHandle, int count);

// Runs program with arguments as a hidden child process and returns its log:
// "[SUCCESS]\r\n" when it started ("[FAIL]\r\n" when not), then everything it
// wrote to its output and errors. The log also goes to the update page.
// result tells how the run ended: on its own with status 0, with another
// status, killed at the time limit, or not started.
CString RunExternalProcess(const CString& program, const std::vector<CString>& arguments, DWORD timeLimitMs,
                           ChildProcessResult& result);

// Thread routine; the argument is the run's context, which the
// worker also reaches, with the run's job, through RunContext and WorkerJob.
UINT SerialControllerUpdateThreadProc(LPVOID context);
