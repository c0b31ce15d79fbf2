// Combo cells and their pop-up list: parsing the choices, opening below or
// above the cell, picks and closes reported to the grid with WM_APP_CELL_POPUP,
// the list's keys, wheel and scroll bar, the drop button's pressed look, and
// cells removed while the list's own click is being handled.
#include "grid/CButtonCritSect.h"
#include "grid/CPopUpScrollList.h"
#include "platform/core/WorkerRun.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/InputInjection.h"
#include "platform/ui/MessageLoop.h"
#include "tests/grid/GridTestSupport.h"
#include "tests/support/FakeClock.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

namespace
{
// Gives count + 1 lines: "item 0" and then item 0 to item count-1. The first line names the value,
// so Choices(3) is "item 0\nitem 0\nitem 1\nitem 2": value item 0 among three items.
CString Choices(int count)
{
    CString text = "item 0";
    for (int i = 0; i < count; ++i)
        text.AppendFormat("\nitem %d", i);
    return text;
}
} // namespace

class GridComboTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterGridTestResources();
        ASSERT_TRUE(dialog.Create(IDD_GRID_TEST));
        dialog.ShowWindow(SW_SHOW);
        PumpMessages();
        // Records every report the grid passes on, both picks and closes; tests compare picks with
        // the expected (row, column) pairs.
        grid().SetPopupRules([this](int row, int column) { picks.emplace_back(row, column); });
    }
    CConfigListCtrl& grid() { return dialog.m_grid; }
    // Puts a combo cell in column 2 of the row, inserting empty rows first until that row exists.
    CCellComboBox* AddCombo(int row, const CString& text)
    {
        while (grid().GetItemCount() <= row)
            grid().InsertItem(grid().GetItemCount(), "");
        auto* combo = new CCellComboBox();
        grid().SetCell(row, 2, combo, text);
        UiPixel(grid(), 0, 0); // drawn once: the drop button follows the shared pressed flag from now on
        return combo;
    }
    // Clicks the centre of the row's combo cell. On a closed list this opens it and on an open one
    // it closes it, so calling Open twice leaves the list shut.
    void Open(int row)
    {
        UiClickAt(grid(), dialog.CellCentre(row, 2));
        PumpMessages();
    }
    CRect PopupRect(CCellComboBox* combo)
    {
        CRect rect;
        combo->m_popup->GetWindowRect(&rect);
        return rect;
    }
    CRect CellOnScreen(int row)
    {
        CRect rect = dialog.CellRect(row, 2);
        grid().ClientToScreen(&rect);
        return rect;
    }
    // Moves the pointer over a line of the open list and presses the button there.
    void ClickLine(CCellComboBox* combo, int line)
    {
        CPopUpScrollList* list = combo->m_popup;
        CRect client;
        list->GetClientRect(&client);
        // The row count is the smaller of the visible rows and the items, matching the height of
        // the open list.
        int rows = std::min<int>(combo->m_visibleRows, static_cast<int>(combo->m_items.size()));
        CPoint point(5, 1 + (client.Height() - 2) * (2 * line + 1) / (2 * rows));
        InjectMouseMove(list, point);
        InjectMouseButton(list, point, true);
        PumpMessages();
        // The list is gone by now; the button comes up over the grid.
        InjectMouseButton(&grid(), CPoint(2, 2), false);
        PumpMessages();
    }

    std::vector<std::pair<int, int>> picks;
    GridDialog dialog;
};

