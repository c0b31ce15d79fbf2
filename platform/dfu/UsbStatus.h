// The outcome of a call on the USB seam (UsbBus, UsbDeviceHandle).
#pragma once

// What a USB call ended with.
enum UsbStatus
{
    USB_OK,
    USB_TIMEOUT,   // the device did not answer in time
    USB_STALL,     // the device refused the request (endpoint stalled)
    USB_GONE,      // the device is no longer on the bus
    USB_NO_ACCESS, // the device is there, the user may not open it (udev rules missing)
    USB_BUSY,      // another program or driver holds the interface
    USB_FAILED,    // any other failure
};
