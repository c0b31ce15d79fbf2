/*
 * Checks the list of setting sub-pages each product gets, which GetSettingSubPages picks from the
 * product id, the firmware major and minor and a variantA value, along with ClearSettingSubPages
 * and the page names in each UI language. Fill seeds every output with a value the call must
 * overwrite, and Kinds checks the shape of the result before the rows compare the kinds in use. A
 * sweep over every 16-bit id counts how many ids give each list, so an id added to or lost from a
 * group shows up as a changed count.
 */
#include "model/ProductTables.h"
#include "text/SettingSubPageNames.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace
{

struct SubPages
{
    // Seeds that a correct call overwrites: Kinds expects current 0, a count within
    // 0..MAX_SETTING_SUBPAGES and a zero in every unused slot.
    int count = -1;
    int kinds[MAX_SETTING_SUBPAGES] = {7, 7, 7};
    int current = 2;
};

SubPages Fill(ProductId id, int major, int minor, int variantA)
{
    SubPages pages;
    GetSettingSubPages(id, major, minor, &pages.count, pages.kinds, &pages.current, variantA);
    return pages;
}

// The kinds in use, checking that the list is well formed on the way.
std::vector<int> Kinds(const SubPages& pages)
{
    EXPECT_EQ(pages.current, 0);
    EXPECT_GE(pages.count, 0);
    EXPECT_LE(pages.count, MAX_SETTING_SUBPAGES);
    for (int i = pages.count; i < MAX_SETTING_SUBPAGES; ++i)
        EXPECT_EQ(pages.kinds[i], 0);
    return std::vector<int>(pages.kinds, pages.kinds + pages.count);
}

} // namespace

