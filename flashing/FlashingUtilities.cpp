/*
 * Implements the shared helpers with fixed tables: a 256-entry CRC table computed at compile time
 * drives the byte-at-a-time CRC, three name and code tables feed one linear lookup for the
 * language numbers, and each file helper opens its file read-only in binary mode on every call.
 */
#include "flashing/FlashingUtilities.h"

#include "platform/core/CFile.h"
#include "platform/core/Md5.h"

#include <array>

namespace
{
constexpr WORD CRC16_POLYNOMIAL = 0x1021;

// table[i] is the CRC of the single byte i.
constexpr std::array<WORD, 256> MakeCrc16Table()
{
    std::array<WORD, 256> table{};
    for (int i = 0; i < 256; ++i)
    {
        // The byte goes into the high half of the register and is shifted out bit by bit, with the
        // polynomial folded in whenever the top bit leaves.
        WORD crc = static_cast<WORD>(i << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<WORD>(crc & 0x8000 ? (crc << 1) ^ CRC16_POLYNOMIAL : crc << 1);
        table[i] = crc;
    }
    return table;
}

constexpr std::array<WORD, 256> CRC16_TABLE = MakeCrc16Table();

struct LanguageNumber
{
    const char* text;
    int number;
};

// clang-format off
const LanguageNumber LANGUAGE_NAMES[] = {
    {"French", 1}, {"Spanish", 2}, {"Italian", 3}, {"German", 4}, {"Dutch", 5},
    {"Russian", 6}, {"Chinese", 7}, {"Korean", 8}, {"Japanese", 9}, {"Finnish", 10},
};

// Further names of the larger language set; their numbers repeat those above.
const LanguageNumber EXTENDED_LANGUAGE_NAMES[] = {
    {"Czech", 11}, {"Danish", 1}, {"Norwegian", 2}, {"Swedish", 3}, {"Polish", 4},
    {"Turkish", 5}, {"Hungarian", 6}, {"Portuguese", 7}, {"Hebrew", 8}, {"Greek", 9},
};

const LanguageNumber LANGUAGE_CODES[] = {
    {"fr", 1}, {"de", 2}, {"it", 3}, {"jp", 4}, {"kr", 5},
    {"es", 6}, {"dc", 7}, {"rs", 8}, {"cn", 9}, {"fn", 10},
};

// Index of LANGUAGE_CODES to the number of the code-taking devices.
const int REMAPPED_LANGUAGE_NUMBERS[] = {0, 1, 4, 3, 6, 5, 2, 7, 8, 9, 10};
// clang-format on

template <size_t N> int LookUp(const LanguageNumber (&table)[N], const CString& text)
{
    // Rows are searched in order and the first exact match wins; text that matches no row gives 0.
    for (const LanguageNumber& row : table)
    {
        if (text == row.text)
            return row.number;
    }
    return 0;
}
} // namespace

WORD Crc16(const BYTE* bytes, int length)
{
    return Crc16Update(0, bytes, length);
}

WORD Crc16Update(WORD crc, const BYTE* bytes, int length)
{
    if (length < 0)
        return 0;
    // Each step folds the register's high byte with the next data byte into a table index; with
    // initial value 0 and no final XOR, continuing the Crc16 of one buffer over a second gives the
    // CRC of both together, and a length of 0 returns crc unchanged.
    for (int i = 0; i < length; ++i)
        crc = static_cast<WORD>((crc << 8) ^ CRC16_TABLE[((crc >> 8) ^ bytes[i]) & 0xFF]);
    return crc;
}

int VoicePromptLanguageFromName(const CString& name)
{
    return LookUp(LANGUAGE_NAMES, name);
}

int VoicePromptLanguageFromNameExtended(const CString& name)
{
    int number = LookUp(LANGUAGE_NAMES, name);
    return number ? number : LookUp(EXTENDED_LANGUAGE_NAMES, name);
}

int VoicePromptLanguageFromCode(const CString& code)
{
    return LookUp(LANGUAGE_CODES, code);
}

int RemapVoicePromptLanguageIndex(int index)
{
    constexpr int count = static_cast<int>(std::size(REMAPPED_LANGUAGE_NUMBERS));
    // Example: "de" gives index 2, which becomes 4; index 0 and anything from 11 up give 0, since
    // count is 11 with the entry at 0 never returned.
    return index >= 1 && index < count ? REMAPPED_LANGUAGE_NUMBERS[index] : 0;
}

LONGLONG GetFileLength(const CString& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        return -1;
    return file.GetLength();
}

BOOL DigestFile(const CString& path, std::array<BYTE, 16>& digest)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        return FALSE;
    Md5 md5;
    BYTE block[1024];
    try
    {
        // Reads until Read returns 0 at the end of the file; a read error thrown mid-file ends
        // with FALSE, and digest is only written once the whole file was read, so it keeps its old
        // value on any failure.
        for (UINT got; (got = file.Read(block, sizeof block)) > 0;)
            md5.Update(block, got);
    }
    catch (const CFileException&)
    {
        return FALSE;
    }
    digest = md5.Final();
    return TRUE;
}
