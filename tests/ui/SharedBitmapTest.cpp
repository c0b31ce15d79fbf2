// Bitmaps loaded from one resource share one decoded picture, decoded when it
// is first drawn; each handle still lives on its own: deleting one, or drawing
// on one, leaves the others as they were.
#include "platform/ui/CBitmap.h"
#include "platform/ui/CBitmapButton.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WindowImage.h"
#include "tests/support/UiDriver.h"
#include "tests/ui/TestDialogs.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace
{
constexpr UINT IDB_SHARED = 9150;
// The shared picture is TestPictureBytes(kGround): yellow with a blue square.
constexpr COLORREF kSquare = RGB(0, 0, 255);
constexpr COLORREF kGround = RGB(255, 255, 0);

// The colour a static shows where its centred 16 x 8 picture has its square.
COLORREF SquareOfCentredPicture(CStatic& picture)
{
    CRect client;
    picture.GetClientRect(&client);
    return UiPixel(picture, (client.Width() - 16) / 2 + 3, (client.Height() - 8) / 2 + 3);
}

class SharedBitmapTest : public ::testing::Test
{
protected:
    // A static showing a centred bitmap, in a new dialog.
    void MakePictureStatic()
    {
        ASSERT_TRUE(dialog.Create(IDD_TEST_POPUP));
        ASSERT_TRUE(picture.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE,
                                   CRect(100, 170, 140, 190), &dialog));
    }

    void SetUp() override
    {
        static const std::string bytes = TestPictureBytes(kGround);
        ASSERT_FALSE(bytes.empty());
        RegisterTestResources();
        RegisterBitmapResource(IDB_SHARED, reinterpret_cast<const unsigned char*>(bytes.data()),
                               bytes.size());
        decodedBefore = BitmapResourceDecodeCount(IDB_SHARED);
    }

    int DecodedSinceSetUp() const { return BitmapResourceDecodeCount(IDB_SHARED) - decodedBefore; }

    int decodedBefore = 0;
    TestDialog dialog;
    CStatic picture;
};

TEST_F(SharedBitmapTest, ControlsShowingOneResourceDecodeItOnceWhenFirstDrawn)
{
    MakePictureStatic();
    std::array<CBitmapButton, 5> buttons;
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        int left = 4 + 20 * static_cast<int>(i);
        ASSERT_TRUE(buttons[i].Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
                                      CRect(left, 150, left + 16, 158), &dialog,
                                      2060 + static_cast<UINT>(i)));
        ASSERT_TRUE(buttons[i].LoadBitmaps(IDB_SHARED, IDB_SHARED, IDB_SHARED, IDB_SHARED));
    }
    CBitmap shown;
    ASSERT_TRUE(shown.LoadBitmap(IDB_SHARED));
    picture.SetBitmap(shown);

    EXPECT_EQ(shown.GetSize(), CSize(16, 8)) << "the size is known before any pixel is needed";
    EXPECT_EQ(DecodedSinceSetUp(), 0) << "loaded bitmaps that are not drawn cost no decoding";

    dialog.ShowWindow(SW_SHOW);
    PumpMessages();
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        SCOPED_TRACE("button " + std::to_string(i));
        EXPECT_EQ(UiPixel(buttons[i], 3, 3), kSquare);
        EXPECT_EQ(UiPixel(buttons[i], 0, 0), kGround);
    }
    // The static centres its picture.
    EXPECT_EQ(SquareOfCentredPicture(picture), kSquare);
    EXPECT_EQ(DecodedSinceSetUp(), 1) << "21 handles in six controls, one decoding";
}

TEST_F(SharedBitmapTest, DeletingOneUsersBitmapLeavesTheOthersValid)
{
    CBitmap first, second;
    ASSERT_TRUE(first.LoadBitmap(IDB_SHARED));
    ASSERT_TRUE(second.LoadBitmap(IDB_SHARED));
    EXPECT_EQ(GetBitmapPixel(first, 3, 3), kSquare);

    MakePictureStatic();
    picture.SetBitmap(second);
    dialog.ShowWindow(SW_SHOW);
    PumpMessages();

    HBITMAP firstHandle = first;
    EXPECT_TRUE(first.DeleteObject());
    EXPECT_FALSE(DeleteObject(reinterpret_cast<HGDIOBJ>(firstHandle))) << "the deleted handle is gone";
    EXPECT_EQ(first.GetSize(), CSize());

    EXPECT_EQ(second.GetSize(), CSize(16, 8));
    EXPECT_EQ(GetBitmapPixel(second, 3, 3), kSquare);
    EXPECT_EQ(GetBitmapPixel(second, 0, 0), kGround);
    EXPECT_EQ(picture.GetBitmap(), static_cast<HBITMAP>(second));
    picture.Invalidate();
    PumpMessages();
    EXPECT_EQ(SquareOfCentredPicture(picture), kSquare)
        << "the control still shows the remaining user's bitmap";

    CBitmap third;
    ASSERT_TRUE(third.LoadBitmap(IDB_SHARED));
    EXPECT_EQ(GetBitmapPixel(third, 3, 3), kSquare);
    EXPECT_EQ(DecodedSinceSetUp(), 1) << "a later load shares the picture still in use";
}

