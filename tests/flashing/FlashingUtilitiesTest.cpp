/*
 * Pins the flashing helpers to fixed values: the 16-bit CRC over byte ranges and carried across
 * pieces, the numbers given to voice prompt language names and codes, and a file's length on disk.
 */
#include "flashing/FlashingUtilities.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
const BYTE* Ascii(const char* text)
{
    return reinterpret_cast<const BYTE*>(text);
}
} // namespace

TEST(FlashingUtilitiesTest, Crc16IsXmodem)
{
    // 0x31C3 is the well-known CRC-16/XMODEM check value of these nine digits.
    EXPECT_EQ(Crc16(Ascii("123456789"), 9), 0x31C3);
    const BYTE one = 0x01;
    // Worked: 0x01 becomes 0x0100, seven shifts bring it to 0x8000, and the eighth drops that bit
    // and XORs in 0x1021, leaving 0x1021.
    EXPECT_EQ(Crc16(&one, 1), 0x1021);
    EXPECT_EQ(Crc16(Ascii(""), 0), 0);
    // A negative length gives 0, even from Crc16Update with a seed, while a length of 0 keeps the
    // seed.
    EXPECT_EQ(Crc16(Ascii("123"), -1), 0);
    EXPECT_EQ(Crc16Update(0x1234, Ascii("x"), 0), 0x1234);
    EXPECT_EQ(Crc16Update(0x1234, Ascii("x"), -5), 0);
    // Carried over pieces it equals the CRC of the whole.
    EXPECT_EQ(Crc16Update(Crc16(Ascii("1234"), 4), Ascii("56789"), 5), 0x31C3);
}

TEST(FlashingUtilitiesTest, LanguageNumbersFromNames)
{
    struct Row
    {
        const char* name;
        int shortSet;
        int extendedSet;
    };
    // clang-format off
    const Row rows[] = {
        {"French", 1, 1}, {"Spanish", 2, 2}, {"Italian", 3, 3}, {"German", 4, 4}, {"Dutch", 5, 5},
        {"Russian", 6, 6}, {"Chinese", 7, 7}, {"Korean", 8, 8}, {"Japanese", 9, 9}, {"Finnish", 10, 10},
        {"Czech", 0, 11}, {"Danish", 0, 1}, {"Norwegian", 0, 2}, {"Swedish", 0, 3}, {"Polish", 0, 4},
        {"Turkish", 0, 5}, {"Hungarian", 0, 6}, {"Portuguese", 0, 7}, {"Hebrew", 0, 8}, {"Greek", 0, 9},
        {"English", 0, 0}, {"french", 0, 0}, {"French ", 0, 0}, {"", 0, 0},
    };
    // clang-format on
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Matching is exact, so "french" and "French " give 0; names after Finnish exist only in
        // the extended set, which numbers them again from 1.
        EXPECT_EQ(VoicePromptLanguageFromName(row.name), row.shortSet);
        EXPECT_EQ(VoicePromptLanguageFromNameExtended(row.name), row.extendedSet);
    }
}

TEST(FlashingUtilitiesTest, LanguageCodesThroughTheRemap)
{
    const char* codes[] = {"fr", "de", "it", "jp", "kr", "es", "dc", "rs", "cn", "fn"};
    const int remapped[] = {1, 4, 3, 6, 5, 2, 7, 8, 9, 10};
    for (int i = 0; i < 10; ++i)
    {
        SCOPED_TRACE(codes[i]);
        // Codes take their place in this list, 1 to 10, and are case-sensitive.
        EXPECT_EQ(VoicePromptLanguageFromCode(codes[i]), i + 1);
        EXPECT_EQ(RemapVoicePromptLanguageIndex(VoicePromptLanguageFromCode(codes[i])), remapped[i]);
    }
    EXPECT_EQ(VoicePromptLanguageFromCode("FR"), 0);
    EXPECT_EQ(VoicePromptLanguageFromCode("en"), 0);
    EXPECT_EQ(RemapVoicePromptLanguageIndex(0), 0);
    EXPECT_EQ(RemapVoicePromptLanguageIndex(11), 0);
    EXPECT_EQ(RemapVoicePromptLanguageIndex(-1), 0);
}

TEST(FlashingUtilitiesTest, FileLength)
{
    TempFolder folder;
    folder.WriteFile("a.img", std::string(1234, 'x'));
    folder.WriteFile("empty.img", "");
    EXPECT_EQ(GetFileLength(folder.File("a.img")), 1234);
    EXPECT_EQ(GetFileLength(folder.File("empty.img")), 0);
    // A missing file gives -1, kept apart from the 0 of an empty one.
    EXPECT_EQ(GetFileLength(folder.File("missing.img")), -1);
}
