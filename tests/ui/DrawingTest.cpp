// Drawing on a bitmap through a memory device context.
#include "platform/ui/CBitmap.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CPen.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WindowImage.h"
#include "tests/ui/TestDialogs.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace
{
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kAccent = RGB(243, 122, 31);

class Canvas
{
public:
    Canvas(int width, int height)
    {
        PumpMessages(); // the Qt application exists for fonts
        bitmap.CreateBitmap(width, height);
        dc.CreateCompatibleDC(nullptr);
        old = dc.SelectObject(&bitmap);
    }
    ~Canvas() { dc.SelectObject(old); }
    COLORREF At(int x, int y) { return dc.GetPixel(x, y); }
    bool Contains(const CRect& area, COLORREF color)
    {
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (At(x, y) == color)
                    return true;
        return false;
    }

    CBitmap bitmap;
    CDC dc;
    CBitmap* old = nullptr;
};
} // namespace

TEST(DrawingTest, RectanglesEdgesAndFocusRectangle)
{
    Canvas canvas(40, 40);
    CRect box(0, 0, 40, 40);
    canvas.dc.FillSolidRect(&box, kWhite);
    EXPECT_EQ(canvas.dc.GetBkColor(), kWhite) << "filling sets the background colour";
    CRect frame(2, 2, 20, 20);
    canvas.dc.Draw3dRect(&frame, kWhite, kBlack);
    EXPECT_EQ(canvas.At(19, 10), kBlack);
    EXPECT_EQ(canvas.At(10, 19), kBlack);
    EXPECT_EQ(canvas.At(2, 10), kWhite);

    CRect sunken(22, 2, 38, 18);
    canvas.dc.DrawEdge(&sunken, EDGE_SUNKEN, BF_RECT);
    EXPECT_EQ(canvas.At(22, 10), GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(canvas.At(23, 10), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(canvas.At(37, 10), GetSysColor(COLOR_3DHILIGHT));
    CRect raised(22, 20, 38, 38);
    canvas.dc.DrawEdge(&raised, EDGE_RAISED, BF_RECT);
    EXPECT_EQ(canvas.At(23, 30), GetSysColor(COLOR_3DHILIGHT));
    EXPECT_EQ(canvas.At(37, 30), GetSysColor(COLOR_3DDKSHADOW));

    CRect focus(4, 24, 16, 36);
    canvas.dc.DrawFocusRect(&focus);
    EXPECT_EQ(canvas.At(4, 24), kBlack) << "dots invert the white under them";
    EXPECT_EQ(canvas.At(5, 24), kWhite) << "every other pixel";
}

TEST(DrawingTest, CapsuleWithWidePenAndBrush)
{
    Canvas canvas(80, 30);
    CRect box(0, 0, 80, 30);
    canvas.dc.FillSolidRect(&box, kWhite);
    CPen pen(PS_SOLID, 3, kBlack);
    CBrush brush(kAccent);
    CPen* oldPen = canvas.dc.SelectObject(&pen);
    CBrush* oldBrush = canvas.dc.SelectObject(&brush);
    CRect capsule(5, 5, 75, 25);
    int diameter = capsule.Height() - 3;
    canvas.dc.RoundRect(&capsule, CPoint(diameter, diameter));
    canvas.dc.SelectObject(oldPen);
    canvas.dc.SelectObject(oldBrush);
    EXPECT_EQ(canvas.At(40, 15), kAccent) << "filled inside";
    EXPECT_EQ(canvas.At(40, 5), kBlack) << "outlined along the top";
    EXPECT_EQ(canvas.At(6, 6), kWhite) << "the rounded corner leaves the corner pixel";
    EXPECT_EQ(canvas.At(5, 15), kBlack) << "the half disc reaches the left edge at mid height";
}

TEST(DrawingTest, SingleLineTextAlignsAndUsesTheTextColour)
{
    Canvas canvas(120, 30);
    CRect box(0, 0, 120, 30);
    canvas.dc.FillSolidRect(&box, kAccent);
    LOGFONT logFont;
    logFont.lfHeight = -13;
    logFont.lfWeight = FW_BOLD;
    std::snprintf(logFont.lfFaceName, LF_FACESIZE, "%s", "Arial");
    CFont font;
    font.CreateFontIndirect(&logFont);
    CFont* oldFont = canvas.dc.SelectObject(&font);
    canvas.dc.SetTextColor(kWhite);
    canvas.dc.SetBkColor(kAccent);
    CRect text = box;
    canvas.dc.DrawText("NEXT", &text, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    canvas.dc.SelectObject(oldFont);
    EXPECT_TRUE(canvas.Contains(CRect(80, 5, 120, 25), kWhite)) << "right-aligned text sits at the right";
    EXPECT_FALSE(canvas.Contains(CRect(0, 0, 60, 30), kWhite));
    EXPECT_FALSE(canvas.Contains(CRect(80, 0, 120, 6), kWhite)) << "vertically centred";
}

TEST(DrawingTest, TransparentCopyLeavesTheKeyColourUndrawn)
{
    RegisterTestResources();
    CBitmap picture;
    ASSERT_TRUE(picture.LoadBitmap(IDB_TEST_PICTURE));
    EXPECT_EQ(picture.GetSize(), CSize(16, 8));
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(4711));

    Canvas canvas(20, 10);
    CRect box(0, 0, 20, 10);
    canvas.dc.FillSolidRect(&box, kAccent);
    CDC source;
    source.CreateCompatibleDC(&canvas.dc);
    CBitmap* old = source.SelectObject(&picture);
    COLORREF key = source.GetPixel(0, 0);
    EXPECT_EQ(key, kPictureKey);
    canvas.dc.TransparentBlt(0, 0, 16, 8, &source, 0, 0, 16, 8, key);
    source.SelectObject(old);
    EXPECT_EQ(canvas.At(0, 0), kAccent);
    EXPECT_EQ(canvas.At(3, 3), RGB(0, 0, 255));
}

TEST(DrawingTest, PatternBrushTilesFromTheOrigin)
{
    CBitmap tile;
    tile.CreateBitmap(2, 1);
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap* old = dc.SelectObject(&tile);
        dc.SetPixel(0, 0, kAccent);
        dc.SetPixel(1, 0, kBlack);
        dc.SelectObject(old);
    }
    CBrush pattern;
    ASSERT_TRUE(pattern.CreatePatternBrush(&tile));
    Canvas canvas(6, 2);
    CRect box(0, 0, 6, 2);
    canvas.dc.FillRect(&box, &pattern);
    EXPECT_EQ(canvas.At(0, 0), kAccent);
    EXPECT_EQ(canvas.At(1, 1), kBlack);
    EXPECT_EQ(canvas.At(4, 0), kAccent);
}

TEST(DrawingTest, DeletedObjectsDrawNothing)
{
    Canvas canvas(4, 4);
    CRect box(0, 0, 4, 4);
    canvas.dc.FillSolidRect(&box, kWhite);
    CBrush brush(kBlack);
    HBRUSH handle = brush;
    brush.DeleteObject();
    canvas.dc.FillRect(&box, CBrush::FromHandle(handle));
    EXPECT_EQ(canvas.At(1, 1), kWhite);
    EXPECT_EQ(CBrush::FromHandle(handle), nullptr);
}

TEST(DrawingTest, ImageListCutsPicturesAndDrawsThemWithTheMask)
{
    RegisterTestResources();
    CImageList images;
    ASSERT_TRUE(images.Create(IDB_TEST_PICTURE, 8, 8, kPictureKey));
    EXPECT_EQ(images.GetImageCount(), 2);
    Canvas canvas(20, 10);
    CRect box(0, 0, 20, 10);
    canvas.dc.FillSolidRect(&box, kAccent);
    EXPECT_TRUE(images.Draw(&canvas.dc, 0, CPoint(10, 1), ILD_NORMAL));
    EXPECT_EQ(canvas.At(13, 4), RGB(0, 0, 255)) << "the blue square of the first picture";
    EXPECT_EQ(canvas.At(10, 1), kAccent) << "the mask colour is not drawn";
    EXPECT_FALSE(images.Draw(&canvas.dc, 2, CPoint(0, 0), ILD_NORMAL));
}

TEST(DrawingTest, LargePictureCopiesPixelForPixel)
{
    // A window-sized picture is copied in several pieces; every pixel lands where it belongs.
    constexpr int kWidth = 300, kHeight = 200;
    Canvas source(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            source.dc.SetPixel(x, y, RGB(x & 0xFF, y, (x >> 8) * 100 + 1));
    struct Row
    {
        const char* name;
        CPoint to;
        CRect part;
    };
    const Row rows[] = {
        {"the whole picture", CPoint(5, 7), CRect(0, 0, kWidth, kHeight)},
        {"a part of it", CPoint(0, 0), CRect(13, 40, 290, 191)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Canvas target(kWidth + 10, kHeight + 10);
        ASSERT_TRUE(target.dc.BitBlt(row.to.x, row.to.y, row.part.Width(), row.part.Height(), &source.dc,
                                     row.part.left, row.part.top, SRCCOPY));
        int wrong = 0;
        for (int y = 0; y < row.part.Height(); ++y)
            for (int x = 0; x < row.part.Width(); ++x)
                wrong +=
                    target.At(row.to.x + x, row.to.y + y) != source.At(row.part.left + x, row.part.top + y);
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(target.At(row.to.x + row.part.Width(), row.to.y), kWhite) << "nothing beyond the part";
        EXPECT_EQ(target.At(row.to.x, row.to.y + row.part.Height()), kWhite);
    }
}
