/*
 * Checks whether any inclusive first..last range holds the product id; an empty span of ranges
 * holds none.
 */
#include "model/ProductRange.h"

#include <algorithm>

bool InProductRanges(std::span<const ProductRange> ranges, ProductId productId)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [productId](const ProductRange& range)
                       { return productId >= range.first && productId <= range.last; });
}
