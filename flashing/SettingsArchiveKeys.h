// Which keys one read of a settings archive found, and what follows from
// them: whether the archive is complete, which settings words it held, and
// the copy of exactly the held values onto another record.
#pragma once

#include "flashing/SettingsArchive.h"
#include "model/DeviceSettings.h"

#include <array>
#include <bitset>

// The keys one read of an archive found, per field of g_settingsArchiveFields
// and number (bit 0 for a key without a number, bit n - 1 for number n).
class SettingsArchiveKeys
{
public:
    void Add(int field, int number);
    // Every key the writer writes was found.
    BOOL HasEveryWrittenKey() const;
    // The archive held a value for settings word `word`.
    BOOL HoldsWord(int word) const;
    // The settings words the archive held.
    std::bitset<SETTINGS_WORD_COUNT> HeldWords() const;
    // Copies from archived into target every value the archive held; the
    // target keeps its own value of everything else.
    void CopyHeldValues(const DeviceSettings& archived, DeviceSettings& target) const;

private:
    BOOL Has(int field, int number) const;

    std::array<unsigned, SETTINGS_ARCHIVE_MAX_FIELDS> m_found{};
};

// The settings words every archive this program writes holds.
std::bitset<SETTINGS_WORD_COUNT> GetWrittenArchiveWords();
