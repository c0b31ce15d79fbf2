// Which recognized products count as the selected target: the target itself
// and, for a family's main id, its regional twins.
#include "model/ProductTables.h"

namespace
{

struct TargetTwin
{
    ProductId target;
    ProductId recognized;
};

// clang-format off
constexpr TargetTwin kTargetTwins[] = {
    // YORSKE family
    {0x4D10, 0x4D30}, {0x4D10, 0x4D40},
    {0x4D05, 0x4D35}, {0x4D05, 0x4D55},
    {0x4D15, 0x4D45}, {0x4D15, 0x4D65},
    {0x4D20, 0x4D50},
    // VARDAL family
    {0x5010, 0x5060}, {0x5010, 0x5061},
    {0x5020, 0x5070},
    {0x5030, 0x5080},
    {0x5040, 0x5050},
};
// clang-format on

} // namespace

BOOL IsTargetProduct(ProductId target, ProductId recognized)
{
    if (recognized == target)
        return TRUE;
    for (const TargetTwin& twin : kTargetTwins)
        if (twin.target == target && twin.recognized == recognized)
            return TRUE;
    return FALSE;
}
