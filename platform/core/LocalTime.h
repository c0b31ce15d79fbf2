// The local date and time written with a strftime pattern.
#pragma once

#include "platform/core/CString.h"

#include <ctime>

// Formats the given moment (or now, when zero) in local time.
CString FormatLocalTime(const char* pattern, std::time_t when = 0);
