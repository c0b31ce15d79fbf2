// Moving firmware images into a device over the vendor HID interface's
// command protocol: 1023-byte requests, each answered by a 67-byte status
// that the transport reads again while the device says busy. One image is a
// start command with the image's target, data commands of at most 1019 bytes
// and an end command; after the last image the device is polled until ready
// and, when a first-interface image was sent, told to activate the images.
//
// Every function runs on the calling (worker) thread, blocks, and returns the
// step that failed or HID_STEP_DONE; the worker turns a failed step into its
// failure texts and tag (GetHidTransferStepTag gives the usual tags).
#pragma once

#include "flashing/FirmwarePackage.h"
#include "platform/core/WinTypes.h"

enum HidImageCommand : BYTE
{
    HID_CMD_VERSION = 1, // answer bytes 3..6: major, minor, release type, number
    HID_CMD_START = 5,   // byte 2: the image's target
    HID_CMD_DATA = 6,    // bytes 2-3: big-endian length, data from byte 4
    HID_CMD_END = 7,
    HID_CMD_ACTIVATE = 8,    // byte 2: 0
    HID_CMD_POLL_READY = 13, // answer byte 3: 0 not ready, other ready
    HID_CMD_RESTART = 14,
};

// Image bytes per data command: the request less report id, command and length.
constexpr int HID_DATA_BLOCK_MAX = 1019;
// A device that stays not ready is asked every HID_READY_POLL_PAUSE_MS, at
// most HID_READY_POLL_LIMIT times (10 minutes); a poll that gets no answer is
// repeated after HID_READY_RETRY_PAUSE_MS, at most HID_READY_FAILURE_LIMIT
// times in a row. Whatever the mix of answers, no poll starts once
// HID_READY_TIME_LIMIT_MS have passed: the worst case is that limit plus one
// exchange that runs into every bound of the transport (two answer timeouts
// and the busy limit, 2 min 20 s), about 12 min 20 s in all.
constexpr DWORD HID_READY_POLL_PAUSE_MS = 500;
constexpr int HID_READY_POLL_LIMIT = 1200;
constexpr DWORD HID_READY_RETRY_PAUSE_MS = 1000;
constexpr int HID_READY_FAILURE_LIMIT = 30;
constexpr DWORD HID_READY_TIME_LIMIT_MS = 600000;

enum HidTransferStep
{
    HID_STEP_DONE,
    HID_STEP_START,        // start exchange failed, or the image lies outside the package
    HID_STEP_BLOCK_WRITE,  // a data command could not be written
    HID_STEP_BLOCK_ANSWER, // a data command's answer failed
    HID_STEP_END,          // end exchange failed
    HID_STEP_ACTIVATE,     // activation refused
    HID_STEP_READY_POLL,   // the device never said ready (gone or stuck)
};

// The tag a worker puts after "Cannot get status" for the step: none for the
// start, "[9][0]" to "[9][3]" for block write, block answer, end and
// activation, "[9][7]" for a ready poll that gave up.
const char* GetHidTransferStepTag(HidTransferStep step);

// Images of type 0 and 2 go to the first interface, every other type to the second.
HANDLE& SelectImageInterface(int imageType, HANDLE& firstInterface, HANDLE& secondInterface);

// Sends one image (an entry of the package's table B) over its interface.
// firstInterfaceUsed becomes TRUE for an image of type 0.
HidTransferStep SendImageOverCommands(HANDLE& firstInterface, HANDLE& secondInterface,
                                      const FirmwarePackage& package, const FirmwarePackageImage& image,
                                      BOOL& firstInterfaceUsed);
// Polls the first interface until the device says it is ready.
HidTransferStep AwaitDeviceReady(HANDLE& firstInterface);
// Has the device activate the images it received.
HidTransferStep ActivateImages(HANDLE& firstInterface);
