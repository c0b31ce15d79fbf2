// How the backend reads a USB device's interfaces: the Bluetooth HCI
// interface (class 0xE0, subclass 0x01, protocol 0x01) that carries the
// persistent-store commands, and the DFU interface (class 0xFE, subclass
// 0x01; protocol 1 in run mode, 2 in DFU mode) with its functional descriptor.
#pragma once

#include "platform/dfu/UsbBus.h"

constexpr BYTE DFU_PROTOCOL_RUN_TIME = 1;
constexpr BYTE DFU_PROTOCOL_DFU_MODE = 2;

// bmAttributes bits of the DFU functional descriptor.
constexpr BYTE DFU_CAN_DOWNLOAD = 0x01;
constexpr BYTE DFU_MANIFESTATION_TOLERANT = 0x04;
constexpr BYTE DFU_WILL_DETACH = 0x08;

struct DfuFunctionalDescriptor
{
    BYTE attributes = 0;
    WORD detachTimeout = 0; // milliseconds
    WORD transferSize = 0;  // bytes per DFU_DNLOAD block
};

// The HCI interface with its interrupt IN endpoint, or nullptr.
const UsbInterfaceInfo* FindHciInterface(const UsbDeviceDescription& device);
// The DFU interface of the protocol, or nullptr.
const UsbInterfaceInfo* FindDfuInterface(const UsbDeviceDescription& device, BYTE protocol);
bool IsInDfuMode(const UsbDeviceDescription& device);
// A device with an HCI or a DFU interface.
bool IsDfuCapable(const UsbDeviceDescription& device);
// The functional descriptor (type 0x21) of a DFU interface: after any of its
// alternate settings, else among the configuration's own extra descriptors;
// false when there is none or it is cut short.
bool ReadFunctionalDescriptor(const UsbDeviceDescription& device, const UsbInterfaceInfo& dfuInterface,
                              DfuFunctionalDescriptor& descriptor);
