/*
 * Checks the product tables by id: the display and key names, the picture each product shows and
 * which recognized products a target product accepts. kKnownIds is the full ascending list of
 * named ids, and kFamilies holds the groups that share a key name and a picture. Sweeps run a
 * little past both ends of the 16-bit range, so only the listed ids may answer.
 * GetProductPictureId takes a callback that asks the device for a variant code, and the tests
 * count its calls to show that, of the ids tried, only 0x4210 asks.
 */
#include "model/ProductTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <vector>

namespace
{

// Every product id the tables know, in ascending order.
// clang-format off
const std::vector<ProductId> kKnownIds = {
    0x2010, 0x2011, 0x2020, 0x2030, 0x2110, 0x2120, 0x2210, 0x2310, 0x3010, 0x3020, 0x3030, 0x3032,
    0x3040, 0x3050, 0x3052, 0x3060, 0x3070, 0x3072, 0x3080, 0x3082, 0x3085, 0x3110, 0x3112, 0x3114,
    0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3132, 0x3134, 0x3136, 0x3140, 0x3142,
    0x3143, 0x3144, 0x3146, 0x3148, 0x3150, 0x3152, 0x3154, 0x3156, 0x3162, 0x3170, 0x3210, 0x3211,
    0x3212, 0x3213, 0x3214, 0x3215, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321B, 0x321C, 0x321D,
    0x3221, 0x3223, 0x3232, 0x3233, 0x3240, 0x3260, 0x3264, 0x3300, 0x3310, 0x3320, 0x3330, 0x3340,
    0x3341, 0x3342, 0x3343, 0x3350, 0x3360, 0x3370, 0x3380, 0x3400, 0x3410, 0x3420, 0x3430, 0x3500,
    0x3540, 0x3550, 0x3560, 0x3570, 0x3701, 0x3800, 0x3900, 0x4010, 0x4020, 0x4021, 0x4023, 0x4030,
    0x4040, 0x4050, 0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4210, 0x4310, 0x4330, 0x4350, 0x4410,
    0x4430, 0x4510, 0x4530, 0x4610, 0x4D05, 0x4D06, 0x4D10, 0x4D15, 0x4D16, 0x4D20, 0x4D21, 0x4D30,
    0x4D35, 0x4D40, 0x4D45, 0x4D50, 0x4D55, 0x4D65, 0x4D75, 0x4D76, 0x4D85, 0x4D86, 0x5010, 0x5011,
    0x5020, 0x5030, 0x5040, 0x5050, 0x5060, 0x5061, 0x5070, 0x5080, 0x5210, 0x5310, 0x5320, 0x5330,
    0x5345, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432,
    0x5434, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5451, 0x5510, 0x5520, 0x5522, 0x5524,
    0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5538, 0x5550, 0x5552, 0x5553, 0x5560, 0x5562, 0x5564,
    0x5570, 0x5576, 0x5580, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x5596, 0x5597, 0x5598,
    0x5600, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5630, 0x5632, 0x5710,
    0x5720, 0x5910, 0x5920, 0x6000, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024,
    0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6038, 0x6039, 0x6042, 0x6110, 0x6111, 0x6112,
    0x6114, 0x6120, 0x6121, 0x6210, 0x6310, 0x6320, 0x6322, 0x6330, 0x6335, 0x6340, 0x6400, 0x6420,
    0x6430, 0x6440, 0x6450, 0x6460, 0x6461, 0x6470, 0x6480, 0x6481, 0x6490, 0x6491, 0x6500, 0x6510,
    0x6600, 0x6610, 0x6620, 0x6700, 0x6800, 0x6801, 0x6802, 0x6803, 0x6804, 0x6805, 0x6806, 0x6807,
    0x6808, 0x6810, 0x6811, 0x6812, 0x6814, 0x6815, 0x6816, 0x6817, 0x6821, 0x6822, 0x6824, 0x6825,
    0x6828, 0x6831, 0x6838, 0x6839, 0x683A, 0x6840, 0x6841, 0x6845, 0x6846, 0x6847, 0x6848, 0x6900,
    0x6910, 0x6A01, 0x6A02, 0x6A03, 0x6A04,
};
// clang-format on

// Ids of one model family: they share one key name and one picture.
const std::vector<std::vector<ProductId>> kFamilies = {
    {0x4D10, 0x4D30, 0x4D40}, {0x4D05, 0x4D35, 0x4D55}, {0x4D15, 0x4D45, 0x4D65}, {0x4D20, 0x4D50},
    {0x5010, 0x5060, 0x5061}, {0x5020, 0x5070},         {0x5030, 0x5080},         {0x5040, 0x5050},
    {0x3142, 0x3143},         {0x5441, 0x5451},
};

// Passes FALSE to get the display name; KeyName below passes TRUE for the key name.
CString DisplayName(ProductId id)
{
    CString name;
    return GetProductName(name, id, FALSE);
}

CString KeyName(ProductId id)
{
    CString name;
    return GetProductName(name, id, TRUE);
}

// The characters allowed in a key name are letters, digits, underscore, hyphen and dot; the cast
// to unsigned char keeps std::isalnum defined for bytes above 0x7F.
bool IsKeyNameCharacter(char ch)
{
    return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-' || ch == '.';
}

// Looks up the picture with a query that reports variant code 0, which for 0x4210 gives 284.
int PictureWithoutVariant(ProductId id)
{
    return GetProductPictureId(id, [] { return 0; });
}

} // namespace

