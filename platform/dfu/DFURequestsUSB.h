// Listing and connecting the DFU-capable USB devices; both need the USB
// transport open (DFUTransportUSB::init).
#pragma once

#include "platform/dfu/CStringListX.h"
#include "platform/dfu/DFUEngine.h"

class DFUTransportCOM;

class DFURequestsUSB
{
public:
    // Replaces the list's content with one name per device present, in bus
    // order, and returns their number (0 while the transport is closed).
    static int EnumerateDevices(CStringListX& names);
    // Connects transport to the device with this internal path (letter case
    // does not matter). On failure the transport reaches no device.
    static DFUEngine::Result ConnectDevice(const CStringX& path, DFUTransportCOM& transport);
};
