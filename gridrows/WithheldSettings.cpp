#include "gridrows/WithheldSettings.h"

#include "gridrows/GridBuildInputs.h"

#include <algorithm>

namespace
{
// The grid layouts of a product that an entry's rows belong to.
enum class RowLayout
{
    Every,
    LevelHigh, // variant level 8 to 15
};

// Firmware of the products older than major.minor (and, with a number, older
// than major.minor.number) withholds the words; the first entry that names the
// product and holds for its firmware is the only one that applies.
struct WithheldEntry
{
    std::vector<int> productIds;
    int major;
    int minor;
    int number = -1; // -1: major and minor only
    std::vector<int> words;
    std::vector<int> rows = {};
    RowLayout layout = RowLayout::Every;
};

// clang-format off
const WithheldEntry g_withheldEntries[] = {
    // two-interface headset: three words before 1.1, four before 1.2, ten later
    {{0x4210}, 1, 1, -1, {3, 4, 5, 6, 7, 8, 9}},
    {{0x4210}, 1, 2, -1, {4, 5, 6, 7, 8, 9}},
    // key-4 headsets whose older firmware takes fewer words
    {{0x3110}, 2, 1, -1, {2, 3}},
    // Audio Equalizer and HD Voice (word 3) and Davo Reach-Out (word 4) came with 1.2
    {{0x3170}, 1, 2, -1, {2, 3, 4}, {0, 1, 6}},
    {{0x3112, 0x3114}, 3, 0, -1, {3}},
    // microphone type and speakers (word 4) of the high-level layouts
    {{0x3211}, 1, 1, -1, {4}, {1, 2}, RowLayout::LevelHigh},
    // HD Speaker Accessory (word 4)
    {{0x3215}, 1, 1, -1, {4}, {2}},
    // the other five-word key-4 headsets written four words before 1.1
    {{0x3134, 0x3210, 0x321C, 0x3218, 0x3132}, 1, 1, -1, {4}},
    // sound bars: one key per word, the later keys from 1.4.3
    {{0x3560}, 1, 4, 3, {2}},
    {{0x3570}, 1, 4, 3, {1, 2}},
    // the camera headset: HD Intercom (word 20) reaches the feature word from
    // 1.1, the second camera block (words 12 and 13) came with 2.0
    {{0x5510}, 1, 1, -1, {12, 13, 20}},
    {{0x5510}, 2, 0, -1, {12, 13}},
    // HD Intercom (word 20) reaches the feature word from 1.1
    {{0x5520, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621}, 1, 1, -1, {20}},
    // key 20 (word 14) from 1.1
    {{0x5622, 0x5623, 0x5624}, 1, 1, -1, {14}},
    // DFU road: VOX in keys of its own before 4.0; the feature word, and with
    // it the HD Voice switch (word 22), came with 4.0
    {{0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D50, 0x5010, 0x5060, 0x5061, 0x5020, 0x5070, 0x5030, 0x5080,
      0x5040, 0x5050}, 4, 0, -1, {22}},
};
// clang-format on

bool IsOlder(const FirmwareVersion& firmware, const WithheldEntry& entry)
{
    if (entry.number < 0)
        return CompareVersion(firmware.m_major, firmware.m_minor, entry.major, entry.minor) < 0;
    return CompareMajorMinorNumber(firmware.m_major, firmware.m_minor, firmware.m_number, entry.major,
                                   entry.minor, entry.number) < 0;
}

const WithheldEntry* FindEntry(int productId, const FirmwareVersion& firmware)
{
    for (const WithheldEntry& entry : g_withheldEntries)
    {
        const auto& ids = entry.productIds;
        if (std::find(ids.begin(), ids.end(), productId) != ids.end() && IsOlder(firmware, entry))
            return &entry;
    }
    return nullptr;
}

bool InLayout(const WithheldEntry& entry, const GridBuildInputs& inputs)
{
    switch (entry.layout)
    {
    case RowLayout::Every:
        return true;
    case RowLayout::LevelHigh:
        return inputs.variantLevel >= 8 && inputs.variantLevel <= 15;
    }
    return false;
}
} // namespace

std::vector<int> GetWithheldSettingsWords(int productId, const FirmwareVersion& firmware)
{
    const WithheldEntry* entry = FindEntry(productId, firmware);
    return entry ? entry->words : std::vector<int>();
}

std::vector<int> GetWithheldGridRows(const GridBuildInputs& inputs)
{
    const WithheldEntry* entry = FindEntry(inputs.productId, inputs.firmware);
    return entry && InLayout(*entry, inputs) ? entry->rows : std::vector<int>();
}
