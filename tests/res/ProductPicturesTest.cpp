#include "model/ProductTables.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowImage.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kAccent = RGB(243, 122, 31);
constexpr COLORREF kLine = RGB(70, 70, 64);
const CSize kModelPictureSize(58, 39);

// Every picture id that the product tables answer, over all 16-bit ids and
// the variant codes that pick the pictures of the product with housings.
std::set<int> PicturesTheTablesShow()
{
    std::set<int> pictures;
    for (ProductId productId = 0; productId <= 0xFFFF; ++productId)
        for (int code : {0, 11, 16, 27, 5})
            pictures.insert(GetProductPictureId(productId, [code] { return code; }));
    return pictures;
}

bool Shows(const CBitmap& bitmap, COLORREF color)
{
    CSize size = bitmap.GetSize();
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            if (GetBitmapPixel(bitmap, x, y) == color)
                return true;
    return false;
}
} // namespace

class ProductPicturesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        InitUiApplication();
        RegisterProgramResources();
    }
};

TEST_F(ProductPicturesTest, EveryPictureOfAKnownProductIsADrawnModelPicture)
{
    std::set<int> pictures = PicturesTheTablesShow();
    // The default picture of unknown products belongs to the message box's icons.
    ASSERT_EQ(1u, pictures.erase(DEFAULT_PRODUCT_PICTURE_ID));
    EXPECT_EQ(165u, pictures.size());
    for (int id : pictures)
    {
        SCOPED_TRACE(id);
        EXPECT_GE(id, 177);
        EXPECT_LE(id, 512);
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(static_cast<UINT>(id)));
        EXPECT_EQ(kModelPictureSize, bitmap.GetSize());
        // A device outline on white: white corners, dark lines and an accent detail.
        EXPECT_EQ(kWhite, GetBitmapPixel(bitmap, 0, 0));
        EXPECT_EQ(kWhite, GetBitmapPixel(bitmap, 57, 38));
        EXPECT_TRUE(Shows(bitmap, kLine));
        EXPECT_TRUE(Shows(bitmap, kAccent));
    }
}

TEST_F(ProductPicturesTest, VariantHousingsShowTheirOwnPictures)
{
    // clang-format off
    const struct { int code; int picture; } rows[] = {
        {0, 284}, {11, 284}, {16, 358}, {27, 358}, {5, 360},
    };
    // clang-format on
    std::string pngs[3];
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.code);
        ASSERT_EQ(row.picture, GetProductPictureId(0x4210, [&] { return row.code; }));
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(static_cast<UINT>(row.picture)));
        EXPECT_EQ(kModelPictureSize, bitmap.GetSize());
    }
    for (int i = 0; i < 3; ++i)
    {
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(static_cast<UINT>(rows[i * 2].picture)));
        pngs[i] = EncodeBitmapAsPng(bitmap);
    }
    EXPECT_NE(pngs[0], pngs[1]);
    EXPECT_NE(pngs[1], pngs[2]);
    EXPECT_NE(pngs[0], pngs[2]);
}

TEST_F(ProductPicturesTest, SkinModelPicturesAreThoseOfTheProducts)
{
    std::set<int> pictures = PicturesTheTablesShow();
    for (int i = 0; i < 46; ++i)
    {
        UINT id = g_skinBitmapIds[i];
        SCOPED_TRACE(id);
        EXPECT_TRUE(pictures.count(static_cast<int>(id)));
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(id));
        EXPECT_EQ(kModelPictureSize, bitmap.GetSize());
    }
}