TEST(ProductTableNames, EveryKnownIdHasNamesWithinTheRules)
{
    int sameText = 0;
    for (ProductId id : kKnownIds)
    {
        SCOPED_TRACE(testing::Message() << std::hex << "product 0x" << id);
        const CString display = DisplayName(id);
        const CString key = KeyName(id);
        EXPECT_FALSE(display.IsEmpty());
        // Display names hold at most 28 characters and key names at most 19.
        EXPECT_LE(display.GetLength(), 28);
        EXPECT_FALSE(key.IsEmpty());
        EXPECT_LE(key.GetLength(), 19);
        EXPECT_TRUE(std::all_of(key.str().begin(), key.str().end(), IsKeyNameCharacter)) << key.str();
        if (display == key)
            ++sameText;
    }
    // 117 of the 293 known ids use the same text for both names.
    EXPECT_EQ(sameText, 117);
}

TEST(ProductTableNames, ExactlyTheKnownIdsHaveNames)
{
    std::vector<ProductId> named;
    // The sweep starts below zero and ends past 0x10000, so an id matched only by its low 16 bits
    // would show up as an extra entry. Because ids are pushed in ascending order, equality with
    // kKnownIds also checks that the list is sorted.
    for (ProductId id = -2; id <= 0x10001; ++id)
        if (!DisplayName(id).IsEmpty() || !KeyName(id).IsEmpty())
            named.push_back(id);
    EXPECT_EQ(named, kKnownIds);
    EXPECT_EQ(kKnownIds.size(), 293u);
    // The set keeps the size of 293 only if no id is listed twice.
    EXPECT_EQ(std::set<ProductId>(kKnownIds.begin(), kKnownIds.end()).size(), 293u);
}

TEST(ProductTableNames, FamiliesShareKeyNamesAndNoOtherIdsDo)
{
    std::map<std::string, std::vector<ProductId>> idsByKey;
    // kKnownIds is ascending, so each id list in the map is already sorted, which matches the
    // sorted families below.
    for (ProductId id : kKnownIds)
        idsByKey[KeyName(id).str()].push_back(id);

    std::set<std::vector<ProductId>> shared;
    // Only key names held by more than one id form a shared group, and these groups must equal
    // kFamilies exactly, so either a new shared key name or a family split apart fails.
    for (const auto& [key, ids] : idsByKey)
        if (ids.size() > 1)
            shared.insert(ids);
    std::set<std::vector<ProductId>> expected;
    for (std::vector<ProductId> family : kFamilies)
    {
        std::sort(family.begin(), family.end());
        expected.insert(family);
    }
    EXPECT_EQ(shared, expected);
}

TEST(ProductTableNames, RecognitionNamesOfTheTwoDfuModelsAreDistinct)
{
    // The recognition tells these two apart by looking for one name inside
    // the device's reported name, so neither may contain the other.
    const CString first = DisplayName(0x4D10);
    const CString second = DisplayName(0x5010);
    EXPECT_EQ(first, KeyName(0x4D10));
    EXPECT_EQ(second, KeyName(0x5010));
    EXPECT_EQ(first.Find(second), -1);
    EXPECT_EQ(second.Find(first), -1);
    EXPECT_EQ(first.Find(' '), -1);
}

TEST(ProductTableNames, UnknownIdEmptiesTheOutputAndReturnsIt)
{
    for (BOOL keyName : {FALSE, TRUE})
    {
        CString out("stale");
        // Both the display form and the key form clear the stale text for an unknown id and return
        // the same object that was passed in.
        CString& result = GetProductName(out, 0x1234, keyName);
        EXPECT_EQ(&result, &out);
        EXPECT_TRUE(out.IsEmpty());
    }
}

