// A list view's header: the hit test of its dividers and the layout message a
// program watches; sub-item texts that stay put when a column is inserted;
// the combo-box drop button as a frame control; scroll messages that name
// their scroll bar.
#include "platform/ui/CBitmap.h"
#include "platform/ui/CHeaderCtrl.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CScrollBar.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowImage.h"
#include "tests/support/UiDriver.h"
#include "tests/ui/TestDialogs.h"

#include <gtest/gtest.h>

namespace
{
class WatchingHeader : public CHeaderCtrl
{
public:
    int layouts = 0;

protected:
    LRESULT OnLayout(WPARAM, LPARAM)
    {
        ++layouts;
        return Default();
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(WatchingHeader, CHeaderCtrl)
ON_MESSAGE(HDM_LAYOUT, &WatchingHeader::OnLayout)
END_MESSAGE_MAP()

class ScrollWatcher : public CWnd
{
public:
    CScrollBar* bar = nullptr;
    UINT code = 0;

protected:
    void OnVScroll(UINT scrollCode, UINT, CScrollBar* scrollBar)
    {
        code = scrollCode;
        bar = scrollBar;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ScrollWatcher, CWnd)
ON_WM_VSCROLL()
END_MESSAGE_MAP()

class HeaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterTestResources();
        ASSERT_TRUE(dialog.Create(IDD_TEST_POPUP));
        dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 190, 100), &dialog, 2080));
        ASSERT_TRUE(header.SubclassWindow(list.GetHeaderCtrl()->m_hWnd));
        list.InsertColumn(0, "A", LVCFMT_LEFT, 30);
        list.InsertColumn(1, "B", LVCFMT_LEFT, 0);
        list.InsertColumn(2, "C", LVCFMT_LEFT, 60);
    }
    TestDialog dialog;
    CListCtrl list;
    WatchingHeader header;
};
} // namespace

TEST_F(HeaderTest, HitTestFindsColumnsAndDividers)
{
    struct Row
    {
        int x;
        UINT flags;
        int item;
    };
    const Row rows[] = {
        {10, HHT_ONHEADER, 0}, {29, HHT_ONDIVIDER, 0}, {33, HHT_ONDIVIDER, 0},
        {60, HHT_ONHEADER, 2}, {90, HHT_ONDIVIDER, 2}, {150, HHT_NOWHERE, -1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.x);
        HDHITTESTINFO hit;
        hit.pt = {row.x, 5};
        EXPECT_EQ(header.SendMessage(HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), row.item);
        EXPECT_EQ(hit.flags, row.flags);
        EXPECT_EQ(hit.iItem, row.item);
    }
    list.SetColumnWidth(0, 40);
    HDHITTESTINFO hidden;
    hidden.pt = {42, 5};
    header.SendMessage(HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hidden));
    EXPECT_EQ(hidden.flags, HHT_ONDIVIDER) << "column 0's divider comes first";
    EXPECT_EQ(header.GetItemCount(), 3);
}

TEST_F(HeaderTest, ColumnChangesLayTheHeaderOutAgain)
{
    int before = header.layouts;
    list.SetColumnWidth(2, 80);
    EXPECT_EQ(header.layouts, before + 1);
    list.InsertColumn(3, "D", LVCFMT_LEFT, 10);
    EXPECT_EQ(header.layouts, before + 2);
    list.MoveWindow(0, 0, 180, 90);
    EXPECT_GT(header.layouts, before + 2);
    CRect rect;
    header.GetWindowRect(&rect);
    EXPECT_EQ(rect.Width(), 180) << "the header spans the list";
}

TEST_F(HeaderTest, InsertingAColumnLeavesTheSubItemTextsWhereTheyAre)
{
    list.InsertItem(0, "zero");
    list.SetItemText(0, 1, "one");
    list.InsertColumn(0, "New", LVCFMT_LEFT, 20);
    EXPECT_EQ(list.GetItemText(0, 0), "zero");
    EXPECT_EQ(list.GetItemText(0, 1), "one");
    EXPECT_EQ(list.GetItemText(0, 3), "");
}

TEST(FrameControlTest, ComboDropButtonIsRaisedFlatOrGreyed)
{
    CBitmap bitmap;
    bitmap.CreateBitmap(60, 20);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    CRect normal(0, 0, 17, 17), flat(20, 0, 37, 17), grey(40, 0, 57, 17);
    EXPECT_TRUE(dc.DrawFrameControl(&normal, DFC_SCROLL, DFCS_SCROLLCOMBOBOX));
    EXPECT_TRUE(dc.DrawFrameControl(&flat, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | DFCS_FLAT));
    EXPECT_TRUE(dc.DrawFrameControl(&grey, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | DFCS_INACTIVE));
    EXPECT_FALSE(dc.DrawFrameControl(&normal, 1, 0)) << "only the drop button is drawn";
    dc.SelectObject(old);
    EXPECT_EQ(GetBitmapPixel(bitmap, 1, 5), GetSysColor(COLOR_3DHILIGHT)) << "raised: a light inner edge";
    EXPECT_EQ(GetBitmapPixel(bitmap, 20, 5), GetSysColor(COLOR_3DSHADOW)) << "flat: one shadow line";
    EXPECT_EQ(GetBitmapPixel(bitmap, 21, 5), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(GetBitmapPixel(bitmap, 8, 8), GetSysColor(COLOR_BTNTEXT)) << "the arrow";
    EXPECT_EQ(GetBitmapPixel(bitmap, 48, 8), GetSysColor(COLOR_GRAYTEXT)) << "a grey arrow when inactive";
}

TEST(ScrollMessageTest, VerticalScrollNamesTheScrollBar)
{
    ScrollWatcher parent;
    ASSERT_TRUE(parent.CreateEx(0, "Plain", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 60, 120), nullptr, 0));
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(40, 0, 57, 120), &parent, 0));
    parent.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), reinterpret_cast<LPARAM>(bar.m_hWnd));
    EXPECT_EQ(parent.code, SB_PAGEDOWN);
    EXPECT_EQ(parent.bar, &bar);
    parent.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0), 0);
    EXPECT_EQ(parent.bar, nullptr) << "the window's own scroll bar";
}
