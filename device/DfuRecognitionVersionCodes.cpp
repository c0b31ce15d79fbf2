/*
 * Looks up the firmware version code assumed for a product by scanning a constant table whose rows
 * each pair one code with the products that take it.
 */
#include "device/DfuRecognitionVersionCodes.h"

#include <algorithm>
#include <initializer_list>

namespace
{
struct VersionCodeRow
{
    int code;
    std::initializer_list<int> products;
};

// clang-format off
const VersionCodeRow g_dfuDefaultVersionCodes[] = {
    {10, {0x4D21, 0x6000, 0x4040, 0x2020, 0x6110, 0x6111, 0x6120, 0x6121, 0x4D05, 0x6420, 0x6470, 0x6460,
          0x6480, 0x6490, 0x6440, 0x6450, 0x6430, 0x4D85, 0x4020, 0x4021, 0x2310, 0x2010, 0x2110, 0x2120,
          0x4030, 0x4010, 0x5011, 0x4D75, 0x5210, 0x5310, 0x4110, 0x4111, 0x4112, 0x4113, 0x3010, 0x4120}},
    {12, {0x4D35, 0x4D15, 0x4D45, 0x2011, 0x2210}},
    {20, {0x4D55, 0x4D65}},
    // the first models, whose older version key could not be read either
    {30, {0x4D10}},
    {43, {0x4D40}},
    {32, {0x5010}},
    {33, {0x5020}},
    {41, {0x5030}},
    {42, {0x4D30, 0x4D20, 0x5060, 0x5070, 0x5080, 0x5040, 0x5050}},
    {50, {0x4D50}},
    {52, {0x5061}},
};
// clang-format on
} // namespace

int GetDfuDefaultVersionCode(int productId)
{
    for (const VersionCodeRow& row : g_dfuDefaultVersionCodes)
    {
        // The first row listing the product wins, so 0x5060 gives 42 and 0x5061 gives 52, while a
        // product that no row lists falls through to 0.
        if (std::find(row.products.begin(), row.products.end(), productId) != row.products.end())
            return row.code;
    }
    return 0;
}