TEST_F(GridComboTest, TheFirstLineNamesTheValueAmongTheChoices)
{
    struct Row
    {
        const char* text;
        std::vector<CString> items;
        int curSel;
        const char* value;
    };
    // Going by these rows, a first line found among the later lines (even as "B" for "b") becomes
    // the value, takes that item's text and is dropped from the items. Otherwise every line is an
    // item and there is no selection.
    const Row rows[] = {
        {"b\na\nB\nc", {"a", "B", "c"}, 1, "B"},
        {"x\na\nb", {"x", "a", "b"}, -1, ""},
        {"", {""}, -1, ""},
        {"a\n\na", {"", "a"}, 1, "a"},
    };
    int row = 0;
    for (const Row& expected : rows)
    {
        SCOPED_TRACE(expected.text);
        CCellComboBox* combo = AddCombo(row, expected.text);
        EXPECT_EQ(combo->m_items, expected.items);
        EXPECT_EQ(combo->GetCurSel(), expected.curSel);
        EXPECT_EQ(combo->GetText(), expected.value);
        EXPECT_EQ(grid().GetItemText(row, 2), expected.value);
        ++row;
    }
}

TEST_F(GridComboTest, SetCurSelAcceptsOnlyAnExistingItem)
{
    // The items are a, b, c and the value "b" selects index 1. Index 3 is past the end, so both
    // refused calls leave index 1.
    CCellComboBox* combo = AddCombo(0, "b\na\nb\nc");
    EXPECT_FALSE(combo->SetCurSel(-1));
    EXPECT_FALSE(combo->SetCurSel(3));
    EXPECT_EQ(combo->GetCurSel(), 1);
    EXPECT_TRUE(combo->SetCurSel(2));
    EXPECT_EQ(combo->GetText(), "c");
    EXPECT_EQ(grid().GetItemText(0, 2), "c") << "the grid's item follows";
}

TEST_F(GridComboTest, AClickOpensTheListBelowTheCellAndAPickReportsTheChosenLine)
{
    CCellComboBox* combo = AddCombo(1, "a\na\nb\nc");
    Open(1);
    CPopUpScrollList* list = combo->m_popup;
    ASSERT_TRUE(list->IsWindowVisible());
    EXPECT_TRUE(combo->m_listOpen);
    // The list sits flush below the cell, with the same left edge and width.
    CRect cell = CellOnScreen(1), popup = PopupRect(combo);
    EXPECT_EQ(popup.left, cell.left);
    EXPECT_EQ(popup.Width(), cell.Width());
    EXPECT_EQ(popup.top, cell.bottom);
    EXPECT_EQ(CWnd::GetFocus(), list) << "the list takes the focus";
    EXPECT_EQ(grid().m_activeCell, combo) << "the focus went to the list: the cell stays active";
    EXPECT_FALSE(grid().GetItemState(1, LVIS_SELECTED)) << "no list click handling for a combo cell";

    ClickLine(combo, 2);
    EXPECT_EQ(combo->GetCurSel(), 2);
    EXPECT_EQ(combo->GetText(), "c");
    EXPECT_EQ(grid().GetItemText(1, 2), "c");
    EXPECT_FALSE(list->IsWindowVisible());
    EXPECT_FALSE(combo->m_listOpen);
    EXPECT_EQ(CWnd::GetFocus(), &grid());
    EXPECT_EQ(picks, (std::vector<std::pair<int, int>>{{1, 2}}));
}

TEST_F(GridComboTest, F4ClosesWithoutAChangeAndALineWithoutItemChangesNothing)
{
    CCellComboBox* combo = AddCombo(0, "b\na\nb\nc");
    Open(0);
    InjectKey(combo->m_popup, VK_F4);
    PumpMessages();
    EXPECT_FALSE(combo->m_popup->IsWindowVisible());
    EXPECT_EQ(combo->GetText(), "b");
    // A close without a pick still calls the rules, so picks gets one entry.
    EXPECT_EQ(picks.size(), 1u) << "the close reaches the grid's handler";

    Open(0);
    ASSERT_TRUE(combo->m_popup->IsWindowVisible());
    InjectKey(combo->m_popup, VK_NEXT);
    EXPECT_EQ(combo->m_popup->m_curLine, 5) << "Page Down highlights the last of the six rows";
    InjectMouseButton(combo->m_popup, CPoint(3, 3), true);
    PumpMessages();
    EXPECT_FALSE(combo->m_popup->IsWindowVisible());
    EXPECT_EQ(combo->GetCurSel(), 1) << "line 5 has no item: the value stays";
    // The list has closed, so the release lands on the grid, as in ClickLine.
    InjectMouseButton(&grid(), CPoint(3, 3), false);
}

