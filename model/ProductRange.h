// A run of product ids in a product table.
#pragma once

#include "model/ProductId.h"

#include <span>

// The ids first to last, both included; a lone id has first == last.
struct ProductRange
{
    ProductId first;
    ProductId last;
};

// Whether one of the ranges holds the product.
bool InProductRanges(std::span<const ProductRange> ranges, ProductId productId);
