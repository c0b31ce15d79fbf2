// The restore page's product rules: which summary rows, or whether the list,
// the archive view of a product shows, per kind of archived sub-page. The
// first group that lists the product applies.
#include "firmware/CDialogFirmwareRestore.h"

#include "firmware/FirmwarePageHost.h"
#include "model/ProductRange.h"
#include "model/ProductTables.h"
#include "model/SettingSubPageKind.h"

#include <algorithm>
#include <initializer_list>

namespace
{
// Each row is one bit, row n being bit n: ROWS_0_2 is 0x07, rows 0, 1 and 2; ROWS_0_2_5 is 0x27,
// rows 0, 1, 2 and 5.
constexpr int ROW_0 = 0x01;
constexpr int ROWS_0_1 = 0x03;
constexpr int ROWS_0_2 = 0x07;
constexpr int ROWS_0_3 = 0x0F;
constexpr int ROWS_0_4 = 0x1F;
constexpr int ALL_ROWS = 0x3F;
constexpr int ROWS_0_2_5 = 0x27;
// LIST is not a row mask: GetRestoreArchiveView turns it into no rows with the list flag set.
constexpr int LIST = -1; // all rows hidden, the list shown

// A straight search through a braced list of product ids, used for the small groups below.
bool IsOneOf(int productId, std::initializer_list<int> ids)
{
    return std::find(ids.begin(), ids.end(), productId) != ids.end();
}

// Same search over a fixed array of ProductId, used for kArchivedSpeedDialProducts.
template <std::size_t N> bool IsOneOf(int productId, const ProductId (&ids)[N])
{
    return std::find(std::begin(ids), std::end(ids), productId) != std::end(ids);
}

// clang-format off
// The models whose basic view is the archived settings list.
const ProductRange g_listProducts[] = {
    {0x2030, 0x2030}, {0x3030, 0x3030}, {0x3032, 0x3032}, {0x3040, 0x3040}, {0x3050, 0x3050}, {0x3052, 0x3052},
    {0x3060, 0x3060}, {0x3070, 0x3070}, {0x3072, 0x3072}, {0x3080, 0x3080}, {0x3082, 0x3082}, {0x3085, 0x3085},
    {0x3110, 0x3110}, {0x3112, 0x3112}, {0x3114, 0x3114}, {0x3116, 0x3116}, {0x3118, 0x3118}, {0x3124, 0x3124},
    {0x3126, 0x3126}, {0x3127, 0x3127}, {0x3128, 0x3128}, {0x3130, 0x3130}, {0x3132, 0x3132}, {0x3134, 0x3134},
    {0x3136, 0x3136}, {0x3140, 0x3140}, {0x3142, 0x3142}, {0x3144, 0x3144}, {0x3146, 0x3146}, {0x3148, 0x3148},
    {0x3150, 0x3150}, {0x3152, 0x3152}, {0x3154, 0x3154}, {0x3156, 0x3156}, {0x3162, 0x3162}, {0x3170, 0x3170},
    {0x3210, 0x321C}, {0x3221, 0x3221}, {0x3223, 0x3223}, {0x3232, 0x3232}, {0x3233, 0x3233}, {0x3240, 0x3240},
    {0x3260, 0x3260}, {0x3264, 0x3264}, {0x3300, 0x3300}, {0x3310, 0x3310}, {0x3320, 0x3320}, {0x3330, 0x3330},
    {0x3340, 0x3340}, {0x3341, 0x3341}, {0x3350, 0x3350}, {0x3360, 0x3360}, {0x3370, 0x3370}, {0x3380, 0x3380},
    {0x3400, 0x3400}, {0x3410, 0x3410}, {0x3420, 0x3420}, {0x3430, 0x3430}, {0x3500, 0x3500}, {0x3540, 0x3540},
    {0x3560, 0x3560}, {0x3570, 0x3570}, {0x3701, 0x3701}, {0x3800, 0x3800}, {0x3900, 0x3900}, {0x4023, 0x4023},
    {0x4050, 0x4050}, {0x4210, 0x4210}, {0x4310, 0x4310}, {0x4330, 0x4330}, {0x4350, 0x4350}, {0x4410, 0x4410},
    {0x4430, 0x4430}, {0x4510, 0x4510}, {0x4530, 0x4530}, {0x4610, 0x4610}, {0x4D06, 0x4D06}, {0x4D16, 0x4D16},
    {0x4D76, 0x4D76}, {0x4D86, 0x4D86}, {0x5410, 0x5410}, {0x5412, 0x5412}, {0x5414, 0x5414}, {0x5416, 0x5416},
    {0x5418, 0x5418}, {0x5420, 0x5420}, {0x5424, 0x5424}, {0x5426, 0x5426}, {0x5428, 0x5428}, {0x5430, 0x5430},
    {0x5432, 0x5432}, {0x5434, 0x5434}, {0x5440, 0x5445}, {0x5451, 0x5451}, {0x5510, 0x5510}, {0x5520, 0x5520},
    {0x5522, 0x5522}, {0x5524, 0x5524}, {0x5526, 0x5526}, {0x5530, 0x5530}, {0x5532, 0x5532}, {0x5534, 0x5534},
    {0x5536, 0x5536}, {0x5538, 0x5538}, {0x5550, 0x5550}, {0x5552, 0x5552}, {0x5553, 0x5553}, {0x5560, 0x5560},
    {0x5562, 0x5562}, {0x5564, 0x5564}, {0x5570, 0x5570}, {0x5576, 0x5576}, {0x5580, 0x5580}, {0x5590, 0x5598},
    {0x5600, 0x5600}, {0x5610, 0x5610}, {0x5611, 0x5611}, {0x5612, 0x5612}, {0x5620, 0x5624}, {0x5630, 0x5630},
    {0x5632, 0x5632}, {0x5710, 0x5710}, {0x5720, 0x5720}, {0x5910, 0x5910}, {0x5920, 0x5920}, {0x6038, 0x6038},
    {0x6039, 0x6039}, {0x6042, 0x6042}, {0x6112, 0x6112}, {0x6114, 0x6114}, {0x6210, 0x6210}, {0x6310, 0x6310},
    {0x6320, 0x6320}, {0x6322, 0x6322}, {0x6330, 0x6330}, {0x6335, 0x6335}, {0x6340, 0x6340}, {0x6400, 0x6400},
    {0x6461, 0x6461}, {0x6481, 0x6481}, {0x6491, 0x6491}, {0x6500, 0x6500}, {0x6510, 0x6510}, {0x6600, 0x6600},
    {0x6610, 0x6610}, {0x6620, 0x6620}, {0x6700, 0x6700}, {0x6800, 0x6808}, {0x6810, 0x6810}, {0x6811, 0x6811},
    {0x6814, 0x6817}, {0x6821, 0x6821}, {0x6822, 0x6822}, {0x6824, 0x6824}, {0x6825, 0x6825}, {0x6828, 0x6828},
    {0x6829, 0x6829}, {0x6830, 0x6830}, {0x6831, 0x6831}, {0x6838, 0x6838}, {0x683A, 0x683A}, {0x6846, 0x6846},
    {0x6847, 0x6847}, {0x6848, 0x6848}, {0x6900, 0x6900}, {0x6910, 0x6910}, {0x6A01, 0x6A04},
};
// clang-format on

bool IsListProduct(int productId)
{
    // The table holds both single products, as pairs with equal ends, and spans such as 0x3210 to
    // 0x321C.
    return InProductRanges(g_listProducts, productId);
}

// The three views of a group: basic, speed dial, FM radio.
struct GroupViews
{
    // Each field holds a row mask or LIST for one kind of archived sub-page.
    int basic;
    int speedDial;
    int fmRadio;
};

// The headsets whose basic rows grew with their firmware.
int FirstFamilyBasicRows(int productId, const DeviceSettings& archived)
{
    // The first three ids get their own row counts from firmware 4.1 on; the other first-family
    // headsets follow the common path.
    const bool bigThree = IsOneOf(productId, {0x4D10, 0x4D30, 0x4D40});
    // The thresholds go up from 4.0, so the first one the archived version falls below decides.
    // Taking a result below zero as older, 0x4D10 at 4.1 passes 4.0 and 4.1, falls below 4.2 and
    // gets ALL_ROWS, while 0x5010 at 4.1 gets ROWS_0_4.
    if (archived.CompareFirmwareVersion(4, 0) < 0)
        return ROWS_0_2;
    if (archived.CompareFirmwareVersion(4, 1) < 0)
        return ROWS_0_3;
    if (archived.CompareFirmwareVersion(4, 2) < 0)
        return bigThree ? ALL_ROWS : ROWS_0_4;
    if (archived.CompareFirmwareVersion(5, 0) < 0)
        return bigThree ? ROWS_0_4 : ROWS_0_3;
    if (bigThree)
        return ALL_ROWS;
    // From 5.0 on, only 0x5020 and 0x5070 fall back to four rows; every other first-family headset
    // shows five.
    return IsOneOf(productId, {0x5020, 0x5070}) ? ROWS_0_3 : ROWS_0_4;
}

// The group's views; FALSE for a product in no group.
bool FindGroupViews(int productId, const DeviceSettings& archived, GroupViews& views)
{
    // The list range test sits after every group with its own rows and before the 0x60xx group, so
    // those groups decide first for a product they name.
    if (IsOneOf(productId, {0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D50, 0x5010, 0x5060, 0x5061, 0x5020, 0x5070,
                            0x5030, 0x5080, 0x5040, 0x5050}))
        views = {FirstFamilyBasicRows(productId, archived), ROWS_0_2, ALL_ROWS};
    else if (productId == 0x6000)
        views = {ROWS_0_3, ROWS_0_2, ALL_ROWS};
    else if (productId == 0x4D21)
        views = {ROW_0, ROWS_0_2, ALL_ROWS};
    else if (IsOneOf(productId, {0x4D75, 0x5011}))
        views = {ROWS_0_4, ROWS_0_2, ALL_ROWS};
    else if (productId == 0x4040)
        views = {ROW_0, ALL_ROWS, ALL_ROWS};
    else if (productId == 0x2020)
        views = {archived.CompareFirmwareVersion(1, 1) < 0 ? ROWS_0_4 : ALL_ROWS, ROWS_0_2, ALL_ROWS};
    else if (IsOneOf(productId, {0x6110, 0x6111, 0x6120, 0x6121}))
        views = {ROWS_0_3, ROWS_0_2, ALL_ROWS};
    else if (IsOneOf(productId, {0x4110, 0x4111, 0x4112, 0x4113}))
        views = {ROWS_0_1, ROWS_0_2, ALL_ROWS};
    else if (productId == 0x4120)
        views = {ROWS_0_4, ROWS_0_2, ALL_ROWS};
    else if (IsOneOf(productId, {0x6420, 0x6470, 0x6460, 0x6480, 0x6490, 0x6440, 0x6450}))
        views = {ROWS_0_1, ROWS_0_2, ALL_ROWS};
    else if (productId == 0x6430)
        views = {ROW_0, ROWS_0_2, ALL_ROWS};
    else if (IsOneOf(productId, {0x4D05, 0x4D35, 0x4D55, 0x4D15, 0x4D45, 0x4D65}))
        views = {archived.CompareFirmwareVersion(2, 0) < 0 ? ROWS_0_2 : ROWS_0_3, ROWS_0_2, ALL_ROWS};
    else if (productId == 0x4D85)
        views = {ROWS_0_3, ROWS_0_2, ALL_ROWS};
    else if (IsOneOf(productId, {0x4020, 0x2310, 0x2010, 0x2011, 0x2110, 0x2210, 0x4030, 0x4010}))
        views = {ROWS_0_2, ROWS_0_2, ROWS_0_2};
    else if (IsOneOf(productId, {0x4021, 0x2120}))
        views = {ROW_0, ROW_0, ROW_0};
    else if (productId == 0x5210)
        views = {ROWS_0_1, ROWS_0_1, ROWS_0_1};
    else if (IsListProduct(productId))
        views = {LIST, ROWS_0_2, ALL_ROWS};
    else if (IsOneOf(productId, {0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024, 0x6026,
                                 0x6028, 0x6030, 0x6032, 0x6034, 0x6036}))
        views = {LIST, ROWS_0_2, ROWS_0_2_5};
    else
        return false;
    // views is written only on this path; on false the caller's value stays as it was.
    return true;
}
} // namespace