TEST_F(GridComboTest, ScrollingTheGridClosesTheListAndTheNextClickOpensItAgain)
{
    CCellComboBox* combo = AddCombo(0, "a\na\nb");
    Open(0);
    ASSERT_TRUE(combo->m_popup->IsWindowVisible());
    // Sent straight to the grid, so the list has already closed when the expectations run.
    grid().SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_FALSE(combo->m_popup->IsWindowVisible());
    EXPECT_FALSE(combo->m_listOpen);
    Open(0);
    EXPECT_TRUE(combo->m_popup->IsWindowVisible());
    Open(0);
    EXPECT_FALSE(combo->m_popup->IsWindowVisible()) << "a second click closes it";
}

TEST_F(GridComboTest, AListThatWouldReachTheScreensBottomEdgeOpensAbove)
{
    CCellComboBox* combo = AddCombo(0, "a\na\nb\nc");
    Open(0);
    // The list height is measured from one open, and the list is then shut again before the dialog
    // moves.
    int height = PopupRect(combo).Height();
    Open(0);
    ASSERT_FALSE(combo->m_popup->IsWindowVisible());
    CRect window;
    dialog.GetWindowRect(&window);
    int screenBottom = GetSystemMetrics(SM_CYSCREEN);
    int cellBottom = CellOnScreen(0).bottom;
    // Moves the dialog so the list would end exactly on the screen's bottom line. For example,
    // with a screen of 1080, a height of 120 and a cell bottom of 500, the dialog moves down 460.
    // Touching the edge is then enough to open above.
    dialog.MoveWindow(window.left, window.top + screenBottom - height - cellBottom, window.Width(),
                      window.Height());
    PumpMessages();
    ASSERT_EQ(CellOnScreen(0).bottom + height, screenBottom);
    Open(0);
    CRect popup = PopupRect(combo);
    EXPECT_EQ(popup.bottom, CellOnScreen(0).top);
    EXPECT_EQ(popup.Height(), height);
}

TEST_F(GridComboTest, TheListShowsAtMostSixRowsAndScrollsTheRest)
{
    // Choices(3).Mid(7) drops the leading "item 0\n", so the text is "item 1\nitem 0\nitem 1\nitem
    // 2": three items with item 1 as the value.
    CCellComboBox* few = AddCombo(0, "item 1\n" + Choices(3).Mid(7));
    CCellComboBox* many = AddCombo(2, Choices(10));
    Open(0);
    CPopUpScrollList* list = few->m_popup;
    CRect client;
    list->GetClientRect(&client);
    // Height / 6 and Height / 2 are the centres of the first and second of three rows; Height - 3
    // is inside the last row, above the outline.
    EXPECT_EQ(UiPixel(*list, 10, client.Height() / 6), GetSysColor(COLOR_WINDOW)) << "line 0";
    EXPECT_EQ(UiPixel(*list, 10, client.Height() / 2), GetSysColor(COLOR_HIGHLIGHT)) << "line 1 is the value";
    EXPECT_EQ(UiPixel(*list, 10, client.Height() - 3), GetSysColor(COLOR_WINDOW))
        << "three rows fill the list";
    EXPECT_EQ(UiPixel(*list, 0, 0), RGB(0, 0, 0)) << "black outline";
    EXPECT_FALSE(list->m_scrollBar.IsWindowVisible());
    Open(0);

    Open(2);
    list = many->m_popup;
    // Reading a pixel draws the list, and its scroll bar shows once it is drawn.
    UiPixel(*list, 0, 0);
    EXPECT_TRUE(list->m_scrollBar.IsWindowVisible());
    // Six rows against three would double the height; the factor of 3/2 leaves room for the
    // border.
    EXPECT_GT(PopupRect(many).Height(), PopupRect(few).Height() * 3 / 2) << "six rows against three";
}

