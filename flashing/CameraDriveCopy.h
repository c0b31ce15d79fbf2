// The camera firmware of product 0x3020, which the DFU road takes out of the
// package into the IMG folder and which goes onto the camera's drive once the
// headset is back from its update: the first removable drive that holds the
// camera's marker file gets it under the name the camera takes it by.
#pragma once

#include "platform/core/WinTypes.h"

class UpdateJob;

// The two files the package is split into, in the IMG folder.
constexpr const char* SPLIT_DFU_IMAGE_FILE = "__tolva_dfu_bluetooth__.img";
constexpr const char* SPLIT_CAMERA_FIRMWARE_FILE = "__tolva_firmware__.bin";

// Copies the camera firmware onto the camera's drive under a temporary name,
// syncs it to the drive, checks the copy's size and digest against the IMG
// file and gives it the camera's name in one rename, which replaces a file an
// earlier run left there; only once the drive holds that name are the two
// IMG files deleted. TRUE when the firmware is on the drive. Otherwise the
// job's texts say why in every UI language ("Check your SD Card." without a
// camera drive, "Camera firmware update failed" for a copy that failed), its
// failed flag is set, the IMG files stay and the drive keeps the firmware
// file it held.
BOOL MoveSplitFirmwareToCameraDrive(UpdateJob& job, int page, int statusWord);
// The failure of a run whose camera firmware cannot reach a camera drive: the
// job's texts in every UI language ("Check your SD Card.") and its failed
// flag set. The IMG files stay for another try.
void ReportCameraDriveMissing(UpdateJob& job, int page, int statusWord);
