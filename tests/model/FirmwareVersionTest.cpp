/*
 * Checks the firmware version helpers against tables of inputs: the parsers for "major.minor" text
 * and for four-number text, the comparisons of whole versions and of their parts, the version held
 * in a DeviceSettings record, and the text each product shows for a version. Each table row runs
 * under SCOPED_TRACE so a failure names its input. Outputs start at 99, so a row also shows which
 * values a parser writes, including that a failed parse leaves zeros rather than the old values.
 */
#include "model/FirmwareVersion.h"
#include "model/DeviceSettings.h"

#include <gtest/gtest.h>

namespace
{
// Folds a comparison result to -1, 0 or 1, because the compare functions may return any magnitude,
// such as the raw difference 2 for majors 3 and 1.
int Sign(int value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

struct MajorMinorRow
{
    const char* text;
    BOOL parsed;
    int major;
    int minor;
};

TEST(FirmwareVersionTest, ParsesMajorAndMinor)
{
    // A failed parse zeroes both outputs (".2" gives 0 and 0), a trailing dot gives minor 0, text
    // after the minor is ignored, negative parts are accepted and spaces around the numbers are
    // skipped; "ver1.2" still parses, with major 0.
    const MajorMinorRow rows[] = {
        {"1.2", TRUE, 1, 2},   {" 1 . 2 ", TRUE, 1, 2}, {"1.", TRUE, 1, 0},    {".2", FALSE, 0, 0},
        {"12", FALSE, 0, 0},   {"", FALSE, 0, 0},       {"1.2.3", TRUE, 1, 2}, {"ver1.2", TRUE, 0, 2},
        {"1.10", TRUE, 1, 10}, {"-1.-2", TRUE, -1, -2},
    };
    for (const MajorMinorRow& row : rows)
    {
        SCOPED_TRACE(row.text);
        int major = 99, minor = 99;
        EXPECT_EQ(row.parsed, ParseVersionMajorMinor(row.text, &major, &minor));
        EXPECT_EQ(row.major, major);
        EXPECT_EQ(row.minor, minor);
    }
}

struct FourPartRow
{
    const char* text;
    BOOL parsed;
    int a, b, c, d;
};

TEST(FirmwareVersionTest, ParsesFourParts)
{
    // A failed parse keeps the parts read before the failure and zeroes the rest, so "1.2.3" gives
    // 1, 2, 0, 0; a fifth part is ignored.
    const FourPartRow rows[] = {
        {"2.0.1.5", TRUE, 2, 0, 1, 5}, {" 1 . 2 . 3 . 4 ", TRUE, 1, 2, 3, 4}, {"1.2.3", FALSE, 1, 2, 0, 0},
        {"1..2.3", FALSE, 1, 0, 0, 0}, {"1.2.3.4.5", TRUE, 1, 2, 3, 4},       {".1.2.3", FALSE, 0, 0, 0, 0},
        {"", FALSE, 0, 0, 0, 0},
    };
    for (const FourPartRow& row : rows)
    {
        SCOPED_TRACE(row.text);
        int a = 99, b = 99, c = 99, d = 99;
        EXPECT_EQ(row.parsed, ParseVersionFourPart(row.text, &a, &b, &c, &d));
        EXPECT_EQ(row.a, a);
        EXPECT_EQ(row.b, b);
        EXPECT_EQ(row.c, c);
        EXPECT_EQ(row.d, d);
    }
}

// fourPart selects the four-part order, and sign is the expected sign of comparing a with b.
struct OrderRow
{
    const char* name;
    FirmwareVersion a;
    FirmwareVersion b;
    BOOL fourPart;
    int sign;
};

TEST(FirmwareVersionTest, OrdersWholeVersions)
{
    const OrderRow rows[] = {
        {"rc below release", {1, 2, 1, 3}, {1, 2, 0, 0}, FALSE, -1},
        {"release below maintenance", {1, 2, 0, 0}, {1, 2, 2, 1}, FALSE, -1},
        {"rc below maintenance", {1, 2, 1, 9}, {1, 2, 2, 0}, FALSE, -1},
        {"later rc newer", {1, 2, 1, 5}, {1, 2, 1, 3}, FALSE, 1},
        {"minor decides before type", {1, 3, 1, 1}, {1, 2, 2, 9}, FALSE, 1},
        {"1.10 above 1.9", {1, 10, 0, 0}, {1, 9, 0, 0}, FALSE, 1},
        {"major decides", {2, 0, 1, 0}, {1, 99, 2, 99}, FALSE, 1},
        {"equal", {3, 4, 2, 7}, {3, 4, 2, 7}, FALSE, 0},
        {"maintenance numbers", {1, 0, 2, 1}, {1, 0, 2, 3}, FALSE, -1},
        {"four-part first pair", {1, 5, 2, 0}, {9, 9, 1, 9}, TRUE, 1},   // 2.0.1.5 against 1.9.9.9
        {"four-part last number", {2, 5, 1, 0}, {2, 6, 1, 0}, TRUE, -1}, // 1.0.2.5 against 1.0.2.6
        {"four-part type not remapped", {0, 0, 1, 0}, {0, 0, 0, 5}, TRUE, 1},
    };
    for (const OrderRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Each pair is compared both ways, so swapping the arguments must flip the sign.
        int forward = CompareFirmwareVersions(row.a.m_major, row.a.m_minor, row.a.m_releaseType,
                                              row.a.m_number, row.b.m_major, row.b.m_minor,
                                              row.b.m_releaseType, row.b.m_number, row.fourPart);
        int backward = CompareFirmwareVersions(row.b.m_major, row.b.m_minor, row.b.m_releaseType,
                                               row.b.m_number, row.a.m_major, row.a.m_minor,
                                               row.a.m_releaseType, row.a.m_number, row.fourPart);
        EXPECT_EQ(row.sign, Sign(forward));
        EXPECT_EQ(-row.sign, Sign(backward));
    }
}

TEST(FirmwareVersionTest, ComparesMajorMinorAndNumbers)
{
    EXPECT_EQ(2, CompareVersion(3, 5, 1, 9)); // the raw difference of the majors
    EXPECT_LT(CompareVersion(1, 9, 1, 10), 0);
    EXPECT_EQ(0, CompareVersion(4, 2, 4, 2));
    EXPECT_LT(CompareMajorMinorNumber(1, 2, 3, 1, 2, 4), 0);
    EXPECT_GT(CompareMajorMinorNumber(1, 3, 0, 1, 2, 9), 0);
    EXPECT_GT(CompareVersionTriple(2, 0, 1, 2, 0, 0), 0);
    // Numbers parsed from arbitrary text must not overflow: only the sign counts.
    EXPECT_GT(CompareVersion(2147483647, 0, -2147483647 - 1, 0), 0);
    // Here the majors are equal and the minor is INT_MIN, so subtracting 1 from it would overflow,
    // yet the result must still be negative.
    EXPECT_LT(CompareVersion(0, -2147483647 - 1, 0, 1), 0);
}

TEST(FirmwareVersionTest, RecordComparesItsOwnVersion)
{
    DeviceSettings settings;
    settings.m_productId = 0x4D10;
    settings.m_firmwareVersion = {1, 9, 1, 2};
    EXPECT_LT(settings.CompareFirmwareVersion(2, 0), 0);
    EXPECT_EQ(0, settings.CompareFirmwareVersion(1, 9)); // release type and number take no part
    // WithNumber compares the number after major and minor: the record's 1.9 number 2 against 1.9
    // number 3.
    EXPECT_LT(settings.CompareFirmwareVersionWithNumber(1, 9, 3), 0);
    EXPECT_LT(settings.CompareFirmwareVersionFull(1, 9, 0, 0), 0); // an rc is older than its release

    // Product 0x3020 compares release type and number first: 0.5.3.0 against 1.0.1.0.
    settings.m_productId = 0x3020;
    settings.m_firmwareVersion = {3, 0, 0, 5};
    EXPECT_LT(settings.CompareFirmwareVersionFull(1, 0, 1, 0), 0);

    settings.m_firmwareVersion = {7, 7, 2, 4};
    // A successful parse replaces only major and minor; the release type 2 and number 4 set above
    // stay.
    EXPECT_TRUE(settings.ParseFirmwareVersion(" 4.12"));
    EXPECT_EQ(4, settings.m_firmwareVersion.m_major);
    EXPECT_EQ(12, settings.m_firmwareVersion.m_minor);
    EXPECT_EQ(2, settings.m_firmwareVersion.m_releaseType);
    EXPECT_EQ(4, settings.m_firmwareVersion.m_number);
    // A failed parse zeroes the major, as ParseVersionMajorMinor does.
    EXPECT_FALSE(settings.ParseFirmwareVersion("412"));
    EXPECT_EQ(0, settings.m_firmwareVersion.m_major);
}

struct TextRow
{
    ProductId product;
    FirmwareVersion version;
    const char* text;
};

TEST(FirmwareVersionTest, WritesTextForms)
{
    // For 0x4D10 the release type picks the suffix: type 0 shows no number, type 1 adds "rc" and
    // the number unless it is 0, type 2 adds ".number" unless it is 0, and the unknown type 7
    // falls back to plain major.minor. 0x5345 and 0x5346 keep ".0" for type 2, and 0x3020 writes
    // the four-part form type.number.major.minor.
    const TextRow rows[] = {
        {0x4D10, {1, 2, 0, 0}, "1.2"},     {0x4D10, {1, 2, 0, 5}, "1.2"},   {0x4D10, {1, 2, 1, 3}, "1.2rc3"},
        {0x4D10, {1, 2, 1, 0}, "1.2rc"},   {0x4D10, {1, 2, 2, 1}, "1.2.1"}, {0x4D10, {1, 2, 2, 0}, "1.2"},
        {0x5345, {1, 2, 2, 0}, "1.2.0"},   {0x5346, {1, 2, 2, 0}, "1.2.0"}, {0x5345, {1, 2, 0, 0}, "1.2"},
        {0x3020, {3, 4, 1, 2}, "1.2.3.4"}, {0x4D10, {1, 2, 7, 9}, "1.2"},
    };
    for (const TextRow& row : rows)
    {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(CString(row.text), FormatFirmwareVersion(row.product, row.version));
    }
}

TEST(FirmwareVersionTest, FourPartTextRoundTrips)
{
    FirmwareVersion version;
    // The parse targets are passed in the four-part order type, number, major, minor, so
    // formatting for 0x3020 must give back the same text.
    ASSERT_TRUE(ParseVersionFourPart("1.0.2.5", &version.m_releaseType, &version.m_number, &version.m_major,
                                     &version.m_minor));
    EXPECT_EQ(CString("1.0.2.5"), FormatFirmwareVersion(0x3020, version));
}
} // namespace