TEST_F(SharedBitmapTest, DrawingOnOneLoadedBitmapChangesOnlyThatOne)
{
    CBitmap drawnOn, other;
    ASSERT_TRUE(drawnOn.LoadBitmap(IDB_SHARED));
    ASSERT_TRUE(other.LoadBitmap(IDB_SHARED));
    EXPECT_EQ(GetBitmapPixel(other, 3, 3), kSquare);
    DrawOnBitmap(drawnOn, [](CDC& dc) { dc.FillSolidRect(0, 0, 16, 8, RGB(0, 0, 0)); });
    EXPECT_EQ(GetBitmapPixel(drawnOn, 3, 3), RGB(0, 0, 0));
    EXPECT_EQ(GetBitmapPixel(other, 3, 3), kSquare);
    CBitmap later;
    ASSERT_TRUE(later.LoadBitmap(IDB_SHARED));
    EXPECT_EQ(GetBitmapPixel(later, 3, 3), kSquare);
    EXPECT_EQ(GetBitmapPixel(later, 0, 0), kGround);
}

TEST_F(SharedBitmapTest, PictureDrawnOnceIsNotDecodedAgainAfterItsUsersAreGone)
{
    // A page that loads its picture for each painting, as the product tiles do.
    for (int painting = 0; painting < 3; ++painting)
    {
        CBitmap picture;
        ASSERT_TRUE(picture.LoadBitmap(IDB_SHARED));
        EXPECT_EQ(GetBitmapPixel(picture, 3, 3), kSquare);
    }
    EXPECT_EQ(DecodedSinceSetUp(), 1);
}

TEST_F(SharedBitmapTest, RegisteringNewBytesForAnIdShowsTheNewPicture)
{
    CBitmap before;
    ASSERT_TRUE(before.LoadBitmap(IDB_SHARED));
    EXPECT_EQ(GetBitmapPixel(before, 3, 3), kSquare);
    static const std::string other = []
    {
        CBitmap bitmap;
        bitmap.CreateBitmap(4, 4);
        return EncodeBitmapAsPng(bitmap);
    }();
    RegisterBitmapResource(IDB_SHARED, reinterpret_cast<const unsigned char*>(other.data()), other.size());
    CBitmap after;
    ASSERT_TRUE(after.LoadBitmap(IDB_SHARED));
    EXPECT_EQ(after.GetSize(), CSize(4, 4));
    EXPECT_EQ(GetBitmapPixel(after, 3, 3), RGB(255, 255, 255));
    EXPECT_EQ(GetBitmapPixel(before, 3, 3), kSquare) << "a bitmap loaded before keeps its picture";
}

// A picture of the given number of colours, one pixel of each, row by row.
CBitmap& PictureOfColours(CBitmap& bitmap, int colours)
{
    bitmap.CreateBitmap(32, (colours + 31) / 32);
    DrawOnBitmap(bitmap,
                 [colours](CDC& dc)
                 {
                     for (int i = 0; i < 32 * ((colours + 31) / 32); ++i)
                     {
                         int colour = i % colours;
                         dc.SetPixel(i % 32, i / 32, RGB(colour & 0xFF, 10 + 50 * (colour >> 8), 77));
                     }
                 });
    return bitmap;
}