// A product in no group gets a value-initialized view.
RestoreArchiveView GetRestoreArchiveView(int productId, const DeviceSettings& archived, int subPageKind)
{
    GroupViews views{};
    if (!FindGroupViews(productId, archived, views))
        return {};
    // Any kind other than speed dial and SUBPAGE_SECOND, basic included, takes the basic view;
    // SUBPAGE_SECOND takes the FM radio view.
    int chosen = subPageKind == SUBPAGE_SPEED_DIAL ? views.speedDial
                 : subPageKind == SUBPAGE_SECOND   ? views.fmRadio
                                                   : views.basic;
    // LIST appears only in basic fields, so only a basic sub-page can show the list.
    if (chosen == LIST)
        return {0, TRUE};
    return {chosen, FALSE};
}

namespace
{
// Headsets without setting sub-pages whose restore still puts their
// speed-dial numbers back: the archive's numbers get a view of their own.
constexpr ProductId kArchivedSpeedDialProducts[] = {0x4D21, 0x6460, 0x6480, 0x6490};
} // namespace

void CDialogFirmwareRestore::FillArchivedSubPages()
{
    const FirmwareVersion& archived = m_archivedSettings.m_firmwareVersion;
    // The sub-pages follow the archived product and firmware version, not the connected headset's,
    // but take the variant flag from the connected device.
    GetSettingSubPages(m_archivedSettings.m_productId, archived.m_major, archived.m_minor, &m_subPageCount,
                       m_subPageKinds, &m_subPageIndex, Main().Device().m_deviceVariantA);
    // The two-page fallback applies only when GetSettingSubPages gave no sub-pages.
    if (m_subPageCount == 0 && IsOneOf(m_archivedSettings.m_productId, kArchivedSpeedDialProducts))
    {
        // The index set by GetSettingSubPages is left as it was; m_subPageKinds must have room for
        // two entries.
        m_subPageCount = 2;
        m_subPageKinds[0] = SUBPAGE_BASIC;
        m_subPageKinds[1] = SUBPAGE_SPEED_DIAL;
    }
}
