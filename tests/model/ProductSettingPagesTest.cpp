/*
 * Checks the three product range lists that decide which products get the setting grid page, the
 * FM preset page or both. It also checks that IsSettingGridProduct and IsFmPresetProduct agree
 * with those lists for every id from -1 to 0x10000.
 */
#include "model/ProductTables.h"
#include "tests/support/ProductRangeChecks.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct PageList
{
    const char* name;
    std::span<const ProductRange> ranges;
};

std::vector<PageList> PageLists()
{
    return {{"grid and FM presets", GetGridAndFmProducts()},
            {"grid only", GetGridOnlyProducts()},
            {"FM presets only", GetFmOnlyProducts()}};
}

// Counts the ids from -1 to 0x10000 for which the predicate holds, so ids just outside the 16-bit
// range are probed too.
int CountProducts(BOOL (*holds)(ProductId))
{
    int count = 0;
    for (ProductId id = -1; id <= 0x10000; ++id)
        if (holds(id))
            ++count;
    return count;
}
} // namespace

// An id in two of the lists would give it both pages or a page twice: each
// product stands in exactly one list, once, and every range names an id.
TEST(ProductSettingPages, EveryIdStandsInOneListOnce)
{
    std::vector<std::span<const ProductRange>> all;
    for (const PageList& list : PageLists())
    {
        SCOPED_TRACE(list.name);
        EXPECT_EQ(EmptyProductRanges(list.ranges).size(), 0u);
        EXPECT_EQ(ProductIdsListedTwice({list.ranges}), std::vector<ProductId>());
        all.push_back(list.ranges);
    }
    EXPECT_EQ(ProductIdsListedTwice(all), std::vector<ProductId>());
}

TEST(ProductSettingPages, ListsMakeTheGridAndFmProducts)
{
    // These sizes count ranges, not ids; the id counts come from CountProducts.
    EXPECT_EQ(GetGridAndFmProducts().size(), 125u);
    EXPECT_EQ(GetGridOnlyProducts().size(), 38u);
    EXPECT_EQ(GetFmOnlyProducts().size(), 6u);
    EXPECT_EQ(CountProducts(IsSettingGridProduct), 229);
    EXPECT_EQ(CountProducts(IsFmPresetProduct), 172);
    for (ProductId id = -1; id <= 0x10000; ++id)
    {
        const bool both = InProductRanges(GetGridAndFmProducts(), id);
        // A grid page goes to ids in the shared list or the grid-only list, and FM presets go to
        // ids in the shared list or the FM-only list.
        EXPECT_EQ(IsSettingGridProduct(id) != FALSE, both || InProductRanges(GetGridOnlyProducts(), id))
            << id;
        EXPECT_EQ(IsFmPresetProduct(id) != FALSE, both || InProductRanges(GetFmOnlyProducts(), id)) << id;
    }
}
