// How many pixels of the window-text colour a report list shows in the label
// of a cell, in the pixel columns from..to counted from the cell's left edge:
// where a test sees on which side of its cell a text stands.
#pragma once

#include "platform/ui/CDC.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/WinGdi.h"
#include "platform/ui/WinUser.h"

inline int ListTextPixels(CListCtrl& list, int row, int column, int from, int to)
{
    CRect cell;
    list.GetSubItemRect(row, column, LVIR_LABEL, cell);
    CClientDC shown(&list);
    int count = 0;
    for (int x = cell.left + from; x < cell.left + to; ++x)
        for (int y = cell.top; y < cell.bottom; ++y)
            count += shown.GetPixel(x, y) == GetSysColor(COLOR_WINDOWTEXT);
    return count;
}
