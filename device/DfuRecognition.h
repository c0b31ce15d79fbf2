// The recognition over the chip vendor's DFU library, for every model that is
// not reached over the vendor HID interface: the library's devices are
// listed and paired by position with the maker's USB scan, each accepted one
// is connected, and its identity, firmware version and settings are read from
// its persistent-store keys into the device record. A handed settings record
// is written after the version is known and before the settings are read.
//
// A key the device cannot read takes its default and the pass goes on. A
// device that leaves the bus or stops answering during the pass ends it with
// result 2 (nothing recognised) and changes none of the device's fields.
#pragma once

#include "model/ConnectedDevice.h"

// result holds 2 on entry and receives the pass's result code. Closes the
// device's HID handles first. The variant values are only read (the
// sub-page list takes variant A). Busy flag and screen are the caller's.
// settingsWritten (may be null) receives TRUE when settingsToWrite was written
// to every device examined and each took all of it. afterRun: the device has
// just been written or updated and may still be restarting; a pass that finds
// nothing, or loses the device, is tried again for a few seconds.
//
// A device whose keys an update cleared (HeldDfuKeys) and that still runs
// the firmware it ran then gets them back before its settings are read; it
// did not start the new firmware.
void RecognizeOverDfu(ConnectedDevice& device, const DeviceSettings* settingsToWrite, int& result,
                      BOOL* settingsWritten = nullptr, BOOL afterRun = FALSE);

// The marker file that the camera 0x3020 keeps in the root of its drive.
constexpr const char* CAMERA_DRIVE_MARKER = "tolva.bin";
