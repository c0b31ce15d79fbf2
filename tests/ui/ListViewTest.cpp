// Report list views drawn by their owner, and scroll bars that leave their
// position to the program.
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CScrollBar.h"
#include "platform/ui/MessageLoop.h"
#include "tests/support/UiDriver.h"
#include "tests/ui/TestDialogs.h"

#include <gtest/gtest.h>

namespace
{
constexpr COLORREF kRowColor = RGB(20, 120, 220);
constexpr COLORREF kSelectedRowColor = RGB(220, 20, 20);

class OwnerList : public CListCtrl
{
public:
    std::vector<UINT> drawn;

    void DrawItem(LPDRAWITEMSTRUCT drawItem) override
    {
        drawn.push_back(drawItem->itemID);
        CDC* dc = CDC::FromHandle(drawItem->hDC);
        COLORREF fill = (drawItem->itemState & ODS_SELECTED) ? kSelectedRowColor : kRowColor;
        dc->FillSolidRect(&drawItem->rcItem, fill);
    }
    void MeasureItem(LPMEASUREITEMSTRUCT measureItem) override { measureItem->itemHeight = 27; }
};

class ListViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterTestResources();
        ASSERT_TRUE(dialog.Create(IDD_TEST_POPUP));
        dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER,
                                CRect(0, 0, 190, 100), &dialog, 2060));
        list.InsertColumn(0, "", LVCFMT_CENTER, 30);
        list.InsertColumn(1, "", LVCFMT_LEFT, 100);
        list.InsertColumn(2, "", LVCFMT_LEFT, 60);
        for (int row = 0; row < 10; ++row)
        {
            EXPECT_EQ(list.InsertItem(row, ""), row);
            list.SetItemText(row, 1, CString::Formatted("Setting %d", row));
        }
        // The owner asks for the row height again once it is bound.
        list.SendMessage(WM_WINDOWPOSCHANGED);
        PumpMessages();
    }
    TestDialog dialog;
    OwnerList list;
};
} // namespace

TEST_F(ListViewTest, RowsColumnsAndHitTests)
{
    EXPECT_EQ(list.GetItemCount(), 10);
    EXPECT_EQ(list.GetItemText(3, 1), CString("Setting 3"));
    EXPECT_EQ(list.GetItemText(3, 2), CString(""));
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 3);
    CRect label;
    ASSERT_TRUE(list.GetSubItemRect(2, 1, LVIR_LABEL, label));
    EXPECT_EQ(label, CRect(30, 54, 130, 81)) << "rows of the measured 27 pixels";
    ASSERT_TRUE(list.GetSubItemRect(2, 0, LVIR_BOUNDS, label));
    EXPECT_EQ(label, CRect(0, 54, 190, 81)) << "the bounds of sub-item 0 are the whole row";
    struct Row
    {
        POINT pt;
        int item;
        int subItem;
    };
    const Row rows[] = {{{40, 60}, 2, 1}, {{5, 5}, 0, 0}, {{185, 80}, 2, 2}, {{195, 10}, -1, -1}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pt.x);
        LVHITTESTINFO hit;
        hit.pt = row.pt;
        EXPECT_EQ(list.SubItemHitTest(&hit), row.item);
        EXPECT_EQ(hit.iSubItem, row.subItem);
    }
    EXPECT_EQ(list.InsertItem(99, "appended"), 10) << "an index past the end appends";
    EXPECT_TRUE(list.DeleteAllItems());
    LVHITTESTINFO below;
    below.pt = POINT{40, 10};
    EXPECT_EQ(list.SubItemHitTest(&below), -1);
    EXPECT_EQ(below.iSubItem, 1) << "the column is reported without an item";
}

TEST_F(ListViewTest, OwnerDrawsTheVisibleRowsAndAClickSelects)
{
    list.drawn.clear();
    EXPECT_EQ(UiPixel(list, 50, 30), kRowColor);
    EXPECT_EQ(list.drawn, (std::vector<UINT>{0, 1, 2, 3})) << "the rows that show, the last one in part";
    UiClickAt(list, CPoint(50, 30));
    EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED), LVIS_SELECTED);
    EXPECT_EQ(UiPixel(list, 50, 30), kSelectedRowColor);
    list.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED), 0u);
}

TEST_F(ListViewTest, ScrollsByWheelAndToAnItem)
{
    EXPECT_EQ(list.GetCountPerPage(), 3);
    EXPECT_TRUE(list.EnsureVisible(9, FALSE));
    EXPECT_EQ(list.GetTopIndex(), 7);
    list.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(10, 10));
    EXPECT_EQ(list.GetTopIndex(), 4);
    list.SendMessage(WM_VSCROLL, MAKEWPARAM(static_cast<int>(SB_LINEDOWN), 0));
    EXPECT_EQ(list.GetTopIndex(), 5);
    list.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -360), MAKELPARAM(10, 10));
    EXPECT_EQ(list.GetTopIndex(), 7) << "no further than the last page";
}

TEST(ScrollBarTest, TheUsersActionGoesToTheParentAndThePositionStays)
{
    RegisterTestResources();
    TestDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST_POPUP));
    dialog.ShowWindow(SW_SHOW);
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(150, 0, 167, 120), &dialog, 2070));
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = 9;
    info.nPage = 3;
    info.nPos = 2;
    bar.SetScrollInfo(&info);
    SCROLLINFO read;
    bar.GetScrollInfo(&read);
    EXPECT_EQ(read.nMax, 9);
    EXPECT_EQ(read.nPage, 3u);
    EXPECT_EQ(read.nPos, 2);
    EXPECT_EQ(bar.SetScrollPos(50), 2);
    EXPECT_EQ(bar.GetScrollPos(), 7) << "kept where the last page starts";
    bar.SetScrollPos(2);
    PumpMessages();
    UiClickAt(bar, CPoint(8, 110));
    ASSERT_FALSE(dialog.log.empty());
    EXPECT_EQ(dialog.log[0].rfind("scroll", 0), 0u);
    EXPECT_EQ(bar.GetScrollPos(), 2) << "the program moves the bar, not the click";
}
