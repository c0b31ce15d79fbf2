// Finding the connected device: the USB scan of the chip vendor's DFU family
// and the two finders that open headsets by the ids in their HID listing.
// The finders give handles to the caller, who closes them.
#pragma once

#include "platform/core/WinTypes.h"

class DeviceSettings;

// Counts the present USB devices of the maker whose product id is one of the
// DFU family's (plain or in firmware-management form, bit 15 set) and stores
// the first capacity ids in ids, in the system's order. 0 when the list
// cannot be made.
int ScanUsbDevices(int* ids, int capacity);
// TRUE for a product id that ScanUsbDevices counts (the DFU family plain or
// with bit 15 set, 0x0001 and 0xFFFF, and the DFU-mode ids of the products
// that restart into DFU mode for an update).
BOOL IsScanAcceptedProductId(int productId);

// Opens the vendor interface of product 0x3142 or 0x3143 into firstHandle
// (closing a handle it held). TRUE, with the id in productId, once firstHandle
// is open while secondHandle is empty. A FALSE result leaves productId alone;
// GetLastHidOpenStatus then tells "no device" from "no permission".
BOOL FindSingleInterfaceDevice(HANDLE& firstHandle, const HANDLE& secondHandle, int& productId);

// Opens both vendor interfaces of product 0x5345, 0x5346 or 0xD340: the first
// into firstHandle when it is empty, otherwise into secondHandle (closing a
// handle it held), and reads each one's version (command 1, then 0x30) into
// record: the first's as the firmware version (its fifth number in
// m_versionExtra[0]) and device version 01, the second's as device version
// 02; 1.0, release type 2, when an interface does not tell. TRUE once both
// handles are open. The caller empties both handles first.
BOOL FindDualInterfaceDevice(HANDLE& firstHandle, HANDLE& secondHandle, DeviceSettings& record);
