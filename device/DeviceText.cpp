/*
 * Turns fixed-size device text fields into CStrings that hold UTF-8. Both decoders stop at the
 * first zero byte or at the field's length. The UTF-8 decoder copies each well-formed sequence
 * unchanged and puts U+FFFD for each bad byte. The ANSI decoder reads each byte as Windows-1252,
 * and the unassigned bytes in 0x80..0x9F become U+FFFD.
 */
#include "device/DeviceText.h"

#include <string>

namespace
{
constexpr unsigned REPLACEMENT_CHARACTER = 0xFFFD;

// clang-format off
// Windows-1252 bytes 0x80..0x9F; 0 marks the unassigned ones.
const unsigned short g_cp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
// clang-format on

int TextLength(const BYTE* bytes, int length)
{
    int count = 0;
    // No more than length bytes are read, so a field with no terminator is safe to scan.
    while (count < length && bytes[count] != 0)
        ++count;
    return count;
}

void AppendUtf8(std::string& text, unsigned codePoint)
{
    // Encodes the code point in one to four bytes; U+20AC is below 0x10000, so it becomes the
    // three bytes E2 82 AC.
    if (codePoint < 0x80)
        text += static_cast<char>(codePoint);
    else if (codePoint < 0x800)
    {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    else if (codePoint < 0x10000)
    {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    else
    {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// The length of the well-formed UTF-8 sequence at bytes[at], 0 when malformed
// (overlong forms, surrogates and values above U+10FFFF included).
int SequenceLength(const BYTE* bytes, int count, int at)
{
    BYTE lead = bytes[at];
    if (lead < 0x80)
        return 1;
    // A lead of 110xxxxx gives 2 bytes, 1110xxxx gives 3 and 11110xxx gives 4; a continuation byte
    // or 0xF8 and up as a lead gives 0.
    int length = (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the text counts as malformed.
    if (length == 0 || at + length > count)
        return 0;
    // 0x7F >> length keeps the lead's payload bits: 0x1F for 2 bytes, 0x0F for 3 and 0x07 for 4.
    unsigned codePoint = lead & (0x7Fu >> length);
    for (int k = 1; k < length; ++k)
    {
        if ((bytes[at + k] & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (bytes[at + k] & 0x3Fu);
    }
    static const unsigned smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    // An overlong form fails here: C0 80 decodes to 0, which is below the 2-byte minimum of 0x80.
    if (codePoint < smallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}
} // namespace

CString DecodeUtf8DeviceText(const BYTE* bytes, int length)
{
    int count = TextLength(bytes, length);
    std::string text;
    for (int at = 0; at < count;)
    {
        int sequence = SequenceLength(bytes, count, at);
        if (sequence == 0)
        {
            AppendUtf8(text, REPLACEMENT_CHARACTER);
            // Only one byte is skipped, so the next byte is tried as a new lead.
            ++at;
            continue;
        }
        text.append(reinterpret_cast<const char*>(bytes + at), sequence);
        at += sequence;
    }
    return CString(std::move(text));
}

CString DecodeAnsiDeviceText(const BYTE* bytes, int length)
{
    int count = TextLength(bytes, length);
    std::string text;
    for (int at = 0; at < count; ++at)
    {
        BYTE ch = bytes[at];
        unsigned codePoint = ch;
        // Bytes 0xA0..0xFF, like ASCII, keep their own value as the code point.
        if (ch >= 0x80 && ch < 0xA0)
            codePoint = g_cp1252High[ch - 0x80] ? g_cp1252High[ch - 0x80] : REPLACEMENT_CHARACTER;
        AppendUtf8(text, codePoint);
    }
    return CString(std::move(text));
}