TEST(ProductTableSubPages, ListsFollowProductFirmwareAndVariant)
{
    struct Row
    {
        ProductId id;
        int major;
        int minor;
        int variantA;
        std::vector<int> kinds;
    };
    // Firmware gates compare the major before the minor, so 0x4D10 at 5.0 passes the 4.2 gate that
    // 4.1 and 3.9 fail. Below its gate a product loses the speed dial page, and 0x6801 before 2.1
    // loses every page. Ids in no group, such as 0x1234 or 0, get an empty list.
    const Row rows[] = {
        // speed dial from 4.2
        {0x4D10, 4, 1, 0, {1}},
        {0x4D10, 4, 2, 0, {1, 2}},
        {0x4D10, 3, 9, 0, {1}},
        {0x4D10, 5, 0, 0, {1, 2}},
        {0x5080, 4, 2, 4, {1, 2}},
        {0x5040, 4, 1, 0, {1, 3}},
        {0x5050, 4, 2, 0, {1, 2, 3}},
        // from 1.2, 1.1 and 2.1
        {0x4D55, 1, 1, 0, {1}},
        {0x4D55, 1, 2, 0, {1, 2}},
        {0x4D65, 0, 9, 0, {1, 3}},
        {0x4D65, 2, 0, 0, {1, 2, 3}},
        {0x6620, 1, 0, 0, {1}},
        {0x6620, 1, 1, 0, {1, 2}},
        {0x6461, 2, 0, 0, {1}},
        {0x6461, 2, 1, 0, {1, 2}},
        {0x6801, 2, 0, 0, {}},
        {0x6801, 2, 1, 0, {1, 2}},
        {0x6816, 1, 9, 4, {}},
        // fixed lists
        {0x4111, 9, 9, 0, {2}},
        {0x4112, 0, 0, 4, {2}},
        {0x2020, 0, 0, 4, {1, 2}},
        {0x6848, 9, 9, 0, {1, 2}},
        {0x2030, 0, 0, 4, {1, 2, 3}},
        {0x6400, 1, 0, 0, {1, 2, 3}},
        {0x3142, 1, 0, 4, {1, 3}},
        {0x5562, 1, 0, 0, {1, 3}},
        {0x2010, 9, 9, 4, {1}},
        {0x5624, 1, 0, 0, {1}},
        // variantA 4 drops the FM radio page
        {0x4210, 1, 0, 3, {1, 2, 3}},
        {0x4210, 1, 0, 4, {1, 2}},
        {0x6910, 1, 0, 5, {1, 2, 3}},
        {0x3070, 1, 0, 4, {1}},
        {0x3150, 1, 0, 0, {1, 3}},
        // no setting pages
        {0x3126, 9, 9, 0, {}},
        {0x3144, 1, 0, 0, {}},
        {0x6805, 1, 0, 0, {}},
        {0x6815, 1, 0, 0, {}},
        {0x6817, 1, 0, 0, {}},
        {0x6822, 1, 0, 0, {}},
        {0x3085, 1, 0, 0, {}},
        {0x1234, 9, 9, 0, {}},
        {0, 0, 0, 0, {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << std::hex << "product 0x" << row.id << std::dec << " firmware "
                                        << row.major << "." << row.minor << " variantA " << row.variantA);
        EXPECT_EQ(Kinds(Fill(row.id, row.major, row.minor, row.variantA)), row.kinds);
    }
}

TEST(ProductTableSubPages, EveryProductBelongsToOneGroup)
{
    // How many ids give each list: an id missing from its group, listed in a
    // second group or mistyped changes these counts.
    struct Case
    {
        int major;
        int minor;
        int variantA;
        std::map<std::vector<int>, int> idsPerList;
    };
    // The first case, firmware 9.9 with variantA 0, passes the firmware gates. The second, 0.0
    // with variantA 4, fails them and drops the FM radio page, which moves ids into shorter lists
    // and leaves 247 ids with pages against 252.
    const Case cases[] = {
        {9, 9, 0, {{{1}, 17}, {{1, 2}, 83}, {{1, 2, 3}, 142}, {{1, 3}, 8}, {{2}, 2}}},
        {0, 0, 4, {{{1}, 40}, {{1, 2}, 103}, {{1, 2, 3}, 93}, {{1, 3}, 9}, {{2}, 2}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "firmware " << c.major << "." << c.minor << " variantA " << c.variantA);
        std::map<std::vector<int>, int> idsPerList;
        for (ProductId id = 0; id <= 0xFFFF; ++id)
        {
            const std::vector<int> kinds = Kinds(Fill(id, c.major, c.minor, c.variantA));
            // Ids without pages are not counted, so unknown ids need no name.
            if (kinds.empty())
                continue;
            ++idsPerList[kinds];
            CString name;
            // Any id that gets pages must also have a display name, which ties this table to the
            // name table.
            EXPECT_FALSE(GetProductName(name, id, FALSE).IsEmpty()) << std::hex << "unknown product 0x" << id;
        }
        EXPECT_EQ(idsPerList, c.idsPerList);
    }
}

TEST(ProductTableSubPages, ClearEmptiesTheList)
{
    SubPages pages;
    // Runs on the seeded SubPages, so each field shows it was written.
    ClearSettingSubPages(&pages.count, pages.kinds, &pages.current);
    EXPECT_EQ(pages.count, 0);
    EXPECT_EQ(pages.current, 0);
    EXPECT_EQ(pages.kinds[0], 0);
    EXPECT_EQ(pages.kinds[1], 0);
    EXPECT_EQ(pages.kinds[2], 0);
}

TEST(ProductTableSubPageNames, NamesExistInEveryLanguage)
{
    CString name;
    EXPECT_EQ(GetSettingSubPageName(name, SUBPAGE_BASIC, UI_LANG_ENGLISH), "Basic");
    EXPECT_EQ(GetSettingSubPageName(name, SUBPAGE_SPEED_DIAL, UI_LANG_ENGLISH), "Speed Dial");
    EXPECT_EQ(GetSettingSubPageName(name, SUBPAGE_SECOND, UI_LANG_ENGLISH), "FM Radio");
    EXPECT_EQ(GetSettingSubPageName(name, SUBPAGE_SECOND, UI_LANG_GERMAN), "UKW-Radio");
    EXPECT_EQ(GetSettingSubPageName(name, SUBPAGE_BASIC, UI_LANG_GERMAN), "Basic");

    for (int kind : {SUBPAGE_BASIC, SUBPAGE_SPEED_DIAL, SUBPAGE_SECOND})
    {
        CString english;
        GetSettingSubPageName(english, kind, UI_LANG_ENGLISH);
        for (int language = UI_LANG_FRENCH; language < UI_LANG_COUNT; ++language)
        {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " language " << language);
            GetSettingSubPageName(name, kind, language);
            EXPECT_FALSE(name.IsEmpty());
            // German is the one language whose basic page name equals the English one; every other
            // name in the languages from UI_LANG_FRENCH on must differ from the English text.
            if (!(kind == SUBPAGE_BASIC && language == UI_LANG_GERMAN))
            {
                EXPECT_NE(name, english);
            }
        }
    }
}

TEST(ProductTableSubPageNames, OutOfRangeGivesTheEmptyText)
{
    const struct
    {
        int kind;
        int language;
    } rows[] = {
        {SUBPAGE_BASIC, UI_LANG_COUNT}, {SUBPAGE_BASIC, -1}, {0, UI_LANG_ENGLISH}, {4, UI_LANG_FRENCH}};
    // Both ends of the language range and the kinds 0 and 4 count as out of range.
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "kind " << row.kind << " language " << row.language);
        CString name("stale");
        // The function returns its output argument by reference, and it clears the stale text
        // rather than leaving it.
        EXPECT_EQ(&GetSettingSubPageName(name, row.kind, row.language), &name);
        EXPECT_TRUE(name.IsEmpty());
    }
}
