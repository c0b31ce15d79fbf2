#include "platform/core/LocalTime.h"

CString FormatLocalTime(const char* pattern, std::time_t when)
{
    if (when == 0)
        when = std::time(nullptr);
    std::tm local{};
    localtime_r(&when, &local);
    char buffer[512];
    size_t n = std::strftime(buffer, sizeof buffer, pattern ? pattern : "", &local);
    return CString(buffer, static_cast<int>(n));
}
