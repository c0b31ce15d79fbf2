// The library's USB transport as a whole: opened with init before devices are
// listed or connected and closed with deinit. Calls may nest; the transport
// stays open until every init has had its deinit.
#pragma once

#include "platform/dfu/CStringX.h"

class DFUTransportUSB
{
public:
    static void init();
    static void deinit();
    static bool IsOpen();
    // The internal device path of a listed name; it holds "vid_xxxx&pid_xxxx"
    // (letter case is the backend's). Empty for a name not present.
    static CStringX PathInternal(const CStringX& name);
};
