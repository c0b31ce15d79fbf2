// The grid's cell store: cell keys, ownership, re-keying when rows or columns
// are inserted, and the row helpers that keep cells and list rows in step.
#include "platform/ui/MessageLoop.h"
#include "tests/grid/GridTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// A linear search for an exact entry anywhere in the log; order and duplicates are ignored.
bool Logged(const std::vector<std::string>& log, const std::string& entry)
{
    return std::find(log.begin(), log.end(), entry) != log.end();
}
} // namespace

class GridModelTest : public ::testing::Test
{
protected:
    // Runs the same dialog set-up as the input tests, so cell rectangles and clicks behave the
    // same way.
    void SetUp() override
    {
        RegisterGridTestResources();
        ASSERT_TRUE(dialog.Create(IDD_GRID_TEST));
        dialog.ShowWindow(SW_SHOW);
        PumpMessages();
    }
    // Rows 0 .. count-1, each with a recording cell in column 2 named after its row.
    void FillRows(int count)
    {
        for (int row = 0; row < count; ++row)
        {
            grid().InsertItem(row, "");
            // Each cell starts with the value "0", which SetCell also writes into the item text.
            grid().SetCell(row, 2, new RecordingCell(&log, "r" + std::to_string(row)), "0");
        }
    }
    CConfigListCtrl& grid() { return dialog.m_grid; }
    // Identifies a cell by calling its Activate directly and taking the name prefix of the last
    // log entry; this clears the log and returns "" when the position holds no cell or the cell
    // logged nothing.
    std::string NameAt(int row, int column)
    {
        CCellCtrl* cell = grid().GetCell(row, column);
        if (!cell)
            return "";
        log.clear();
        cell->Activate();
        // The name ends at the first space, so "r2 activate" gives "r2".
        return log.empty() ? "" : log.back().substr(0, log.back().find(' '));
    }

    // The cells write here when they are deleted, and the dialog below is destroyed first, so log
    // outlives them.
    std::vector<std::string> log;
    GridDialog dialog;
};

// The row sits in the upper 16 bits and the column in the lower 16 bits, so 0x12345 keeps 0x2345
// and 0x10001 keeps 0x0001; comparing keys orders cells row by row, so (1,0xFFFF) = 0x0001FFFF
// comes before (2,0) = 0x00020000.
TEST(CellKeyTest, RowInTheUpperHalfColumnInTheLowerOrderedRowByRow)
{
    EXPECT_EQ(MakeCellKey(2, 3), 0x00020003u);
    EXPECT_EQ(MakeCellKey(0x12345, 0x10001), 0x23450001u) << "16 bits each";
    EXPECT_LT(MakeCellKey(1, 0xFFFF), MakeCellKey(2, 0));
    EXPECT_EQ(CellKeyRow(MakeCellKey(7, 9)), 7);
    EXPECT_EQ(CellKeyColumn(MakeCellKey(7, 9)), 9);
}

TEST_F(GridModelTest, SetCellStoresTheCellAndCopiesItsValueIntoTheItem)
{
    grid().InsertItem(0, "caption");
    auto* box = new CCellCheckBox();
    EXPECT_TRUE(grid().SetCell(0, 2, box, "1"));
    CCellCtrl* found = nullptr;
    EXPECT_TRUE(grid().LookupCell(0, 2, found));
    EXPECT_EQ(found, box);
    EXPECT_EQ(grid().GetCell(0, 1), nullptr);
    EXPECT_FALSE(grid().LookupCell(0, 1, found));
    EXPECT_EQ(grid().GetItemText(0, 2), "1");
    // The cell map and the ordered key set hold one entry per cell and must stay the same size.
    EXPECT_EQ(grid().m_cells.size(), grid().m_cellKeys.size());
    // SetCell binds the cell to the grid's window and to the grid's enabled flag.
    EXPECT_EQ(box->m_hGrid, grid().m_hWnd);
    EXPECT_EQ(box->m_pGridEnabled, &grid().m_enabled);
}

TEST_F(GridModelTest, ReplacingRemovingAndClearingDeleteTheCells)
{
    FillRows(3);
    // Replacing the cell at a position deletes the old one, which logs "r0 deleted".
    grid().SetCell(0, 2, new RecordingCell(&log, "new"), "1");
    EXPECT_TRUE(Logged(log, "r0 deleted"));
    EXPECT_EQ(NameAt(0, 2), "new");

    // The text is set first, so the blank text after removal shows that RemoveCellAt cleared it.
    grid().SetCellText(1, 2, "1");
    grid().RemoveCellAt(1, 2);
    EXPECT_TRUE(Logged(log, "r1 deleted"));
    EXPECT_EQ(grid().GetItemText(1, 2), "") << "the removed cell's text is blanked";
    EXPECT_EQ(grid().GetCell(1, 2), nullptr);

    // Writing item text over a cell position with SetItem deletes the cell there and leaves the
    // plain text.
    grid().SetItem(2, 2, LVIF_TEXT, "plain", 0, 0, 0, 0);
    EXPECT_TRUE(Logged(log, "r2 deleted"));
    EXPECT_EQ(grid().GetItemText(2, 2), "plain");

    // A second column gets a cell, so that DeleteAllItems is seen to delete cells in more than one
    // column.
    grid().SetCell(0, 1, new RecordingCell(&log, "a"), "1");
    log.clear();
    EXPECT_TRUE(grid().DeleteAllItems());
    EXPECT_TRUE(Logged(log, "a deleted"));
    EXPECT_TRUE(Logged(log, "new deleted"));
    EXPECT_TRUE(grid().m_cells.empty());
    EXPECT_TRUE(grid().m_cellKeys.empty());
    EXPECT_EQ(grid().GetItemCount(), 0);
}

