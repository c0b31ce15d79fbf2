// The camera stage of the camera headsets 0x3232, 0x3233 and 0x3240 in the
// camera two-stage family: the camera image (package entry 2) goes as a file
// onto the camera's card, which the device presents as a removable drive on
// command; the camera takes it from there, and the stage waits until the
// camera's version file shows the package's camera version.
#pragma once

#include "flashing/FirmwarePackage.h"
#include "platform/core/WinTypes.h"

// Drive searches: passes a second apart.
constexpr int CAMERA_STAGE_FIRST_SEARCH_PASSES = 20;
constexpr int CAMERA_STAGE_CONFIRM_PASSES = 120;

// Runs the stage on the device's first interface. TRUE when the camera runs
// the package's camera version (already, or after the update); FALSE after
// the texts and m_failed of the failure were written (the caller ends the run).
BOOL RunCameraDriveStage(int productId, const FirmwarePackage& package,
                         const FirmwarePackageImage& cameraImage, HANDLE& deviceHandle);