// The loaded bitmap of the bytes shows every pixel of the drawn one.
void ExpectLoadsBackPixelForPixel(UINT id, const std::string& bytes, CBitmap& drawn)
{
    RegisterBitmapResource(id, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    CBitmap loaded;
    ASSERT_TRUE(loaded.LoadBitmap(id));
    ASSERT_EQ(loaded.GetSize(), drawn.GetSize());
    int different = 0;
    for (int y = 0; y < drawn.GetSize().cy; ++y)
        for (int x = 0; x < drawn.GetSize().cx; ++x)
            different += GetBitmapPixel(loaded, x, y) != GetBitmapPixel(drawn, x, y);
    EXPECT_EQ(different, 0);
    loaded.DeleteObject();
    RegisterBitmapResource(id, nullptr, 0);
}

TEST(ResourceBitmapTest, EncodedPicturesLoadBackPixelForPixel)
{
    // Up to 256 colours the file keeps a colour table; from 257 on it keeps the colours themselves.
    UINT id = 9170;
    for (int colours : {2, 256, 257, 600})
    {
        SCOPED_TRACE(std::to_string(colours) + " colours");
        CBitmap drawn;
        std::string bytes = EncodeBitmapAsPng(PictureOfColours(drawn, colours));
        ASSERT_GT(bytes.size(), 25u);
        EXPECT_EQ(bytes[25], colours <= 256 ? 3 : 2) << "the header's colour type: 3 with a table, 2 without";
        ExpectLoadsBackPixelForPixel(id++, bytes, drawn);
        SCOPED_TRACE("as runs");
        ExpectLoadsBackPixelForPixel(id++, EncodeBitmapAsRuns(drawn), drawn);
    }
}

TEST(ResourceBitmapTest, RunsLoadBackPixelForPixel)
{
    // Runs longer than a row, and longer than 127 pixels (a count of two bytes), and runs of one pixel.
    CBitmap drawn;
    drawn.CreateBitmap(200, 5);
    DrawOnBitmap(drawn,
                 [](CDC& dc)
                 {
                     dc.FillSolidRect(0, 0, 200, 5, RGB(12, 34, 56));
                     dc.FillSolidRect(150, 1, 50, 2, RGB(255, 0, 128));
                     for (int x = 0; x < 200; x += 3)
                         dc.SetPixel(x, 4, RGB(x, 255 - x, 7));
                 });
    ExpectLoadsBackPixelForPixel(9190, EncodeBitmapAsRuns(drawn), drawn);
}

TEST(ResourceBitmapTest, DamagedPictureBytesLoadNothing)
{
    std::string good = TestPictureBytes(kGround);
    struct Row
    {
        const char* name;
        std::string bytes;
    };
    std::string wrongSignature = good;
    wrongSignature[1] = 'X';
    std::string hugeWidth = good;
    hugeWidth[16] = static_cast<char>(0xFF);
    std::string zeroHeight = good;
    for (int i = 20; i < 24; ++i)
        zeroHeight[static_cast<size_t>(i)] = 0;
    const Row rows[] = {
        {"empty", std::string()},
        {"cut inside the header", good.substr(0, 20)},
        {"not a PNG signature", wrongSignature},
        {"a width no picture has", hugeWidth},
        {"no height", zeroHeight},
    };
    UINT id = 9160;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        RegisterBitmapResource(id, reinterpret_cast<const unsigned char*>(row.bytes.data()),
                               row.bytes.size());
        CBitmap bitmap;
        EXPECT_FALSE(bitmap.LoadBitmap(id));
        EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
        RegisterBitmapResource(id++, nullptr, 0);
    }

    // A sound header over a damaged body: the bitmap has its size but no pixels to show.
    std::string damagedBody = good.substr(0, 40) + std::string(good.size() - 40, 'x');
    RegisterBitmapResource(id, reinterpret_cast<const unsigned char*>(damagedBody.data()),
                           damagedBody.size());
    CBitmap damaged;
    ASSERT_TRUE(damaged.LoadBitmap(id));
    EXPECT_EQ(damaged.GetSize(), CSize(16, 8));
    EXPECT_EQ(GetBitmapPixel(damaged, 3, 3), 0xFFFFFFFFu);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    EXPECT_EQ(dc.SelectObject(&damaged), nullptr) << "nothing to draw on";
    damaged.DeleteObject();
    RegisterBitmapResource(id, nullptr, 0);
}

TEST(ResourceBitmapTest, DamagedRunsLoadNothingOrNoPixels)
{
    CBitmap drawn;
    drawn.CreateBitmap(16, 8); // white: one run of 128 pixels, "RUNS" 16 8 | 0x80 0x01 | 255 255 255
    const std::string good = EncodeBitmapAsRuns(drawn);
    ASSERT_EQ(good.size(), 17u);
    std::string hugeWidth = good;
    hugeWidth[7] = 0x7F;
    std::string noHeight = good;
    noHeight[8] = 0;

    UINT id = 9180;
    for (const std::string& bytes : {good.substr(0, 11), hugeWidth, noHeight})
    {
        SCOPED_TRACE(id);
        RegisterBitmapResource(id, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        CBitmap bitmap;
        EXPECT_FALSE(bitmap.LoadBitmap(id));
        RegisterBitmapResource(id++, nullptr, 0);
    }

    // A sound header over runs that do not cover the picture exactly: its size but no pixels.
    std::string tooFew = good;
    tooFew[12] = static_cast<char>(0xFF);
    tooFew[13] = 0x00; // 127 pixels
    std::string tooMany = good;
    tooMany[13] = 0x02; // 256 pixels
    std::string endlessCount = good.substr(0, 12) + std::string(8, static_cast<char>(0xFF));
    std::string zeroCount = good.substr(0, 12) + std::string(4, '\0');
    const std::string rows[] = {good.substr(0, 16), good + "x", tooFew, tooMany, endlessCount, zeroCount};
    for (const std::string& bytes : rows)
    {
        SCOPED_TRACE(id);
        RegisterBitmapResource(id, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(id));
        EXPECT_EQ(bitmap.GetSize(), CSize(16, 8));
        EXPECT_EQ(GetBitmapPixel(bitmap, 3, 3), 0xFFFFFFFFu);
        bitmap.DeleteObject();
        RegisterBitmapResource(id++, nullptr, 0);
    }
}
} // namespace
