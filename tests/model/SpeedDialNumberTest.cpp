/*
 * Checks the conversion between a dialled number as text and the SPEED_DIAL_UNITS 16-bit units a
 * speed dial entry holds. EncodeSpeedDialNumber fills the units from the text and returns their
 * size in bytes. DecodeSpeedDialNumber reads the stored bytes back into text and returns the
 * character count.
 */
#include "model/SpeedDialNumber.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// The 40 bytes the device stores for the given units.
void ToBytes(const WORD units[SPEED_DIAL_UNITS], BYTE bytes[2 * SPEED_DIAL_UNITS])
{
    // Low byte first, the byte order in which DecodeSpeedDialNumber reads the units.
    for (int i = 0; i < SPEED_DIAL_UNITS; ++i)
    {
        bytes[2 * i] = LOBYTE(units[i]);
        bytes[2 * i + 1] = HIBYTE(units[i]);
    }
}

TEST(SpeedDialNumberTest, RoundTripsDialledNumbers)
{
    const char* numbers[] = {"", "1", "+358401234567", "*#31#0049(30)555-12", "12345678901234567890"};
    for (const char* number : numbers)
    {
        SCOPED_TRACE(number);
        WORD units[SPEED_DIAL_UNITS];
        // Filling with 0xAB shows that each unit past the number is set to zero rather than left
        // as it was.
        std::memset(units, 0xAB, sizeof units);
        int length = static_cast<int>(std::strlen(number));
        // The result counts bytes, two per unit, so the 13-character "+358401234567" returns 26.
        EXPECT_EQ(2 * length, EncodeSpeedDialNumber(units, number));
        for (int i = length; i < SPEED_DIAL_UNITS; ++i)
            EXPECT_EQ(0, units[i]) << "unit " << i;
        BYTE bytes[2 * SPEED_DIAL_UNITS];
        ToBytes(units, bytes);
        // Decoding replaces the old text.
        CString decoded("old");
        EXPECT_EQ(length, DecodeSpeedDialNumber(decoded, bytes));
        EXPECT_EQ(CString(number), decoded);
    }
}

TEST(SpeedDialNumberTest, DropsCharactersBeyondTheTwentieth)
{
    WORD units[SPEED_DIAL_UNITS];
    // Only the first 20 characters are kept, so the result stops at 40 bytes and the last unit
    // holds the twentieth character, '0'.
    EXPECT_EQ(40, EncodeSpeedDialNumber(units, "1234567890123456789012345"));
    EXPECT_EQ('0', units[19]);
}

TEST(SpeedDialNumberTest, EncodesWholeSixteenBitCharacters)
{
    WORD units[SPEED_DIAL_UNITS];
    // "1", U+00E9, U+20AC, U+1F4DE (a surrogate pair), then a stray byte.
    EXPECT_EQ(12, EncodeSpeedDialNumber(units, "1\xC3\xA9\xE2\x82\xAC\xF0\x9F\x93\x9E\xFF"));
    // Six units give the returned 12 bytes; the seventh is the zero fill.
    const WORD expected[] = {'1', 0x00E9, 0x20AC, 0xD83D, 0xDCDE, 0x00FF, 0};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(expected[i], units[i]) << "unit " << i;
}

TEST(SpeedDialNumberTest, DecodeStopsAtTheFirstZeroUnitAndKeepsLowBytes)
{
    BYTE bytes[2 * SPEED_DIAL_UNITS] = {'5', 0, '5', 0, '5', 0, 0, 0, '9', 0};
    CString out;
    EXPECT_EQ(3, DecodeSpeedDialNumber(out, bytes));
    EXPECT_EQ(CString("555"), out);

    // High bytes are dropped; a low byte above 0x7F is a Latin-1 character.
    const BYTE wide[2 * SPEED_DIAL_UNITS] = {'7', 0x20, 0xE9, 0x00};
    EXPECT_EQ(2, DecodeSpeedDialNumber(out, wide));
    EXPECT_EQ(CString("7\xC3\xA9"), out);

    // Twenty characters without a zero unit end at the buffer.
    BYTE full[2 * SPEED_DIAL_UNITS];
    for (int i = 0; i < SPEED_DIAL_UNITS; ++i)
    {
        full[2 * i] = static_cast<BYTE>('0' + i % 10);
        full[2 * i + 1] = 0;
    }
    EXPECT_EQ(20, DecodeSpeedDialNumber(out, full));
    EXPECT_EQ(CString("01234567890123456789"), out);
}
} // namespace
