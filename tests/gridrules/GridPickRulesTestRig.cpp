/*
 * Installs the pick rules on the built grid and simulates list picks and closes by making a cell
 * active and sending the grid's pop-up message, then pumping messages.
 */
#include "tests/gridrules/GridPickRulesTestRig.h"

#include "grid/GridTypes.h"
#include "gridrules/GridPickRules.h"
#include "platform/ui/MessageLoop.h"

void GridPickTest::SetUp()
{
    GridBuilderTest::SetUp();
    // The inputs lambda returns a copy of inputs at each call, so values set before Build reach
    // the rules. Each refresh increments refreshes.
    InstallGridPickRules(
        dialog.m_grid, working, [this] { return inputs; }, [this] { ++refreshes; });
}

void GridPickTest::Activate(int row, int column)
{
    CConfigListCtrl& grid = dialog.m_grid;
    grid.m_activeRow = row;
    grid.m_activeColumn = column;
    grid.m_activeCell = grid.GetCell(row, column);
}

LRESULT GridPickTest::Pick(int row, int line)
{
    Activate(row);
    LRESULT result = dialog.m_grid.SendMessage(WM_APP_CELL_POPUP, CELL_POPUP_SELECT, line);
    PumpMessages();
    return result;
}

LRESULT GridPickTest::Close(int row)
{
    Activate(row);
    LRESULT result = dialog.m_grid.SendMessage(WM_APP_CELL_POPUP, CELL_POPUP_CLOSE, 0);
    PumpMessages();
    return result;
}
