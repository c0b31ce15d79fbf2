/*
 * Tests the program's CString and the C-style number readers `_wtoi` and `_wtof`. Formatting
 * covers printf-style arguments, including CString, std::string and positional ones. Editing,
 * search, case, replace and tokenizing calls are checked with positions past either end. Number
 * parsing is checked against the C rules, with floating-point text read in the current locale.
 */
#include "platform/core/CString.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <string>

TEST(CStringFormat, FormatsLikePrintfWithCStringArguments)
{
    const CString name("Velmix");
    struct Row
    {
        CString got;
        const char* expected;
    };
    // Each row is formatted when the array is built. "%2$s %1$d" picks arguments by position, so
    // name comes before 5 and the row gives "Velmix 5".
    const Row rows[] = {
        {CString::Formatted("%d.%d%s", 2, 1, CString("rc")), "2.1rc"},
        {CString::Formatted("%d.%d.%d.%d", 1, 0, 12, 7), "1.0.12.7"},
        {CString::Formatted("%s#%04X", name, 0x4D10), "Velmix#4D10"},
        {CString::Formatted("%02X:%02x", 0xA, 0xBC), "0A:bc"},
        {CString::Formatted("%u %c %%", 4000000000u, 'Z'), "4000000000 Z %"},
        {CString::Formatted("[%5d][%-3d]", 42, 7), "[   42][7  ]"},
        {CString::Formatted("%s and %s", "plain", std::string("std")), "plain and std"},
        {CString::Formatted("%2$s %1$d", 5, name), "Velmix 5"},
        {CString::Formatted("%1d", 9), "9"},
        {CString::Formatted("no arguments"), "no arguments"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.got, row.expected);
}

TEST(CStringFormat, LongResultIsComplete)
{
    CString big(std::string(1000, 'x'));
    CString s;
    s.Format("<%s>", big);
    // "<", the 1000 x's and ">" make 1002 characters, so the whole result is there and not cut at
    // some length.
    EXPECT_EQ(s.GetLength(), 1002);
    s.AppendFormat("%d", 12);
    // AppendFormat adds "12" after the closing ">", so the last four characters are "x>12".
    EXPECT_EQ(s.Right(4), "x>12");
}

TEST(CStringEdit, CutsFindsAndTrimsWithinBounds)
{
    CString s("  key=value \r\n");
    // Trim drops the two leading spaces and the trailing space, CR and LF together.
    s.Trim();
    EXPECT_EQ(s, "key=value");
    EXPECT_EQ(s.Find('='), 3);
    // "val" begins at index 4 of "key=value", just after the "=" found at 3.
    EXPECT_EQ(s.Find("val"), 4);
    EXPECT_EQ(s.Find("zz"), -1);
    EXPECT_EQ(s.Left(3), "key");
    EXPECT_EQ(s.Mid(4), "value");
    EXPECT_EQ(s.Mid(4, 2), "va");
    EXPECT_EQ(s.Right(2), "ue");
    // Out-of-range positions clamp instead of reading past the text.
    EXPECT_EQ(s.Left(100), "key=value");
    EXPECT_EQ(s.Mid(50), "");
    // A negative start counts as 0, so two characters from the beginning give "ke".
    EXPECT_EQ(s.Mid(-3, 2), "ke");
    EXPECT_EQ(s.Right(-1), "");
    // A position past the end reads as '\0' rather than past the text.
    EXPECT_EQ(s.GetAt(99), '\0');
    EXPECT_EQ(CString("a/b/c").ReverseFind('/'), 3);
    // A start position beyond the length finds nothing and gives -1.
    EXPECT_EQ(CString("abc").Find('a', 7), -1);
}

TEST(CStringEdit, CaseReplaceCompare)
{
    CString s("Fi-Sv");
    EXPECT_EQ(CString(s).MakeUpper(), "FI-SV");
    EXPECT_EQ(CString(s).MakeLower(), "fi-sv");
    EXPECT_EQ(s.CompareNoCase("fI-sV"), 0);
    EXPECT_LT(CString("a").Compare("b"), 0);
    CString r("a.b.c");
    EXPECT_EQ(r.Replace(".", "::"), 2);
    EXPECT_EQ(r, "a::b::c");
    // An empty search text matches nothing, so nothing is replaced and the count is 0.
    EXPECT_EQ(r.Replace("", "x"), 0);
    CString t("1:2::3");
    int pos = 0;
    // The "::" in "1:2::3" yields no empty token, so "3" follows "2". After the last token an
    // empty string comes back and pos becomes -1.
    EXPECT_EQ(t.Tokenize(":", pos), "1");
    EXPECT_EQ(t.Tokenize(":", pos), "2");
    EXPECT_EQ(t.Tokenize(":", pos), "3");
    EXPECT_EQ(t.Tokenize(":", pos), "");
    EXPECT_EQ(pos, -1);
}

TEST(IntegerParsing, FollowsTheCRules)
{
    struct Row
    {
        const char* text;
        int value;
    };
    // Leading whitespace is skipped and reading stops at the first non-digit. "0x1F" therefore
    // reads only the 0, out-of-range values clamp to INT_MAX or INT_MIN, and a space after the
    // sign leaves no number.
    const Row rows[] = {
        {"42", 42},
        {"  \t-17x", -17},
        {"+8", 8},
        {"abc", 0},
        {"", 0},
        {"12 34", 12},
        {"-", 0},
        {"0x1F", 0},
        {"007", 7},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"\n5", 5},
        {"- 5", 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(_wtoi(row.text), row.value);
    }
    // A null pointer reads as 0.
    EXPECT_EQ(_wtoi(nullptr), 0);
}

// A number formatted with "%0.1f" reads back as the same value in the C
// locale in force, with a decimal point or a decimal comma.
TEST(CStringParse, FloatingNumbersReadBackAsTheCurrentLocaleWritesThem)
{
    // The name is copied because the pointer setlocale returns may be overwritten by the later
    // calls.
    const std::string former = std::setlocale(LC_ALL, nullptr);
    struct Row
    {
        const char* locale;
        const char* text;
        double value;
    };
    // In "C" the comma ends the number, so "98,1" reads 98.0. In de_DE.UTF-8 the point does, so
    // "98.1" reads 98.0.
    const Row rows[] = {
        {"C", "98.1", 98.1},
        {"C", "98,1", 98.0},
        {"C", "  -7.5MHz", -7.5},
        {"C", "abc", 0.0},
        {"de_DE.UTF-8", "98,1", 98.1},
        {"de_DE.UTF-8", "98.1", 98.0},
        {"de_DE.UTF-8", "1e3", 1000.0},
    };
    int skipped = 0;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string(row.locale) + " " + row.text);
        // setlocale returns null for a locale that is not installed; such a row is counted and
        // skipped.
        if (!std::setlocale(LC_ALL, row.locale))
        {
            ++skipped;
            continue;
        }
        EXPECT_DOUBLE_EQ(_wtof(row.text), row.value);
        if (row.value != 0.0)
        {
            // "%0.1f" writes the separator of the locale in force, so the text reads back to the
            // same value. Zero rows come from unreadable text and have no round trip.
            EXPECT_DOUBLE_EQ(_wtof(CString::Formatted("%0.1f", row.value)), row.value);
        }
    }
    EXPECT_TRUE(std::isinf(_wtof("inf")));
    EXPECT_TRUE(std::isnan(_wtof("nan")));
    EXPECT_EQ(_wtof(nullptr), 0.0);
    // The locale is restored before GTEST_SKIP, which leaves the test at once.
    std::setlocale(LC_ALL, former.c_str());
    if (skipped > 0)
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed; scripts/install-deps.sh generates it";
}
