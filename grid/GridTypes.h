// The cell key of the settings grid, the message with which a cell's pop-up
// list reports to the grid, and the one with which a cell tells the grid's
// parent that its list opened or closed.
#pragma once

#include "platform/ui/ReportMessages.h"

// Row in the upper 16 bits, column in the lower 16 bits; ascending keys run row
// by row, column by column (the Tab order).
typedef DWORD CellKey;

constexpr CellKey MakeCellKey(int row, int column)
{
    return (static_cast<CellKey>(row) & 0xFFFF) << 16 | (static_cast<CellKey>(column) & 0xFFFF);
}
constexpr int CellKeyRow(CellKey key)
{
    return static_cast<int>(key >> 16);
}
constexpr int CellKeyColumn(CellKey key)
{
    return static_cast<int>(key & 0xFFFF);
}

// WM_APP_CELL_POPUP, sent by a pop-up list to the grid: wParam
// CELL_POPUP_SELECT with the chosen line in lParam, or CELL_POPUP_CLOSE with 0.
constexpr WPARAM CELL_POPUP_SELECT = 0xA000;
constexpr WPARAM CELL_POPUP_CLOSE = 0xC000;

// WM_APP_CELL_LIST, sent by a drop-down cell to the grid's parent when its
// pop-up list opens (wParam TRUE) or closes (wParam FALSE); lParam 0.

// Cell style bits (CCellCtrl::GetStyle).
constexpr UINT CELL_STYLE_SUNKEN_ACTIVE = 0x04;
constexpr UINT CELL_STYLE_DISABLED = 0x08;
constexpr UINT CELL_STYLE_RIGHT = 0x10;
constexpr UINT CELL_STYLE_CENTER = 0x20;
constexpr UINT CELL_STYLE_SUNKEN_INACTIVE = 0x80;
// A disabled cell that shows a value the device keeps whatever the page
// holds: a click on it runs none of the page's rules.
constexpr UINT CELL_STYLE_WITHHELD = 0x100;
