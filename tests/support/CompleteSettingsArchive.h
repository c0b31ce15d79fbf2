// The text of a complete settings archive for tests: every key the archive
// writer writes, each with a CR LF line end and the value 0 (the texts, the
// date and the speed-dial numbers empty), followed by the test's own lines,
// which overwrite those values when read.
#pragma once

#include "flashing/SettingsArchive.h"

#include <string>

inline std::string CompleteSettingsArchive(const std::string& lines = "")
{
    std::string text;
    for (int i = 0; i < g_settingsArchiveFieldCount; ++i)
    {
        const SettingsArchiveField& field = g_settingsArchiveFields[i];
        if (!field.written)
            continue;
        const bool isText = field.kind == ARCHIVE_MODEL_NAME || field.kind == ARCHIVE_DATE ||
                            field.kind == ARCHIVE_SPEED_DIAL;
        const std::string value = isText ? "=\r\n" : "=0\r\n";
        if (field.count == 0)
            text += std::string(field.key) + value;
        for (int n = 1; n <= field.count; ++n)
            text += std::string(field.key) + (n < 10 ? "0" : "") + std::to_string(n) + value;
    }
    return text + lines;
}
