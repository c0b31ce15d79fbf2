// The text of a complete settings archive for tests: every key the archive
// writer writes, each with the value 0 and a CR LF line end, followed by the
// test's own lines, which overwrite those values when read.
#pragma once

#include "firmware/SettingsArchive.h"

#include <string>

inline std::string CompleteSettingsArchive(const std::string& lines = "")
{
    std::string text;
    for (int i = 0; i < g_settingsArchiveFieldCount; ++i)
    {
        const SettingsArchiveField& field = g_settingsArchiveFields[i];
        if (!field.written)
            continue;
        if (field.count == 0)
            text += std::string(field.key) + "=0\r\n";
        for (int n = 1; n <= field.count; ++n)
            text += std::string(field.key) + (n < 10 ? "0" : "") + std::to_string(n) + "=0\r\n";
    }
    return text + lines;
}