TEST_F(GridModelTest, RemovingTheActiveCellEndsTheEdit)
{
    FillRows(2);
    PumpMessages();
    // The message is sent directly, so the grid handles the click before SendMessage returns.
    dialog.m_grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON,
                              MAKELPARAM(dialog.CellCentre(1, 2).x, dialog.CellCentre(1, 2).y));
    ASSERT_EQ(grid().m_activeRow, 1);
    // Replacing the cell being edited first deactivates it, which logs "r1 deactivate", and then
    // resets the active row, column and cell.
    grid().SetCell(1, 2, new RecordingCell(&log, "next"), "0");
    EXPECT_EQ(grid().m_activeRow, -1);
    EXPECT_EQ(grid().m_activeColumn, -1);
    EXPECT_EQ(grid().m_activeCell, nullptr);
    EXPECT_TRUE(Logged(log, "r1 deactivate"));
}

TEST_F(GridModelTest, InsertingARowMovesTheCellsAtAndBelowIt)
{
    FillRows(5);
    // Cells at row 2 or below move down by one: r2 goes to row 3 and r4 to row 5, and row 2 is
    // left without a cell.
    grid().InsertItem(2, "inserted");
    EXPECT_EQ(NameAt(0, 2), "r0");
    EXPECT_EQ(NameAt(1, 2), "r1");
    EXPECT_EQ(NameAt(2, 2), "") << "the new row has no cell";
    EXPECT_EQ(NameAt(3, 2), "r2");
    EXPECT_EQ(NameAt(5, 2), "r4");
    // The key set iterates in ascending key order, that is row by row, so the re-keyed entries
    // must appear in the new row order.
    std::vector<CellKey> keys(grid().m_cellKeys.begin(), grid().m_cellKeys.end());
    std::vector<CellKey> expected = {MakeCellKey(0, 2), MakeCellKey(1, 2), MakeCellKey(3, 2),
                                     MakeCellKey(4, 2), MakeCellKey(5, 2)};
    EXPECT_EQ(keys, expected) << "the Tab order follows the new rows";
    EXPECT_EQ(grid().GetItemText(2, 0), "inserted");
}

TEST_F(GridModelTest, InsertingAColumnMovesCellsAndShiftsColumnZeroTexts)
{
    FillRows(2);
    grid().SetCellText(0, 0, "a0");
    grid().SetCellText(0, 1, "a1");
    // Inserting at column 0 moves every cell one column to the right and shifts the texts of
    // columns 0 and 1 with them; the new column 0 is empty.
    grid().InsertColumn(0, "", LVCFMT_LEFT, 40);
    EXPECT_EQ(NameAt(0, 3), "r0");
    EXPECT_EQ(NameAt(1, 3), "r1");
    EXPECT_EQ(grid().GetCell(0, 2), nullptr);
    EXPECT_EQ(grid().GetItemText(0, 0), "");
    EXPECT_EQ(grid().GetItemText(0, 1), "a0");
    EXPECT_EQ(grid().GetItemText(0, 2), "a1");
    EXPECT_EQ(grid().GetItemText(0, 3), "0") << "the cell's value text moved with it";

    // Inserting at column 2 moves the cell from column 3 to column 4, while the texts of columns 0
    // and 1 stay where they are.
    grid().InsertColumn(2, "", LVCFMT_LEFT, 40);
    EXPECT_EQ(NameAt(0, 4), "r0");
    EXPECT_EQ(grid().GetItemText(0, 1), "a0") << "only column 0 insertions shift the texts";
}

TEST_F(GridModelTest, DisablingSetsTheCellsOwnStyleBit)
{
    FillRows(1);
    CCellCtrl* cell = grid().GetCell(0, 2);
    EXPECT_TRUE(grid().SetCellDisabled(0, 2, TRUE));
    EXPECT_EQ(cell->GetStyle() & CELL_STYLE_DISABLED, CELL_STYLE_DISABLED);
    // The whole style is compared, so the check box's centre style must survive when the disabled
    // bit is set.
    EXPECT_EQ(cell->m_style, CELL_STYLE_CENTER | CELL_STYLE_DISABLED);
    grid().SetCellDisabled(0, 2, FALSE);
    EXPECT_EQ(cell->GetStyle() & CELL_STYLE_DISABLED, 0u);
    // With no cell at the position, SetCellDisabled returns FALSE and creates nothing.
    EXPECT_FALSE(grid().SetCellDisabled(0, 1, TRUE)) << "no cell there: nothing happens";
    EXPECT_EQ(grid().GetCell(0, 1), nullptr);
}

TEST_F(GridModelTest, UpdateCellTextWritesEveryPositionOfTheCell)
{
    FillRows(2);
    CCellCtrl* cell = grid().GetCell(1, 2);
    // The cell's positions are found from its pointer, so only the item at (1,2) changes and row 0
    // keeps "0".
    grid().UpdateCellText(cell, "new value");
    EXPECT_EQ(grid().GetItemText(1, 2), "new value");
    EXPECT_EQ(grid().GetItemText(0, 2), "0");
}
