// Mouse and keyboard input routed to the one active cell, clicks on check-box
// and push-button cells, Tab navigation between the enabled cells.
#include "platform/ui/CBitmap.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/InputInjection.h"
#include "platform/ui/MessageLoop.h"
#include "tests/grid/GridTestSupport.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

namespace
{
// A window that records the messages a push-button cell posts.
class TargetWnd : public CWnd
{
public:
    // One (wParam, lParam) pair for each posted kPushMessage, in arrival order; the push-button
    // test expects it empty after a click outside the button and one entry after a click inside.
    std::vector<std::pair<WPARAM, LPARAM>> received;
    // Reached through the message map below; it only records the pair, and its result is ignored
    // because the message is posted.
    LRESULT OnPosted(WPARAM wParam, LPARAM lParam)
    {
        received.emplace_back(wParam, lParam);
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

// A message id in the WM_USER range, so it cannot clash with system messages; the push-button test
// passes it to the cell's constructor and maps it to OnPosted.
constexpr UINT kPushMessage = WM_USER + 77;

BEGIN_MESSAGE_MAP(TargetWnd, CWnd)
ON_MESSAGE(kPushMessage, &TargetWnd::OnPosted)
END_MESSAGE_MAP()
} // namespace

// Each test gets a fresh dialog, so the cells, the active-cell state and the selection never carry
// over from one test to the next.
class GridInputTest : public ::testing::Test
{
protected:
    // Resources are registered before Create because Create loads the IDD_GRID_TEST template;
    // pumping afterwards lets the shown dialog handle its queued messages before a test reads cell
    // geometry.
    void SetUp() override
    {
        RegisterGridTestResources();
        ASSERT_TRUE(dialog.Create(IDD_GRID_TEST));
        dialog.ShowWindow(SW_SHOW);
        PumpMessages();
    }
    CConfigListCtrl& grid() { return dialog.m_grid; }
    // The cell is allocated with new and never deleted here, because the grid deletes the cells it
    // holds (see the model tests); the captions are set after SetCell, on the cell pointer that
    // SetCell took.
    CCellCheckBox* AddCheckBox(int row, const char* value)
    {
        auto* box = new CCellCheckBox();
        grid().SetCell(row, 2, box, value);
        box->SetCheckedText("Enable");
        box->SetUncheckedText("Disable");
        return box;
    }
    // dx moves the click sideways from the cell's centre, which lets a test hit either half of a
    // check-box cell.
    void Click(int row, int column, int dx = 0)
    {
        CPoint point = dialog.CellCentre(row, column);
        point.x += dx;
        UiClickAt(grid(), point);
    }
    bool Selected(int row) { return grid().GetItemState(row, LVIS_SELECTED) != 0; }

