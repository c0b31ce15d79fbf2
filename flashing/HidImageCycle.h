// The image cycle of the HID families that restart after every image: the
// image goes over the command protocol (start, data, end), the device is told
// to activate it, then it restarts: the worker closes the main window's
// handles and its own, waits, opens the device again and sends it a check
// command. Runs on the worker thread through RunContext.
#pragma once

#include "flashing/HidImageTransfer.h"
#include "platform/core/WinTypes.h"

// Command bytes of the cycle besides those of the image transfer.
constexpr BYTE HID_CMD_LAST_DATA = 14; // the data command of an image's last chunk
constexpr BYTE HID_CMD_CHECK = 10;     // sent to the restarted device

constexpr DWORD HID_CYCLE_START_RETRY_MS = 1000;
constexpr DWORD HID_CYCLE_RESTART_WAIT_MS = 10000;
constexpr int HID_CYCLE_REOPEN_ATTEMPTS = 100;

enum HidCycleStep
{
    HID_CYCLE_DONE,
    HID_CYCLE_START,       // the start failed twice
    HID_CYCLE_DATA,        // a data command could not be written
    HID_CYCLE_DATA_STATUS, // a data command's answer failed or refused it
    HID_CYCLE_END,         // the end command failed
    HID_CYCLE_ACTIVATE,    // activation refused
    HID_CYCLE_RESTART,     // the device did not come back
    HID_CYCLE_CHECK,       // the restarted device refused the check
};

// TRUE for the steps after which the run counts as failed (activation and restart).
BOOL HidCycleStepSetsFailed(HidCycleStep step);

// Start (one retry after HID_CYCLE_START_RETRY_MS unless retryStart is
// FALSE), data chunks of at most HID_DATA_BLOCK_MAX bytes (HID_CMD_LAST_DATA
// on the last), end, activate.
HidCycleStep SendAndActivateImage(HANDLE& handle, const BYTE* data, DWORD length, BYTE target,
                                  BOOL retryStart = TRUE);
// Closes the main window's handles and handle, waits restartWaitMs, opens
// productId again into handle (up to HID_CYCLE_REOPEN_ATTEMPTS tries a second
// apart) and sends it the check command.
HidCycleStep RestartAndCheck(HANDLE& handle, int productId, DWORD restartWaitMs = HID_CYCLE_RESTART_WAIT_MS);
// The whole cycle: SendAndActivateImage, then RestartAndCheck with the
// context's product id.
HidCycleStep RunHidImageCycle(HANDLE& handle, const BYTE* data, DWORD length, BYTE target);