TEST(ProductTablePictures, UnknownIdShowsTheDefaultPictureWithoutAskingTheDevice)
{
    // 0x6A05 is one past the last known id, and 0x14D10 is 0x4D10 with a bit above the low 16 set,
    // so neither may match a known entry; the query must not run for any of them.
    for (ProductId id : {0, 0x1234, 0x6A05, -1, 0x14D10})
    {
        SCOPED_TRACE(id);
        int queries = 0;
        EXPECT_EQ(GetProductPictureId(id, [&] { return ++queries, 0; }), DEFAULT_PRODUCT_PICTURE_ID);
        EXPECT_EQ(queries, 0);
    }
}

TEST(ProductTablePictures, VariantProductPicksItsPictureByVariantCode)
{
    struct Row
    {
        int variantCode;
        int picture;
    };
    // Codes 0 and 11 give 284, and 16 and 27 give 358; every other code tried, including -1 and
    // 255, gives 360. The query runs exactly once per lookup.
    const Row rows[] = {{0, 284}, {11, 284}, {16, 358}, {27, 358}, {5, 360}, {1, 360}, {255, 360}, {-1, 360}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.variantCode);
        int queries = 0;
        EXPECT_EQ(GetProductPictureId(0x4210, [&] { return ++queries, row.variantCode; }), row.picture);
        EXPECT_EQ(queries, 1);
    }
    EXPECT_EQ(GetProductPictureId(0x4210, nullptr), 284); // no query: as a failed one
}

TEST(ProductTablePictures, KnownIdsShowTheirOwnPictures)
{
    // Seeded with the three pictures of 0x4210, which the loop skips, so the count of 165 covers
    // every picture in the table.
    std::set<int> pictures = {284, 358, 360};
    for (ProductId id : kKnownIds)
    {
        if (id == 0x4210)
            continue;
        SCOPED_TRACE(testing::Message() << std::hex << "product 0x" << id);
        int queries = 0;
        const int picture = GetProductPictureId(id, [&] { return ++queries, 0; });
        EXPECT_EQ(queries, 0);
        // Every other known id has its own entry between 177 and 512, never the default one, and
        // it is looked up without asking the device.
        EXPECT_GE(picture, 177);
        EXPECT_LE(picture, 512);
        EXPECT_NE(picture, DEFAULT_PRODUCT_PICTURE_ID);
        pictures.insert(picture);
    }
    EXPECT_EQ(pictures.size(), 165u);
    EXPECT_EQ(*pictures.begin(), 177);
    EXPECT_EQ(*pictures.rbegin(), 512);
}

TEST(ProductTablePictures, FamiliesShareAPicture)
{
    for (const std::vector<ProductId>& family : kFamilies)
        for (ProductId id : family)
            EXPECT_EQ(PictureWithoutVariant(id), PictureWithoutVariant(family.front())) << std::hex << id;
    for (ProductId id : {0x4D10, 0x4D30, 0x4D40})
        EXPECT_EQ(PictureWithoutVariant(id), 178);
    // 0x4D06 belongs to no family, yet it shows the same picture 177 as the 0x4D05 family.
    for (ProductId id : {0x4D05, 0x4D06, 0x4D35, 0x4D55})
        EXPECT_EQ(PictureWithoutVariant(id), 177);
}

TEST(ProductTableTarget, TargetAcceptsItselfAndItsTwinsOneWay)
{
    struct Twin
    {
        ProductId target;
        ProductId recognized;
    };
    // Each pair names a target id and a twin that the target accepts when the device is recognized
    // as the twin. Acceptance runs one way only, and every id accepts itself.
    const Twin twins[] = {{0x4D10, 0x4D30}, {0x4D10, 0x4D40}, {0x4D05, 0x4D35}, {0x4D05, 0x4D55},
                          {0x4D15, 0x4D45}, {0x4D15, 0x4D65}, {0x4D20, 0x4D50}, {0x5010, 0x5060},
                          {0x5010, 0x5061}, {0x5020, 0x5070}, {0x5030, 0x5080}, {0x5040, 0x5050}};
    for (const Twin& twin : twins)
    {
        SCOPED_TRACE(testing::Message() << std::hex << twin.target << " / " << twin.recognized);
        EXPECT_TRUE(IsTargetProduct(twin.target, twin.recognized));
        EXPECT_FALSE(IsTargetProduct(twin.recognized, twin.target));
        EXPECT_TRUE(IsTargetProduct(twin.recognized, twin.recognized));
    }
    // Twins of one target do not accept each other, and targets of different families do not
    // accept one another.
    EXPECT_FALSE(IsTargetProduct(0x4D30, 0x4D40));
    EXPECT_FALSE(IsTargetProduct(0x4D10, 0x4D05));
    EXPECT_FALSE(IsTargetProduct(0x4D10, 0x5010));
    EXPECT_FALSE(IsTargetProduct(0x3142, 0x3143)); // shares a key name, yet is a model of its own
    // An id outside the tables still accepts itself.
    EXPECT_TRUE(IsTargetProduct(0x1234, 0x1234));
}