TEST_F(GridComboTest, WheelAndKeysKeepTheHighlightOnItsItem)
{
    CCellComboBox* combo = AddCombo(0, Choices(10));
    // Of items 0 to 9, index 7 is chosen. With six rows, scroll position 2 shows items 2 to 7,
    // putting item 7 in row 5.
    combo->SetCurSel(7);
    Open(0);
    CPopUpScrollList* list = combo->m_popup;
    EXPECT_EQ(list->m_scrollBar.GetScrollPos(), 2) << "the value is scrolled into the last row";
    EXPECT_EQ(list->m_curLine, 5);
    InjectKey(list, VK_UP);
    InjectKey(list, VK_UP);
    EXPECT_EQ(list->m_curLine, 3);
    InjectMouseWheel(list, CPoint(10, 10), WHEEL_DELTA);
    EXPECT_EQ(list->m_scrollBar.GetScrollPos(), 1);
    // At scroll position 1 the list shows items 1 to 6, so item 5 (row 3 before) is now in row 4.
    EXPECT_EQ(list->m_curLine, 4) << "one notch up: the highlight moves down one row with its item";
    InjectKey(list, VK_HOME);
    EXPECT_EQ(list->m_scrollBar.GetScrollPos(), 0);
    InjectKey(list, VK_RETURN);
    InjectKey(list, VK_ESCAPE);
    EXPECT_TRUE(list->IsWindowVisible()) << "Enter and Escape do nothing in the list";
    list->PickHighlighted();
    PumpMessages();
    // After Home the scroll is 0 and the highlighted row is still 4, which now holds item 4.
    EXPECT_EQ(combo->GetText(), "item 4");
}

// 200 ms after a list opened (a timer of the grid, on the window's thread; no
// thread of its own), the drop button looks pressed only while the left
// button is still held on it.
TEST_F(GridComboTest, TheOpenedListsButtonLooksPressedAfter200MsOnlyWhileStillHeld)
{
    FakeClock clock;
    CCellComboBox* combo = AddCombo(0, "a\na\nb");
    // Set by the drawing in AddCombo; without it the pressed flag would not follow the button.
    ASSERT_TRUE(combo->m_trackPressed);
    // Counts the running worker threads before the open, so an unchanged count shows the check
    // runs on the window's thread.
    const int working = WorkerRun::Working();
    Open(0); // pressed and released at once
    ASSERT_TRUE(combo->m_popup->IsWindowVisible());
    EXPECT_EQ(WorkerRun::Working(), working) << "no thread looks at the button";
    EXPECT_EQ(g_buttonCritSect.GetPressed(), 1);
    // Copied before the list is closed, so the drop button can be pressed directly later.
    const CRect drop(combo->m_dropRect);
    clock.Advance(199);
    PumpMessages();
    EXPECT_EQ(g_buttonCritSect.GetPressed(), 1) << "not before 200 ms";
    clock.Advance(1);
    PumpMessages();
    EXPECT_EQ(g_buttonCritSect.GetPressed(), 0) << "released: the button comes up";

    Open(0); // the second click closes the list
    ASSERT_FALSE(combo->m_popup->IsWindowVisible());
    // A press without a release on the drop button opens the list while the button is still held.
    InjectMouseButton(&grid(), drop.CenterPoint(), true);
    PumpMessages();
    ASSERT_TRUE(combo->m_popup->IsWindowVisible());
    clock.Advance(200);
    PumpMessages();
    EXPECT_EQ(g_buttonCritSect.GetPressed(), 1) << "still held on the button";
    // Releases the held button so no pressed state is left behind.
    InjectMouseButton(&grid(), drop.CenterPoint(), false);
    PumpMessages();
}

