// Opens the USB transport for a test's lifetime, as a recognition pass does.
#pragma once

#include "platform/dfu/DFUTransportUSB.h"

class OpenTransport
{
public:
    OpenTransport() { DFUTransportUSB::init(); }
    ~OpenTransport() { DFUTransportUSB::deinit(); }
};
