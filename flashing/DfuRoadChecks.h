// The checks of the chip vendor's DFU road and the end of every run, and the
// road itself as far as the flashing engine takes it. All of them run on the
// thread that calls them: the road on the flashing run's, the checks after a
// run on the page's device-back runs (DeviceBackRun). The update page's
// HasNewerFirmware delegates to HasNewerFirmware; its offer after the list
// asks HasNewerFirmwareOfBuild with the build a DfuBuildReadRun has read.
// The page runs StartFlashingRun before it starts a run (FlashingRun), and
// the run RunDfuRoad for the DFU road's products.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

#include <functional>

class ConnectedDevice;
class DeviceSettings;
class UpdateJob;
struct FirmwareVersion;
struct WorkerContext;

// The shortest DFU file: its header.
constexpr int DFU_FILE_MIN_LENGTH = 1648;

// TRUE for a connected 0x5060 whose build (the six hexadecimal digits of
// ReadDfuBuildDigits) lies in the range that is converted into a 0x5011.
BOOL MatchesBuildRange(int connectedProductId, const CString& digits);

// TRUE when the chip vendor's DFU file at path belongs to the connected
// model: its identification text names the recorded product (or, for some
// products, the connected one or an alternative id). For a connected 0x5060
// of the convertible build range, a file for 0x5011 is accepted and the
// device's persistent store is converted to 0x5011: at once, or, when
// convertLater is given, left to the caller, who is told by it.
BOOL CheckDfuFileTarget(const CString& path, int recordedProductId, int connectedProductId,
                        BOOL* convertLater = nullptr);

// TRUE once the device is back in its run mode after a run. The worker
// families reopen it into the device's HID handles (its product id receives
// the id it came back under; the two-interface unit reads its interfaces'
// versions into the device record); the DFU road looks for its run-mode id on
// USB (for 0x5310 the id of the current DFU phase, 1 or 2), except the
// products that restarted into DFU mode, which are reopened as the workers' are.
BOOL CheckDeviceReattached(ConnectedDevice& device, int dfuPhase);

// Opens the vendor interface of the connected device of productId into
// hidHandle (emptied by the caller), as the device shows itself in run mode.
// The single-interface lookup lists only products 0x3142 and 0x3143, which it
// is left to; any other model is opened under its own id, which the lookup
// would never see. TRUE when the device was found.
BOOL FindDeviceOfProduct(int& productId, HANDLE& hidHandle, const HANDLE& hidHandle2);

// TRUE when the server's version is newer than the recorded device firmware.
BOOL HasNewerFirmware(int productId, const DeviceSettings& record, const FirmwareVersion& server);
// The same with the first DFU device's build already read (ReadDfuBuildDigits;
// null when it could not be read), which only product 0x5060 asks for.
BOOL HasNewerFirmwareOfBuild(int productId, const DeviceSettings& record, const FirmwareVersion& server,
                             const CString* buildDigits);
// The version rule of HasNewerFirmware alone: TRUE when server is newer than
// the record's version, by the parts the offer compares (major and minor,
// then the number, or all four parts for the four-part product).
BOOL IsVersionNewer(int productId, const DeviceSettings& record, const FirmwareVersion& server);

// The version a chip-vendor DFU file says it holds: the bcdDevice of its
// suffix, two decimal digits of major and minor, then two of the number
// (0x4207: 4.2, number 7). FALSE for a file that does not say (0xFFFF), an
// invalid file or digits that are no decimal version.
BOOL ReadDfuFileVersion(const CString& path, FirmwareVersion& version);

// The common start of every run, on the bound run's job for its context's page:
// failed 0, the "checking" texts, progress 0, done 0, no button notice, the
// notice box closed, then failed 1 until the transfer starts.
void StartFlashingRun();

enum DfuRoadStart
{
    DFU_ROAD_AFTER_DISPATCH, // BeginFlashing: tagged failures, the settings archive written
    DFU_ROAD_ALONE,          // BeginDfuFlashing: untagged failures, no archive
};

// The DFU road on the bound run's job and context: the device on USB and in
// the persistent store held against the record, the 0x3020 package split,
// the DFU file checked, the texts, then startDfuEngines (the run's wait for
// the DFU devices) and JOB_DFU_PREPARING. A failure writes the texts (failed
// 2 for a device that is not the recorded one) and ends the run.
void RunDfuRoad(DfuRoadStart start, const std::function<void()>& startDfuEngines);