TEST_F(GridComboTest, PointerTrackingDrawsTheButtonPressedOnlyOverIt)
{
    // The fake clock holds the opening clicks' pressed look back, so it does
    // not change the pressed state while the pointer moves below.
    FakeClock clock;
    CCellComboBox* combo = AddCombo(0, "a\na\nb");
    Open(0);
    Open(0);
    CRect drop(combo->m_dropRect);
    combo->m_active = TRUE;
    grid().SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(drop.CenterPoint().x, drop.CenterPoint().y));
    EXPECT_EQ(g_buttonCritSect.GetPressed(), 1);
    // A point just inside the drop button's left edge, kept so that its colour can be compared
    // once the pointer moves off.
    COLORREF pressedLook = UiPixel(grid(), drop.left + 1, drop.top + 4);
    grid().SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(drop.left - 20, drop.CenterPoint().y));
    EXPECT_EQ(g_buttonCritSect.GetPressed(), 0) << "off the drop button the pushed look ends";
    EXPECT_NE(UiPixel(grid(), drop.left + 1, drop.top + 4), pressedLook);
}

TEST_F(GridComboTest, RulesMayRemoveTheCellWhoseListIsReportingThePick)
{
    CCellComboBox* combo = AddCombo(0, "a\na\nb");
    grid().SetPopupRules(
        [this](int row, int column)
        {
            grid().RemoveCellAt(row, column); // deletes the cell and its list inside the list's click
            grid().SetCell(row, column, new CCellComboBox(), "a\na\nb");
        });
    Open(0);
    ClickLine(combo, 1);
    // The combo from AddCombo was deleted inside the pick, so the new cell is fetched from the
    // grid.
    auto* replaced = dynamic_cast<CCellComboBox*>(grid().GetCell(0, 2));
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(grid().GetItemText(0, 2), "a") << "the new cell's text, not the pick \"b\"";
    // Removing the cell during its own pick also clears the grid's active cell.
    EXPECT_EQ(grid().m_activeCell, nullptr);

    // This time the rules empty the whole grid while the F4 close is being reported.
    grid().SetPopupRules([this](int, int) { grid().DeleteAllItems(); });
    // Drawn once, as in AddCombo, before the new cell is clicked.
    UiPixel(grid(), 0, 0);
    Open(0);
    ASSERT_TRUE(replaced->m_popup->IsWindowVisible());
    InjectKey(replaced->m_popup, VK_F4);
    PumpMessages();
    EXPECT_EQ(grid().GetItemCount(), 0);
}

TEST_F(GridComboTest, F4OnTheActiveCellOpensTheListUnlessTheCellHasNoRoomForItsButton)
{
    CCellComboBox* combo = AddCombo(0, "a\na\nb");
    Open(0);
    // The second click shuts the list but leaves the cell active, so F4 reaches it through the
    // grid.
    Open(0);
    ASSERT_EQ(grid().m_activeCell, combo);
    UiPressKey(grid(), VK_F4);
    EXPECT_TRUE(combo->m_popup->IsWindowVisible());
    InjectKey(combo->m_popup, VK_F4);
    PumpMessages();
    ASSERT_FALSE(combo->m_popup->IsWindowVisible());

    // A column only as wide as the button leaves no room for it; after the next drawing the cell
    // has no button.
    grid().SetColumnWidth(2, combo->m_buttonWidth);
    UiPixel(grid(), 0, 0);
    EXPECT_TRUE(combo->m_noButton);
    Open(0);
    EXPECT_FALSE(combo->m_popup->IsWindowVisible()) << "no button: a click does nothing";
    UiPressKey(grid(), VK_F4);
    EXPECT_FALSE(combo->m_popup->IsWindowVisible()) << "and neither does F4";
}
