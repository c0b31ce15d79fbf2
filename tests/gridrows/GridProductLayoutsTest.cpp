// Every product of the DEVICE SETTING page's grid lists has its grid layout:
// a group of the builder's chain names it, but for three products that the
// lists give the grid and the chain names in no group: their grid stays empty.
// A product the lists give no grid has no layout either.
#include "gridrows/SettingsGridBuilder.h"
#include "model/ProductTables.h"
#include "tests/gridrows/GridBuilderTestRig.h"
#include "tests/support/ProductRangeChecks.h"

using GridProductLayoutsTest = GridBuilderTest;

TEST_F(GridProductLayoutsTest, EveryGridProductHasItsLayout)
{
    const std::vector<ProductId> gridProducts =
        ProductIdsListed({GetGridAndFmProducts(), GetGridOnlyProducts()});
    EXPECT_EQ(gridProducts.size(), 229u);
    std::vector<ProductId> withoutLayout;
    for (ProductId id : gridProducts)
    {
        SCOPED_TRACE(testing::Message() << std::hex << "product 0x" << id);
        Device(id, 1, 0);
        if (!BuildSettingsGrid(dialog.m_grid, working, inputs))
        {
            withoutLayout.push_back(id);
            EXPECT_EQ(dialog.m_grid.GetItemCount(), 0);
        }
    }
    EXPECT_EQ(withoutLayout, (std::vector<ProductId>{0x6600, 0x6610, 0x6700}));
}

TEST_F(GridProductLayoutsTest, ProductsWithoutTheGridHaveNoLayout)
{
    std::vector<ProductId> others = ProductIdsListed({GetFmOnlyProducts()});
    others.insert(others.end(), {0x4D10, 0x6000, 0x6021, 0x6829 + 1});
    for (ProductId id : others)
    {
        SCOPED_TRACE(testing::Message() << std::hex << "product 0x" << id);
        Device(id, 1, 0);
        EXPECT_FALSE(BuildSettingsGrid(dialog.m_grid, working, inputs));
        EXPECT_EQ(dialog.m_grid.GetItemCount(), 0);
    }
}
