// Which setting sub-pages (basic, speed dial, FM radio) each product offers,
// by firmware version and the device's variantA value.
#include "model/FirmwareVersion.h"
#include "model/ProductTables.h"

#include <iterator>
#include <span>

namespace
{

// A fixed-size sub-page list: the first count kinds are used and the rest stay 0, and
// GetSettingSubPages copies all of kinds so unused slots come out 0.
struct SubPageList
{
    int count;
    int kinds[MAX_SETTING_SUBPAGES];
};

// The empty braces value-initialize the array, so kNone has every kind 0 and the shorter lists
// below are zero-padded the same way.
constexpr SubPageList kNone = {0, {}};
constexpr SubPageList kBasic = {1, {SUBPAGE_BASIC}};
constexpr SubPageList kSpeedDialOnly = {1, {SUBPAGE_SPEED_DIAL}};
constexpr SubPageList kBasicSpeedDial = {2, {SUBPAGE_BASIC, SUBPAGE_SPEED_DIAL}};
constexpr SubPageList kBasicFm = {2, {SUBPAGE_BASIC, SUBPAGE_SECOND}};
constexpr SubPageList kAll = {3, {SUBPAGE_BASIC, SUBPAGE_SPEED_DIAL, SUBPAGE_SECOND}};

// How a rule chooses between its two lists; IsMet evaluates it for a device.
enum class Condition
{
    Always,         // whenMet for every firmware and variant
    FirmwareBefore, // whenMet below major.minor, otherwise from it on
    VariantA4,      // whenMet when variantA is 4
};

// One product group: the products, the condition, the firmware major.minor that FirmwareBefore
// compares against (0.0 for the other conditions), and the lists used when the condition holds or
// not; for Always the otherwise list is never chosen.
struct SubPageRule
{
    std::span<const ProductId> products;
    Condition condition;
    int major;
    int minor;
    SubPageList whenMet;
    SubPageList otherwise;
};

// clang-format off
// YORSKE and VARDAL headsets gained the speed-dial page with firmware 4.2.
constexpr ProductId kSpeedDialFrom42[] = {
    0x4D10, 0x4D20, 0x4D30, 0x4D40, 0x4D50, 0x5010, 0x5020, 0x5030, 0x5060, 0x5061, 0x5070, 0x5080};
// The VARDAL FM models, likewise.
constexpr ProductId kFmSpeedDialFrom42[] = {0x5040, 0x5050};
// YORSKE-M and YORSKE-FM gained it with firmware 1.2.
constexpr ProductId kSpeedDialFrom12[] = {0x4D05, 0x4D35, 0x4D55};
constexpr ProductId kFmSpeedDialFrom12[] = {0x4D15, 0x4D45, 0x4D65};
// IRVENA-P2, IRVENA-Q2 and OKSARI Dial 2 from firmware 1.1, IRVENA-M2 from 2.1.
constexpr ProductId kSpeedDialFrom11[] = {0x6481, 0x6491, 0x6620};
constexpr ProductId kSpeedDialFrom21[] = {0x6461};
// NIVARO models whose settings are reachable only from firmware 2.1 on.
constexpr ProductId kSettingsFrom21[] = {0x6801, 0x6802, 0x6803, 0x6807, 0x6816};
// Dial remotes: their one page is the speed-dial page.
constexpr ProductId kSpeedDialPageOnly[] = {0x4111, 0x4112};
// Products that get basic and speed dial for every firmware and variant.
constexpr ProductId kBasicAndSpeedDial[] = {
    0x2020, 0x3223, 0x3300, 0x3340, 0x3341, 0x3342, 0x3343, 0x3420, 0x3430, 0x4110, 0x4113, 0x4120,
    0x4D06, 0x4D75, 0x4D76, 0x5011, 0x5410, 0x5440, 0x5443, 0x6000, 0x6020, 0x6022, 0x6024, 0x6036,
    0x6038, 0x6039, 0x6110, 0x6111, 0x6120, 0x6121, 0x6420, 0x6430, 0x6440, 0x6450, 0x6470, 0x6500,
    0x6510, 0x6600, 0x6610, 0x6700, 0x6800, 0x6804, 0x6808, 0x6810, 0x6811, 0x6812, 0x6814, 0x6821,
    0x6824, 0x6825, 0x6828, 0x6831, 0x6838, 0x6839, 0x683A, 0x6840, 0x6846, 0x6847, 0x6848};
// Products that get all three pages regardless of firmware or variant.
constexpr ProductId kAllPages[] = {
    0x2030, 0x3030, 0x3040, 0x3060, 0x3112, 0x3114, 0x3116, 0x3118, 0x3127, 0x3130, 0x3132, 0x3134,
    0x3136, 0x3140, 0x3146, 0x3148, 0x3154, 0x3156, 0x3162, 0x3170, 0x3210, 0x3212, 0x3213, 0x3214,
    0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321C, 0x321D, 0x3221, 0x3232, 0x3233, 0x3240, 0x3260,
    0x3264, 0x3310, 0x3320, 0x3330, 0x3800, 0x3900, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510,
    0x4530, 0x4610, 0x4D16, 0x4D85, 0x4D86, 0x5414, 0x5416, 0x5420, 0x5510, 0x5522, 0x5524, 0x5526,
    0x5532, 0x5536, 0x5550, 0x5552, 0x5553, 0x5576, 0x5580, 0x5600, 0x5610, 0x5611, 0x5612, 0x5620,
    0x5621, 0x5622, 0x5623, 0x5710, 0x5720, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018,
    0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6112, 0x6114, 0x6210, 0x6400};
// Devices whose variantA 4 marks a build without an FM radio.
constexpr ProductId kFmUnlessVariantA4[] = {
    0x3032, 0x3050, 0x3110, 0x3211, 0x3215, 0x321B, 0x3350, 0x3360, 0x3370, 0x3380, 0x3410, 0x3701,
    0x4210, 0x5412, 0x5418, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5441, 0x5442, 0x5444,
    0x5445, 0x5451, 0x5520, 0x5530, 0x5534, 0x5538, 0x5570, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594,
    0x5595, 0x5596, 0x5597, 0x5598, 0x6042, 0x6806, 0x6900, 0x6910};
// Like the group above, but without a speed-dial page: variantA 4 gives basic only, any other
// value basic and FM.
constexpr ProductId kFmNoSpeedDialUnlessVariantA4[] = {0x3070, 0x3124, 0x3128, 0x3150};
constexpr ProductId kBasicAndFm[] = {0x3142, 0x3143, 0x5560, 0x5562};
constexpr ProductId kBasicOnly[] = {
    0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x3010, 0x3020, 0x3080, 0x3152, 0x4010, 0x4020,
    0x4021, 0x4030, 0x4040, 0x5210, 0x5624};

// Searched in this order; the first group holding the product decides. Every
// other product has no setting sub-pages.
constexpr SubPageRule kSubPageRules[] = {
    {kSpeedDialFrom42,              Condition::FirmwareBefore, 4, 2, kBasic,          kBasicSpeedDial},
    {kFmSpeedDialFrom42,            Condition::FirmwareBefore, 4, 2, kBasicFm,        kAll},
    {kSpeedDialFrom12,              Condition::FirmwareBefore, 1, 2, kBasic,          kBasicSpeedDial},
    {kFmSpeedDialFrom12,            Condition::FirmwareBefore, 1, 2, kBasicFm,        kAll},
    {kSpeedDialFrom11,              Condition::FirmwareBefore, 1, 1, kBasic,          kBasicSpeedDial},
    {kSpeedDialFrom21,              Condition::FirmwareBefore, 2, 1, kBasic,          kBasicSpeedDial},
    {kSettingsFrom21,               Condition::FirmwareBefore, 2, 1, kNone,           kBasicSpeedDial},
    {kSpeedDialPageOnly,            Condition::Always,         0, 0, kSpeedDialOnly,  kNone},
    {kBasicAndSpeedDial,            Condition::Always,         0, 0, kBasicSpeedDial, kNone},
    {kAllPages,                     Condition::Always,         0, 0, kAll,            kNone},
    {kFmUnlessVariantA4,            Condition::VariantA4,      0, 0, kBasicSpeedDial, kAll},
    {kFmNoSpeedDialUnlessVariantA4, Condition::VariantA4,      0, 0, kBasic,          kBasicFm},
    {kBasicAndFm,                   Condition::Always,         0, 0, kBasicFm,        kNone},
    {kBasicOnly,                    Condition::Always,         0, 0, kBasic,          kNone},
};
// clang-format on

constexpr bool IsListedOnce(ProductId id, std::size_t rule, std::size_t index)
{
    // Scans the table after position (rule, index): the rest of the same group from index + 1,
    // then every later group in full; an earlier copy needs no check, because it is caught when
    // its own position is checked.
    for (std::size_t b = rule; b < std::size(kSubPageRules); ++b)
        for (std::size_t j = b == rule ? index + 1 : 0; j < kSubPageRules[b].products.size(); ++j)
            if (kSubPageRules[b].products[j] == id)
                return false;
    return true;
}

// Checks every listed id against all entries after it, so the static_assert below stops the build
// if a product appears twice, inside one group or across groups, where FindRule would only ever
// find the first entry.
constexpr bool EachProductListedOnce()
{
    for (std::size_t a = 0; a < std::size(kSubPageRules); ++a)
        for (std::size_t i = 0; i < kSubPageRules[a].products.size(); ++i)
            if (!IsListedOnce(kSubPageRules[a].products[i], a, i))
                return false;
    return true;
}
static_assert(EachProductListedOnce(), "a product is listed once, in one sub-page group");

// FirmwareBefore holds when the device's major.minor compares below the rule's; e.g. with rule
// 4.2, firmware 4.1 gives whenMet while 4.2 or 5.0 gives otherwise.
bool IsMet(const SubPageRule& rule, int major, int minor, int variantA)
{
    switch (rule.condition)
    {
    case Condition::Always:
        return true;
    case Condition::FirmwareBefore:
        return CompareVersion(major, minor, rule.major, rule.minor) < 0;
    case Condition::VariantA4:
        return variantA == 4;
    }
    // Reached only for a condition value outside the enum, which is treated as met.
    return true;
}

// Linear search in table order; the first group holding the id decides, and nullptr means the
// product has no setting sub-pages.
const SubPageRule* FindRule(ProductId productId)
{
    for (const SubPageRule& rule : kSubPageRules)
        for (ProductId id : rule.products)
            if (id == productId)
                return &rule;
    return nullptr;
}

} // namespace

void ClearSettingSubPages(int* count, int kinds[MAX_SETTING_SUBPAGES], int* current)
{
    *count = 0;
    for (int i = 0; i < MAX_SETTING_SUBPAGES; ++i)
        kinds[i] = 0;
    *current = 0;
}

void GetSettingSubPages(ProductId productId, int major, int minor, int* count,
                        int kinds[MAX_SETTING_SUBPAGES], int* current, int variantA)
{
    // Clearing first makes an unknown product come out as count 0, every kind 0 and current 0; a
    // known product also keeps current 0, since only count and kinds are set below.
    ClearSettingSubPages(count, kinds, current);
    const SubPageRule* rule = FindRule(productId);
    if (!rule)
        return;
    // Example: product 0x5040 with firmware 4.1 meets FirmwareBefore 4.2 and gets basic and FM
    // (count 2); with 4.2 it gets all three pages.
    const SubPageList& list = IsMet(*rule, major, minor, variantA) ? rule->whenMet : rule->otherwise;
    *count = list.count;
    // Copies all three slots, so kinds beyond count receive the list's zero padding.
    for (int i = 0; i < MAX_SETTING_SUBPAGES; ++i)
        kinds[i] = list.kinds[i];
}
