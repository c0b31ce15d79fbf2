// Checks of product range tables: a range must name at least one id, and an
// id named twice where the first naming wins (or where tables must not
// overlap) hides a fault, since the second naming never takes effect.
#pragma once

#include "model/ProductRange.h"

#include <map>
#include <span>
#include <vector>

// The ranges whose first id lies past their last: they name no id.
inline std::vector<ProductRange> EmptyProductRanges(std::span<const ProductRange> table)
{
    std::vector<ProductRange> empty;
    for (const ProductRange& range : table)
        if (range.first > range.last)
            empty.push_back(range);
    return empty;
}

// How many ranges of the tables name each id.
inline std::map<ProductId, int> CountProductNamings(const std::vector<std::span<const ProductRange>>& tables)
{
    std::map<ProductId, int> namings;
    for (std::span<const ProductRange> table : tables)
        for (const ProductRange& range : table)
            for (ProductId id = range.first; id <= range.last; ++id)
                ++namings[id];
    return namings;
}

// The ids that more than one range of the tables names, ascending, each once.
inline std::vector<ProductId> ProductIdsListedTwice(const std::vector<std::span<const ProductRange>>& tables)
{
    std::vector<ProductId> twice;
    for (const auto& [id, count] : CountProductNamings(tables))
        if (count > 1)
            twice.push_back(id);
    return twice;
}

// Every id the tables name, ascending, each once.
inline std::vector<ProductId> ProductIdsListed(const std::vector<std::span<const ProductRange>>& tables)
{
    std::vector<ProductId> ids;
    for (const auto& entry : CountProductNamings(tables))
        ids.push_back(entry.first);
    return ids;
}
