// Device paths as the library compares them.
#pragma once

#include "platform/dfu/CStringX.h"

class Device
{
public:
    // The path without surrounding blanks and with '/' for '\'; upper-cased
    // when upperCase is set. Paths that name the same device canonicalise alike.
    static CStringX Canonicalise(const CStringX& path, bool upperCase);
};
