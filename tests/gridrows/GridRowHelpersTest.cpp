// The grid's row helpers as the builders use them: rows inserted at or past
// the end move no cell, clearing ends an open edit, and the help button keeps
// its picture id.
#include "grid/CCellCheckBox.h"
#include "grid/CCellPushButton.h"
#include "tests/gridrows/GridBuilderTestRig.h"

using GridRowHelpersTest = GridBuilderTest;

// Two rows with check boxes in column 2. Inserting at index 2 (the end) or 7 (past it) appends
// rows 2 and 3, and both cells stay where they were.
TEST_F(GridRowHelpersTest, InsertingAtOrPastTheEndMovesNoCell)
{
    CConfigListCtrl& grid = dialog.m_grid;
    for (int row = 0; row < 2; ++row)
    {
        grid.InsertItem(row, "");
        grid.SetCell(row, 2, new CCellCheckBox(), "1");
    }
    CCellCtrl* first = grid.GetCell(0, 2);
    CCellCtrl* second = grid.GetCell(1, 2);
    EXPECT_EQ(grid.InsertItem(2, "end"), 2);
    // An index past the end still answers the row's actual index.
    EXPECT_EQ(grid.InsertItem(7, "beyond"), 3) << "the list appends the row and answers its index";
    EXPECT_EQ(grid.GetCell(0, 2), first);
    EXPECT_EQ(grid.GetCell(1, 2), second);
    EXPECT_EQ(grid.m_cells.size(), 2u);
    EXPECT_EQ(grid.GetItemText(3, 0), "beyond");

    // Inserting at the top moves both cells down one row, and the cell keys follow them.
    EXPECT_EQ(grid.InsertItem(0, "top"), 0);
    EXPECT_EQ(grid.GetCell(0, 2), nullptr);
    EXPECT_EQ(grid.GetCell(1, 2), first);
    EXPECT_EQ(grid.GetCell(2, 2), second);
    EXPECT_EQ(std::vector<CellKey>(grid.m_cellKeys.begin(), grid.m_cellKeys.end()),
              (std::vector<CellKey>{MakeCellKey(1, 2), MakeCellKey(2, 2)}));
}

TEST_F(GridRowHelpersTest, ClearingTheGridEndsTheActiveCellAndAnEmptyGridStaysEmpty)
{
    CConfigListCtrl& grid = dialog.m_grid;
    grid.InsertItem(0, "");
    grid.SetCell(0, 2, new CCellCheckBox(), "0");
    CRect cell;
    grid.GetSubItemRect(0, 2, LVIR_LABEL, cell);
    // The press at the centre of the value cell's label makes the check box the active cell.
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
    ASSERT_NE(grid.m_activeCell, nullptr);
    EXPECT_TRUE(grid.DeleteAllItems());
    EXPECT_EQ(grid.m_activeCell, nullptr);
    // Clearing resets the active row to -1 along with the active cell.
    EXPECT_EQ(grid.m_activeRow, -1);
    EXPECT_EQ(grid.GetItemCount(), 0);
    EXPECT_TRUE(grid.DeleteAllItems()) << "clearing an empty grid still succeeds";
}

TEST_F(GridRowHelpersTest, HelpButtonsKeepTheirPictureIdAndShowATextWhenGivenOne)
{
    auto* button = new CCellPushButton(nullptr, 0, 0, 0);
    // SetBitmapId returns the button itself, so calls can be chained.
    EXPECT_EQ(button->SetBitmapId(188), button);
    dialog.m_grid.InsertItem(0, "");
    // The text passed to SetCell shows both in the button and as the column-0 item text, while the
    // picture id stays.
    dialog.m_grid.SetCell(0, 0, button, "?");
    EXPECT_EQ(button->m_bitmapId, 188u);
    EXPECT_EQ(button->GetText(), "?");
    EXPECT_EQ(dialog.m_grid.GetItemText(0, 0), "?");
}