    // Shared by every RecordingCell a test creates; the cells append "name event" entries to it.
    std::vector<std::string> log;
    // Declared after log, so it is destroyed before log, and cells that log while the grid deletes
    // them still have a live vector to write to.
    GridDialog dialog;
};

TEST_F(GridInputTest, CheckBoxTogglesOnlyInTheUnmarkedHalfAndLetsTheListHandleTheClick)
{
    grid().InsertItem(0, "");
    CCellCheckBox* box = AddCheckBox(0, "1");
    UiPixel(grid(), 0, 0); // paint once: the click areas come from drawing
    CRect cell = dialog.CellRect(0, 2);
    // A quarter of the width from the centre lands in the middle of one half: for a 120-pixel
    // cell, the centre is at 60, so 60 + 30 = 90 hits the right half and 60 - 30 = 30 hits the
    // left half.
    int quarter = cell.Width() / 4;

    Click(0, 2, quarter); // the right half: "Disable", marked at "1"
    EXPECT_TRUE(box->IsChecked()) << "a click on the marked half changes nothing";
    EXPECT_EQ(grid().m_activeCell, box);
    EXPECT_TRUE(Selected(0)) << "the list's own click handling ran";

    // The left half, "Enable", is unmarked while the value is "1", so this click toggles the box
    // to "0".
    Click(0, 2, -quarter);
    EXPECT_FALSE(box->IsChecked());
    EXPECT_EQ(grid().GetItemText(0, 2), "0") << "the new value is copied into the item";

    // At "0" the mark sits on the left half, so this click is on the marked half and leaves the
    // value alone.
    Click(0, 2, -quarter);
    EXPECT_FALSE(box->IsChecked()) << "the marked half is now the left one";
    Click(0, 2, quarter);
    EXPECT_TRUE(box->IsChecked());
}

TEST_F(GridInputTest, DisabledCellsAndPlainSubItemsEndTheEdit)
{
    grid().InsertItem(0, "");
    grid().InsertItem(1, "");
    CCellCheckBox* first = AddCheckBox(0, "1");
    AddCheckBox(1, "1");
    grid().SetCellDisabled(1, 2, TRUE);
    UiPixel(grid(), 0, 0);

    // A click at the centre activates the enabled box; the next click must then end that edit.
    Click(0, 2);
    ASSERT_EQ(grid().m_activeCell, first);
    // The left quarter is the unmarked half, which would toggle an enabled box, so an unchanged
    // "1" shows that the click never reached the cell.
    Click(1, 2, -dialog.CellRect(1, 2).Width() / 4);
    EXPECT_EQ(grid().m_activeCell, nullptr) << "a click on a disabled cell ends the edit";
    EXPECT_EQ(grid().m_activeRow, -1);
    EXPECT_TRUE(grid().GetCell(1, 2)->GetText() == "1") << "the disabled cell never sees the click";
    EXPECT_TRUE(Selected(1)) << "and the list handles it";

    Click(0, 2);
    // Column 1 holds no cell, only the list's own sub-item text.
    Click(0, 1);
    EXPECT_EQ(grid().m_activeCell, nullptr) << "a click on a plain sub-item ends the edit too";
}

TEST_F(GridInputTest, PushButtonSuppressesTheListsClickHandlingAndPostsOnlyInsideItsButton)
{
    TargetWnd target;
    ASSERT_TRUE(target.CreateEx(0, "Target", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    grid().InsertItem(0, "");
    // A null target window and zero message values: this cell has nothing to post to.
    auto* help = new CCellPushButton(nullptr, 0, 0, 0);
    grid().SetCell(0, 0, help, "");
    help->SetBitmapId(IDB_HELP_SIGN);
    UiPixel(grid(), 0, 0);
    Click(0, 0);
    EXPECT_EQ(grid().m_activeCell, help);
    EXPECT_FALSE(Selected(0)) << "the cell returned zero: no list handling";
    EXPECT_TRUE(CRect(help->m_buttonRect).IsRectEmpty()) << "a 27-pixel row leaves no button area";

    // A cell with a caption, drawn large enough to have a button.
    CCellPushButton button(target.m_hWnd, kPushMessage, 5, 6);
    // A stand-alone cell on the stack that the grid does not hold: Create gives it the grid's
    // window and a pointer to the grid's enabled flag, the same two fields that SetCell fills in.
    button.Create(grid().m_hWnd, &grid().m_enabled, "Go");
    // The cell's button area is worked out while it draws, so it is drawn once into an off-screen
    // 120x80 bitmap, which is large enough for a button.
    CBitmap canvas;
    canvas.CreateBitmap(120, 80);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&canvas);
    CRect big(0, 0, 120, 80);
    button.Draw(&dc, &big, 0);
    // The previous bitmap is selected back before the canvas and the DC go out of scope.
    dc.SelectObject(old);
    // Outside the button the cell still becomes active, but it posts nothing; FALSE keeps the list
    // from handling the click.
    EXPECT_FALSE(button.OnLButtonDown(0, CPoint(2, 2))) << "outside the button";
    // The cell posts rather than sends, so the message only reaches the target once the loop runs.
    PumpMessages();
    EXPECT_TRUE(target.received.empty());
    EXPECT_TRUE(button.m_active);
    // Inside the button the cell posts kPushMessage with the 5 and 6 given to its constructor.
    EXPECT_FALSE(button.OnLButtonDown(0, CPoint(60, 40)));
    PumpMessages();
    ASSERT_EQ(target.received.size(), 1u);
    EXPECT_EQ(target.received[0], std::make_pair(WPARAM(5), LPARAM(6)));
    EXPECT_FALSE(button.OnLButtonUp(0, CPoint(60, 40)));
    EXPECT_FALSE(button.m_active);
}

TEST_F(GridInputTest, KeysAndCharactersGoToTheActiveCellOnly)
{
    grid().InsertItem(0, "");
    grid().InsertItem(1, "");
    auto* cell = new RecordingCell(&log, "c");
    grid().SetCell(0, 2, cell, "1");
    UiPixel(grid(), 0, 0);
    grid().SetFocus();

    // Row 0 is selected and focused so that a move by VK_DOWN shows up as a selection change.
    grid().SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    UiPressKey(grid(), VK_DOWN);
    EXPECT_TRUE(Selected(1)) << "without an active cell the list moves its selection";
    // With no active cell the space key reaches no cell, so nothing is logged.
    UiPressKey(grid(), VK_SPACE);
    EXPECT_TRUE(log.empty());

    Click(0, 2);
    // The click also logs the cell's activation, so the log is cleared to compare only the key
    // events.
    log.clear();
    UiPressKey(grid(), VK_SPACE);
    // Key 32 is VK_SPACE; the char entry is the name, "char", a space and then the typed space
    // itself.
    EXPECT_EQ(log, (std::vector<std::string>{"c key 32", "c char  "}));
    grid().SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    UiPressKey(grid(), VK_DOWN);
    EXPECT_TRUE(Selected(0)) << "with an active cell the list's key handling never runs";

    log.clear();
    // With m_passKeys FALSE the cell returns FALSE from OnMouseWheel; an unchanged top index shows
    // that the list did not scroll.
    cell->m_passKeys = FALSE;
    int top = grid().GetTopIndex();
    // The high word carries the wheel delta, here -WHEEL_DELTA, which the cell logs as -120.
    grid().SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"c wheel -120"}));
    EXPECT_EQ(grid().GetTopIndex(), top);
}

