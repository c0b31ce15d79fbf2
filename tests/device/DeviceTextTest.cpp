/*
 * Checks the two decoders that turn raw device text into UTF-8. One validates UTF-8, puts U+FFFD
 * (EF BF BD) in place of each bad byte and stops at a zero byte; the other maps every byte as
 * Windows-1252 within the given length.
 */
#include "device/DeviceText.h"

#include <gtest/gtest.h>
#include <string>

TEST(DeviceText, Utf8BytesWithMalformedSequencesReplaced)
{
    struct Utf8Row
    {
        const char* name;
        std::string bytes;
        const char* expected;
    };
    // An overlong pair or a surrogate triple yields one replacement per byte, not one per
    // sequence, and so does a sequence cut off at the end.
    const Utf8Row rows[] = {
        {"plain", "Velmix", "Velmix"},
        {"two-byte", "\xC3\xA4", "\xC3\xA4"},
        {"four-byte", "\xF0\x9F\x8E\xA7", "\xF0\x9F\x8E\xA7"},
        {"stray continuation",
         "A\x80"
         "B",
         "A\xEF\xBF\xBD"
         "B"},
        {"overlong", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"cut at the end", "A\xE2\x82", "A\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"ends at a zero byte", std::string("AB\0CD", 5), "AB"},
    };
    for (const Utf8Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DecodeUtf8DeviceText(reinterpret_cast<const BYTE*>(row.bytes.data()),
                                       static_cast<int>(row.bytes.size())),
                  row.expected);
    }
}

TEST(DeviceText, AnsiBytesAsWindows1252)
{
    const BYTE bytes[] = {'a', 0x80, 0x81, 0x9F, 0xE9, 0xFF};
    // 0x81, which Windows-1252 leaves undefined, becomes U+FFFD, while the other high bytes map to
    // their characters.
    EXPECT_EQ(DecodeAnsiDeviceText(bytes, sizeof bytes), "a\xE2\x82\xAC\xEF\xBF\xBD\xC5\xB8\xC3\xA9\xC3\xBF");
    // Reads no further than the length given.
    const BYTE unterminated[] = {'x', 'y', 'z'};
    EXPECT_EQ(DecodeAnsiDeviceText(unterminated, 2), "xy");
}
