/*
 * Converts speed-dial numbers between CString text and the device's fixed 20-unit layout. Encoding
 * reads the text as UTF-8 into UTF-16 units, keeps each malformed byte as a character of its own,
 * and stores at most 20 units zero-padded. Decoding takes the low byte of each stored unit and
 * rebuilds UTF-8 text from those byte values.
 */
#include "model/SpeedDialNumber.h"

#include <string>

namespace
{
// Decodes one UTF-8 sequence at text[i], advancing i; a malformed byte stands
// for itself, so every byte of the text becomes a character.
unsigned NextCodePoint(const std::string& text, size_t& i)
{
    unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length: 110xxxxx two bytes, 1110xxxx three, 11110xxx four; a
    // continuation byte or 0xF8 and above gives 0.
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || i + length > text.size())
    {
        ++i;
        return lead;
    }
    // 0x7F >> length keeps the payload bits of the lead byte, e.g. 0x1F for a two-byte lead and
    // 0x07 for a four-byte one.
    unsigned codePoint = length == 1 ? lead : lead & (0x7Fu >> length);
    for (int k = 1; k < length; ++k)
    {
        unsigned char next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
        {
            ++i;
            return lead;
        }
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    i += length;
    return codePoint;
}

std::u16string ToUtf16(const std::string& text)
{
    std::u16string units;
    for (size_t i = 0; i < text.size();)
    {
        unsigned codePoint = NextCodePoint(text, i);
        // A four-byte sequence can carry up to 0x1FFFFF; values past the Unicode range become
        // U+FFFD.
        if (codePoint > 0x10FFFF)
            units += u'\uFFFD';
        else if (codePoint > 0xFFFF)
        {
            // Example: U+1F600 minus 0x10000 is 0xF600, giving the pair 0xD83D, 0xDE00.
            codePoint -= 0x10000;
            units += static_cast<char16_t>(0xD800 + (codePoint >> 10));
            units += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        }
        else
            units += static_cast<char16_t>(codePoint & 0xFFFF);
    }
    return units;
}
} // namespace

int EncodeSpeedDialNumber(WORD out[SPEED_DIAL_UNITS], CString number)
{
    std::u16string units = ToUtf16(number.str());
    int stored = units.size() < SPEED_DIAL_UNITS ? static_cast<int>(units.size()) : SPEED_DIAL_UNITS;
    for (int i = 0; i < SPEED_DIAL_UNITS; ++i)
        out[i] = i < stored ? static_cast<WORD>(units[i]) : 0;
    // Two bytes per stored unit, e.g. 40 for a number of 20 or more units.
    return 2 * stored;
}

int DecodeSpeedDialNumber(CString& out, const BYTE* data)
{
    std::string text;
    int count = 0;
    // Reads only the even bytes, the low byte of each little-endian unit; a zero low byte ends the
    // number whatever its high byte holds.
    for (; count < SPEED_DIAL_UNITS && data[2 * count] != 0; ++count)
    {
        unsigned char ch = data[2 * count];
        if (ch < 0x80)
            text += static_cast<char>(ch);
        else
        {
            // Bytes 0x80 and above are written as two-byte UTF-8, e.g. 0xE9 becomes 0xC3 0xA9.
            text += static_cast<char>(0xC0 | (ch >> 6));
            text += static_cast<char>(0x80 | (ch & 0x3F));
        }
    }
    out = CString(std::move(text));
    return count;
}