TEST_F(GridInputTest, TabWalksTheEnabledCellsAndHandsTheFocusOnAtTheEnds)
{
    for (int row = 0; row < 4; ++row)
    {
        grid().InsertItem(row, "");
        grid().SetCell(row, 2, new RecordingCell(&log, "r" + std::to_string(row)), "0");
    }
    // A disabled push button at (0,0) precedes the first enabled cell in key order, so Tab must
    // skip it.
    grid().SetCell(0, 0, new CCellPushButton(nullptr, 0, 0, 0), "");
    grid().SetCellDisabled(0, 0, TRUE);
    // Rows 2 and 3 are disabled, so the only enabled cells are (0,2) and (1,2).
    grid().SetCellDisabled(2, 2, TRUE);
    grid().SetCellDisabled(3, 2, TRUE);
    // The focus starts on the Before button, so the first Tab goes into the grid.
    dialog.m_before.SetFocus();
    PumpMessages();

    UiPressKey(dialog, VK_TAB);
    ASSERT_EQ(CWnd::GetFocus(), &grid()) << "the dialog moves the focus into the grid";
    EXPECT_EQ(grid().m_activeCell, nullptr);
    UiPressKey(dialog, VK_TAB);
    EXPECT_EQ(grid().m_activeRow, 0) << "the first enabled cell, past the disabled one";
    EXPECT_EQ(grid().m_activeColumn, 2);
    EXPECT_TRUE(Selected(0));
    UiPressKey(dialog, VK_TAB);
    EXPECT_EQ(grid().m_activeRow, 1);
    EXPECT_FALSE(Selected(0));
    UiPressKey(dialog, VK_TAB);
    EXPECT_EQ(CWnd::GetFocus(), &dialog.m_after) << "the cells after it are disabled: Tab leaves the grid";
    EXPECT_EQ(grid().m_activeCell, nullptr) << "losing the focus ends the edit";

    // Backwards now: the first press moves the focus from After into the grid, and the second
    // picks the last enabled cell, (1,2).
    InjectKey(&dialog, VK_TAB, true);
    PumpMessages();
    ASSERT_EQ(CWnd::GetFocus(), &grid());
    InjectKey(&dialog, VK_TAB, true);
    PumpMessages();
    EXPECT_EQ(grid().m_activeRow, 1) << "Shift+Tab enters at the last enabled cell";
}
