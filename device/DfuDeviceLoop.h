// The chip vendor's DFU devices held against the recorded device: every
// device of the maker's DFU family on the bus is connected, its product id
// and firmware version are read from its persistent store and compared with
// the record, and a caller's payload is written to each device that matches.
// Runs on the calling thread and blocks; the library's USB transport is
// opened and closed inside.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

#include <functional>

class DeviceSettings;
class DFUTransportCOM;
struct FirmwareVersion;

enum DfuDeviceCheck
{
    DFU_DEVICES_MATCH,
    DFU_DEVICE_OTHER_PRODUCT, // a device's product id is not the record's
    DFU_DEVICE_OTHER_VERSION, // a device's firmware version is not the record's
};

// Persistent-store keys of the DFU road.
constexpr WORD DFU_KEY_BUILD = 0x0001;          // 8 words; bytes 0, 3 and 2 give the build number
constexpr WORD DFU_KEY_PRODUCT_ID = 0x02A3;     // the product id
constexpr WORD DFU_KEY_VERSION = 0x02A4;        // d0 to d3: the firmware version
constexpr WORD DFU_KEY_VERSION_CODE = 0x0293;   // first byte: the version code of older models
constexpr WORD DFU_KEY_RUN_PRODUCT_ID = 0x02BF; // the USB product id in run mode
constexpr WORD DFU_KEY_DFU_PRODUCT_ID = 0x02CB; // the USB product id in DFU mode
constexpr WORD DFU_KEY_MODEL_NAME = 0x02C2;     // display name, 16 UTF-16 code units

// Holds each DFU device on the bus against record, in bus order. A device
// with product id 0xFFFF, or one that does not connect, is skipped.
// deviceLimit > 0 ends the loop once more than that many DFU devices were
// counted; 0 means no limit. payload runs for every device that matches.
DfuDeviceCheck CheckDfuDevices(const DeviceSettings& record, int deviceLimit,
                               const std::function<void(DFUTransportCOM& transport)>& payload);

// Connects the first DFU device of the maker's family on the bus (0xFFFF
// included) and hands it to use. FALSE when there is none or it does not connect.
BOOL WithFirstDfuDevice(const std::function<void(DFUTransportCOM& transport)>& use);
enum DfuVersionReading
{
    DFU_VERSION_READ,          // the version key holds a version
    DFU_VERSION_KEY_CLEARED,   // the version key is empty: the version is the product's default
    DFU_VERSION_NOT_REACHABLE, // no device, no connection, or it left while being read
};
// The firmware version the first DFU device of the maker's family runs, read
// from its persistent store as CheckDfuDevices reads it.
DfuVersionReading ReadRunningDfuVersion(FirmwareVersion& version);
// The same of the connected device.
DfuVersionReading ReadDfuVersion(DFUTransportCOM& transport, FirmwareVersion& version);

// The Bluetooth address, 8 bytes: the key whose bytes also give the build.
constexpr WORD DFU_KEY_ADDRESS = DFU_KEY_BUILD;
constexpr UINT DFU_ADDRESS_BYTES = 8;
// The address text the recognition keeps for a device, "%02X%02X%02X[%02X%02X%02X]"
// of the address key's bytes 7, 6, 4, 0, 3 and 2.
CString FormatDfuAddressText(const BYTE (&address)[DFU_ADDRESS_BYTES]);
// The address text of the connected device, empty when its address key
// cannot be read. FALSE when the device is lost while being read.
BOOL ReadDfuAddressText(DFUTransportCOM& transport, CString& text);
